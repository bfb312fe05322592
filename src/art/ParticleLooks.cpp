// How the game's effects look, by the words of their kind ("blood", "dust", "muzzleflash").
#include <cctype>

#include "art/GameArt.h"

namespace art {
namespace {

// Matches the word anywhere in the text and is case-sensitive, so callers pass lower-case text.
bool Has(const std::string& text, const char* word) {
    return text.find(word) != std::string::npos;
}

}  // namespace

// Lowers the name, then takes the first branch with a matching word, so the order of the tests
// decides names that hold several: "Fire_Smoke" gets the smoke look because smoke is tested before
// fire. A name with no known word, or an empty one, gets the default style.
engine::render::ParticleStyle ParticleLook(const std::string& rawKind) {
    std::string kind;
    // The unsigned char matters: passing tolower a negative char is undefined behaviour.
    for (unsigned char c : rawKind) kind.push_back(static_cast<char>(std::tolower(c)));
    engine::render::ParticleStyle s;
    if (Has(kind, "blood") || Has(kind, "hit")) {
        // These values are positional, so they must follow the field order of ParticleStyle.
        s = {10.0f, 18, 0.7f, 2.6f, 1.8f, -9.0f, 0.12f, -0.3f, {0.75f, 0.08f, 0.06f}};
    } else if (Has(kind, "dust") || Has(kind, "sand")) {
        s = {24.0f, 10, 1.4f, 1.0f, 0.5f, 0.3f, 0.45f, 1.6f, {0.82f, 0.72f, 0.52f}};
    } else if (Has(kind, "smoke")) {
        s = {16.0f, 6, 2.2f, 0.5f, 1.4f, 0.2f, 0.6f, 2.0f, {0.45f, 0.43f, 0.4f}};
    } else if (Has(kind, "glow") || Has(kind, "power") || Has(kind, "magic")) {
        s = {40.0f, 0, 0.9f, 0.6f, 1.2f, 0.0f, 0.28f, -0.6f, {1.0f, 0.85f, 0.4f}};
    } else if (Has(kind, "splash") || Has(kind, "water")) {
        s = {12.0f, 26, 0.8f, 2.2f, 3.2f, -9.0f, 0.14f, 0.0f, {0.6f, 0.8f, 1.0f}};
    } else if (Has(kind, "fire") || Has(kind, "explo") || Has(kind, "muzzle")) {
        s = {30.0f, 24, 0.6f, 3.0f, 1.5f, 1.0f, 0.35f, 0.8f, {1.0f, 0.6f, 0.2f}};
    } else if (Has(kind, "star") || Has(kind, "coin") || Has(kind, "pickup") ||
               Has(kind, "confetti")) {
        s = {20.0f, 30, 1.2f, 2.5f, 3.0f, -5.0f, 0.16f, 0.0f, {1.0f, 0.85f, 0.3f}};
    } else {
        s = engine::render::DefaultParticleStyle();
    }
    return s;
}

}  // namespace art
