/*
 * Holds the marker shape switch in one file-local flag shared by the whole program.
 */
#include "platform/ui/Effects.h"

namespace engine::ui {
namespace {

bool gMarkerShapes = false;

}  // namespace

void SetMarkerShapes(bool on) {
    gMarkerShapes = on;
}

bool MarkerShapes() {
    return gMarkerShapes;
}

}  // namespace engine::ui
