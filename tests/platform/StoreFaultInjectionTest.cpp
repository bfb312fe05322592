// The saved state under a failing disk: for every write, sync, truncate and lock of a save
// (and of the open that follows), the Nth call fails. Whatever N, nothing crashes, a failed
// save says so and keeps its values, the file keeps the previous flushed state whole, and the
// next save that works writes everything that was kept.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/store/SavedState.h"
#include "support/FaultyVfs.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

using engine::SavedState;
using test::FaultKind;

constexpr int kMaxCalls = 400;  // far more calls than one save makes: a runaway loop guard

// The changed set of a save: ints, floats and strings, old values replaced and new keys added.
void WriteSet(SavedState& state, int generation) {
    for (int i = 0; i < 12; ++i) {
        const std::string suffix = std::to_string(i);
        state.SetInt("int" + suffix, generation * 1000 + i);
        state.SetFloat("float" + suffix, static_cast<float>(generation) + 0.25f * i);
        state.SetString("text" + suffix, "g" + std::to_string(generation) + "-" + suffix);
    }
    state.SetInt("generation" + std::to_string(generation), generation);
}

bool HoldsSet(const SavedState& state, int generation) {
    for (int i = 0; i < 12; ++i) {
        const std::string suffix = std::to_string(i);
        if (state.GetInt("int" + suffix) != generation * 1000 + i) return false;
        if (state.GetFloat("float" + suffix) != static_cast<float>(generation) + 0.25f * i)
            return false;
        if (state.GetString("text" + suffix) != "g" + std::to_string(generation) + "-" + suffix)
            return false;
    }
    return state.GetInt("generation" + std::to_string(generation)) == generation;
}

class StoreFaultInjection : public ::testing::TestWithParam<FaultKind> {
  protected:
    test::FaultyVfs vfs_;
};

TEST_P(StoreFaultInjection, EveryFailedCallOfASaveLosesNothingFlushed) {
    const FaultKind kind = GetParam();
    int failures = 0;
    for (int nth = 1; nth <= kMaxCalls; ++nth) {
        SCOPED_TRACE(std::string(test::FaultKindName(kind)) + " call " + std::to_string(nth));
        test::TempDir dir;
        const auto file = dir / "saved-state.db";
        test::LogCapture log;
        auto state = SavedState::Open(file);
        WriteSet(*state, 1);
        state->Save();
        ASSERT_FALSE(state->HasUnsavedChanges());

        vfs_.FailFrom(kind, nth);
        WriteSet(*state, 2);
        state->Save();
        const bool failed = state->HasUnsavedChanges();
        const bool triggered = vfs_.failedAny();
        vfs_.Disarm();
        if (!triggered) break;  // N is past the last call of this kind in a save
        if (failed) {
            ++failures;
            EXPECT_FALSE(log.Problems().empty()) << "a failed save must say so";
            EXPECT_TRUE(HoldsSet(*state, 2)) << "the values stay in memory";
            // The file holds one whole state: the previous flush, or the new one if the
            // commit reached the disk before the failing call.
            auto reader = SavedState::Open(file);
            EXPECT_TRUE(HoldsSet(*reader, 1) || HoldsSet(*reader, 2));
        }
        state->Save();
        EXPECT_FALSE(state->HasUnsavedChanges()) << "the retry writes what was kept";
        state.reset();
        EXPECT_TRUE(HoldsSet(*SavedState::Open(file), 2));
    }
    // A commit in WAL mode writes but neither syncs nor truncates; those come with the close.
    if (kind == FaultKind::Write) {
        EXPECT_GT(failures, 0) << "no injected write failed a save";
    }
}

// Closing checkpoints the journal into the file: a disk that fails then keeps every value.
TEST_P(StoreFaultInjection, AFailingCloseLosesNothingSaved) {
    const FaultKind kind = GetParam();
    for (int nth = 1; nth <= kMaxCalls; ++nth) {
        SCOPED_TRACE(std::string(test::FaultKindName(kind)) + " call " + std::to_string(nth));
        test::TempDir dir;
        const auto file = dir / "saved-state.db";
        test::LogCapture log;
        auto state = SavedState::Open(file);
        WriteSet(*state, 1);
        state->Save();
        vfs_.FailFrom(kind, nth);
        state.reset();
        const bool triggered = vfs_.failedAny();
        vfs_.Disarm();
        if (!triggered) break;
        EXPECT_TRUE(HoldsSet(*SavedState::Open(file), 1));
    }
}

// A disk that fails while the game starts: the store in the file must not be given up.
TEST_P(StoreFaultInjection, AFailingOpenNeverThrowsAwayAValidStore) {
    const FaultKind kind = GetParam();
    for (int nth = 1; nth <= kMaxCalls; ++nth) {
        SCOPED_TRACE(std::string(test::FaultKindName(kind)) + " call " + std::to_string(nth));
        test::TempDir dir;
        const auto file = dir / "saved-state.db";
        {
            auto state = SavedState::Open(file);
            WriteSet(*state, 1);
            state->Save();
        }
        test::LogCapture log;
        vfs_.FailFrom(kind, nth);
        auto state = SavedState::Open(file);
        const bool triggered = vfs_.failedAny();
        vfs_.Disarm();
        if (!triggered) break;
        state.reset();
        EXPECT_TRUE(HoldsSet(*SavedState::Open(file), 1));
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, StoreFaultInjection,
                         ::testing::Values(FaultKind::Write, FaultKind::Sync, FaultKind::Truncate,
                                           FaultKind::Lock),
                         [](const auto& info) { return test::FaultKindName(info.param); });

}  // namespace
