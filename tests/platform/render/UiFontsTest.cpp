#include "platform/render/UiFonts.h"

#include <gtest/gtest.h>

#include <future>

namespace {

using engine::render::UiFonts;

// The window opens while the fonts are made on another thread, before ImGui has a context:
// the build must need none, and text must find the size it asks for.
TEST(UiFonts, BuildOnAnotherThreadWithoutAContextAndPickTheSizeNearestAbove) {
    ImGuiContext* const current = ImGui::GetCurrentContext();
    ImGui::SetCurrentContext(nullptr);
    const UiFonts fonts = std::async(std::launch::async, UiFonts::Build, 0.5f).get();
    ImGui::SetCurrentContext(current);
    ASSERT_TRUE(fonts.built());
    ASSERT_EQ(fonts.pixelSizes, (std::vector<float>{11.0f, 18.0f, 28.0f, 42.0f, 62.0f}));
    EXPECT_TRUE(fonts.atlas->IsBuilt());
    EXPECT_NE(fonts.atlas->TexPixelsAlpha8, nullptr) << "the cached UI layers read the alpha";
    EXPECT_EQ(fonts.atlas->TexPixelsRGBA32, nullptr) << "no four-byte copy is made";
    struct Case {
        float asked;
        size_t size;
    };
    for (const Case& c : {Case{5.0f, 0}, Case{11.0f, 0}, Case{12.0f, 1}, Case{18.5f, 1},
                          Case{42.0f, 3}, Case{63.0f, 4}, Case{200.0f, 4}}) {
        SCOPED_TRACE(c.asked);
        EXPECT_EQ(fonts.Font(false, c.asked), fonts.regular[c.size]);
        EXPECT_EQ(fonts.Font(true, c.asked), fonts.bold[c.size]);
    }
}

}  // namespace
