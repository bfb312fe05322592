#pragma once
// The settings panel's controller: the sound and music volumes, kept in the saved state.
// Long-lived: created with the first scene that holds it, it keeps serving the whole run.
// (Its panel's open and close operations, and the coin shop it also carries, come with the
// menu.)
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

class SettingsScript : public engine::Component {
  public:
    static inline engine::Ref<SettingsScript> instance;

    engine::Ref<engine::GameObject> settingsPanel;
    engine::Ref<engine::GameObject> storePanel;
    engine::Ref<engine::GameObject> musicSlider;
    engine::Ref<engine::GameObject> soundSlider;
    engine::Ref<engine::ui::Text> alltextcoins;
    engine::Ref<engine::ui::Text> Storetext;
    engine::Ref<engine::GameObject> SettingPanel;
    std::vector<engine::Ref<engine::GameObject>> StoreAnimation;
    bool Storeiscalling = false;

    void Awake() override;
    // Runs once per run, for the registered copy only.
    void Start() override;

    void SoundSlider(float fillValue);
    void MusicSlider(float currentValue);

  private:
    static engine::ui::Slider* SliderOf(const engine::Ref<engine::GameObject>& object);
};
