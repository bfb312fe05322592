/*
 * Turns a picture's name into the kind of picture to draw, plus a number when the name holds one.
 * ClassifySprite prepares the name in two forms, one run of lower-case letters and a list of
 * separate words, then walks the keyword table until a keyword matches. Long keywords are looked
 * up in the run and short ones in the words. The table's order settles names that hold several
 * keywords, so moving an entry can change the result for existing pictures. A name that matches
 * nothing keeps the default kind from SpriteInfo.
 */
#include "art/SpriteKinds.h"

#include <algorithm>
#include <cctype>
#include <utility>
#include <vector>

namespace art {
namespace {

// Checked in order: the first keyword found in the name wins, so more specific words come
// before the words they contain ("unlock" before "lock", "restart" before "star"). Keywords of
// five letters or more may sit anywhere in the name; shorter ones must begin a word of it, so
// "popup" is no arrow and "cupboard" no trophy.
const std::vector<std::pair<const char*, SpriteKind>>& Keywords() {
    // Built once, on the first call, and then handed out by reference. When adding a word, check
    // which earlier entries could catch the same names. Animals stand before "task", for instance,
    // so "TaskIconZebra" becomes a zebra and not a task list.
    static const std::vector<std::pair<const char*, SpriteKind>> keywords = {
        // Backgrounds and bar fills first: "HealthBarFill" is a bar, not a heart.
        {"background", SpriteKind::Plain}, {"panel", SpriteKind::Plain},
        {"frame", SpriteKind::Plain},      {"bar", SpriteKind::Plain},
        {"fill", SpriteKind::Plain},       {"bg", SpriteKind::Plain},
        {"glow", SpriteKind::Glow},        {"halo", SpriteKind::Glow},
        {"shadow", SpriteKind::Glow},      {"lioness", SpriteKind::Lioness},
        {"cub", SpriteKind::Cub},          {"lion", SpriteKind::Lion},
        {"deer", SpriteKind::Deer},        {"gazelle", SpriteKind::Deer},
        {"zebra", SpriteKind::Zebra},      {"ibex", SpriteKind::Ibex},
        {"goat", SpriteKind::Ibex},        {"elephant", SpriteKind::Elephant},
        {"rhino", SpriteKind::Rhino},      {"rabbit", SpriteKind::Rabbit},
        {"bunny", SpriteKind::Rabbit},     {"hare", SpriteKind::Rabbit},
        {"croc", SpriteKind::Crocodile},   {"hunter", SpriteKind::Hunter},
        {"enemy", SpriteKind::Hunter},     {"tower", SpriteKind::Tower},
        {"unmute", SpriteKind::Sound},     {"mute", SpriteKind::Mute},
        {"soundoff", SpriteKind::Mute},    {"sound", SpriteKind::Sound},
        {"audio", SpriteKind::Sound},      {"speaker", SpriteKind::Sound},
        {"music", SpriteKind::Music},      {"unlock", SpriteKind::Unlock},
        {"lock", SpriteKind::Lock},        {"replay", SpriteKind::Retry},
        {"retry", SpriteKind::Retry},      {"restart", SpriteKind::Retry},
        {"reload", SpriteKind::Retry},     {"start", SpriteKind::Play},
        {"star", SpriteKind::Star},        {"coin", SpriteKind::Coin},
        {"gold", SpriteKind::Coin},        {"gem", SpriteKind::Gem},
        {"diamond", SpriteKind::Gem},      {"tick", SpriteKind::Check},
        {"check", SpriteKind::Check},      {"done", SpriteKind::Check},
        {"complete", SpriteKind::Check},   {"close", SpriteKind::Close},
        {"cross", SpriteKind::Close},      {"cancel", SpriteKind::Close},
        {"exit", SpriteKind::Close},       {"quit", SpriteKind::Close},
        {"pause", SpriteKind::Pause},      {"play", SpriteKind::Play},
        {"resume", SpriteKind::Play},      {"home", SpriteKind::Home},
        {"menu", SpriteKind::Home},        {"setting", SpriteKind::Settings},
        {"gear", SpriteKind::Settings},    {"option", SpriteKind::Settings},
        {"next", SpriteKind::ArrowRight},  {"forward", SpriteKind::ArrowRight},
        {"right", SpriteKind::ArrowRight}, {"back", SpriteKind::ArrowLeft},
        {"prev", SpriteKind::ArrowLeft},   {"left", SpriteKind::ArrowLeft},
        {"up", SpriteKind::ArrowUp},       {"down", SpriteKind::ArrowDown},
        {"heart", SpriteKind::Heart},      {"health", SpriteKind::Heart},
        {"life", SpriteKind::Heart},       {"stamina", SpriteKind::Bolt},
        {"energy", SpriteKind::Bolt},      {"bolt", SpriteKind::Bolt},
        {"lightning", SpriteKind::Bolt},   {"power", SpriteKind::Power},
        {"special", SpriteKind::Power},    {"claw", SpriteKind::Claw},
        {"strike", SpriteKind::Claw},      {"attack", SpriteKind::Claw},
        {"scratch", SpriteKind::Claw},     {"paw", SpriteKind::Paw},
        {"bite", SpriteKind::Bite},        {"jump", SpriteKind::Jump},
        {"sprint", SpriteKind::Sprint},    {"run", SpriteKind::Sprint},
        {"dash", SpriteKind::Sprint},      {"trophy", SpriteKind::Trophy},
        {"cup", SpriteKind::Trophy},       {"gift", SpriteKind::Gift},
        {"reward", SpriteKind::Gift},      {"chest", SpriteKind::Gift},
        {"bonus", SpriteKind::Gift},       {"video", SpriteKind::Video},
        {"watch", SpriteKind::Video},      {"ads", SpriteKind::Video},
        {"shop", SpriteKind::Shop},        {"store", SpriteKind::Shop},
        {"cart", SpriteKind::Shop},        {"clock", SpriteKind::Clock},
        {"timer", SpriteKind::Clock},      {"time", SpriteKind::Clock},
        {"map", SpriteKind::Map},          {"task", SpriteKind::Task},
        {"objective", SpriteKind::Task},   {"quest", SpriteKind::Task},
        {"list", SpriteKind::Task},        {"info", SpriteKind::Info},
        {"help", SpriteKind::Help},        {"question", SpriteKind::Help},
        {"shield", SpriteKind::Shield},    {"fire", SpriteKind::Fire},
        {"flame", SpriteKind::Fire},       {"target", SpriteKind::Target},
        {"aim", SpriteKind::Target},       {"moon", SpriteKind::Moon},
        {"sleep", SpriteKind::Moon},       {"calendar", SpriteKind::Calendar},
        {"daily", SpriteKind::Calendar},   {"circle", SpriteKind::Circle},
        {"round", SpriteKind::Circle},     {"white", SpriteKind::Plain},
        {"square", SpriteKind::Plain},     {"rect", SpriteKind::Plain},
    };
    return keywords;
}

// Drops everything but letters, which lets a long keyword match across separators: "sound_off"
// becomes "soundoff" and is found as Mute before the plain "sound" entry is reached.
std::string Simplified(const std::string& name) {
    std::string out;
    // The character is read as unsigned because the cctype functions have undefined behaviour for
    // negative values, which a plain char can hold for non-ASCII bytes.
    for (unsigned char c : name)
        if (std::isalpha(c)) out.push_back(static_cast<char>(std::tolower(c)));
    return out;
}

// Words of a name, split at separators, digits and lower-to-upper case changes.
std::vector<std::string> Words(const std::string& name) {
    // "HealthBar2Fill" gives "health", "bar" and "fill". A run of capitals is not split, so
    // "UIBar" gives the single word "uibar".
    std::vector<std::string> words;
    std::string word;
    unsigned char previous = 0;
    for (unsigned char c : name) {
        // Previous starts at 0, which is not a lower-case letter, so a capital at the very start
        // opens no boundary.
        const bool boundary = !std::isalpha(c) || (std::isupper(c) && std::islower(previous));
        // The empty check keeps doubled or leading separators from adding empty words.
        if (boundary && !word.empty()) {
            words.push_back(word);
            word.clear();
        }
        if (std::isalpha(c)) word.push_back(static_cast<char>(std::tolower(c)));
        previous = c;
    }
    // The last word has no boundary after it, so it is stored here.
    if (!word.empty()) words.push_back(word);
    return words;
}

bool Mentions(const std::string& simple, const std::vector<std::string>& words,
              const std::string& keyword) {
    // Searching for short keywords anywhere would find "lock" inside "clock". The rfind below,
    // started at position 0, tests only the beginning of a word, so "lock" still matches "locked".
    if (keyword.size() >= 5) return simple.find(keyword) != std::string::npos;
    return std::any_of(words.begin(), words.end(),
                       [&](const std::string& w) { return w.rfind(keyword, 0) == 0; });
}

// Reads the last run of digits, even when letters follow it: "Level2Star7" gives 7 and "lion3_big"
// gives 3.
int TrailingNumber(const std::string& name) {
    size_t end = name.size();
    while (end > 0 && !std::isdigit(static_cast<unsigned char>(name[end - 1]))) --end;
    // From here end is just past the last digit, or 0 if the name has no digits. The next loop
    // walks back to the first digit of that run.
    size_t start = end;
    while (start > 0 && std::isdigit(static_cast<unsigned char>(name[start - 1]))) --start;
    // No digits, or more than six, count as no number. The limit keeps the value at 999999 or
    // below, so stoi cannot throw for a value out of range.
    if (start == end || end - start > 6) return -1;
    return std::stoi(name.substr(start, end - start));
}

}  // namespace

SpriteInfo ClassifySprite(const std::string& name) {
    const std::string simple = Simplified(name);
    const std::vector<std::string> words = Words(name);
    SpriteInfo info;
    // Set before the search, so a name without a known keyword still carries its number.
    info.variant = TrailingNumber(name);
    // For "lion3" the entries up to "lioness" and "cub" fail, then "lion" matches the word "lion",
    // giving Lion with variant 3.
    for (const auto& [keyword, kind] : Keywords()) {
        if (!Mentions(simple, words, keyword)) continue;
        info.kind = kind;
        // "StarEmpty", "star_off", "GreyStar": the unearned star.
        if (kind == SpriteKind::Star)
            for (const char* empty : {"empty", "off", "grey", "gray", "dark", "locked", "blank"})
                if (Mentions(simple, words, empty)) info.kind = SpriteKind::StarEmpty;
        // Only the first matching keyword counts; later entries are not looked at.
        return info;
    }
    // Reached when no keyword matched, with the kind still at Fallback.
    return info;
}

}  // namespace art
