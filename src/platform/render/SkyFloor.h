#pragma once
// Where the sky can show on screen. Below a little under the far edge of the ground (which is
// drawn out to its reach in every direction) the floor covers every pixel, so the sky's pass
// is kept to the rows above it: a software rasterizer then never visits the tiles below.
#include "platform/render/CameraMatrices.h"

namespace engine::render {

// The fraction of the screen's height, from the bottom, under which the ground hides all of
// the sky: 0 when the sky may show anywhere, 1 when the ground fills the view.
float SkyFloor(const CameraMatrices& camera, float groundReach);

}  // namespace engine::render
