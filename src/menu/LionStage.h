#pragma once
// The lion on show in the roster, standing in the savanna as it does in play: a small world
// (a camera, the evening light and one posed lion per roster entry) that is switched on while
// the lion panel is, and framed so the lion stands inside the panel's stage at any window
// shape. The lion turns slowly, a newly shown one starting face on; the roster plays its attack
// pose on selection.
#include <vector>

#include "platform/camera/Camera.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"

class LionStage : public engine::Component {
  public:
    using ObjectRef = engine::Ref<engine::GameObject>;

    ObjectRef lionPanel;              // the stage shows while this panel does
    ObjectRef stageArea;              // the UI rectangle the lion stands in
    std::vector<ObjectRef> backdrop;  // the menu's painted background, hidden meanwhile
    ObjectRef stageWorld;             // camera, light and lions: on only while shown
    ObjectRef turntable;              // the lions' parent; it turns
    engine::Ref<engine::Camera> camera;
    float degreesPerSecond = 18.0f;
    float firstHeading = 30.0f;  // degrees: a lion first shows its face, turned a little
    float lionLength = 2.3f;     // metres the lion takes up at its widest
    float lionHeight = 1.4f;
    float fill = 0.8f;  // the part of the stage's width the lion takes up

    void LateUpdate() override;

  private:
    void SetShown(bool shown);
    void Frame();
    static void PoseAttacks(engine::GameObject& table);
    void FaceNewLion(engine::GameObject& table);

    bool shown_ = false;
    int onShow_ = -1;  // the turntable's child last on show
};
