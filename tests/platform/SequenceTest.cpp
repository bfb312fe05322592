// Timed sequences: game time against real time, nesting, and ending with the owner.
#include <gtest/gtest.h>

#include <vector>

#include "support/WorldHarness.h"

using engine::Sequence;
using testing_support::HarnessOptions;
using testing_support::WorldHarness;

namespace {

// Each sequence appends to one shared log when it resumes, so the order of the entries shows which
// wait ended first.
class Timer : public engine::Component {
  public:
    std::vector<std::string> log;
    // The tag is taken by value so that the coroutine frame owns a copy. A reference to the
    // caller's temporary would dangle after the first wait.
    Sequence GameWait(float s, std::string tag) {
        co_await engine::Wait(s);
        log.push_back(tag);
    }
    Sequence RealWait(float s, std::string tag) {
        co_await engine::WaitReal(s);
        log.push_back(tag);
    }
    Sequence Outer() {
        log.push_back("outer-begin");
        co_await GameWait(0.5f, "inner");
        // Awaits a sequence that finishes without suspending, so control must come straight back
        // here.
        co_await Immediate();
        log.push_back("outer-end");
    }
    Sequence Immediate() {
        log.push_back("immediate");
        // Without a co_ keyword this would be an ordinary function with no return value, not a
        // coroutine.
        co_return;
    }
    Sequence Frames() {
        log.push_back("f0");
        co_await engine::NextFrame();
        log.push_back("f1");
        co_await engine::EndOfFrame();
        log.push_back("eof");
    }
};

struct Fixture {
    WorldHarness h{testing_support::EngineOnly()};
    // The harness must be declared first, since its world creates the object. The pointer does not
    // own the component and is dead once that object is destroyed.
    Timer* timer = h.world().CreateObject("T")->AddComponent<Timer>();
};

}  // namespace

TEST(Sequence, GameTimeStandsStillAtTimeScaleZeroWhileRealTimeRuns) {
    Fixture f;
    f.timer->StartSequence(f.timer->GameWait(1.0f, "game"));
    f.timer->StartSequence(f.timer->RealWait(1.0f, "real"));
    f.h.engine().time.timeScale = 0.0f;
    // Two real seconds pass: the real wait ends after one, while the game wait still has its full
    // second left.
    f.h.StepSeconds(2.0f);
    EXPECT_EQ(f.timer->log, (std::vector<std::string>{"real"}));
    f.h.engine().time.timeScale = 1.0f;
    // Sixty frames make one second here, so 59 must not be enough.
    f.h.StepFrames(59);
    EXPECT_EQ(f.timer->log.size(), 1u);
    f.h.StepFrames(1);
    EXPECT_EQ(f.timer->log, (std::vector<std::string>{"real", "game"}));
}

TEST(Sequence, ResumesOnTheFrameItsWaitEnds) {
    Fixture f;
    f.timer->StartSequence(f.timer->GameWait(1.0f, "done"));
    f.h.StepFrames(59);
    EXPECT_TRUE(f.timer->log.empty());
    f.h.StepFrames(1);
    EXPECT_EQ(f.timer->log.size(), 1u);
}

TEST(Sequence, StartedTwiceRunsTwice) {
    Fixture f;
    f.timer->StartSequence(f.timer->GameWait(0.1f, "a"));
    f.timer->StartSequence(f.timer->GameWait(0.1f, "a"));
    f.h.StepSeconds(0.2f);
    EXPECT_EQ(f.timer->log, (std::vector<std::string>{"a", "a"}));
}

TEST(Sequence, NestedSequencesRunInlineAndHandBack) {
    Fixture f;
    f.timer->StartSequence(f.timer->Outer());
    // StartSequence runs the body up to its first wait, so this entry is there before any frame is
    // stepped.
    EXPECT_EQ(f.timer->log, (std::vector<std::string>{"outer-begin"}));
    f.h.StepSeconds(0.6f);
    EXPECT_EQ(f.timer->log,
              (std::vector<std::string>{"outer-begin", "inner", "immediate", "outer-end"}));
    EXPECT_EQ(f.h.engine().scheduler.RunningCount(), 0u);
}

TEST(Sequence, FrameAndEndOfFrameWaits) {
    Fixture f;
    f.timer->StartSequence(f.timer->Frames());
    EXPECT_EQ(f.timer->log, (std::vector<std::string>{"f0"}));
    f.h.StepFrames(1);
    // One step covers both waits: the frame resumes "f1", and the end of that same frame resumes
    // "eof".
    EXPECT_EQ(f.timer->log, (std::vector<std::string>{"f0", "f1", "eof"}));
}

TEST(Sequence, EndsWithItsOwner) {
    Fixture f;
    f.timer->StartSequence(f.timer->GameWait(0.5f, "never"));
    f.h.world().Destroy(&f.timer->gameObject());
    f.h.StepSeconds(1.0f);
    // Checks the scheduler, not the log, because the log went with the component.
    EXPECT_EQ(f.h.engine().scheduler.RunningCount(), 0u);
}

TEST(Sequence, StopSequenceCancelsOnlyThatOne) {
    Fixture f;
    auto a = f.timer->StartSequence(f.timer->GameWait(0.2f, "a"));
    f.timer->StartSequence(f.timer->GameWait(0.2f, "b"));
    // Both waits have the same length, so only the stop can account for the missing "a".
    f.timer->StopSequence(a);
    f.h.StepSeconds(0.5f);
    EXPECT_EQ(f.timer->log, (std::vector<std::string>{"b"}));
}

TEST(Sequence, TheWaitingListNamesOwnerSequenceClockAndTimeLeft) {
    Fixture f;
    f.timer->StartSequence(f.timer->GameWait(2.0f, "game"));
    f.timer->StartSequence(f.timer->RealWait(1.0f, "real"));
    f.timer->StartSequence(f.timer->Outer());
    f.timer->StartSequence(f.timer->Frames());
    f.h.engine().time.timeScale = 0.0f;  // the game clock stands; the real one runs
    f.h.StepSeconds(0.5f);

    struct Row {
        std::string name, clock;
        double left;
    };
    // Rows follow the order of starting. The game waits keep their full 2.0 and 0.5, the real one
    // has 1.0 - 0.5 = 0.5 left, and a nested wait is named by its whole chain.
    const Row expected[] = {
        {"GameWait", "game", 2.0}, {"RealWait", "real", 0.5}, {"Outer > GameWait", "game", 0.5}};
    const auto waiting = f.h.engine().scheduler.WaitingSequences();
    // Has to stop the test on a mismatch, because the loop indexes the three expected rows by this
    // size.
    ASSERT_EQ(waiting.size(), 3u);  // the frame sequence has ended
    for (size_t i = 0; i < waiting.size(); ++i) {
        EXPECT_EQ(waiting[i].owner, "Timer on T");
        EXPECT_EQ(waiting[i].name, expected[i].name);
        EXPECT_EQ(waiting[i].clock, expected[i].clock) << expected[i].name;
        EXPECT_NEAR(waiting[i].secondsLeft, expected[i].left, 0.05) << expected[i].name;
    }

    f.h.world().DestroyImmediate(&f.timer->gameObject());
    // No frame is stepped in between, so immediate destruction must clear the waits by itself.
    EXPECT_TRUE(f.h.engine().scheduler.WaitingSequences().empty());
}
