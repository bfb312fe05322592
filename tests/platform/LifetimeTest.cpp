// Objects, components and Refs: lifecycle order, deferred and immediate destruction, and
// scene loads that keep long-lived objects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/WorldHarness.h"

using engine::Component;
using engine::GameObject;
using engine::Ref;
using testing_support::HarnessOptions;
using testing_support::WorldHarness;

namespace {

// Shared by every Recorder in the program and never emptied by itself, so a test that reads it
// clears it before building its world.
std::vector<std::string> gLog;

// Writes each hook to gLog under the id held at that moment, so the lines show both the order of
// the hooks and whether the id was already set. Updates are only counted, which keeps the log the
// same however many frames run.
class Recorder : public Component {
  public:
    std::string id;
    void Awake() override { gLog.push_back(id + ".Awake"); }
    void OnEnable() override { gLog.push_back(id + ".OnEnable"); }
    void Start() override { gLog.push_back(id + ".Start"); }
    void Update() override { ++updates; }
    void OnDisable() override { gLog.push_back(id + ".OnDisable"); }
    void OnDestroy() override { gLog.push_back(id + ".OnDestroy"); }
    int updates = 0;
};

// Removes itself at once when another one already exists, as the long-lived controllers do.
class SelfRemover : public Component {
  public:
    // Static, so it outlasts the world of a test; a test that uses this class has to reset it and
    // starts first.
    static inline Ref<SelfRemover> instance;
    void Awake() override {
        if (instance) {
            // The object of this very component is destroyed by the call, so Awake returns at once
            // and touches no member afterwards. The instance still names the first object.
            engine::world().DestroyImmediate(&gameObject());
            return;
        }
        instance = this;
    }
    void Start() override { ++starts; }
    static inline int starts = 0;
};

}  // namespace

TEST(Lifetime, HooksRunInOrderAndAwakeSeesBuilderFields) {
    gLog.clear();
    WorldHarness h(testing_support::EngineOnly());
    h.RegisterScene("A", [](engine::World& w) {
        auto* r = w.CreateObject("R")->AddComponent<Recorder>();
        r->id = "r";  // set after AddComponent: Awake must still see it
    });
    ASSERT_TRUE(h.LoadScene("A"));
    h.StepFrames(2);
    EXPECT_EQ(gLog, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start"}));
    auto* r = h.Find("R")->GetComponent<Recorder>();
    // One update for each of the two frames stepped, the frame of Start included.
    EXPECT_EQ(r->updates, 2);
    h.Find("R")->SetActive(false);
    h.StepFrames(3);
    EXPECT_EQ(r->updates, 2);
    EXPECT_EQ(gLog.back(), "r.OnDisable");
}

// A component that asks to skip updates in its Update sits out exactly that many frames.
TEST(Lifetime, SkippedUpdatesAreSatOutAndThenRunAgain) {
    // Notes the frames in which its Update ran. The request is set back to 0 after its first use,
    // so only frame 0 asks for a pause and the later frames show its length.
    struct Skipper : Component {
        int skip = 0;
        std::vector<int> ranAt;
        int frame = 0;
        void Update() override {
            ranAt.push_back(frame);
            // With 3 asked for in frame 0, frames 1, 2 and 3 are missed and frame 4 is the next to
            // run. A negative number acts like 0.
            SkipUpdates(skip);
            skip = 0;
        }
    };
    struct Case {
        int skip;
        std::vector<int> ranAt;  // over frames 0 to 5
    };
    const Case cases[] = {
        {0, {0, 1, 2, 3, 4, 5}}, {1, {0, 2, 3, 4, 5}}, {3, {0, 4, 5}}, {-2, {0, 1, 2, 3, 4, 5}}};
    for (const Case& c : cases) {
        WorldHarness h(testing_support::EngineOnly());
        auto* skipper = h.world().CreateObject("skipper")->AddComponent<Skipper>();
        skipper->skip = c.skip;
        for (int frame = 0; frame < 6; ++frame) {
            // Set before the step, so that Update notes the number of the frame it runs in.
            skipper->frame = frame;
            h.StepFrames(1);
        }
        EXPECT_EQ(skipper->ranAt, c.ranAt) << "skip " << c.skip;
    }
}

TEST(Lifetime, RefReadsEmptyAfterDestroyAtEndOfFrame) {
    WorldHarness h(testing_support::EngineOnly());
    GameObject* o = h.world().CreateObject("Bullet");
    auto* c = o->AddComponent<Recorder>();
    // The Refs are what may be asked after the object is gone; the plain pointers beside them must
    // not be followed after the step.
    Ref<GameObject> ref(o);
    Ref<Recorder> cref(c);
    h.world().Destroy(o);
    EXPECT_TRUE(ref);  // still there for the rest of the frame
    h.StepFrames(1);
    EXPECT_FALSE(ref);
    // A Ref to a component empties together with the object that carries it.
    EXPECT_FALSE(cref);
    EXPECT_EQ(h.Find("Bullet"), nullptr);
}

TEST(Lifetime, ObjectDestroyedAtOnceInItsCreationNeverStarts) {
    WorldHarness h(testing_support::EngineOnly());
    // Left over from an earlier world, these statics would make the counts below wrong.
    SelfRemover::instance = nullptr;
    SelfRemover::starts = 0;
    h.RegisterScene("A", [](engine::World& w) {
        w.CreateObject("First")->AddComponent<SelfRemover>();
        w.CreateObject("Copy")->AddComponent<SelfRemover>();
    });
    h.LoadScene("A");
    h.StepFrames(2);
    // Two objects were created but only the first started: the copy removed itself in Awake, and
    // no Start may follow that.
    EXPECT_EQ(SelfRemover::starts, 1);
    EXPECT_EQ(h.Find("Copy"), nullptr);
    EXPECT_NE(h.Find("First"), nullptr);
}

TEST(Lifetime, SceneLoadKeepsLongLivedObjectsAndClearsTheRest) {
    WorldHarness h(testing_support::EngineOnly());
    h.RegisterScene("A", [](engine::World& w) {
        w.DontDestroyOnLoad(w.CreateObject("Keeper"));
        w.CreateObject("Panel");
    });
    h.RegisterScene("B", [](engine::World& w) { w.CreateObject("Other"); });
    h.LoadScene("A");
    Ref<GameObject> panel(h.Find("Panel"));
    ASSERT_TRUE(h.world().FindByPath("Keeper"));
    // Asks the engine itself for the load, so that the time between the request and the end of the
    // frame can be looked at.
    ASSERT_TRUE(h.engine().scenes.LoadScene("B"));
    EXPECT_TRUE(panel);  // the load happens at the end of the frame
    h.StepFrames(1);
    EXPECT_FALSE(panel);
    EXPECT_NE(h.Find("Keeper"), nullptr);
    EXPECT_NE(h.Find("Other"), nullptr);
    EXPECT_EQ(h.SceneName(), "B");
}

TEST(Lifetime, LoadingAnUnknownSceneChangesNothing) {
    WorldHarness h(testing_support::EngineOnly());
    h.RegisterScene("A", [](engine::World& w) { w.CreateObject("Panel"); });
    h.LoadScene("A");
    EXPECT_FALSE(h.engine().scenes.LoadScene("Nowhere"));
    // Loads take effect at the end of a frame, so one has to pass before the old scene can be said
    // to have stayed.
    h.StepFrames(1);
    EXPECT_EQ(h.SceneName(), "A");
    EXPECT_NE(h.Find("Panel"), nullptr);
}

TEST(Lifetime, LookupsByPathTagTypeAndChildIndex) {
    WorldHarness h(testing_support::EngineOnly());
    GameObject* canvas = h.world().CreateObject("Canvas");
    // The spaces and brackets are part of the name and must be matched as they stand by the path
    // lookup.
    GameObject* panel = h.world().CreateObject("Enemy Search Health (1)", canvas);
    panel->tag = "Player";
    panel->AddComponent<Recorder>();
    h.StepFrames(1);
    EXPECT_EQ(h.Find("Canvas/Enemy Search Health (1)"), panel);
    EXPECT_EQ(h.Find("Canvas/Missing"), nullptr);
    EXPECT_EQ(h.world().FindWithTag("Player"), panel);
    EXPECT_EQ(canvas->GetChild(0), panel);
    EXPECT_EQ(canvas->GetChild(5), nullptr);
    EXPECT_NE(h.world().FindObjectOfType<Recorder>(), nullptr);
    // The panel is switched off only through its parent, yet the type lookup leaves it out unless
    // inactive objects are asked for with true.
    canvas->SetActive(false);
    EXPECT_EQ(h.world().FindObjectOfType<Recorder>(), nullptr);
    EXPECT_NE(h.world().FindObjectOfType<Recorder>(true), nullptr);
}

TEST(Lifetime, DestroyingAParentTakesItsChildrenAndCallsTheirHooks) {
    gLog.clear();
    WorldHarness h(testing_support::EngineOnly());
    GameObject* parent = h.world().CreateObject("P");
    GameObject* child = h.world().CreateObject("C", parent);
    auto* r = child->AddComponent<Recorder>();
    r->id = "c";
    Ref<GameObject> childRef(child);
    h.world().DestroyImmediate(parent);
    // No frame has passed: immediate destruction empties the child's Ref before the call returns.
    EXPECT_FALSE(childRef);
    EXPECT_EQ(gLog.back(), "c.OnDestroy");
    // A whole frame must still run after the objects have gone.
    h.StepFrames(1);
}

TEST(Transform, ChildFollowsParentAndLookAtTurnsForward) {
    WorldHarness h(testing_support::EngineOnly());
    GameObject* parent = h.world().CreateObject("P");
    GameObject* child = h.world().CreateObject("C", parent);
    parent->transform().SetLocalPosition({10, 0, 0});
    child->transform().SetLocalPosition({0, 0, 2});
    EXPECT_NEAR(child->transform().position().x, 10.0f, 1e-5f);
    // Sets the world position: with the parent at x 10, world x 0 is a local x of -10.
    child->transform().SetPosition({0, 0, 0});
    EXPECT_NEAR(child->transform().localPosition().x, -10.0f, 1e-5f);
    // From (10, 0, 0) to (10, 0, 5) the way is straight along z, so forward becomes (0, 0, 1); the
    // second target turns it along x.
    parent->transform().LookAt({10, 0, 5});
    glm::vec3 f = parent->transform().forward();
    EXPECT_NEAR(f.z, 1.0f, 1e-5f);
    parent->transform().LookAt({20, 0, 0});
    f = parent->transform().forward();
    EXPECT_NEAR(f.x, 1.0f, 1e-5f);
}
