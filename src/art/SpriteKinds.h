#pragma once
// The game names its pictures ("star", "lion3", "TaskIconZebra", "LevelLocked"); the UI
// draws each in code. This sorts a name into the picture to draw.
#include <string>

namespace art {

enum class SpriteKind {
    Fallback,  // a rounded square with the name's initial
    Plain,     // a background shape: drawn as a plain rounded rectangle
    Circle,
    Glow,  // a soft halo behind a button
    Star,
    StarEmpty,
    Coin,
    Gem,
    Lock,
    Unlock,
    Check,
    Close,
    Play,
    Pause,
    Home,
    Settings,
    Sound,
    Mute,
    Music,
    ArrowRight,
    ArrowLeft,
    ArrowUp,
    ArrowDown,
    Heart,
    Bolt,
    Power,
    Claw,
    Paw,
    Bite,
    Jump,
    Sprint,
    Retry,
    Trophy,
    Gift,
    Video,
    Shop,
    Clock,
    Map,
    Task,
    Info,
    Help,
    Shield,
    Fire,
    Target,
    Moon,
    Calendar,
    Lion,
    Lioness,
    Cub,
    Deer,
    Zebra,
    Ibex,
    Elephant,
    Rhino,
    Rabbit,
    Crocodile,
    Hunter,
    Tower,
};

struct SpriteInfo {
    SpriteKind kind = SpriteKind::Fallback;
    int variant = -1;  // a trailing number ("lion3" -> 3), -1 when none
};

SpriteInfo ClassifySprite(const std::string& name);

}  // namespace art
