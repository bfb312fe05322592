// Minimising is the background and restoring the foreground; focus only flushes and tells the
// music; the first showing is no return; closing saves and quits.
#include <gtest/gtest.h>

#include <vector>

#include "platform/audio/AudioMixer.h"
#include "platform/store/SavedState.h"
#include "platform/window/AppLifecycle.h"
#include "platform/window/WindowEvents.h"
#include "support/WorldHarness.h"

namespace {

using engine::WindowSignal;

// Hands window signals to the lifecycle directly and checks the results: pause and focus events,
// muting, a quit request and what reached the saved file. Recorder keeps the events in order, so a
// test can see repeats as well as missing ones. The window events are shared by the whole process,
// so the fixture removes its listener and sets the focus back afterwards. StoredCoins shuts the
// harness down, so it has to be the last step of a test.
struct Recorder {
    std::vector<bool> pauses;
    std::vector<bool> focus;
};

class AppLifecycleTest : public ::testing::Test {
  protected:
    AppLifecycleTest() {
        harness.engine().applicationPause.AddListener([this](bool p) { seen.pauses.push_back(p); });
        // The id is kept because this listener must be removed by hand.
        listener = engine::WindowEvents::Get().focusChanged.AddListener(
            [this](bool f) { seen.focus.push_back(f); });
    }
    ~AppLifecycleTest() override {
        // The listener points into this fixture and would be called after its end if it stayed.
        engine::WindowEvents::Get().focusChanged.RemoveListener(listener);
        // Some tests end without focus. The next one must start focused, or its first FocusGained
        // would count as a change.
        engine::WindowEvents::Get().SetFocused(true);
    }
    // What another run would read from the file: only what was flushed.
    int StoredCoins() {
        // Shut down first, then the file is opened afresh, so the value comes from disk and not
        // from memory.
        harness.Shutdown();
        return engine::SavedState::Open(harness.dataDir() / engine::kSavedStateFileName)
            ->GetInt("Coins");
    }

    testing_support::WorldHarness harness{{.registerGameScenes = false}};
    // Uses the harness's engine, so it is declared after the harness and destroyed before it.
    engine::AppLifecycle lifecycle{harness.engine()};
    Recorder seen;
    int listener = 0;
};

TEST_F(AppLifecycleTest, MinimiseAndRestoreAreBackgroundAndForeground) {
    lifecycle.Handle(WindowSignal::Restored);  // the first showing is no return
    EXPECT_TRUE(seen.pauses.empty());
    lifecycle.Handle(WindowSignal::Minimized);
    lifecycle.Handle(WindowSignal::Restored);
    lifecycle.Handle(WindowSignal::Restored);  // un-maximising says "restored" too
    EXPECT_EQ(seen.pauses, (std::vector<bool>{true, false}));
}

TEST_F(AppLifecycleTest, FocusChangesFlushAndTellTheMusicButAreNoBackground) {
    harness.prefs().SetInt("Coins", 120);
    lifecycle.Handle(WindowSignal::FocusGained);  // already focused: nothing to say
    lifecycle.Handle(WindowSignal::FocusLost);
    lifecycle.Handle(WindowSignal::FocusGained);
    EXPECT_TRUE(seen.pauses.empty());
    // Three signals but two entries: the first gain changed nothing.
    EXPECT_EQ(seen.focus, (std::vector<bool>{false, true}));
    EXPECT_FALSE(harness.engine().applicationPaused());
    EXPECT_EQ(StoredCoins(), 120) << "losing focus flushed the write";
}

TEST_F(AppLifecycleTest, LosingFocusMutesTheSoundUntilItComesBack) {
    lifecycle.Handle(WindowSignal::FocusLost);
    // Stops the test here if there is no mixer, since the next line dereferences it.
    ASSERT_NE(engine::AudioMixer::For(harness.engine()), nullptr);
    EXPECT_TRUE(engine::AudioMixer::For(harness.engine())->muted);
    lifecycle.Handle(WindowSignal::FocusGained);
    EXPECT_FALSE(engine::AudioMixer::For(harness.engine())->muted);
}

TEST_F(AppLifecycleTest, KeepingRunningWithoutFocusOnlyFlushes) {
    lifecycle.runInBackground = true;
    harness.prefs().SetInt("Coins", 40);
    lifecycle.Handle(WindowSignal::FocusLost);
    EXPECT_TRUE(seen.focus.empty()) << "no pause, the music plays on";
    const auto* mixer = engine::AudioMixer::For(harness.engine());
    // Either no mixer was made or it is not muted; both mean the sound plays on.
    EXPECT_TRUE(!mixer || !mixer->muted);
    EXPECT_EQ(StoredCoins(), 40);
}

TEST_F(AppLifecycleTest, ClosingSavesAndQuits) {
    harness.prefs().SetInt("Coins", 75);
    lifecycle.Handle(WindowSignal::CloseRequested);
    // Asked before StoredCoins, which shuts the harness down.
    EXPECT_TRUE(harness.engine().QuitRequested());
    EXPECT_EQ(StoredCoins(), 75);
}

}  // namespace
