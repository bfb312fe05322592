/*
 * Maps marker kinds to shapes and copies the player's colour-blind choice into the UI each frame.
 */
#include "core/MarkerShapes.h"

#include "core/AccessibilityPrefs.h"

engine::ui::MarkerShape MarkerShapeFor(const std::string& kind) {
    using engine::ui::MarkerShape;
    if (kind == "Hunter" || kind == "Tower") return MarkerShape::Triangle;
    if (kind == "Checkpoint" || kind == "Meat") return MarkerShape::Square;
    if (kind == "Lioness" || kind == "Cub" || kind == "Lion") return MarkerShape::Diamond;
    // Any other kind, an unknown or empty one included, is round.
    return MarkerShape::Circle;
}

void MarkerShapesSetting::Update() {
    engine::ui::SetMarkerShapes(accessibility::ColourBlindMarkers());
}

// The switch belongs to the UI, not to this component, so it would otherwise stay on.
void MarkerShapesSetting::OnDestroy() {
    engine::ui::SetMarkerShapes(false);
}
