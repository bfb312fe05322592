#pragma once
// How much the world renderer draws: low, medium or high. Every level is the same game in the
// same palette; higher levels add sharper shadows, denser grass, a farther view and full
// resolution.
namespace engine::render {

struct RenderQuality {
    static constexpr int kLow = 0, kMedium = 1, kHigh = 2;

    int level = kHigh;
    int shadowMapSize = 2048;     // 0: no shadows
    int shadowFilter = 3;         // texels a side averaged per shadow lookup (1 or 3)
    bool grassShadows = true;     // tufts cast shadows too
    float drawDistance = 190.0f;  // metres; the fog closes in at this distance
    float grassRadius = 42.0f;    // metres around the view with tufts
    float grassCell = 1.6f;       // metres between tufts
    float renderScale = 1.0f;     // the world's resolution against the window's (the UI is sharp)

    // Levels outside 0..2 are held to the nearest one.
    static RenderQuality ForLevel(int level);
};

}  // namespace engine::render
