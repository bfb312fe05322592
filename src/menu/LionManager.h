#pragma once
// One lion of the carousel, on its display object: its price, whether it may be played, and
// the two stats (percent) it fills into the panel's labels and bars when it is shown.
#include <string>

#include "platform/object/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class LionManager : public engine::Component {
  public:
    int price = 0;
    bool isUnlocked = false;
    float Jump = 0.0f;   // percent, 0..100
    float power = 0.0f;  // percent, 0..100
    engine::Ref<engine::ui::Image> Jump_Img, power_Img;
    engine::Ref<engine::ui::Text> jump_Txt, power_Txt, priceTxt, Heading;
    std::string HeadingText;
    float duration = 5.0f;  // seconds a bar takes to fill

    void Start() override;
    void OnDisable() override;

    void SetVehicleStats();

  private:
    void StopFills();

    engine::SequenceId jumpFill_ = 0;
    engine::SequenceId powerFill_ = 0;
};
