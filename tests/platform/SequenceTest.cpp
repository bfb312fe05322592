// Timed sequences: game time against real time, nesting, and ending with the owner.
#include <gtest/gtest.h>

#include <vector>

#include "support/WorldHarness.h"

using engine::Sequence;
using testing_support::HarnessOptions;
using testing_support::WorldHarness;

namespace {

class Timer : public engine::Component {
  public:
    std::vector<std::string> log;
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
        co_await Immediate();
        log.push_back("outer-end");
    }
    Sequence Immediate() {
        log.push_back("immediate");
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
    Timer* timer = h.world().CreateObject("T")->AddComponent<Timer>();
};

}  // namespace

TEST(Sequence, GameTimeStandsStillAtTimeScaleZeroWhileRealTimeRuns) {
    Fixture f;
    f.timer->StartSequence(f.timer->GameWait(1.0f, "game"));
    f.timer->StartSequence(f.timer->RealWait(1.0f, "real"));
    f.h.engine().time.timeScale = 0.0f;
    f.h.StepSeconds(2.0f);
    EXPECT_EQ(f.timer->log, (std::vector<std::string>{"real"}));
    f.h.engine().time.timeScale = 1.0f;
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
    EXPECT_EQ(f.timer->log, (std::vector<std::string>{"f0", "f1", "eof"}));
}

TEST(Sequence, EndsWithItsOwner) {
    Fixture f;
    f.timer->StartSequence(f.timer->GameWait(0.5f, "never"));
    f.h.world().Destroy(&f.timer->gameObject());
    f.h.StepSeconds(1.0f);
    EXPECT_EQ(f.h.engine().scheduler.RunningCount(), 0u);
}

TEST(Sequence, StopSequenceCancelsOnlyThatOne) {
    Fixture f;
    auto a = f.timer->StartSequence(f.timer->GameWait(0.2f, "a"));
    f.timer->StartSequence(f.timer->GameWait(0.2f, "b"));
    f.timer->StopSequence(a);
    f.h.StepSeconds(0.5f);
    EXPECT_EQ(f.timer->log, (std::vector<std::string>{"b"}));
}
