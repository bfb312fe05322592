#pragma once
// The keyboard's hold on the guide line: G (or the HUD's Guide button) hides a shown line and
// shows a hidden one. S and A, which would be natural, walk the lion back and left.
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

class NavmeshPathDraw;

class DrawAndStopInputs : public engine::Component {
  public:
    engine::Ref<NavmeshPathDraw> navmeshDraw;

    void Update() override;
    void GuideToggle();
};
