/*
 * Turns button presses into action flags and runs five special moves, each with a stored count.
 * Action and MoveButton raise flags, and timed sequences lower them again. A move with a count is
 * spent by UseMove; without one, MoveButton asks for a rewarded ad, and the grant comes back
 * through the handlers connected in Awake to GrantMove. The count lives in a member, in the
 * preferences and on a label, so code that changes it must update all three.
 */
#include "career/CustomInputManager.h"

#include "career/GameManager.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/registry/Registry.h"
#include "platform/ui/Text.h"
#include "services/LongLivedServices.h"
#include "services/RewardDispatch.h"

namespace {

constexpr float kReleaseFirst = 0.1f;  // the release of an action: 0.1 s, then 1.1 s more
constexpr float kReleaseSecond = 1.1f;
constexpr float kReleaseTail = 3.2f;
constexpr float kMoveEffectSeconds = 4.0f;
constexpr int kMoveCount = 5;
constexpr int kSpecialMoveMarker = 505;

}  // namespace

// Pointers to members let the same functions serve all five moves; a row of the table ties a
// move's flag, count, label and strings together.
struct CustomInputManager::Move {
    const char* key;
    bool CustomInputManager::*busy;
    int CustomInputManager::*count;
    engine::Ref<engine::ui::Text> CustomInputManager::*label;
    const char* reason;
    const char* grantLog;
};

const CustomInputManager::Move* CustomInputManager::MoveAt(int k) {
    using C = CustomInputManager;
    // The key strings name saved values, so changing their spelling would lose the stored counts.
    static const Move kMoves[kMoveCount] = {
        {"Fristmove", &C::SpecialmoveFrist, &C::SpecialCount1, &C::SpecialmoveFristCount,
         "SpecialmoveFrist", "SpecicalFristMove"},
        {"Secondtmove", &C::SpecialmoveSecond, &C::SpecialCount2, &C::SpecialmoveSecondCount,
         "SpecialmoveSecond", "SpecicalSecondMove"},
        {"thridtmove", &C::SpecialmoveThird, &C::SpecialCount3, &C::SpecialmoveThridCount,
         "SpecialmoveThird", "SpecicalThirdMove"},
        {"fourthtmove", &C::Specialmovefourth, &C::SpecialCount4, &C::SpecialmovefourthCount,
         "Specialmovefourth", "SpecicalFourthMove"},
        {"Fifthtmove", &C::Specialmovefifth, &C::SpecialCount5, &C::SpecialmovefifthCount,
         "SpecialmoveFifth", "SpecicalFifthMove"},
    };
    // Moves are numbered from 1: k = 1 gives kMoves[0], k = 5 gives kMoves[4], and 0 or 6 gives
    // null.
    return k >= 1 && k <= kMoveCount ? &kMoves[k - 1] : nullptr;
}

const char* CustomInputManager::MoveKey(int k) {
    const Move* move = MoveAt(k);
    return move ? move->key : "";
}

const char* CustomInputManager::MoveReason(int k) {
    const Move* move = MoveAt(k);
    return move ? move->reason : "";
}

void CustomInputManager::Awake() {
    // Each handler captures its own k, and the reason comes from the same row that MoveButton uses
    // for its request, so a grant reaches the move that asked.
    for (int k = 1; k <= kMoveCount; ++k)
        rewardGrants_.Connect(*this, MoveReason(k), [this, k](int) { GrantMove(k); });
}

void CustomInputManager::Start() {
    auto& prefs = engine::prefs();
    // While this key reads 0, Start sets every stored count back to 1, whatever was saved.
    if (prefs.GetInt("OneTimeGIven") == 0) {
        for (int k = 1; k <= kMoveCount; ++k) {
            this->*(MoveAt(k)->count) = 1;
            prefs.SetInt(MoveAt(k)->key, 1);
        }
    }
    GM = gameObject().GetComponent<GameManager>();
    for (int k = 1; k <= kMoveCount; ++k) ShowCount(*MoveAt(k), prefs.GetInt(MoveAt(k)->key));
    // Clears one ad flag per move, such as "FristmoveRewardedAd" for the first.
    for (int k = 1; k <= kMoveCount; ++k)
        prefs.SetInt(std::string(MoveAt(k)->key) + "RewardedAd", 0);
}

void CustomInputManager::Action(std::string Type) {
    // A request made while busy is dropped, not queued.
    if (Busy()) return;
    if (Type == "Attack") {
        if (engine::input().touchCount() > 1) return;
        Attacking = true;
        long_lived::AttackSoundIfOn();
        StartSequence(ReleaseAttack());
    } else if (Type == "Jump") {
        Jumping = true;
        StartSequence(ReleaseJump());
    } else {
        // Any other Type sets no flag but still starts the 3.2 s sequence.
        if (Type == "Sleep") Sleeping = true;
        StartSequence(ReleaseOther());
    }
}

// Attacking falls after 0.1 + 1.1 = 1.2 s, together with the busy flags of all five moves; the
// sequence itself ends at 4.4 s.
engine::Sequence CustomInputManager::ReleaseAttack() {
    co_await engine::Wait(kReleaseFirst);
    co_await engine::Wait(kReleaseSecond);
    Attacking = false;
    for (int k = 1; k <= kMoveCount; ++k) this->*(MoveAt(k)->busy) = false;
    co_await engine::Wait(kReleaseTail);
}

engine::Sequence CustomInputManager::ReleaseJump() {
    co_await engine::Wait(kReleaseFirst);
    co_await engine::Wait(kReleaseSecond);
    Jumping = false;
    co_await engine::Wait(kReleaseTail);
}

engine::Sequence CustomInputManager::ReleaseOther() {
    co_await engine::Wait(kReleaseTail);
}

// k must be 1 to 5, because the result of MoveAt is dereferenced unchecked.
void CustomInputManager::MoveButton(int k) {
    if (engine::input().touchCount() > 1) return;
    const Move& move = *MoveAt(k);
    if (!(this->*move.busy)) {
        // Only a count above 0 is a use: a store edited below 0 must not give endless moves.
        if (engine::prefs().GetInt(move.key) > 0) {
            UseMove(move, k);
        } else {
            // The flag keeps further presses from asking for another ad until a release lowers it.
            this->*move.busy = true;
            long_lived::FetchAndCheckRewardedAd(move.reason, 0);
        }
    }
    // Needed on both paths: it lowers the busy flag set above as well as the Attacking flag that
    // UseMove raises for the first move.
    StartSequence(ReleaseAttack());
}

void CustomInputManager::UseMove(const Move& move, int k) {
    engine::prefs().SetInt("SpecicalMove", kSpecialMoveMarker);
    if (k == 1) Attacking = true;
    long_lived::AttackSoundIfOn();
    // The count goes to 0 rather than down by one, so a stored 3 is also spent by a single press.
    this->*move.count = 0;
    ShowCount(move, 0);
    // Moves count from 1 and effects from 0, so move 3 lights Particles[2].
    SwitchParticles(k - 1);
    StartSequence(ParticlesOffLater());
    engine::prefs().SetInt(move.key, 0);
}

engine::Sequence CustomInputManager::ParticlesOffLater() {
    co_await engine::Wait(kMoveEffectSeconds);
    SwitchParticles(-1);
}

// Everything goes off before one effect goes on. An index outside the list, such as the -1 from
// ParticlesOffLater, leaves them all off, and empty entries are skipped.
void CustomInputManager::SwitchParticles(int onlyIndex) {
    for (size_t i = 0; i < Particles.size(); ++i)
        if (auto* effect = Particles[i].Get()) effect->SetActive(false);
    if (onlyIndex >= 0 && static_cast<size_t>(onlyIndex) < Particles.size())
        if (auto* effect = Particles[static_cast<size_t>(onlyIndex)].Get()) effect->SetActive(true);
}

void CustomInputManager::GrantMove(int k) {
    const Move& move = *MoveAt(k);
    // Sets the count instead of adding to it, so two grants before a use still leave one move.
    this->*move.count = 1;
    engine::prefs().SetInt(move.key, 1);
    ShowCount(move, 1);
    long_lived::LogEventInGame("MainGame", "RewardedAdClick", move.grantLog);
}

void CustomInputManager::ShowCount(const Move& move, int value) {
    if (auto* label = (this->*move.label).Get()) label->SetText(std::to_string(value));
}

namespace {

// The play's input manager sits on the play controller's object.
CustomInputManager* PlayInput() {
    // Gives null when there is no play controller or its object has no input manager.
    GameManager* gm = GameManager::instance.Get();
    return gm ? gm->gameObject().GetComponent<CustomInputManager>() : nullptr;
}

}  // namespace

SAVANNA_REGISTER(CustomInputManager) {
    r.Instance([] { return PlayInput(); })
        .SAVANNA_OP(Action)
        .SAVANNA_OP(SpecialActionFristButton)
        .SAVANNA_OP(SpecialActionSecondButton)
        .SAVANNA_OP(SpecicalActionThirdbutton)
        .SAVANNA_OP(SpecicalActionFourbutton)
        .SAVANNA_OP(SpecicalActionFifthbutton)
        .SAVANNA_OP(SpecicalFrist)
        .SAVANNA_OP(SpecicalSecond)
        .SAVANNA_OP(SpecicalThird)
        .SAVANNA_OP(SpecicalFourth)
        .SAVANNA_OP(SpecicalFifth);
}
