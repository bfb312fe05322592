// Lookups by type come from lists kept as components are switched on and off: they must
// always hold exactly what a walk over every component would find, in the same order, and a
// steady frame of a real level must not walk the world at all.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/GameMode.h"
#include "platform/object/Ref.h"
#include "support/WorldHarness.h"

using engine::Component;
using engine::GameObject;
using testing_support::EngineOnly;
using testing_support::WorldHarness;

namespace {

class Marker : public Component {};
class SpecialMarker : public Marker {};

// What the lookup found before it had lists: every enabled Marker on an active object.
std::vector<Marker*> Walked(const engine::World& world) {
    std::vector<Marker*> out;
    for (Component* c : world.components())
        if (auto* m = dynamic_cast<Marker*>(c); m && c->IsActiveAndEnabled()) out.push_back(m);
    return out;
}

struct Scene {
    GameObject* parent;
    GameObject* child;
    GameObject* loose;
    Marker* onParent;
    Marker* onChild;
    SpecialMarker* special;
};

struct Change {
    std::string what;
    std::function<void(WorldHarness&, Scene&)> apply;
};

}  // namespace

TEST(TypeLists, HoldWhatAWalkOverEveryComponentFinds) {
    WorldHarness h(EngineOnly());
    Scene s;
    s.parent = h.world().CreateObject("parent");
    s.child = h.world().CreateObject("child", s.parent);
    s.loose = h.world().CreateObject("loose");
    s.onParent = s.parent->AddComponent<Marker>();
    s.onChild = s.child->AddComponent<Marker>();
    s.special = s.loose->AddComponent<SpecialMarker>();
    const std::vector<Change> changes = {
        {"nothing", [](WorldHarness&, Scene&) {}},
        {"a component switched off", [](WorldHarness&, Scene& s) { s.onChild->SetEnabled(false); }},
        {"the parent switched off", [](WorldHarness&, Scene& s) { s.parent->SetActive(false); }},
        {"the component on again under an inactive parent",
         [](WorldHarness&, Scene& s) { s.onChild->SetEnabled(true); }},
        {"a component added under the inactive parent",
         [](WorldHarness&, Scene& s) { s.child->AddComponent<SpecialMarker>(); }},
        {"the child moved out to an active object",
         [](WorldHarness&, Scene& s) { s.child->SetParent(s.loose); }},
        {"the child moved back under the inactive parent",
         [](WorldHarness&, Scene& s) { s.child->SetParent(s.parent); }},
        {"the parent on again", [](WorldHarness&, Scene& s) { s.parent->SetActive(true); }},
        {"a component destroyed at the end of the frame",
         [](WorldHarness& h, Scene& s) {
             h.world().Destroy(s.onParent);
             h.StepFrames(1);
         }},
        {"an object destroyed at once",
         [](WorldHarness& h, Scene& s) { h.world().DestroyImmediate(s.loose); }},
        {"an object made during a batch",
         [](WorldHarness& h, Scene&) {
             h.world().BeginBatch();
             h.world().CreateObject("batched")->AddComponent<Marker>();
             h.world().EndBatch();
         }},
    };
    for (const Change& change : changes) {
        change.apply(h, s);
        EXPECT_EQ(h.world().FindObjectsOfType<Marker>(), Walked(h.world())) << change.what;
        const std::vector<Marker*> walked = Walked(h.world());
        EXPECT_EQ(h.world().FindObjectOfType<Marker>(), walked.empty() ? nullptr : walked.front())
            << change.what;
    }
}

TEST(TypeLists, ASteadyCareerFrameWalksNoComponents) {
    WorldHarness h;
    h.prefs().SetInt("CurrentMode", game_mode::kCareerMode);
    h.prefs().SetInt("LevelSelected", 0);
    ASSERT_TRUE(h.LoadScene("MainGameCareer"));
    h.StepSeconds(4.0f);  // the consent form and the objective panel come and settle
    h.Press("Canvas/ObjectivePanel/Box/CloseButton");
    h.StepSeconds(1.0f);
    ASSERT_EQ(h.SceneName(), "MainGameCareer");
    const size_t before = h.world().componentScans();
    h.StepFrames(60);
    EXPECT_EQ(h.world().componentScans(), before);
}

namespace {

// Counts its updates; its hook may do something to the world first.
class Counter : public Component {
  public:
    std::function<void()> onUpdate;
    int updates = 0;
    void Update() override {
        ++updates;
        if (onUpdate) std::exchange(onUpdate, nullptr)();
    }
};

}  // namespace

// The frame's hooks run from the list of enabled components, which a hook may change while the
// list is being run: each later component is judged when its turn comes, as a walk would.
TEST(TypeLists, AHookChangingTheListLeavesTheRestOfTheFrameRight) {
    struct Case {
        std::string what;
        std::function<void(WorldHarness&, Counter& early, Counter& later)> act;
        int laterUpdatesThisFrame;
    };
    const std::vector<Case> cases = {
        {"switches the later one off",
         [](WorldHarness&, Counter&, Counter& later) { later.SetEnabled(false); }, 0},
        {"switches the later one's object off",
         [](WorldHarness&, Counter&, Counter& later) { later.gameObject().SetActive(false); }, 0},
        {"destroys the later one at once",
         [](WorldHarness& h, Counter&, Counter& later) { h.world().DestroyImmediate(&later); }, 0},
        {"switches an earlier one on",
         [](WorldHarness&, Counter& early, Counter&) { early.SetEnabled(true); }, 1},
        {"makes new components",
         [](WorldHarness& h, Counter&, Counter&) {
             for (int i = 0; i < 3; ++i) h.world().CreateObject("new")->AddComponent<Counter>();
         },
         1},
    };
    for (const Case& test : cases) {
        WorldHarness h(EngineOnly());
        auto* early = h.world().CreateObject("early")->AddComponent<Counter>();
        auto* middle = h.world().CreateObject("middle")->AddComponent<Counter>();
        auto* later = h.world().CreateObject("later")->AddComponent<Counter>();
        h.StepFrames(1);
        early->SetEnabled(false);
        middle->onUpdate = [&h, early, later, act = test.act] { act(h, *early, *later); };
        const int before = later->updates;
        const engine::Ref<Counter> laterLeft(later);  // a destroyed one is not read again
        h.StepFrames(1);
        EXPECT_EQ(early->updates, 1) << test.what;  // its turn had passed
        EXPECT_EQ(middle->updates, 2) << test.what;
        const int laterNow = laterLeft ? laterLeft->updates : before;
        EXPECT_EQ(laterNow - before, test.laterUpdatesThisFrame) << test.what;
    }
}

TEST(TypeLists, AComponentSwitchedOnByAnEarlierOneUpdatesThatFrameAndANewOneTheNext) {
    WorldHarness h(EngineOnly());
    auto* first = h.world().CreateObject("first")->AddComponent<Counter>();
    auto* sleeper = h.world().CreateObject("sleeper")->AddComponent<Counter>();
    h.StepFrames(1);
    sleeper->SetEnabled(false);
    Counter* made = nullptr;
    first->onUpdate = [&] {
        sleeper->SetEnabled(true);
        made = h.world().CreateObject("made")->AddComponent<Counter>();
    };
    const int sleeperBefore = sleeper->updates;
    h.StepFrames(1);
    EXPECT_EQ(sleeper->updates - sleeperBefore, 1);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->updates, 0);
    h.StepFrames(1);
    EXPECT_EQ(made->updates, 1);
}

namespace {

class LateCounter : public Component {
  public:
    int lateUpdates = 0;
    void LateUpdate() override { ++lateUpdates; }
};

}  // namespace

// A component without its own Update (or LateUpdate) leaves that phase after its first frame;
// those around it still run once a frame, on the frame it leaves and after it is switched off
// and on again, and a class with only a LateUpdate keeps it.
TEST(TypeLists, ComponentsWithoutAHookLeaveItsPhaseAndTheOthersStillRunOnceAFrame) {
    WorldHarness h(EngineOnly());
    std::vector<Marker*> markers;
    std::vector<Counter*> counters;
    std::vector<LateCounter*> late;
    for (int i = 0; i < 3; ++i) {
        markers.push_back(h.world().CreateObject("marker")->AddComponent<Marker>());
        counters.push_back(h.world().CreateObject("counter")->AddComponent<Counter>());
        late.push_back(h.world().CreateObject("late")->AddComponent<LateCounter>());
    }
    h.StepFrames(3);
    markers[1]->SetEnabled(false);
    markers[1]->SetEnabled(true);
    h.StepFrames(2);
    for (const Counter* c : counters) EXPECT_EQ(c->updates, 5);
    for (const LateCounter* c : late) EXPECT_EQ(c->lateUpdates, 5);
}
