// Picture names as the game spells them become the right drawn picture.
#include <gtest/gtest.h>

#include "art/SpriteKinds.h"

namespace {

using art::ClassifySprite;
using art::SpriteKind;

// Many of these names contain another picture's word: "StartButton" holds "star", "LevelUnlocked"
// holds "locked", "LionessIcon" holds "lion" and "unmuteSprite" holds "mute". The rows pin down
// which word wins, so a change in matching order shows up here. "popup" ends in "up" and still
// must not become an arrow.
TEST(SpriteKinds, NamesPickThePictureTheyMean) {
    struct Case {
        const char* name;
        SpriteKind kind;
    };
    for (const Case& c : {
             Case{"star", SpriteKind::Star},
             Case{"StarEmpty", SpriteKind::StarEmpty},
             Case{"star_off", SpriteKind::StarEmpty},
             Case{"StartButton", SpriteKind::Play},
             Case{"Restart", SpriteKind::Retry},
             Case{"LevelLocked", SpriteKind::Lock},
             Case{"LevelUnlocked", SpriteKind::Unlock},
             Case{"lion3", SpriteKind::Lion},
             Case{"LionessIcon", SpriteKind::Lioness},
             Case{"TaskIconZebra", SpriteKind::Zebra},
             Case{"Crocodile", SpriteKind::Crocodile},
             Case{"SoundOff", SpriteKind::Mute},
             Case{"unmuteSprite", SpriteKind::Sound},
             Case{"muteSprite", SpriteKind::Mute},
             Case{"HealthBarFill", SpriteKind::Plain},
             Case{"PopupBackground", SpriteKind::Plain},
             Case{"popup", SpriteKind::Fallback},
             Case{"arrow_up", SpriteKind::ArrowUp},
             Case{"coin", SpriteKind::Coin},
             Case{"close", SpriteKind::Close},
             Case{"Xyzzy", SpriteKind::Fallback},
             Case{"", SpriteKind::Fallback},
         }) {
        EXPECT_EQ(ClassifySprite(c.name).kind, c.kind) << c.name;
    }
}

// The digits are read as one whole number, so "Lion_12" gives 12 and not 2, and the underscore
// before them does no harm. A name without digits gives -1.
TEST(SpriteKinds, ATrailingNumberIsTheVariant) {
    EXPECT_EQ(ClassifySprite("lion3").variant, 3);
    EXPECT_EQ(ClassifySprite("Lion_12").variant, 12);
    EXPECT_EQ(ClassifySprite("lion").variant, -1);
}

}  // namespace
