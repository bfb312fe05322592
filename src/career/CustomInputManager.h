#pragma once
// The action buttons and the five special moves of a play. Each move has one use per play
// (granted again at every start of the play scene); a move without a use offers a rewarded
// advertisement that gives one back. Actions keep the flags that block other actions while
// one plays; "Sleep" is never undone, so after it this component takes no more actions.
#include <string>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "services/RewardDispatch.h"

namespace engine {
class GameObject;
namespace ui {
class Text;
}
}  // namespace engine

class GameManager;

class CustomInputManager : public engine::Component {
  public:
    bool Attacking = false;
    bool Jumping = false;
    bool Eating = false;  // nothing sets it
    bool Sleeping = false;
    int SpecialCount1 = 0;
    int SpecialCount2 = 0;
    int SpecialCount3 = 0;
    int SpecialCount4 = 0;
    int SpecialCount5 = 0;
    // A move is blocked while the advertisement just asked for it is on its way.
    bool SpecialmoveFrist = false;
    bool SpecialmoveSecond = false;
    bool SpecialmoveThird = false;
    bool Specialmovefourth = false;
    bool Specialmovefifth = false;
    engine::Ref<engine::ui::Text> SpecialmoveFristCount;
    engine::Ref<engine::ui::Text> SpecialmoveSecondCount;
    engine::Ref<engine::ui::Text> SpecialmoveThridCount;
    engine::Ref<engine::ui::Text> SpecialmovefourthCount;
    engine::Ref<engine::ui::Text> SpecialmovefifthCount;
    std::vector<engine::Ref<engine::GameObject>> Particles;  // one effect per move
    engine::Ref<GameManager> GM;

    void Awake() override;
    void Start() override;

    // "Attack", "Jump", "Sleep".
    void Action(std::string Type);

    void SpecialActionFristButton() { MoveButton(1); }
    void SpecialActionSecondButton() { MoveButton(2); }
    void SpecicalActionThirdbutton() { MoveButton(3); }
    void SpecicalActionFourbutton() { MoveButton(4); }
    void SpecicalActionFifthbutton() { MoveButton(5); }

    // One use of a move, granted by its rewarded advertisement.
    void SpecicalFrist() { GrantMove(1); }
    void SpecicalSecond() { GrantMove(2); }
    void SpecicalThird() { GrantMove(3); }
    void SpecicalFourth() { GrantMove(4); }
    void SpecicalFifth() { GrantMove(5); }

    // The saved key of move k (1..5): "Fristmove" ... "Fifthtmove".
    static const char* MoveKey(int k);
    // The rewarded reason of move k: "SpecialmoveFrist" ... "SpecialmoveFifth".
    static const char* MoveReason(int k);

  private:
    struct Move;
    static const Move* MoveAt(int k);

    bool Busy() const { return Sleeping || Attacking || Jumping || Eating; }
    void MoveButton(int k);
    void UseMove(const Move& move, int k);
    void GrantMove(int k);
    void ShowCount(const Move& move, int value);
    void SwitchParticles(int onlyIndex);  // -1: all off
    engine::Sequence ReleaseAttack();
    engine::Sequence ReleaseJump();
    engine::Sequence ReleaseOther();
    engine::Sequence ParticlesOffLater();

    services::RewardGrants rewardGrants_;  // a watched advertisement gives a move its use back
};
