/*
 * Builds the objects that outlast a single scene: sound, music, settings and the general dialog,
 * with the ad manager and the info box added from their own builders. AddLongLivedControllers
 * loads the saved keys and then calls each builder in turn. Each builder creates an object, adds
 * its script and fills the script's fields with the widgets or clips it works on. The settings and
 * the dialog keep their script on an active root and hide only the panel under it.
 */
#include "scenes/LongLivedControllers.h"

#include "core/ControlBindings.h"
#include "menu/PortraitLayout.h"
#include "menu/SettingsScript.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/registry/Registry.h"
#include "platform/scene/World.h"
#include "platform/ui/UiBuilder.h"
#include "scenes/AdsManagerCopy.h"
#include "scenes/CanvasOrder.h"
#include "scenes/menu/MenuScenes.h"
#include "scenes/menu/MenuWidgets.h"
#include "ui/GameClips.h"
#include "ui/MusicManagerScript.h"
#include "ui/PopUpManager.h"
#include "ui/SoundManagerScript.h"

namespace scenes {
namespace {

namespace ui = engine::ui;

// The sliders' starting values: a fresh install plays effects at full volume and the music
// a little below.
constexpr float kSoundStart = 1.0f;
// Used both for the music source's volume and for the slider's first position, so the two agree
// from the start.
constexpr float kMusicStart = 0.7f;
// In a tall window the settings box and the dialog's box grow to the window's width; the
// settings box stays clear of the medium rectangle in the bottom left corner.
constexpr glm::vec2 kTallSettingsAt{0.0f, 150.0f};
constexpr float kTallSettingsScale = 2.0f;
// With these scales both boxes come out about equally wide: 900 x 2.0 = 1800 for the settings and
// 1100 x 1.6 = 1760 for the dialog.
constexpr float kTallDialogScale = 1.6f;

// Adds a label and its slider. The method to call comes in as a member pointer, so sound and music
// share this one helper.
engine::GameObject* AddVolumeSlider(engine::GameObject* box, const std::string& name,
                                    const std::string& label, float y, float value,
                                    void (SettingsScript::*apply)(float),
                                    SettingsScript* settings) {
    ui::CreateText(box, name + "Label", label, {-250.0f, y}, {260.0f, 70.0f}, 44.0f);
    // The starting value goes in before the listener exists, so creating the slider does not call
    // apply.
    ui::Slider* slider = ui::CreateSlider(box, name, {130.0f, y}, {460.0f, 50.0f}, value);
    slider->fillColor = ui::Theme::kButton;
    // A checked reference and not a bare pointer: if the settings script is gone by the time the
    // slider moves, Get returns null and the change is ignored.
    engine::Ref<SettingsScript> target(settings);
    slider->onValueChanged.AddListener(settings, [target, apply](float v) {
        if (SettingsScript* s = target.Get()) (s->*apply)(v);
    });
    return &slider->gameObject();
}

// Adds one button of the dialog's bottom row, bound to this manager and hidden. The manager holds
// each button in a field, so it can show just those a question needs.
engine::GameObject* AddDialogButton(engine::GameObject* box, PopUpManager* manager,
                                    const std::string& name, const std::string& label, float x,
                                    const std::string& operation) {
    ui::Button* button = ui::CreateButton(box, name, label, {x, -190.0f}, {260.0f, 100.0f});
    engine::BindOperation(button->onClick, manager, "PopUpManager." + operation);
    button->gameObject().SetActive(false);
    return &button->gameObject();
}

}  // namespace

void AddLongLivedControllers(engine::World& world) {
    // The player's keys play from the first scene on (read once a run).
    controls::LoadSavedBindings(engine::input(), engine::prefs());
    AddAdsManagerCopy(world);
    AddSoundManager(world);
    AddMusicManager(world);
    AddSettings(world);
    AddPopUpManager(world);
    AddInfoBox(world);
}

engine::GameObject* AddSoundManager(engine::World& world) {
    engine::GameObject* object = world.CreateObject("SoundManager");
    auto* source = object->AddComponent<engine::AudioSource>();
    auto* sound = object->AddComponent<SoundManagerScript>();
    // The script is handed its source directly; no clip is set on the source here, as the clips go
    // into the script's own fields.
    sound->audioMgr = source;
    sound->ButtonSound = GameClips::Click();
    sound->LevelCompleteSound = GameClips::LevelCompleteJingle();
    sound->LevelFailSound = GameClips::FailSting();
    sound->CoinSound = GameClips::CoinChime();
    sound->AttackSound = GameClips::AttackRoars();
    sound->Popsound = GameClips::Pop();
    sound->DeathSFX = GameClips::Death();
    return object;
}

engine::GameObject* AddMusicManager(engine::World& world) {
    engine::GameObject* object = world.CreateObject("MusicManager");
    auto* source = object->AddComponent<engine::AudioSource>();
    // The song list below has a single entry, so looping is what keeps music playing after its
    // end.
    source->loop = true;
    source->playOnAwake = true;  // resumeMusic starts the song again
    source->volume = kMusicStart;
    object->AddComponent<MusicManagerScript>()->songs = {GameClips::MenuSong()};
    return object;
}

engine::GameObject* AddSettings(engine::World& world) {
    engine::GameObject* root = ui::CreateCanvas(world, "Settings", CanvasOrder::kSettings);
    auto* settings = root->AddComponent<SettingsScript>();
    root->AddComponent<PortraitLayout>();  // before the boxes: they name their tall places
    engine::GameObject* panel = ui::CreatePanel(root, "SettingsPanel", {}, {}, ui::Theme::kOverlay);
    engine::GameObject* box = ui::CreatePanel(panel, "SettingPanel", {180.0f, 0.0f},
                                              {900.0f, 600.0f}, ui::Theme::kPanelLight);
    menu_ui::AddPopIn(box);
    menu_ui::InTallWindow(box, kTallSettingsAt, kTallSettingsScale);
    ui::CreateText(box, "Title", "SETTINGS", {0.0f, 200.0f}, {700.0f, 90.0f}, 64.0f,
                   ui::Theme::kGold);
    // Two fields with nearly the same name: settingsPanel is the full overlay, SettingPanel the
    // box inside it. Swapping them would still compile.
    settings->settingsPanel = panel;
    settings->SettingPanel = box;
    settings->soundSlider = AddVolumeSlider(box, "SoundSlider", "SOUND", 40.0f, kSoundStart,
                                            &SettingsScript::SoundSlider, settings);
    settings->musicSlider = AddVolumeSlider(box, "MusicSlider", "MUSIC", -100.0f, kMusicStart,
                                            &SettingsScript::MusicSlider, settings);
    AddSettingsButtons(box, settings);
    AddSettingsTabs(box);
    panel->SetActive(false);  // closed until the menu opens it
    // The store hangs from the root beside the settings panel, so closing that panel does not hide
    // it.
    AddStorePanel(root, settings);
    return root;
}

engine::GameObject* AddPopUpManager(engine::World& world) {
    engine::GameObject* root = ui::CreateCanvas(world, "PopUpManager", CanvasOrder::kDialog);
    auto* manager = root->AddComponent<PopUpManager>();
    root->AddComponent<PortraitLayout>();
    engine::GameObject* dialog = ui::CreatePanel(root, "Dialog", {}, {}, ui::Theme::kOverlay);
    engine::GameObject* box =
        ui::CreatePanel(dialog, "Box", {}, {1100.0f, 600.0f}, ui::Theme::kPanelLight);
    menu_ui::InTallWindow(box, {0.0f, 0.0f}, kTallDialogScale);
    // The field holds the overlay panel, not the canvas object. The canvas carries the manager and
    // stays active.
    manager->popUpCanvas = dialog;
    manager->popUpHeadingText = ui::CreateText(box, "Heading", "", {0.0f, 200.0f}, {1000.0f, 90.0f},
                                               60.0f, ui::Theme::kGold);
    manager->popUpMessageText =
        ui::CreateText(box, "Message", "", {0.0f, 30.0f}, {1000.0f, 200.0f}, 40.0f);
    // Several buttons share the place at x = 0: this one, the one for instructions and "LATER".
    // Only one of them can be shown at a time without overlap.
    manager->okButton = AddDialogButton(box, manager, "OK", "OK", 0.0f, "OKPressed");
    manager->instructionsOkButton =
        AddDialogButton(box, manager, "InstructionsOK", "OK", 0.0f, "InstructionsOKPressed");
    // Buttons are 260 wide, so centres at -160 and 160 leave 60 between the pair, and the rating
    // buttons at steps of 300 leave 40.
    manager->appQuitYesButton =
        AddDialogButton(box, manager, "QuitYes", "YES", -160.0f, "quitGame");
    // "No" simply closes the question.
    manager->appQuitNoButton = AddDialogButton(box, manager, "QuitNo", "NO", 160.0f, "OKPressed");
    manager->rateYesButton =
        AddDialogButton(box, manager, "RateYes", "RATE NOW", -300.0f, "RatingYesPressed");
    manager->rateLaterButton =
        AddDialogButton(box, manager, "RateLater", "LATER", 0.0f, "RatingLaterPressed");
    manager->rateNeverButton =
        AddDialogButton(box, manager, "RateNever", "NEVER", 300.0f, "RatingNeverPressed");
    // Hidden only after everything is built and stored, so the manager has all its widgets before
    // the first question.
    dialog->SetActive(false);
    return root;
}

}  // namespace scenes
