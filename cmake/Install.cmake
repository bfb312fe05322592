# Installing the game like any other program: the binary, its shipped data, a menu entry, the
# icon in three sizes and a man page; and a .deb of the same (cpack -G DEB).
include(GNUInstallDirs)

# The icon files come from the game's own drawing code, so the program writes them.
set(SAVANNA_ICON_DIR ${CMAKE_BINARY_DIR}/icons)
set(SAVANNA_ICON_SIZES 64 128 256)
set(SAVANNA_ICONS)
foreach(size ${SAVANNA_ICON_SIZES})
  list(APPEND SAVANNA_ICONS ${SAVANNA_ICON_DIR}/savanna-${size}.png)
endforeach()
add_custom_command(OUTPUT ${SAVANNA_ICONS}
  COMMAND savanna --write-icons ${SAVANNA_ICON_DIR}
  DEPENDS savanna
  COMMENT "Drawing the program's icon")

# The man page is the program's own --help, so it never falls behind the flags.
find_program(HELP2MAN help2man)
set(SAVANNA_MAN_PAGE ${CMAKE_BINARY_DIR}/savanna.6)
if(HELP2MAN)
  add_custom_command(OUTPUT ${SAVANNA_MAN_PAGE}
    COMMAND ${HELP2MAN} --no-info --section=6 "--name=a 3D hunting game in which you are a lion"
      --output=${SAVANNA_MAN_PAGE} $<TARGET_FILE:savanna>
    DEPENDS savanna VERBATIM
    COMMENT "Making the man page from --help")
  add_custom_target(savanna_install_files ALL DEPENDS ${SAVANNA_ICONS} ${SAVANNA_MAN_PAGE})
  install(FILES ${SAVANNA_MAN_PAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
else()
  message(WARNING "help2man not found: the install has no man page (scripts/install-deps adds it)")
  add_custom_target(savanna_install_files ALL DEPENDS ${SAVANNA_ICONS})
endif()

install(TARGETS savanna RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The program looks for its data in ../share/savanna/data from its own folder.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/ DESTINATION ${CMAKE_INSTALL_DATADIR}/savanna/data)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/savanna.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size ${SAVANNA_ICON_SIZES})
  install(FILES ${SAVANNA_ICON_DIR}/savanna-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME savanna.png)
endforeach()

set(CPACK_PACKAGE_NAME savanna-hunt)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "a 3D hunting game in which you are a lion")
set(CPACK_PACKAGE_CONTACT "Savanna Hunt developers <savanna-hunt@localhost>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_GENERATOR DEB)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The library packages the binary links come from dpkg-shlibdeps, so apt pulls them in.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libgl1-mesa-dri")
set(CPACK_DEBIAN_COMPRESSION_TYPE gzip)
include(CPack)
