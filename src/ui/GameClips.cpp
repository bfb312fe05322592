/*
 * Builds the game's sounds in code from layered voices: tones that hold or glide between two
 * frequencies, and noise. Each public function keeps its result in a function-local static, so the
 * first call does the synthesis and later calls hand back the same clip. Note and MakeRoar hold
 * the settings that several sounds share, and AddSongBar writes one bar of the menu loop into a
 * builder that MenuSong owns. Times are in seconds from the start of the clip.
 */
#include "ui/GameClips.h"

#include <array>

#include "platform/audio/Synth.h"

using engine::ClipBuilder;
using engine::NoteHz;
using engine::Voice;
using engine::Wave;

namespace GameClips {
namespace {

// Makes a voice of steady pitch, since both ends of the glide get the same frequency. The release
// scales with the length: a 0.3 s note gets 0.18 s.
Voice Note(Wave wave, float start, float duration, int midi, float amplitude) {
    Voice v;
    v.wave = wave;
    v.start = start;
    v.duration = duration;
    v.freqFrom = v.freqTo = NoteHz(midi);
    v.amplitude = amplitude;
    v.attack = 0.01f;
    v.release = duration * 0.6f;
    return v;
}

// Layers three voices of equal length: a falling saw, a square one octave below it and a noise
// breath. With a pitch of 90 the saw falls from 144 to 90 and the square from 72 to 45.
engine::AudioClipRef MakeRoar(const char* name, float seconds, float pitch, std::uint32_t seed) {
    Voice growl{Wave::Saw, 0.0f,  seconds,        pitch * 1.6f, pitch,
                0.6f,      0.08f, seconds * 0.5f, 6.5f,         0.05f};
    // Copied before the changes, so the lower voice keeps the envelope and vibrato of the growl
    // and the two move together.
    Voice under = growl;
    under.wave = Wave::Square;
    under.freqFrom *= 0.5f;
    under.freqTo *= 0.5f;
    under.amplitude = 0.3f;
    Voice breath{Wave::Noise, 0.0f, seconds, 1.0f, 1.0f, 0.45f, 0.05f, seconds * 0.7f};
    breath.seed = seed;
    return ClipBuilder(name, seconds).Add(growl).Add(under).Add(breath).LowPass(1600.0f).Build();
}

// The menu loop: Am F C G twice at 120 beats a minute, bass on the beat, a soft pad, a
// pentatonic tune and a light shaker.
void AddSongBar(ClipBuilder& song, int bar, int root, const std::array<int, 8>& tune) {
    // Half a second a beat makes a bar 2 s long, so bar 3 starts at 6 s.
    constexpr float kBeat = 0.5f;
    const float start = bar * 4 * kBeat;
    for (int beat = 0; beat < 4; ++beat)
        song.Add(Note(Wave::Triangle, start + beat * kBeat, kBeat * 0.9f, root - 12, 0.35f));
    for (int offset : {0, 3, 7}) {
        Voice pad = Note(Wave::Sine, start, 4 * kBeat, root + 12 + offset, 0.08f);
        // Replaces the quick 0.01 s attack that Note sets, so the chord swells in under the tune.
        pad.attack = 0.3f;
        pad.release = 0.5f;
        song.Add(pad);
    }
    // Eight steps of half a beat, 0.25 s each; a 0 in the tune is a rest.
    for (int step = 0; step < 8; ++step)
        if (tune[static_cast<size_t>(step)] > 0)
            song.Add(Note(Wave::Square, start + step * kBeat * 0.5f, kBeat * 0.45f,
                          tune[static_cast<size_t>(step)], 0.09f));
    // The shaker falls halfway between the tune's steps, 0.125 s after each, and is louder on the
    // odd ones.
    for (int step = 0; step < 8; ++step) {
        Voice shaker{Wave::Noise, start + step * kBeat * 0.5f + 0.25f * kBeat,
                     0.05f,       1.0f,
                     1.0f,        step % 2 ? 0.05f : 0.03f,
                     0.002f,      0.04f};
        // Over the eight bars the seeds run from 1 to 64, so no two shaker hits share one.
        shaker.seed = static_cast<std::uint32_t>(bar * 8 + step + 1);
        song.Add(shaker);
    }
}

}  // namespace

// A short falling tone, with 10 ms of noise at the front for the snap.
engine::AudioClipRef Click() {
    static const auto clip =
        ClipBuilder("click", 0.06f)
            .Add({Wave::Sine, 0.0f, 0.06f, 1500.0f, 800.0f, 0.8f, 0.001f, 0.05f})
            .Add({Wave::Noise, 0.0f, 0.01f, 1.0f, 1.0f, 0.3f, 0.0f, 0.008f})
            .Build(0.6f);
    return clip;
}

engine::AudioClipRef LevelCompleteJingle() {
    static const auto clip = [] {
        ClipBuilder jingle("level-complete", 1.8f);
        const int notes[] = {72, 76, 79, 84};  // C E G C
        // The notes start 0.14 s apart but last 0.3 s, so each rings into the next.
        for (int i = 0; i < 4; ++i) {
            jingle.Add(Note(Wave::Triangle, i * 0.14f, 0.3f, notes[i], 0.5f));
            jingle.Add(Note(Wave::Square, i * 0.14f, 0.3f, notes[i], 0.12f));
        }
        // All four notes together from 0.6 s, held to the clip's end at 1.8 s.
        for (int note : {72, 76, 79, 84}) jingle.Add(Note(Wave::Triangle, 0.6f, 1.2f, note, 0.3f));
        return jingle.Build();
    }();
    return clip;
}

engine::AudioClipRef FailSting() {
    static const auto clip = [] {
        ClipBuilder sting("level-fail", 1.6f);
        const int notes[] = {64, 63, 62};
        for (int i = 0; i < 3; ++i) sting.Add(Note(Wave::Saw, i * 0.3f, 0.3f, notes[i], 0.5f));
        // The last note starts as the third ends, at 0.9 s, and wavers for the 0.7 s that remain.
        Voice last = Note(Wave::Saw, 0.9f, 0.7f, 61, 0.5f);
        last.vibratoHz = 5.0f;
        last.vibratoDepth = 0.02f;
        return sting.Add(last).LowPass(1800.0f).Build();
    }();
    return clip;
}

// Two quick notes; the second starts 0.01 s before the first ends and is doubled an octave up by a
// soft sine.
engine::AudioClipRef CoinChime() {
    static const auto clip = ClipBuilder("coin", 0.4f)
                                 .Add(Note(Wave::Square, 0.0f, 0.08f, 83, 0.3f))
                                 .Add(Note(Wave::Square, 0.07f, 0.33f, 88, 0.3f))
                                 .Add(Note(Wave::Sine, 0.07f, 0.33f, 100, 0.2f))
                                 .Build(0.6f);
    return clip;
}

// The reference stays valid for the rest of the program, as the list is static.
const std::vector<engine::AudioClipRef>& AttackRoars() {
    static const std::vector<engine::AudioClipRef> roars = {
        MakeRoar("roar-1", 1.0f, 90.0f, 11),
        MakeRoar("roar-2", 1.2f, 75.0f, 23),
        MakeRoar("roar-3", 0.8f, 110.0f, 37),
    };
    return roars;
}

engine::AudioClipRef Pop() {
    static const auto clip =
        ClipBuilder("pop", 0.09f)
            .Add({Wave::Sine, 0.0f, 0.09f, 280.0f, 900.0f, 0.8f, 0.002f, 0.06f})
            .Build(0.6f);
    return clip;
}

engine::AudioClipRef Swipe() {
    static const auto clip = [] {
        Voice air{Wave::Noise, 0.0f, 0.22f, 1.0f, 1.0f, 0.7f, 0.03f, 0.16f};
        air.seed = 9;
        return ClipBuilder("swipe", 0.25f)
            .Add(air)
            .Add({Wave::Sine, 0.0f, 0.2f, 900.0f, 300.0f, 0.2f, 0.02f, 0.15f})
            .LowPass(3000.0f)
            .Build(0.7f);
    }();
    return clip;
}

engine::AudioClipRef Impact() {
    static const auto clip = [] {
        Voice crack{Wave::Noise, 0.0f, 0.06f, 1.0f, 1.0f, 0.6f, 0.0f, 0.05f};
        crack.seed = 13;
        return ClipBuilder("impact", 0.3f)
            .Add({Wave::Sine, 0.0f, 0.28f, 140.0f, 50.0f, 0.9f, 0.002f, 0.25f})
            .Add(crack)
            .Build(0.8f);
    }();
    return clip;
}

engine::AudioClipRef Death() {
    static const auto clip = [] {
        Voice moan{Wave::Saw, 0.0f, 1.4f, 180.0f, 45.0f, 0.6f, 0.05f, 0.9f, 4.0f, 0.04f};
        Voice breath{Wave::Noise, 0.0f, 1.0f, 1.0f, 1.0f, 0.3f, 0.02f, 0.8f};
        breath.seed = 5;
        return ClipBuilder("death", 1.4f).Add(moan).Add(breath).LowPass(1200.0f).Build();
    }();
    return clip;
}

engine::AudioClipRef MenuSong() {
    static const auto clip = [] {
        ClipBuilder song("menu-song", 16.0f);
        const int roots[] = {57, 53, 60, 55};  // A F C G
        const std::array<std::array<int, 8>, 4> tunes = {{
            {69, 0, 72, 74, 76, 0, 74, 72},
            {69, 72, 0, 69, 67, 0, 69, 0},
            {72, 0, 76, 79, 76, 74, 72, 0},
            {74, 0, 71, 0, 67, 69, 71, 0},
        }};
        // Bars 0 to 7 use rows 0, 1, 2, 3, 0, 1, 2, 3, and eight bars of 2 s fill the 16 s clip.
        for (int bar = 0; bar < 8; ++bar)
            AddSongBar(song, bar, roots[bar % 4], tunes[static_cast<size_t>(bar % 4)]);
        return song.LowPass(6000.0f).Build(0.7f);
    }();
    return clip;
}

}  // namespace GameClips
