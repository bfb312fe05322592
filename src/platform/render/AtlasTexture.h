#pragma once
// The square RGBA texture a picture atlas paints its entries into, made empty on first use.
namespace engine::render {

// A new `size`² RGBA8 texture with no contents, clamped at its edges and sampled with
// `filter` (GL_NEAREST or GL_LINEAR); returns its name, left unbound.
unsigned CreateAtlasTexture(int size, int filter);

}  // namespace engine::render
