// The sound-effect and music managers, and the saved sound volume applied to sources.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/window/WindowEvents.h"
#include "scenes/LongLivedControllers.h"
#include "support/WorldHarness.h"
#include "ui/MusicManagerScript.h"
#include "ui/SoundManagerScript.h"
#include "ui/SoundOffCheck.h"

using engine::AudioSource;
using testing_support::HarnessOptions;
using testing_support::WorldHarness;

namespace {

// Plays clips through the sound-effect and music managers and checks the audio sources behind
// them. Effects share one source, so a new clip replaces the one playing, and isboolRadomSound is
// expected to clear once a roar has been cut off or has ended. The saved volume takes effect as
// frames are stepped. Music can be paused, muted or held while the window lacks focus, and the
// tests tell these states apart. The helpers reach the managers through static instances, so the
// scene must be loaded first.
struct SoundFixture : ::testing::Test {
    WorldHarness h{testing_support::EngineOnly()};

    void SetUp() override {
        h.RegisterScene("Game", [](engine::World& w) {
            scenes::AddSoundManager(w);
            scenes::AddMusicManager(w);
        });
        ASSERT_TRUE(h.LoadScene("Game"));
    }
    SoundManagerScript& sound() { return *SoundManagerScript::instance; }
    AudioSource& effects() { return *sound().audioMgr; }
    // Any clip in the attack list counts, so the test does not depend on which one was chosen. The
    // clip alone tells what is set, not whether it is sounding, hence the isPlaying check.
    bool PlayingAttack() {
        const auto& attacks = sound().AttackSound;
        return effects().isPlaying() &&
               std::find(attacks.begin(), attacks.end(), effects().clip) != attacks.end();
    }
};

}  // namespace

TEST_F(SoundFixture, AnAttackSoundNeverInterruptsItselfButOtherEffectsCutItOff) {
    sound().AttackInGameSound();
    ASSERT_TRUE(PlayingAttack());
    const engine::AudioClipRef first = effects().clip;
    h.StepSeconds(0.2f);
    sound().AttackInGameSound();  // a second press within the clip
    EXPECT_EQ(effects().clip, first);
    // The same clip could be chosen twice, so an equal clip does not rule out a restart. The
    // position does: it would be back near 0 instead of 0.2.
    EXPECT_NEAR(effects().time(), 0.2f, 0.02f);

    sound().ButtonSoundClip();
    EXPECT_EQ(effects().clip, sound().ButtonSound);
    h.StepFrames(1);
    EXPECT_FALSE(sound().isboolRadomSound);
    sound().AttackInGameSound();  // the next press after that frame roars again
    EXPECT_TRUE(PlayingAttack());

    h.StepSeconds(first->length() + 1.0f);  // every roar is shorter than this
    EXPECT_FALSE(sound().isboolRadomSound);
}

TEST_F(SoundFixture, TheSavedSoundVolumeSetsEffectsAndSoundOffCheck) {
    struct Case {
        float sound;
        bool firstMuted, secondMuted;  // sources that start muted and unmuted
    };
    // Silence mutes both sources, full volume unmutes both, and 0.5 leaves each as it started.
    // Starting with one muted and one not is what makes that middle case visible.
    for (const Case& c :
         {Case{0.0f, true, true}, Case{0.5f, true, false}, Case{1.0f, false, false}}) {
        SCOPED_TRACE(c.sound);
        h.prefs().SetFloat("Sound", c.sound);
        engine::GameObject* level = h.world().CreateObject("Level");
        auto* first = h.world().CreateObject("Ambience", level)->AddComponent<AudioSource>();
        auto* second = h.world().CreateObject("River", level)->AddComponent<AudioSource>();
        first->mute = true;
        auto* check = level->AddComponent<SoundOffCheck>();
        h.StepFrames(1);
        // The effects source exists in the same world but is not counted: the array holds just the
        // two sources under Level.
        EXPECT_EQ(check->sourceArray.size(), 2u);
        EXPECT_EQ(first->mute, c.firstMuted);
        EXPECT_EQ(second->mute, c.secondMuted);
        EXPECT_FLOAT_EQ(effects().volume, c.sound);
        // Removes the sources at once, so the next case starts with two fresh ones.
        h.world().DestroyImmediate(level);
    }
}

TEST_F(SoundFixture, MenuMusicRestartsFromItsBeginningAndPausesAndResumes) {
    MusicManagerScript& music = *MusicManagerScript::instance;
    AudioSource& source = *music.audioMgr;
    music.MenuSound();
    EXPECT_EQ(source.clip, music.songs[0]);
    h.StepSeconds(3.0f);
    EXPECT_NEAR(source.time(), 3.0f, 0.05f);
    music.MenuSound();
    // No frame passes after the second call, so the call itself must have rewound the song from 3
    // s.
    EXPECT_NEAR(source.time(), 0.0f, 1e-6f);

    music.pauseMusic();
    // Pausing disables the source rather than only stopping it, which the focus test relies on to
    // recognise a pause made by the game.
    EXPECT_FALSE(source.IsEnabled());
    EXPECT_FALSE(source.isPlaying());
    h.StepSeconds(1.0f);
    music.resumeMusic();
    EXPECT_TRUE(source.isPlaying());
    // The second stepped while paused must not count towards the position.
    EXPECT_NEAR(source.time(), 0.0f, 1e-6f);

    music.MusicControl(false);
    EXPECT_TRUE(source.mute);
    // Unlike pausing, switching music off only mutes it, and the song plays on.
    EXPECT_TRUE(source.isPlaying());
    music.MusicControl(true);
    EXPECT_FALSE(source.mute);
}

TEST_F(SoundFixture, MusicHoldsWhileTheWindowHasNoFocusAndOnlyResumesWhatItHeld) {
    MusicManagerScript& music = *MusicManagerScript::instance;
    AudioSource& source = *music.audioMgr;
    auto& window = engine::WindowEvents::Get();
    music.MenuSound();
    window.SetFocused(false);
    EXPECT_FALSE(source.isPlaying());
    window.SetFocused(true);
    EXPECT_TRUE(source.isPlaying());

    music.pauseMusic();  // paused by the game: focus coming back must not start it
    window.SetFocused(false);
    window.SetFocused(true);
    EXPECT_FALSE(source.IsEnabled());
}
