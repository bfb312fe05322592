#pragma once
// GLSL sources of the world renderer. The lit and shadow sources start after the version
// line: the renderer puts it, and the defines of a variant, in front of them.
namespace engine::render::shaders {

extern const char* const kLitVertex;
extern const char* const kLitFragment;
extern const char* const kShadowVertex;
extern const char* const kShadowFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
extern const char* const kSunVertex;
extern const char* const kSunFragment;
extern const char* const kSpriteVertex;
extern const char* const kSpriteFragment;
extern const char* const kStretchVertex;
extern const char* const kStretchFragment;

}  // namespace engine::render::shaders
