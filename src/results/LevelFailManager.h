#pragma once
// The level-fail screen: shows the number of the level lost, the coin balance and the kill
// figure, logs the failure, lets the ad manager show an interstitial, then opens the fail
// panel with Home, Replay and More games. It pays nothing and changes no progress.
#include <map>
#include <string>

#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Text.h"

class LevelFailManager : public engine::Component {
  public:
    engine::Ref<engine::ui::Text> Leveltext;  // the 1-based number of the level lost
    engine::Ref<engine::ui::Text> Killtext;   // "OnDeathlife"
    engine::Ref<engine::ui::Text> Coinstext;
    engine::Ref<engine::GameObject> levelfailpanel;
    // Why the play was lost: the line for the saved "LevelFailCause", or generalLine when the
    // key is absent or holds no cause of the table (scene texts).
    engine::Ref<engine::ui::Text> Causetext;
    std::map<std::string, std::string> causeLines;
    std::string generalLine;

    void Start() override;

    engine::Sequence SoundDelay();
    void DelayLvlFail();
    void LevelFailAd();
    engine::Sequence levelfailAfterAd();

    // The replay button: behind the single-touch guard, starts ReplayLoading.
    void RePlayLevelCompelete();
    engine::Sequence ReplayLoading();
    void Home();
    void MOregame();

  private:
    void FillLabels(int mode);
    void ShowCause();
};
