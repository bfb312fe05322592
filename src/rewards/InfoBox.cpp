/*
 * Fills and runs the info box: its tabs, the animal entries, the settings, the hunt milestones and
 * the player choice. The first copy to wake registers itself in the static instance, loads the
 * facts and writes the saved defaults; the operations registered at the end work on that instance.
 * Little is kept in the object itself: coins, power, hunt counts and claims are read from the
 * saved values when a tab is drawn, so a change must be saved and the tab redrawn to be seen.
 * InfoButtons switches tabs and refreshes the one it shows. A milestone's name, such as "Deer5",
 * is at once the row's object name, the rule for its reward and the saved key of its claim.
 */
#include "rewards/InfoBox.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/LongLivedController.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/registry/Registry.h"
#include "platform/ui/Button.h"
#include "rewards/RewardSteps.h"
#include "services/AdLinks.h"
#include "services/HuntRecord.h"
#include "ui/MusicManagerScript.h"

namespace {

// Only the presence of the key written with this value is tested here, so the number itself
// decides nothing.
constexpr int kFirstRunMarker = 1122;
constexpr float kStartSensitivity = 30.0f;
constexpr float kStartPower = 2.0f;
constexpr int kTaskKeys = 15;
constexpr std::array<int, 4> kMilestones{1, 5, 10, 50};
constexpr size_t kRowLabel = 0;  // a row's "Button": child 0 its label,
constexpr size_t kRowLock = 1;   // child 1 the lock overlay

// The big animals pay twice the small ones.
bool PaysDouble(const std::string& animal) {
    return animal == "Crocodile" || animal == "Elephant" || animal == "Lioness" ||
           animal == "Rhino";
}

struct Milestone {
    std::string animal;
    int count = 0;
};

// Splits a name into animal and count by trying the hunted animals as prefixes. The remainder must
// equal one of the milestone numbers as text, so "Deer5" gives Deer and 5, while "Deer05", "Deer7"
// and plain "Deer" give nothing. The exact match also keeps an animal whose name merely begins
// another's from claiming the longer name.
std::optional<Milestone> ParseMilestone(const std::string& name) {
    for (const char* animal : services::hunt_record::HuntedAnimals()) {
        const std::string prefix = animal;
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
        const std::string rest = name.substr(prefix.size());
        for (int m : kMilestones)
            if (rest == std::to_string(m)) return Milestone{prefix, m};
    }
    return std::nullopt;
}

// The animal's name is itself the saved key of its count; a negative saved number is read as 0.
int HuntCount(const std::string& animal) {
    return std::max(engine::prefs().GetInt(animal), 0);
}

}  // namespace

// The count is the base price and the big animals double it: "Rhino50" pays 100, "Deer50" pays 50.
// A name that doesn't parse pays 0.
int InfoBox::MilestoneReward(const std::string& name) {
    const std::optional<Milestone> m = ParseMilestone(name);
    if (!m) return 0;
    return PaysDouble(m->animal) ? 2 * m->count : m->count;
}

void InfoBox::Awake() {
    // A false result ends Awake here, so a later copy neither fills its texts nor touches the
    // saved defaults.
    if (!KeepFirstCopy(instance, *this, CopyRemoval::AtOnce)) return;
    FillTexts();
    WriteFirstRunDefaults();
}

void InfoBox::OnDestroy() {
    // Only the registered copy clears the reference; a duplicate being destroyed must leave the
    // surviving box reachable.
    if (instance.Get() == this) instance = nullptr;
}

void InfoBox::Start() {
    if (auto* slider = SensitivityBar.Get())
        slider->SetValueWithoutNotify(engine::prefs().GetFloat("Sensitivity", kStartSensitivity));
}

// The order is the entry index that ShowAnimalsDetail takes, so the picture, name and hunt key
// lists must follow the same order.
void InfoBox::FillTexts() {
    AnimalsInfo = {
        "The lion is a species in the family Felidae.\nLifespan: 10 – 14 years\nSpeed: 80 km/h",
        "A lioness is a female lion.\nLifespan: 10 – 14 years\nSpeed: 80 km/h",
        "Crocodiles are large semiaquatic reptiles.\nLifespan: 70 – 100 years\nSpeed: 24 – 32 "
        "km/h",
        "Rabbits are small mammals in the family Leporidae of the order Lagomorpha.\nLifespan: "
        "1 – 2 years (in the wild)\nSpeed: 60 km/h",
        "Zebras are generally social animals that live in small harems to large herds.\n"
        "Lifespan: 30 – 40 years\nSpeed: 65 km/h",
        "Elephants are mammals of the family Elephantidae and the largest existing land "
        "animals.\nLifespan: 60 – 70 years\nSpeed: 25 – 40 km/h",
        "Rhinos are any of five extant species of odd-toed ungulates in the family "
        "Rhinocerotidae.\nLifespan: 35 – 50 years\nSpeed: 50 – 55 km/h",
        "Lion cubs are born with tawny black spots, which eventually disappear as they grow "
        "older.",
        "The Alpine ibex is a species of wild goat that lives in the mountains of the European "
        "Alps.\nLifespan: 17 years",
        "Deer are the hoofed ruminant mammals forming the family Cervidae.\nLifespan: 10 – 25 "
        "years\nSpeed: 50 – 60 km/h",
    };
}

void InfoBox::WriteFirstRunDefaults() {
    engine::SavedState& prefs = engine::prefs();
    // This key guards the whole block. Without the early return, a later start would reset power,
    // tasks, player and hunt counts to their starting values. A default added below therefore
    // doesn't reach a save that already holds the key; reads of such a value need their own
    // fallback.
    if (prefs.HasKey("GameSetting002")) return;
    prefs.SetInt("GameSetting002", kFirstRunMarker);
    prefs.SetFloat("Sensitivity", kStartSensitivity);
    prefs.SetFloat("PlayerPower", kStartPower);
    for (int task = 1; task <= kTaskKeys; ++task) prefs.SetInt(engine::IndexedKey("Task", task), 0);
    prefs.SetInt("CurrentPlayer", 0);
    for (const char* animal : services::hunt_record::HuntedAnimals()) {
        prefs.SetInt(animal, 0);
        for (int m : {1, 10, 50}) prefs.SetInt(std::string(animal) + std::to_string(m), 0);
    }
    prefs.Save();
}

// --- Panel and tabs -----------------------------------------------------------------------

void InfoBox::EnablePanel(bool status) {
    // Opening lands on the settings tab, whichever tab was shown last.
    engine::SetActive(panel, status);
    if (status) InfoButtons("Setting");
}

// Shows the tab whose object name equals ButtonName and hides the others, then refreshes its
// content. An unknown name hides all the tabs and is logged, and the button sound still plays.
void InfoBox::InfoButtons(const std::string& ButtonName) {
    bool found = false;
    for (const auto& tab : tabs) {
        if (!tab) continue;
        const bool shown = tab->name == ButtonName;
        tab->SetActive(shown);
        found = found || shown;
    }
    if (!found) engine::LogInfo("info box: no tab \"{}\"", ButtonName);
    if (ButtonName == "Achievements") UpdateAchievement();
    if (ButtonName == "Setting") ShowSettingTab();
    if (ButtonName == "Player") ShowPlayerMarks();
    // Returns to the entry looked at last, or entry 0 at first.
    if (ButtonName == "Animals") ShowAnimalsDetail(shownAnimal_);
    rewards::ButtonSound();
}

void InfoBox::ShowSettingTab() {
    const float power = engine::prefs().GetFloat("PlayerPower", kStartPower);
    // The bar shows power as a share of the maximum: the starting 2 of 10 fills 0.2. The clamp
    // keeps a saved value outside 0 to 10 within the bar.
    if (auto* bar = StrengthBar.Get())
        bar->SetFillAmount(std::clamp(power / kMaxPower, 0.0f, 1.0f));
    if (auto* label = CoinText.Get()) label->SetText(std::to_string(rewards::Coins()));
    // Written as a negation so that a power that is not a number still shows the offer; buying
    // then starts again from the default.
    engine::SetActive(AddStrengthText, !(power >= kMaxPower));
    // The toggle is on when the music source is not muted, and it is set without notifying so that
    // drawing the tab doesn't act as a press.
    if (auto* toggle = MusicToggle.Get())
        if (auto* music = MusicManagerScript::instance.Get())
            if (auto* source = music->audioMgr.Get()) toggle->SetIsOnWithoutNotify(!source->mute);
}

// An index outside the facts list is logged and leaves the current entry in place. The other lists
// are filled elsewhere and may be shorter, so each is checked against its own size before use.
void InfoBox::ShowAnimalsDetail(int indexing) {
    if (indexing < 0 || indexing >= static_cast<int>(AnimalsInfo.size())) {
        engine::LogInfo("info box: no animal {}", indexing);
        return;
    }
    shownAnimal_ = indexing;
    if (auto* text = animalText.Get()) text->SetText(AnimalsInfo[indexing]);
    if (auto* picture = animalPicture.Get();
        picture && indexing < static_cast<int>(AnimalImage.size()))
        picture->SetSprite(AnimalImage[indexing]);
    if (auto* name = animalName.Get(); name && indexing < static_cast<int>(AnimalNames.size()))
        name->SetText(AnimalNames[indexing]);
    if (auto* hunts = animalHunts.Get()) {
        const std::string key =
            indexing < static_cast<int>(AnimalHuntKeys.size()) ? AnimalHuntKeys[indexing] : "";
        // An entry with no hunt key clears the line, so the previous animal's count doesn't stay
        // on screen.
        hunts->SetText(key.empty() ? "" : "HUNTED: " + std::to_string(HuntCount(key)));
    }
}

// --- Settings -----------------------------------------------------------------------------

void InfoBox::ButtonMethods(const std::string& MethodName) {
    engine::SavedState& prefs = engine::prefs();
    if (MethodName == "Sensitivity") {
        if (auto* slider = SensitivityBar.Get()) prefs.SetFloat("Sensitivity", slider->value());
        prefs.Save();
    } else if (MethodName == "Music") {
        if (auto* music = MusicManagerScript::instance.Get())
            music->MusicControl(MusicToggle && MusicToggle->isOn());
    } else if (MethodName == "AddPower") {
        // Exactly 50 coins is enough.
        if (rewards::Coins() < kPowerCost) {
            rewards::Notice("Insufficient Coins", "Please buy some coins to get more power.");
            return;
        }
        float power = prefs.GetFloat("PlayerPower", kStartPower);
        if (!std::isfinite(power)) power = kStartPower;
        // Checked before the coins are taken, so a player already at full strength isn't charged.
        if (power >= kMaxPower) return;
        rewards::AddCoins(-kPowerCost);
        // The step is 1 but stops at the maximum: 2 becomes 3, and 9.5 becomes 10.
        prefs.SetFloat("PlayerPower", std::min(power + 1.0f, kMaxPower));
        prefs.Save();
        ShowSettingTab();
        rewards::Notice("Congratulations", "Player Strength Increased");
    }
}

// --- Hunt milestones ----------------------------------------------------------------------

engine::GameObject* InfoBox::Row(const std::string& name) const {
    for (const auto& row : milestoneRows)
        if (row && row->name == name) return row.Get();
    return nullptr;
}

// Redraws the rows from the saved counts and claims. With 3 deer hunted, "Deer5" reads "3/5" and
// shows its lock; at 5 the lock gives way to the label and the button works; once claimed, the
// button is disabled and the "Claimed" mark appears. Rows whose names are no milestone are left
// alone.
void InfoBox::UpdateAchievement() {
    for (const auto& rowRef : milestoneRows) {
        engine::GameObject* row = rowRef.Get();
        if (!row) continue;
        const std::optional<Milestone> m = ParseMilestone(row->name);
        if (!m) continue;
        const int count = HuntCount(m->animal);
        if (auto* value = row->Find("Value"))
            if (auto* text = value->GetComponent<engine::ui::Text>())
                text->SetText(std::to_string(count) + "/" + std::to_string(m->count));
        engine::GameObject* button = row->Find("Button");
        if (!button) continue;
        const bool reached = count >= m->count;
        const bool claimed = engine::prefs().GetInt(row->name) != 0;
        rewards::SetChildActive(button, kRowLock, !reached);
        rewards::SetChildActive(button, kRowLabel, reached);  // the lock covers it
        if (auto* b = button->GetComponent<engine::ui::Button>())
            b->interactable = reached && !claimed;
        if (auto* done = row->Find("Claimed")) done->SetActive(claimed);
    }
}

// Pays once: a milestone not reached, or claimed already, pays nothing.
void InfoBox::ClaimReward(const std::string& Name) {
    engine::GameObject* row = Row(Name);
    engine::GameObject* button = row ? row->Find("Button") : nullptr;
    // The lock shows the state as last drawn, so it only gives a quick way out; the saved count
    // and claim tested below decide the payment.
    if (engine::GameObject* lock = rewards::ChildOf(button, kRowLock); lock && lock->activeSelf())
        return;
    const std::optional<Milestone> m = ParseMilestone(Name);
    engine::SavedState& prefs = engine::prefs();
    if (!m || HuntCount(m->animal) < m->count || prefs.GetInt(Name) != 0) {
        engine::LogInfo("info box: \"{}\" has nothing to claim", Name);
        return;
    }
    const int reward = MilestoneReward(Name);
    rewards::AddCoins(reward);
    // The claim is stored under the milestone's name, the same key UpdateAchievement reads. It is
    // set together with the coins and before the save, so a second press finds it and pays
    // nothing.
    prefs.SetInt(Name, 1);
    prefs.Save();
    rewards::Notice("Congratulations",
                    "You have claimed " + std::to_string(reward) + " in your account.");
    UpdateAchievement();
}

// --- Player and other games ---------------------------------------------------------------

void InfoBox::PlayerSelection(int Player) {
    sceneName = engine::scenes().ActiveSceneName();
    // The player may change only in the menu, never during a hunt.
    if (sceneName != "MainMenu") {
        rewards::Notice("Request Denied", "Sorry! you can't change player during hunting.");
        return;
    }
    engine::prefs().SetInt("CurrentPlayer", Player);
    engine::prefs().Save();
    ShowPlayerMarks();
}

// A mark's position in the list is its player number; a saved number beyond the list leaves the
// marks all hidden.
void InfoBox::ShowPlayerMarks() {
    const int current = engine::prefs().GetInt("CurrentPlayer");
    for (size_t k = 0; k < playerMarks.size(); ++k)
        engine::SetActive(playerMarks[k], static_cast<int>(k) == current);
}

void InfoBox::OurMoreGames(const std::string& Name) {
    const std::string link = services::OtherGameLink(Name);
    // An empty link means the name isn't in the table, and nothing is opened.
    if (link.empty()) {
        engine::LogInfo("info box: no game \"{}\" in the table", Name);
        return;
    }
    engine::device().OpenURL(link);
}

SAVANNA_REGISTER(InfoBox) {
    // The lambda reads the static reference when it is called, so it follows whichever copy is
    // registered then.
    r.Instance([] { return InfoBox::instance.Get(); })
        .SAVANNA_OP(EnablePanel)
        .SAVANNA_OP(InfoButtons)
        .SAVANNA_OP(ShowAnimalsDetail)
        .SAVANNA_OP(ButtonMethods)
        .SAVANNA_OP(UpdateAchievement)
        .SAVANNA_OP(ClaimReward)
        .SAVANNA_OP(PlayerSelection)
        .SAVANNA_OP(OurMoreGames);
}
