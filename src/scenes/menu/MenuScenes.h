#pragma once
// The "MainMenu" scene and its panels.
#include <string>
#include <vector>

namespace engine {
class GameObject;
class World;
namespace ui {
class Button;
}
}  // namespace engine

class MainMenuManager;
class LionSelectionController;
class SettingsScript;
class SettingsTabs;

namespace scenes {

void BuildMainMenuScene(engine::World& world);

// The panels, each built into the menu's canvas and wired to the controller.
void AddMainPanel(engine::GameObject* canvas, MainMenuManager* menu);
void AddMenuDialogs(engine::GameObject* canvas, MainMenuManager* menu);
void AddModePanel(engine::GameObject* canvas, MainMenuManager* menu);
void AddLevelPanels(engine::GameObject* canvas, MainMenuManager* menu);
void AddLionPanel(engine::GameObject* canvas, MainMenuManager* menu);
// The achievements' rows inside the trophies dialog's box, and their controller.
void AddAchievementList(engine::GameObject* box, MainMenuManager* menu);
// The daily calendar: its panel, and its button on the main panel.
void AddDailyRewardPanel(engine::GameObject* canvas, MainMenuManager* menu);
// The lucky wheel and its cooldown: its panel, and its button on the main panel.
void AddSpinWheelPanel(engine::GameObject* canvas, MainMenuManager* menu);
// The coin shop on the settings component's canvas, and the settings panel's buttons.
void AddStorePanel(engine::GameObject* settingsRoot, SettingsScript* settings);
void AddSettingsButtons(engine::GameObject* settingsBox, SettingsScript* settings);
// The AUDIO and DISPLAY tabs of the settings box.
void AddSettingsTabs(engine::GameObject* settingsBox);
// The CONTROLS tab: its page, and its folder tab beside the others.
void AddControlsTab(engine::GameObject* settingsBox, SettingsTabs* tabs);
// One folder tab of the settings panel, showing tab number `tab` when pressed.
engine::ui::Button* AddSettingsTab(engine::GameObject* settingsBox, SettingsTabs* tabs,
                                   const std::string& name, const std::string& label, int tab);
// The ACCESSIBILITY tab: its page, and its folder tab after the others.
void AddAccessibilityTab(engine::GameObject* settingsBox, SettingsTabs* tabs);
// Spreads the folder tabs across the top of the box, in the order of their numbers.
void LayOutSettingsTabs(SettingsTabs* tabs);

// Why each career level cannot be played: empty when its level file loads.
std::vector<std::string> CareerLevelAvailability();

}  // namespace scenes
