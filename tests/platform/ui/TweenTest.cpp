// Tweens: playing both ways, restart with delay, pause, clocks, events, loops and groups.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "platform/scene/World.h"
#include "platform/ui/Tween.h"
#include "platform/ui/UiBuilder.h"
#include "support/WorldHarness.h"

using engine::GameObject;
using namespace engine::ui;

namespace {

// One linear scale tween 0 -> 1 over a second on a panel.
struct Scene {
    // The members are built in this order and each needs the ones above it, so they can't be
    // rearranged.
    testing_support::WorldHarness h{testing_support::EngineOnly()};
    GameObject* canvas = CreateCanvas(h.world(), "UI");
    GameObject* panel = CreatePanel(canvas, "Panel", {0, 0}, {400, 300});
    // Has an empty id, so the calls by id in the tests below do not reach it.
    Tween* tween = AddTween(panel);
    int completed = 0;
    int rewound = 0;

    Scene() {
        tween->onComplete.AddListener([this] { ++completed; });
        tween->onRewindComplete.AddListener([this] { ++rewound; });
    }
    // Static, so it can run while the Scene is still being built and can put further tweens on
    // other objects.
    static Tween* AddTween(GameObject* object, const std::string& id = "") {
        auto* t = object->AddComponent<Tween>();
        t->id = id;
        t->duration = 1.0f;
        // Linear over one second makes the position, the scale and the seconds played the same
        // number, which the tests rely on.
        t->ease = Ease::Linear;
        return t;
    }
    float scale() const { return panel->transform().localScale().x; }
};

// Mid-run values can be a frame off because time moves in whole frames. End values are compared
// exactly.
constexpr float kFrameSlack = 0.02f;  // one 1/60 s frame and a little

}  // namespace

TEST(Tween, PlaysForwardThenBackwardsFromWhereItIs) {
    Scene s;
    s.tween->PlayForward();
    s.h.StepSeconds(0.5f);
    EXPECT_NEAR(s.tween->position(), 0.5f, kFrameSlack);
    EXPECT_NEAR(s.scale(), 0.5f, kFrameSlack);

    s.tween->PlayBackwards();  // turns round half way
    EXPECT_TRUE(s.tween->IsBackwards());
    // 0.5 - 0.25 = 0.25: it runs back from where it turned, not from the end.
    s.h.StepSeconds(0.25f);
    EXPECT_NEAR(s.scale(), 0.25f, kFrameSlack);
    s.h.StepSeconds(0.3f);
    EXPECT_EQ(s.scale(), 0.0f);
    EXPECT_FALSE(s.tween->IsPlaying());
    // Arriving at the start while playing backwards is a rewind, not a completion.
    EXPECT_EQ(s.rewound, 1);
    EXPECT_EQ(s.completed, 0);

    s.tween->PlayForward();
    s.h.StepSeconds(1.1f);
    EXPECT_EQ(s.scale(), 1.0f);
    EXPECT_EQ(s.completed, 1);
    s.tween->PlayForward();  // already there: no second completion
    s.h.StepSeconds(0.2f);
    EXPECT_EQ(s.completed, 1);
    EXPECT_EQ(s.rewound, 1);
}

TEST(Tween, RestartJumpsBackAndWaitsItsDelay) {
    Scene s;
    s.tween->delay = 0.5f;
    // Jumps to the end without having been played, and still counts as a completion.
    s.tween->Complete();
    EXPECT_EQ(s.scale(), 1.0f);
    EXPECT_EQ(s.completed, 1);

    s.tween->Restart();
    EXPECT_EQ(s.scale(), 0.0f);  // at once, before any frame
    s.h.StepSeconds(0.45f);
    EXPECT_EQ(s.scale(), 0.0f);
    // 0.45 + 0.55 = 1.0 s since the restart. Less the 0.5 s delay, that is half the tween.
    s.h.StepSeconds(0.55f);
    EXPECT_NEAR(s.scale(), 0.5f, kFrameSlack);
    // Now 1.6 s in, past the 0.5 s delay plus the 1 s run.
    s.h.StepSeconds(0.6f);
    EXPECT_EQ(s.completed, 2);

    // Backwards plays at once: the delay is only for a forward start.
    s.tween->PlayBackwards();
    // With the delay applied the scale would still be about 1 here.
    s.h.StepSeconds(0.5f);
    EXPECT_NEAR(s.scale(), 0.5f, kFrameSlack);
}

TEST(Tween, PauseHoldsAndPlayResumes) {
    Scene s;
    s.tween->PlayForward();
    s.h.StepSeconds(0.5f);
    s.tween->Pause();
    const float held = s.scale();
    s.h.StepSeconds(1.0f);
    // Exact, since a paused tween must not move at all.
    EXPECT_EQ(s.scale(), held);
    EXPECT_FALSE(s.tween->IsPlaying());
    s.tween->Play();
    // Half was left, so 0.6 s is enough; a start from 0 would not have finished.
    s.h.StepSeconds(0.6f);
    EXPECT_EQ(s.scale(), 1.0f);
    EXPECT_EQ(s.completed, 1);
}

TEST(Tween, UnscaledTweensRunWhileTheGameIsStoppedScaledOnesFollowTheTimeScale) {
    Scene s;
    Tween* scaled = Scene::AddTween(CreatePanel(s.canvas, "Game", {0, 0}, {10, 10}));
    // The scene's own tween keeps the default and runs on real time, so the two can be compared
    // side by side.
    scaled->unscaledTime = false;
    s.h.engine().time.timeScale = 0.0f;
    s.tween->PlayForward();
    scaled->PlayForward();
    s.h.StepSeconds(0.5f);
    EXPECT_NEAR(s.tween->position(), 0.5f, kFrameSlack);
    EXPECT_EQ(scaled->position(), 0.0f);

    s.h.engine().time.timeScale = 0.5f;
    // At half speed one second moves the scaled tween by 0.5. The other had half a second left and
    // finishes meanwhile.
    s.h.StepSeconds(1.0f);
    EXPECT_NEAR(scaled->position(), 0.5f, kFrameSlack);
    EXPECT_EQ(s.completed, 1);
}

TEST(Tween, CompleteAndRewind) {
    Scene s;
    s.tween->PlayForward();
    s.h.StepSeconds(0.2f);
    s.tween->Complete();
    EXPECT_EQ(s.scale(), 1.0f);
    EXPECT_EQ(s.completed, 1);
    s.tween->Complete();  // already complete: nothing more
    EXPECT_EQ(s.completed, 1);

    s.tween->PlayBackwards();
    // Complete goes to the end of the current direction, so backwards it lands on 0 and fires the
    // rewind event.
    s.tween->Complete();
    EXPECT_EQ(s.scale(), 0.0f);
    EXPECT_EQ(s.rewound, 1);

    s.tween->PlayForward();
    s.h.StepSeconds(0.5f);
    // Goes to the start and stops there. Neither event fires, so both counts below stay at 1.
    s.tween->Rewind();
    EXPECT_EQ(s.scale(), 0.0f);
    EXPECT_FALSE(s.tween->IsPlaying());
    s.h.StepSeconds(0.5f);
    EXPECT_EQ(s.scale(), 0.0f);
    EXPECT_EQ(s.completed, 1);
    EXPECT_EQ(s.rewound, 1);
}

TEST(Tween, YoYoLoops) {
    Scene s;
    // A negative count loops without end.
    s.tween->loops = -1;
    s.tween->PlayForward();
    // One full second up and half a second back down.
    s.h.StepSeconds(1.5f);
    EXPECT_NEAR(s.scale(), 0.5f, kFrameSlack);  // on the way back
    s.h.StepSeconds(10.0f);
    EXPECT_TRUE(s.tween->IsPlaying());
    // Turning round at either end fires no event while the loop goes on.
    EXPECT_EQ(s.completed + s.rewound, 0);

    s.tween->loops = 1;  // one leg back after the first: ends at `from`
    s.tween->Restart();
    // Two legs of one second each take 2 s.
    s.h.StepSeconds(2.1f);
    EXPECT_FALSE(s.tween->IsPlaying());
    EXPECT_EQ(s.scale(), 0.0f);
    // Counts as a completion even though the scale ends at 0.
    EXPECT_EQ(s.completed, 1);
}

TEST(Tween, ByIdReachesActiveObjectsAndAnOffObjectKeepsItsOrders) {
    Scene s;
    Tween* a = Scene::AddTween(CreatePanel(s.canvas, "A", {0, 0}, {10, 10}), "power");
    Tween* b = Scene::AddTween(CreatePanel(s.canvas, "B", {0, 0}, {10, 10}), "power");
    GameObject* off = CreatePanel(s.canvas, "Off", {0, 0}, {10, 10});
    Tween* c = Scene::AddTween(off, "power");
    off->SetActive(false);

    // Three tweens carry this id, but the one on the inactive object is neither reached nor
    // counted.
    EXPECT_EQ(Tween::RestartById(s.h.world(), "power"), 2);
    EXPECT_EQ(Tween::RestartById(s.h.world(), "nothing"), 0);
    s.h.StepSeconds(0.5f);
    EXPECT_EQ(Tween::PauseById(s.h.world(), "power"), 2);
    EXPECT_FALSE(a->IsPlaying());
    // Still idle, since the restart by id passed it over.
    EXPECT_FALSE(c->IsPlaying());
    EXPECT_EQ(Tween::PlayBackwardsById(s.h.world(), "power"), 2);
    EXPECT_TRUE(b->IsBackwards());
    EXPECT_EQ(Tween::PlayForwardById(s.h.world(), "power"), 2);

    // Played while off: it waits, then moves once its object is on.
    c->PlayForward();
    s.h.StepSeconds(0.5f);
    EXPECT_EQ(c->position(), 0.0f);
    // Its time starts only now: the half second spent switched off is not made up, so the next 0.5
    // s brings it to 0.5.
    off->SetActive(true);
    s.h.StepSeconds(0.5f);
    EXPECT_NEAR(c->position(), 0.5f, kFrameSlack);
}

TEST(Tween, AutoPlayRestartsEachTimeItsObjectIsSwitchedOn) {
    Scene s;
    s.tween->autoPlay = true;
    // The panel was already on when autoPlay was set, so it takes an off and on to start the
    // tween.
    s.panel->SetActive(false);
    s.panel->SetActive(true);
    EXPECT_EQ(s.scale(), 0.0f);
    s.h.StepSeconds(1.1f);
    EXPECT_EQ(s.scale(), 1.0f);
    s.panel->SetActive(false);
    s.panel->SetActive(true);
    // The finished tween starts over instead of staying at 1, and the start value is written
    // before any frame.
    EXPECT_EQ(s.scale(), 0.0f);
    EXPECT_TRUE(s.tween->IsPlaying());
}

TEST(Tween, WritesEachPropertyToItsObject) {
    Scene s;
    GameObject* o = s.panel;
    auto* image = o->GetComponent<Image>();
    // Keeps the scene's own scale tween out of the way of the ones tried here.
    s.tween->SetEnabled(false);

    // Adds a tween, jumps it to its end and removes it at once. No frame is stepped, so the value
    // read afterwards is the one Complete wrote.
    auto run = [&](TweenProperty property, glm::vec3 from, glm::vec3 to) {
        Tween* t = Scene::AddTween(o);
        t->property = property;
        t->from = from;
        t->to = to;
        t->Complete();
        s.h.world().DestroyImmediate(t);
    };
    run(TweenProperty::AnchoredPosition, {0, 0, 0}, {30, -40, 0});
    EXPECT_EQ(o->GetComponent<RectTransform>()->anchoredPosition, glm::vec2(30, -40));
    run(TweenProperty::FillAmount, {0, 0, 0}, {2, 0, 0});
    EXPECT_EQ(image->fillAmount, 1.0f);  // clamped
    // The angle is in degrees in the first component and turns about z, the axis facing the
    // screen.
    run(TweenProperty::Rotation, {0, 0, 0}, {90, 0, 0});
    EXPECT_NEAR(glm::degrees(glm::eulerAngles(o->transform().localRotation()).z), 90.0f, 1e-3f);
    run(TweenProperty::Alpha, {1, 0, 0}, {0.25f, 0, 0});
    EXPECT_EQ(image->color.a, 0.25f);
    auto* group = o->AddComponent<CanvasGroup>();  // with a group the group fades instead
    run(TweenProperty::Alpha, {1, 0, 0}, {0.5f, 0, 0});
    EXPECT_EQ(group->alpha, 0.5f);
    // Still the value from the run before the group was added.
    EXPECT_EQ(image->color.a, 0.25f);
}

TEST(Tween, EasesRunFromZeroToOne) {
    for (Ease e : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::OutBack,
                   Ease::InBack, Ease::OutBounce}) {
        SCOPED_TRACE(static_cast<int>(e));
        // The curves are computed in floats, so their ends are compared with a small tolerance.
        EXPECT_NEAR(EaseValue(e, 0.0f), 0.0f, 1e-5f);
        EXPECT_NEAR(EaseValue(e, 1.0f), 1.0f, 1e-5f);
    }
    EXPECT_FLOAT_EQ(EaseValue(Ease::InOutQuad, 0.5f), 0.5f);
    // The back eases leave the 0..1 range on purpose: OutBack overshoots before it settles, InBack
    // first dips below 0.
    EXPECT_GT(EaseValue(Ease::OutBack, 0.7f), 1.0f);
    EXPECT_LT(EaseValue(Ease::InBack, 0.2f), 0.0f);
}

TEST(TweenGroup, ShowRestartsAndHidePlaysBackwardsEveryMember) {
    Scene s;
    GameObject* holder = s.h.world().CreateObject("Animations");
    auto* group = holder->AddComponent<TweenGroup>();
    group->groupName = "menu";
    Tween* other = Scene::AddTween(CreatePanel(s.canvas, "Other", {0, 0}, {10, 10}));
    group->members = {s.panel, &other->gameObject()};
    GameObject* gone = CreatePanel(s.canvas, "Gone", {0, 0}, {10, 10});
    group->members.emplace_back(gone);
    // The destroyed panel stays in the member list, so Show and Hide have to pass over it.
    s.h.world().DestroyImmediate(gone);
    holder->SetActive(false);  // found even when its holder is off

    ASSERT_EQ(TweenGroup::Find(s.h.world(), "menu"), group);
    EXPECT_EQ(TweenGroup::Find(s.h.world(), "shop"), nullptr);

    group->Show();
    EXPECT_TRUE(s.tween->IsPlaying() && other->IsPlaying());
    // Both members run for one second, so 1.1 s brings them to the end and gives Hide something to
    // play back.
    s.h.StepSeconds(1.1f);
    EXPECT_EQ(s.completed, 1);
    EXPECT_EQ(other->position(), 1.0f);

    group->Hide();
    EXPECT_TRUE(s.tween->IsBackwards() && other->IsBackwards());
    s.h.StepSeconds(1.1f);
    EXPECT_EQ(s.rewound, 1);
    EXPECT_EQ(other->position(), 0.0f);
}
