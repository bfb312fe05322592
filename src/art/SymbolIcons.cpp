// Control glyphs and item pictures, flat and bold so they read at thumb size.
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "art/Icons.h"
#include "platform/render/IconPainter.h"

namespace art {

using namespace engine::render;
namespace {

// These colours are shared by the icons below. A colour used by one icon alone is written in
// place, so a change here can reach several pictures at once.
const glm::vec3 kWhite{1.0f, 0.97f, 0.9f};
const glm::vec3 kDark{0.16f, 0.11f, 0.06f};
const glm::vec3 kGold{1.0f, 0.8f, 0.24f};
const glm::vec3 kDeepGold{0.86f, 0.55f, 0.1f};
const glm::vec3 kRed{0.86f, 0.26f, 0.18f};
const glm::vec3 kGreen{0.38f, 0.7f, 0.27f};
const glm::vec3 kBlue{0.26f, 0.6f, 0.95f};
const glm::vec3 kPurple{0.62f, 0.36f, 0.9f};
const glm::vec3 kGrey{0.62f, 0.6f, 0.56f};
const glm::vec3 kOrange{0.95f, 0.6f, 0.16f};

// Angles are in radians. Positions run from 0 to 1 with y growing downwards, so an arc from kPi to
// 2 * kPi is the upper half of a circle and one from 0 to kPi the lower half.
constexpr float kPi = glm::pi<float>();

// Later shapes cover earlier ones, so the larger, darker star drawn first shows only as a rim. The
// unearned star has the same outline in greys and gets no highlight.
void StarIcon(IconCanvas& c, bool earned) {
    c.Star({0.5f, 0.54f}, 0.48f, 0.22f, earned ? kDeepGold : glm::vec3(0.3f, 0.27f, 0.24f));
    c.Star({0.5f, 0.53f}, 0.4f, 0.18f, earned ? kGold : glm::vec3(0.5f, 0.47f, 0.43f));
    if (earned) c.Circle({0.42f, 0.42f}, 0.06f, kWhite, 0.55f);
}

void CoinIcon(IconCanvas& c) {
    // The dark disc lies 0.03 lower than the face. That leaves a rim of 0.07 at the bottom (0.96
    // against 0.89) but only 0.01 at the top, which makes the coin look thick.
    c.Circle({0.5f, 0.5f}, 0.46f, kDeepGold);
    c.Circle({0.5f, 0.47f}, 0.42f, kGold);
    c.Ring({0.5f, 0.47f}, 0.3f, 0.05f, kDeepGold);
    c.Star({0.5f, 0.47f}, 0.17f, 0.08f, kDeepGold);
    c.Circle({0.36f, 0.32f}, 0.06f, kWhite, 0.6f);
}

void GemIcon(IconCanvas& c) {
    c.Poly({{0.2f, 0.38f}, {0.35f, 0.18f}, {0.65f, 0.18f}, {0.8f, 0.38f}, {0.5f, 0.85f}},
           {0.2f, 0.7f, 0.85f});
    // A lighter, narrower facet over the gem's outline gives it a cut face.
    c.Poly({{0.35f, 0.38f}, {0.5f, 0.2f}, {0.65f, 0.38f}, {0.5f, 0.8f}}, {0.45f, 0.85f, 0.95f});
}

void LockIcon(IconCanvas& c, bool open) {
    // An open lock raises its shackle by 0.12 and loses the right leg. The left leg then ends at y
    // = 0.38, above the body's top at 0.45, so the shackle hangs free.
    const float lift = open ? 0.12f : 0.0f;
    c.Arc({0.5f, 0.4f - lift}, 0.17f, kPi, 2.0f * kPi, 0.08f, kGrey);
    // The legs stand at 0.5 minus and plus the arc's radius of 0.17, exactly under its ends. When
    // closed they run down to 0.5, and the body drawn next hides their lower ends.
    c.Line({{0.33f, 0.4f - lift}, {0.33f, 0.5f - lift}}, 0.08f, kGrey);
    if (!open) c.Line({{0.67f, 0.4f}, {0.67f, 0.5f}}, 0.08f, kGrey);
    c.Box({0.22f, 0.45f}, {0.78f, 0.88f}, 0.08f, open ? kGold : kDeepGold);
    c.Box({0.25f, 0.47f}, {0.75f, 0.6f}, 0.06f, kGold);
    c.Circle({0.5f, 0.66f}, 0.06f, kDark);
    c.Box({0.48f, 0.66f}, {0.52f, 0.78f}, 0.01f, kDark);
}

void HeartIcon(IconCanvas& c) {
    // Two circles and a triangle in one colour merge into a heart. The triangle's top edge, from
    // 0.14 to 0.86, nearly matches the circles' outer sides at 0.13 and 0.87, so no step shows in
    // the outline.
    c.Circle({0.33f, 0.38f}, 0.2f, kRed);
    c.Circle({0.67f, 0.38f}, 0.2f, kRed);
    c.Poly({{0.14f, 0.44f}, {0.86f, 0.44f}, {0.5f, 0.86f}}, kRed);
    c.Circle({0.3f, 0.33f}, 0.06f, kWhite, 0.6f);
}

void BoltIcon(IconCanvas& c, glm::vec3 color) {
    // The zigzag is put together from an upper triangle, a lower triangle and a slanted band. The
    // triangles overlap between y = 0.44 and 0.56, and the band fills that stretch so the bolt
    // reads as one shape.
    c.Poly({{0.58f, 0.08f}, {0.22f, 0.56f}, {0.5f, 0.56f}}, color);
    c.Poly({{0.5f, 0.44f}, {0.78f, 0.44f}, {0.42f, 0.92f}}, color);
    c.Poly({{0.4f, 0.44f}, {0.6f, 0.44f}, {0.55f, 0.56f}, {0.35f, 0.56f}}, color);
}

void ClawIcon(IconCanvas& c, glm::vec3 color) {
    for (int i = 0; i < 3; ++i) {
        // The strokes start from x = 0.28, 0.48 and 0.68. Each leans left as it falls, the first
        // going from 0.42 at the top to 0.18 at the bottom, with a middle point that bends it
        // slightly.
        const float x = 0.28f + 0.2f * i;
        c.Line({{x + 0.14f, 0.12f}, {x + 0.04f, 0.5f}, {x - 0.1f, 0.88f}}, 0.08f, color);
    }
}

void PawIcon(IconCanvas& c, glm::vec3 color) {
    // One pad and four toes. The toes are mirrored about x = 0.5, with opposite tilts on the two
    // sides, so moving one means moving its partner.
    c.Ellipse({0.5f, 0.66f}, {0.22f, 0.18f}, color);
    c.Ellipse({0.22f, 0.42f}, {0.08f, 0.11f}, color, -0.4f);
    c.Ellipse({0.39f, 0.26f}, {0.08f, 0.11f}, color, -0.15f);
    c.Ellipse({0.61f, 0.26f}, {0.08f, 0.11f}, color, 0.15f);
    c.Ellipse({0.78f, 0.42f}, {0.08f, 0.11f}, color, 0.4f);
}

void TrophyIcon(IconCanvas& c) {
    // The arc goes first so that the cup covers its middle. Only the parts beyond the cup's sides
    // are left to see, and they read as two handles.
    c.Arc({0.5f, 0.3f}, 0.3f, 0.0f, kPi, 0.06f, kDeepGold);
    c.Poly({{0.25f, 0.14f}, {0.75f, 0.14f}, {0.68f, 0.5f}, {0.5f, 0.6f}, {0.32f, 0.5f}}, kGold);
    c.Box({0.44f, 0.58f}, {0.56f, 0.74f}, 0.0f, kDeepGold);
    c.Box({0.3f, 0.74f}, {0.7f, 0.86f}, 0.03f, kDeepGold);
    c.Star({0.5f, 0.32f}, 0.1f, 0.045f, kWhite);
}

void GiftIcon(IconCanvas& c) {
    c.Box({0.16f, 0.42f}, {0.84f, 0.88f}, 0.05f, kRed);
    c.Box({0.12f, 0.3f}, {0.88f, 0.46f}, 0.04f, {0.95f, 0.35f, 0.25f});
    // The ribbon is drawn after the box and the lid so that it crosses both, and the two bow loops
    // sit on top with mirrored tilts.
    c.Box({0.44f, 0.3f}, {0.56f, 0.88f}, 0.0f, kGold);
    c.Ellipse({0.38f, 0.24f}, {0.13f, 0.07f}, kGold, 0.5f);
    c.Ellipse({0.62f, 0.24f}, {0.13f, 0.07f}, kGold, -0.5f);
}

void VideoIcon(IconCanvas& c) {
    c.Box({0.08f, 0.22f}, {0.92f, 0.78f}, 0.1f, kPurple);
    c.Poly({{0.4f, 0.36f}, {0.66f, 0.5f}, {0.4f, 0.64f}}, kWhite);
}

void ShopIcon(IconCanvas& c) {
    // The handle's ends meet the bag's top edge at y = 0.36, so the two must be moved together.
    c.Arc({0.5f, 0.36f}, 0.15f, kPi, 2.0f * kPi, 0.06f, kDark);
    c.Poly({{0.18f, 0.36f}, {0.82f, 0.36f}, {0.76f, 0.88f}, {0.24f, 0.88f}}, kOrange);
}

void ClockIcon(IconCanvas& c, glm::vec3 glyph) {
    c.Ring({0.5f, 0.5f}, 0.38f, 0.08f, glyph);
    // The long hand points straight up and the shorter one to about four o'clock, about 0.23 and
    // 0.18 long, so they can be told apart at small sizes.
    c.Line({{0.5f, 0.5f}, {0.5f, 0.27f}}, 0.07f, glyph);
    c.Line({{0.5f, 0.5f}, {0.66f, 0.58f}}, 0.07f, glyph);
}

void MapIcon(IconCanvas& c) {
    // The three panels share their edges at x = 0.37 and 0.63. The lighter middle panel and the
    // slanted tops make the sheet look folded.
    c.Poly({{0.1f, 0.2f}, {0.37f, 0.12f}, {0.37f, 0.8f}, {0.1f, 0.88f}}, {0.85f, 0.75f, 0.5f});
    c.Poly({{0.37f, 0.12f}, {0.63f, 0.2f}, {0.63f, 0.88f}, {0.37f, 0.8f}}, {0.95f, 0.86f, 0.6f});
    c.Poly({{0.63f, 0.2f}, {0.9f, 0.12f}, {0.9f, 0.8f}, {0.63f, 0.88f}}, {0.85f, 0.75f, 0.5f});
    c.Circle({0.55f, 0.45f}, 0.07f, kRed);
}

void TaskIcon(IconCanvas& c) {
    c.Box({0.2f, 0.14f}, {0.8f, 0.9f}, 0.06f, {0.95f, 0.9f, 0.78f});
    c.Box({0.36f, 0.08f}, {0.64f, 0.2f}, 0.04f, kDeepGold);
    for (int i = 0; i < 3; ++i) {
        // Rows fall at y = 0.36, 0.53 and 0.7, inside the sheet that ends at 0.9.
        const float y = 0.36f + 0.17f * i;
        c.Circle({0.32f, y}, 0.04f, kGreen);
        c.Line({{0.42f, y}, {0.7f, y}}, 0.05f, kDark);
    }
}

void ShieldIcon(IconCanvas& c) {
    c.Poly(
        {{0.5f, 0.08f}, {0.85f, 0.2f}, {0.8f, 0.55f}, {0.5f, 0.92f}, {0.2f, 0.55f}, {0.15f, 0.2f}},
        kBlue);
    // The lighter shape covers only the right half, from x = 0.5 outwards, so the shield seems to
    // have a ridge down its middle.
    c.Poly({{0.5f, 0.18f}, {0.74f, 0.27f}, {0.7f, 0.53f}, {0.5f, 0.8f}}, {0.5f, 0.78f, 1.0f});
}

void FireIcon(IconCanvas& c) {
    // Each layer of the flame is a round base with a triangle on top in the same colour. The gold
    // layer is smaller and comes second, so it lies inside the orange one.
    c.Ellipse({0.5f, 0.62f}, {0.28f, 0.28f}, kOrange);
    c.Poly({{0.24f, 0.6f}, {0.5f, 0.08f}, {0.76f, 0.6f}}, kOrange);
    c.Ellipse({0.5f, 0.7f}, {0.15f, 0.17f}, kGold);
    c.Poly({{0.36f, 0.7f}, {0.5f, 0.38f}, {0.64f, 0.7f}}, kGold);
}

void TargetIcon(IconCanvas& c, glm::vec3 glyph) {
    c.Ring({0.5f, 0.5f}, 0.34f, 0.07f, glyph);
    c.Circle({0.5f, 0.5f}, 0.08f, kRed);
    // The four ticks cross the ring, which lies 0.34 from the centre, and stop 0.22 from the
    // centre. That leaves a gap around the red dot.
    c.Line({{0.5f, 0.06f}, {0.5f, 0.28f}}, 0.06f, glyph);
    c.Line({{0.5f, 0.72f}, {0.5f, 0.94f}}, 0.06f, glyph);
    c.Line({{0.06f, 0.5f}, {0.28f, 0.5f}}, 0.06f, glyph);
    c.Line({{0.72f, 0.5f}, {0.94f, 0.5f}}, 0.06f, glyph);
}

void CalendarIcon(IconCanvas& c) {
    c.Box({0.14f, 0.18f}, {0.86f, 0.88f}, 0.07f, kWhite);
    // The red header repeats the page's top corners and its rounding, so no white shows above it.
    c.Box({0.14f, 0.18f}, {0.86f, 0.36f}, 0.07f, kRed);
    // Six day cells: columns start at x = 0.24, 0.43 and 0.62, rows at y = 0.46 and 0.64, below
    // the header's edge at 0.36.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 2; ++j)
            c.Box({0.24f + 0.19f * i, 0.46f + 0.18f * j}, {0.38f + 0.19f * i, 0.58f + 0.18f * j},
                  0.02f, kGrey);
}

// Glyphs of controls, drawn in `g` (white on a disc, or tinted alone).
bool ControlGlyph(IconCanvas& c, SpriteKind kind, glm::vec3 g) {
    // Returns false without drawing when a kind has no glyph. The kinds handled here must match
    // the list in IsControl, which DrawSymbol asks first.
    switch (kind) {
        case SpriteKind::Check:
            DrawTick(c, g);
            return true;
        case SpriteKind::Close:
            c.Line({{0.3f, 0.3f}, {0.7f, 0.7f}}, 0.11f, g);
            c.Line({{0.7f, 0.3f}, {0.3f, 0.7f}}, 0.11f, g);
            return true;
        case SpriteKind::Play:
            c.Poly({{0.37f, 0.26f}, {0.76f, 0.5f}, {0.37f, 0.74f}}, g);
            return true;
        case SpriteKind::Pause:
            c.Box({0.31f, 0.27f}, {0.44f, 0.73f}, 0.03f, g);
            c.Box({0.56f, 0.27f}, {0.69f, 0.73f}, 0.03f, g);
            return true;
        case SpriteKind::Home:
            c.Poly({{0.5f, 0.2f}, {0.8f, 0.48f}, {0.2f, 0.48f}}, g);
            c.Box({0.29f, 0.46f}, {0.71f, 0.78f}, 0.02f, g);
            return true;
        case SpriteKind::Settings:
            for (int i = 0; i < 8; ++i) {
                // Eight teeth, 45 degrees apart. Each is a short thick line from 0.2 to 0.33 out
                // from the centre, and the ring drawn afterwards joins their inner ends.
                const float a = kPi * static_cast<float>(i) / 4.0f;
                const glm::vec2 d{std::cos(a), std::sin(a)};
                c.Line({glm::vec2(0.5f) + d * 0.2f, glm::vec2(0.5f) + d * 0.33f}, 0.11f, g);
            }
            c.Ring({0.5f, 0.5f}, 0.18f, 0.1f, g);
            return true;
        case SpriteKind::Sound:
        case SpriteKind::Mute:
            // Both kinds share the speaker, made of a small box and a cone that overlap slightly.
            // Only what stands to its right differs.
            c.Poly({{0.2f, 0.4f}, {0.34f, 0.4f}, {0.34f, 0.6f}, {0.2f, 0.6f}}, g);
            c.Poly({{0.3f, 0.4f}, {0.52f, 0.22f}, {0.52f, 0.78f}, {0.3f, 0.6f}}, g);
            if (kind == SpriteKind::Mute) {
                c.Line({{0.62f, 0.38f}, {0.82f, 0.62f}}, 0.07f, g);
                c.Line({{0.82f, 0.38f}, {0.62f, 0.62f}}, 0.07f, g);
            } else {
                // Two sound waves around the same centre, each reaching 0.8 radians (about 46
                // degrees) above and below the horizontal.
                c.Arc({0.5f, 0.5f}, 0.16f, -0.8f, 0.8f, 0.06f, g);
                c.Arc({0.5f, 0.5f}, 0.28f, -0.8f, 0.8f, 0.06f, g);
            }
            return true;
        case SpriteKind::Music:
            c.Ellipse({0.36f, 0.7f}, {0.11f, 0.08f}, g, -0.4f);
            c.Ellipse({0.7f, 0.62f}, {0.11f, 0.08f}, g, -0.4f);
            // One bent line makes both stems and the beam joining them; its two ends meet the
            // right sides of the note heads.
            c.Line({{0.45f, 0.7f}, {0.45f, 0.26f}, {0.79f, 0.18f}, {0.79f, 0.62f}}, 0.06f, g);
            return true;
        case SpriteKind::ArrowRight:
            c.Poly({{0.3f, 0.22f}, {0.72f, 0.5f}, {0.3f, 0.78f}}, g);
            return true;
        case SpriteKind::ArrowLeft:
            c.Poly({{0.7f, 0.22f}, {0.28f, 0.5f}, {0.7f, 0.78f}}, g);
            return true;
        case SpriteKind::ArrowUp:
            c.Poly({{0.22f, 0.68f}, {0.5f, 0.28f}, {0.78f, 0.68f}}, g);
            return true;
        case SpriteKind::ArrowDown:
            c.Poly({{0.22f, 0.32f}, {0.78f, 0.32f}, {0.5f, 0.72f}}, g);
            return true;
        case SpriteKind::Retry:
            // The arc covers 1.6 * kPi, or 288 degrees, and leaves its gap at the top. The
            // triangle sits over the end at -0.35 * kPi, on the upper right, as the arrowhead.
            c.Arc({0.5f, 0.52f}, 0.24f, -kPi * 0.35f, kPi * 1.25f, 0.09f, g);
            c.Poly({{0.6f, 0.16f}, {0.82f, 0.32f}, {0.56f, 0.4f}}, g);
            return true;
        case SpriteKind::Info:
            c.Circle({0.5f, 0.28f}, 0.07f, g);
            c.Box({0.44f, 0.42f}, {0.56f, 0.76f}, 0.03f, g);
            return true;
        case SpriteKind::Help:
            // The hook runs from the left over the top to the lower right, where the bent line
            // takes over and leads down towards the dot.
            c.Arc({0.5f, 0.36f}, 0.15f, -kPi, kPi * 0.35f, 0.09f, g);
            c.Line({{0.6f, 0.46f}, {0.5f, 0.54f}, {0.5f, 0.62f}}, 0.09f, g);
            c.Circle({0.5f, 0.76f}, 0.06f, g);
            return true;
        case SpriteKind::Jump:
            c.Poly({{0.26f, 0.46f}, {0.5f, 0.16f}, {0.74f, 0.46f}}, g);
            c.Box({0.42f, 0.44f}, {0.58f, 0.66f}, 0.02f, g);
            // The bar below the arrow stands for the ground and keeps this glyph distinct from
            // ArrowUp.
            c.Box({0.2f, 0.76f}, {0.8f, 0.84f}, 0.03f, g);
            return true;
        case SpriteKind::Sprint:
            c.Poly({{0.5f, 0.24f}, {0.82f, 0.5f}, {0.5f, 0.76f}}, g);
            // Three speed lines behind the arrowhead, at y = 0.36, 0.5 and 0.64.
            for (int i = 0; i < 3; ++i)
                c.Line({{0.14f, 0.36f + 0.14f * i}, {0.44f, 0.36f + 0.14f * i}}, 0.06f, g);
            return true;
        case SpriteKind::Bite:
            c.Arc({0.5f, 0.3f}, 0.32f, kPi * 0.15f, kPi * 0.85f, 0.08f, g);
            c.Arc({0.5f, 0.7f}, 0.32f, -kPi * 0.85f, -kPi * 0.15f, 0.08f, g);
            for (int i = 0; i < 4; ++i) {
                // Four teeth, 0.1 wide and 0.13 apart, spread from x = 0.3 to 0.79, which centres
                // the row to within 0.05.
                const float x = 0.3f + 0.13f * i;
                c.Poly({{x, 0.54f}, {x + 0.1f, 0.54f}, {x + 0.05f, 0.4f}}, g);
            }
            return true;
        case SpriteKind::Moon:
            // A thick arc over the left side, open to the right, stands in for a crescent without
            // cutting one disc out of another.
            c.Arc({0.54f, 0.5f}, 0.24f, kPi * 0.45f, kPi * 1.55f, 0.16f, g);
            return true;
        default:
            return false;
    }
}

// Tells beforehand whether ControlGlyph will draw a kind, because the disc has to be painted under
// the glyph. A kind listed here but not there would leave a bare disc, and one missing here would
// never be drawn.
bool IsControl(SpriteKind kind) {
    switch (kind) {
        case SpriteKind::Check:
        case SpriteKind::Close:
        case SpriteKind::Play:
        case SpriteKind::Pause:
        case SpriteKind::Home:
        case SpriteKind::Settings:
        case SpriteKind::Sound:
        case SpriteKind::Mute:
        case SpriteKind::Music:
        case SpriteKind::ArrowRight:
        case SpriteKind::ArrowLeft:
        case SpriteKind::ArrowUp:
        case SpriteKind::ArrowDown:
        case SpriteKind::Retry:
        case SpriteKind::Info:
        case SpriteKind::Help:
        case SpriteKind::Jump:
        case SpriteKind::Sprint:
        case SpriteKind::Bite:
        case SpriteKind::Moon:
            return true;
        default:
            return false;
    }
}

// Red closes, green confirms or starts, blue is for information and sound. The remaining controls,
// such as arrows, pause and home, share orange.
glm::vec3 DiscColor(SpriteKind kind) {
    switch (kind) {
        case SpriteKind::Close:
            return kRed;
        case SpriteKind::Check:
        case SpriteKind::Play:
        case SpriteKind::Retry:
            return kGreen;
        case SpriteKind::Info:
        case SpriteKind::Help:
        case SpriteKind::Sound:
        case SpriteKind::Mute:
        case SpriteKind::Music:
            return kBlue;
        default:
            return kOrange;
    }
}

}  // namespace

// Item pictures are drawn as they are, whatever asButtonFace says; the flag matters only for
// controls. Returns false with the canvas untouched for kinds not drawn here, such as the animals,
// Plain and Fallback, so the caller can draw something else.
bool DrawSymbol(IconCanvas& c, SpriteKind kind, bool asButtonFace) {
    switch (kind) {
        case SpriteKind::Star:
            StarIcon(c, true);
            return true;
        case SpriteKind::StarEmpty:
            StarIcon(c, false);
            return true;
        case SpriteKind::Coin:
            CoinIcon(c);
            return true;
        case SpriteKind::Gem:
            GemIcon(c);
            return true;
        case SpriteKind::Lock:
            LockIcon(c, false);
            return true;
        case SpriteKind::Unlock:
            LockIcon(c, true);
            return true;
        case SpriteKind::Heart:
            HeartIcon(c);
            return true;
        case SpriteKind::Bolt:
            BoltIcon(c, kGold);
            return true;
        case SpriteKind::Power:
            // The disc comes first so that the white bolt lies on top of it; the colour also sets
            // this apart from the gold Bolt.
            c.Circle({0.5f, 0.5f}, 0.46f, kPurple);
            BoltIcon(c, kWhite);
            return true;
        case SpriteKind::Claw:
            ClawIcon(c, kWhite);
            return true;
        case SpriteKind::Paw:
            PawIcon(c, kWhite);
            return true;
        case SpriteKind::Trophy:
            TrophyIcon(c);
            return true;
        case SpriteKind::Gift:
            GiftIcon(c);
            return true;
        case SpriteKind::Video:
            VideoIcon(c);
            return true;
        case SpriteKind::Shop:
            ShopIcon(c);
            return true;
        case SpriteKind::Clock:
            ClockIcon(c, kWhite);
            return true;
        case SpriteKind::Map:
            MapIcon(c);
            return true;
        case SpriteKind::Task:
            TaskIcon(c);
            return true;
        case SpriteKind::Shield:
            ShieldIcon(c);
            return true;
        case SpriteKind::Fire:
            FireIcon(c);
            return true;
        case SpriteKind::Target:
            TargetIcon(c, kWhite);
            return true;
        case SpriteKind::Calendar:
            CalendarIcon(c);
            return true;
        case SpriteKind::Circle:
            c.Circle({0.5f, 0.5f}, 0.5f, glm::vec3(1.0f));
            return true;
        case SpriteKind::Glow:
            // Eight faint discs with radii from 0.5 down to 0.0625 lie on top of one another. A
            // point near the rim is covered once and the centre eight times, so the light fades
            // outwards.
            for (int i = 8; i >= 1; --i)
                c.Circle({0.5f, 0.5f}, 0.0625f * i, glm::vec3(1.0f), 0.12f);
            return true;
        default:
            break;
    }
    if (!IsControl(kind)) return false;
    if (asButtonFace) {
        // A darker disc 0.03 lower peeks out below the coloured one and gives the button a raised
        // edge.
        c.Circle({0.5f, 0.53f}, 0.47f, DiscColor(kind) * 0.65f);
        c.Circle({0.5f, 0.5f}, 0.47f, DiscColor(kind));
    }
    // Controls are white with or without the disc, so without it the glyph alone is left for the
    // caller to place or tint.
    return ControlGlyph(c, kind, kWhite);
}

}  // namespace art
