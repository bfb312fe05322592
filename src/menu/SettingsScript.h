#pragma once
// The settings panel's controller: the sound and music volumes, kept in the saved state, the
// privacy-policy button and the panel's ways out; it also carries the coin shop, its free-coins
// advertisement and its way back to the panel it was opened from. Long-lived: created with the
// first scene that holds it, it keeps serving the whole run.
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
    void Update() override;

    void SoundSlider(float fillValue);
    void MusicSlider(float currentValue);
    void PrivacySetting();

    // The panel's own ways in and out; the main panel's are MainMenuManager's.
    void OpenSettingPanel();
    void BackFromSettingPanel();
    void SETTINGExit();
    void settingClose();
    void DOPlayBackwardsAndDORestart();

    // The coin shop.
    void WatchAdToGetCoins();
    void BackFromStorePanel();
    engine::Sequence BackFromStore();
    void backstore();
    engine::Sequence storebackanim();

  private:
    engine::Sequence SettingExitAfterCover();
    static engine::ui::Slider* SliderOf(const engine::Ref<engine::GameObject>& object);
};
