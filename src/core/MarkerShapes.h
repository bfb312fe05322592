#pragma once
// The shape each kind of marker carries for colour-blind players, the same on the minimap, the
// task icons and the attack markers: prey round, hunters (and the tower) a triangle, places to
// reach a square, the lion's family a diamond.
#include <string>

#include "platform/object/Component.h"
#include "platform/ui/Effects.h"

engine::ui::MarkerShape MarkerShapeFor(const std::string& kind);

// Keeps the marker shapes on or off as the player chose ("ColourBlindMarkers"), read every
// frame so a change shows at once; it switches them off again when its scene goes.
class MarkerShapesSetting : public engine::Component {
  public:
    void Update() override;
    void OnDestroy() override;
};
