#pragma once
// The info box: a panel that lives for the whole run, opened from the main panel and the pause
// panel. It shows an entry per animal (picture, facts, hunts so far), the hunt milestones of
// 1, 5, 10 and 50 kills per animal that pay coins once each, a settings tab (camera
// sensitivity, music, the lion's strength bought with coins), the player's choice and the
// studio's other games. On the first run it writes the default saved values.
#include <string>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

class InfoBox : public engine::Component {
  public:
    using ObjectRef = engine::Ref<engine::GameObject>;

    static inline engine::Ref<InfoBox> instance;

    static constexpr int kAnimalEntries = 10;
    static constexpr int kPowerCost = 50;
    static constexpr float kMaxPower = 10.0f;

    std::vector<std::string> AnimalsInfo;
    std::vector<std::string> AnimalImage;     // picture per entry
    std::vector<std::string> AnimalNames;     // the entry's name, shown over its facts
    std::vector<std::string> AnimalHuntKeys;  // its saved hunt count, "" when it is not hunted
    engine::Ref<engine::ui::Slider> SensitivityBar;
    engine::Ref<engine::ui::Toggle> MusicToggle;
    engine::Ref<engine::ui::Image> StrengthBar;
    engine::Ref<engine::ui::Text> CoinText;
    ObjectRef AddStrengthText;
    std::string sceneName;

    ObjectRef panel;                       // the whole box, shown by EnablePanel
    std::vector<ObjectRef> tabs;           // found by name
    std::vector<ObjectRef> milestoneRows;  // named after their milestone: "Deer5"
    engine::Ref<engine::ui::Image> animalPicture;
    engine::Ref<engine::ui::Text> animalName, animalText, animalHunts;
    std::vector<ObjectRef> playerMarks;  // the chosen player's mark, per player

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void EnablePanel(bool status);
    void InfoButtons(const std::string& ButtonName);
    void ShowAnimalsDetail(int indexing);
    void ButtonMethods(const std::string& MethodName);
    void UpdateAchievement();
    void ClaimReward(const std::string& Name);
    void PlayerSelection(int Player);
    void OurMoreGames(const std::string& Name);

    // A milestone's coins ("Deer5" pays 5), 0 for a name that is no milestone.
    static int MilestoneReward(const std::string& name);

  private:
    void FillTexts();
    void WriteFirstRunDefaults();
    void ShowSettingTab();
    void ShowPlayerMarks();
    engine::GameObject* Row(const std::string& name) const;
    int shownAnimal_ = 0;
};
