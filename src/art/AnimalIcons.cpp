// Portraits of the animals, the hunter and the tower: a front view of each head on a round
// badge, each with the one feature that names it (mane, stripes, trunk, horn, antlers, ears).
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "art/Icons.h"
#include "art/ModelBuilders.h"

namespace art {

using namespace engine::render;
namespace {

// Drawings here use a unit square with y growing downwards: 0.5 is the middle, and ears have a
// smaller y than chins. Later shapes cover earlier ones, so the order of calls is part of each
// picture.
const glm::vec3 kBadge{0.95f, 0.8f, 0.5f};
const glm::vec3 kBadgeRim{0.6f, 0.38f, 0.16f};
const glm::vec3 kDark{0.12f, 0.08f, 0.06f};
const glm::vec3 kWhite{0.97f, 0.95f, 0.9f};
const glm::vec3 kPink{0.9f, 0.6f, 0.58f};
constexpr float kPi = glm::pi<float>();

// The pupils mirror each other about x = 0.5, but both glints shift the same way, up and to the
// right, as if lit from one side. At size 0.03 a glint has radius 0.0105 and moves by 0.009.
void Eyes(IconCanvas& c, float y, float spread, float size) {
    c.Circle({0.5f - spread, y}, size, kDark);
    c.Circle({0.5f + spread, y}, size, kDark);
    c.Circle({0.5f - spread + size * 0.3f, y - size * 0.3f}, size * 0.35f, kWhite);
    c.Circle({0.5f + spread + size * 0.3f, y - size * 0.3f}, size * 0.35f, kWhite);
}

// Scale changes the sizes and the sideways spread, while the heights and the nose stay fixed. The
// ears sit at x 0.3 and 0.7 at scale 1, and at 0.25 and 0.75 at scale 1.25.
void CatFace(IconCanvas& c, glm::vec3 coat, float scale, bool bigEyes) {
    const glm::vec3 light = glm::mix(coat, kWhite, 0.45f);
    c.Circle({0.5f - 0.2f * scale, 0.33f}, 0.08f * scale, coat);
    c.Circle({0.5f + 0.2f * scale, 0.33f}, 0.08f * scale, coat);
    c.Ellipse({0.5f, 0.52f}, glm::vec2(0.24f, 0.23f) * scale, coat);
    c.Ellipse({0.5f, 0.64f}, glm::vec2(0.13f, 0.09f) * scale, light);
    c.Poly({{0.45f, 0.57f}, {0.55f, 0.57f}, {0.5f, 0.63f}}, kDark);
    Eyes(c, 0.47f, 0.09f * scale, (bigEyes ? 0.045f : 0.032f) * scale);
}

void Lion(IconCanvas& c, int variant) {
    const auto& skins = LionSkins();
    // Any int is a valid variant: with six skins, 7 wraps to 1, and negative numbers fall back to
    // 0, since the remainder of a negative number could be negative and index out of range.
    const Skin& skin =
        skins[static_cast<size_t>(variant >= 0 ? variant % static_cast<int>(skins.size()) : 0)];
    c.Badge(kBadge, kBadgeRim);
    // The mane: a ring of tufts around the face.
    for (int i = 0; i < 12; ++i) {
        const float a = glm::two_pi<float>() * static_cast<float>(i) / 12.0f;
        // Twelve tufts stand 30 degrees apart. Their centres are about 0.124 from each other, so
        // circles of radius 0.12 overlap into a closed ring that reaches 0.36 from the middle.
        c.Circle(glm::vec2(0.5f, 0.52f) + glm::vec2(std::cos(a), std::sin(a)) * 0.24f, 0.12f,
                 skin.accent);
    }
    // Fills the ring so that no badge shows between mane and face. It must come before CatFace,
    // which would otherwise vanish under it.
    c.Circle({0.5f, 0.52f}, 0.27f, skin.accent);
    CatFace(c, skin.coat, 1.0f, false);
}

void Deer(IconCanvas& c) {
    const glm::vec3 coat{0.74f, 0.46f, 0.24f}, antler{0.4f, 0.3f, 0.2f};
    c.Badge(kBadge, kBadgeRim);
    // The factor s mirrors each shape about the middle: an offset of 0.2 lands at x 0.3 and at
    // 0.7, and the ear's tilt changes sign with it.
    for (float s : {-1.0f, 1.0f}) {
        c.Line({{0.5f + s * 0.08f, 0.3f}, {0.5f + s * 0.2f, 0.1f}}, 0.04f, antler);
        // The side branch starts at (0.65, 0.19) on the right, a point on the main beam, so the
        // two lines join.
        c.Line({{0.5f + s * 0.15f, 0.19f}, {0.5f + s * 0.3f, 0.16f}}, 0.035f, antler);
        c.Ellipse({0.5f + s * 0.22f, 0.36f}, {0.1f, 0.05f}, coat, s * 0.5f);
    }
    // Drawn after the ears so that the head hides their inner ends.
    c.Poly({{0.36f, 0.32f}, {0.64f, 0.32f}, {0.58f, 0.74f}, {0.42f, 0.74f}}, coat);
    c.Ellipse({0.5f, 0.74f}, {0.09f, 0.07f}, kDark);
    Eyes(c, 0.44f, 0.09f, 0.03f);
    c.Ellipse({0.5f, 0.6f}, {0.06f, 0.08f}, glm::mix(coat, kWhite, 0.5f));
}

void Zebra(IconCanvas& c) {
    c.Badge({0.7f, 0.86f, 0.55f}, {0.3f, 0.5f, 0.2f});
    for (float s : {-1.0f, 1.0f})
        c.Ellipse({0.5f + s * 0.18f, 0.26f}, {0.05f, 0.1f}, kWhite, s * 0.3f);
    // The mane reaches down to 0.3 and the head starts at 0.28, so the head, drawn next, covers
    // the seam.
    c.Poly({{0.46f, 0.14f}, {0.54f, 0.14f}, {0.56f, 0.3f}, {0.44f, 0.3f}}, kDark);
    c.Poly({{0.34f, 0.28f}, {0.66f, 0.28f}, {0.6f, 0.76f}, {0.4f, 0.76f}}, kWhite);
    for (int i = 0; i < 4; ++i) {
        const float y = 0.33f + 0.08f * i;
        // The outer ends step inwards from 0.36 to 0.39 as y goes from 0.33 to 0.57, following the
        // narrowing head. The inner ends stop at 0.45 and 0.55, which leaves the middle of the
        // face white.
        c.Line({{0.36f + 0.01f * i, y}, {0.45f, y + 0.03f}}, 0.03f, kDark);
        c.Line({{0.64f - 0.01f * i, y}, {0.55f, y + 0.03f}}, 0.03f, kDark);
    }
    c.Ellipse({0.5f, 0.76f}, {0.11f, 0.08f}, kDark);
    Eyes(c, 0.42f, 0.11f, 0.028f);
}

void Ibex(IconCanvas& c) {
    const glm::vec3 coat{0.58f, 0.49f, 0.38f}, horn{0.36f, 0.3f, 0.22f};
    c.Badge(kBadge, kBadgeRim);
    // The two horns are mirror images: an angle a on one side becomes -pi - a on the other, so
    // -0.95 pi pairs with -0.05 pi and -0.1 pi with -0.9 pi. Change both ranges together.
    c.Arc({0.3f, 0.34f}, 0.2f, -kPi * 0.95f, -kPi * 0.1f, 0.07f, horn);
    c.Arc({0.7f, 0.34f}, 0.2f, -kPi * 0.9f, -kPi * 0.05f, 0.07f, horn);
    c.Poly({{0.38f, 0.3f}, {0.62f, 0.3f}, {0.57f, 0.7f}, {0.43f, 0.7f}}, coat);
    c.Poly({{0.44f, 0.7f}, {0.56f, 0.7f}, {0.5f, 0.9f}}, kDark);
    Eyes(c, 0.42f, 0.08f, 0.028f);
}

void Elephant(IconCanvas& c) {
    const glm::vec3 grey{0.58f, 0.57f, 0.6f}, inner{0.78f, 0.62f, 0.62f};
    c.Badge({0.7f, 0.82f, 0.95f}, {0.25f, 0.4f, 0.6f});
    for (float s : {-1.0f, 1.0f}) {
        c.Ellipse({0.5f + s * 0.27f, 0.46f}, {0.17f, 0.22f}, grey);
        c.Ellipse({0.5f + s * 0.28f, 0.46f}, {0.11f, 0.15f}, inner);
    }
    // The ears reach in to 0.1 from the middle, so a head of radius 0.2 covers their inner edges
    // and has to follow them.
    c.Circle({0.5f, 0.42f}, 0.2f, grey);
    // The trunk begins inside the head in the same grey, which hides its upper end.
    c.Line({{0.5f, 0.5f}, {0.5f, 0.72f}, {0.56f, 0.86f}}, 0.11f, grey);
    for (float s : {-1.0f, 1.0f})
        c.Line({{0.5f + s * 0.09f, 0.56f}, {0.5f + s * 0.15f, 0.66f}}, 0.04f, kWhite);
    Eyes(c, 0.4f, 0.1f, 0.03f);
}

void Rhino(IconCanvas& c) {
    const glm::vec3 grey{0.52f, 0.5f, 0.48f};
    c.Badge(kBadge, kBadgeRim);
    for (float s : {-1.0f, 1.0f})
        c.Ellipse({0.5f + s * 0.2f, 0.26f}, {0.05f, 0.08f}, grey, s * 0.4f);
    c.Ellipse({0.5f, 0.5f}, {0.24f, 0.26f}, grey);
    c.Ellipse({0.5f, 0.68f}, {0.17f, 0.12f}, glm::mix(grey, kWhite, 0.15f));
    c.Poly({{0.42f, 0.6f}, {0.58f, 0.6f}, {0.5f, 0.2f}}, {0.85f, 0.8f, 0.7f});
    c.Poly({{0.45f, 0.42f}, {0.55f, 0.42f}, {0.5f, 0.28f}}, {0.85f, 0.8f, 0.7f});
    // The wide spread keeps the eyes off the horn: their inner edges are 0.114 from the middle,
    // where the horn is about 0.05 wide to each side.
    Eyes(c, 0.46f, 0.14f, 0.026f);
}

void Rabbit(IconCanvas& c) {
    const glm::vec3 coat{0.78f, 0.68f, 0.56f};
    c.Badge({0.75f, 0.9f, 0.6f}, {0.35f, 0.55f, 0.25f});
    for (float s : {-1.0f, 1.0f}) {
        c.Ellipse({0.5f + s * 0.1f, 0.27f}, {0.06f, 0.18f}, coat, s * 0.15f);
        // Sharing the outer ear's tilt keeps the pink inside it, with a rim of 0.03 on either
        // side.
        c.Ellipse({0.5f + s * 0.1f, 0.28f}, {0.03f, 0.13f}, kPink, s * 0.15f);
    }
    // The ears run down to about 0.45 and the head starts at 0.38, so drawing it now covers their
    // roots.
    c.Circle({0.5f, 0.58f}, 0.2f, coat);
    c.Ellipse({0.5f, 0.66f}, {0.09f, 0.06f}, kWhite);
    c.Circle({0.5f, 0.62f}, 0.025f, kPink);
    Eyes(c, 0.54f, 0.08f, 0.03f);
}

void Crocodile(IconCanvas& c) {
    const glm::vec3 green{0.34f, 0.46f, 0.22f}, light{0.62f, 0.66f, 0.38f};
    c.Badge({0.6f, 0.8f, 0.85f}, {0.2f, 0.45f, 0.5f});
    c.Poly({{0.3f, 0.3f}, {0.7f, 0.3f}, {0.62f, 0.86f}, {0.38f, 0.86f}}, green);
    c.Poly({{0.38f, 0.6f}, {0.62f, 0.6f}, {0.6f, 0.84f}, {0.4f, 0.84f}}, light);
    for (int i = 0; i < 4; ++i) {
        // Each tooth is 0.04 high and the step is 0.055, which leaves gaps of 0.015. The last one
        // ends at 0.825, just short of the light snout's end at 0.84.
        const float y = 0.62f + 0.055f * i;
        c.Poly({{0.38f, y}, {0.44f, y + 0.02f}, {0.38f, y + 0.04f}}, kWhite);
        c.Poly({{0.62f, y}, {0.56f, y + 0.02f}, {0.62f, y + 0.04f}}, kWhite);
    }
    for (float s : {-1.0f, 1.0f}) {
        c.Circle({0.5f + s * 0.14f, 0.3f}, 0.08f, green);
        c.Circle({0.5f + s * 0.14f, 0.3f}, 0.045f, {0.95f, 0.8f, 0.2f});
        // An upright slit, 0.024 wide and 0.08 tall, stands in for the round pupils of Eyes.
        c.Box({0.5f + s * 0.14f - 0.012f, 0.26f}, {0.5f + s * 0.14f + 0.012f, 0.34f}, 0.0f, kDark);
    }
}

void Hunter(IconCanvas& c) {
    const glm::vec3 skin{0.84f, 0.64f, 0.48f}, hat{0.55f, 0.43f, 0.27f};
    c.Badge({0.95f, 0.6f, 0.5f}, {0.6f, 0.2f, 0.15f});
    c.Ellipse({0.5f, 0.84f}, {0.28f, 0.14f}, {0.6f, 0.56f, 0.38f});
    c.Circle({0.5f, 0.54f}, 0.19f, skin);
    // The brim covers the top of the head, and the crown then overlaps the brim. The band comes
    // last because it lies on the crown.
    c.Ellipse({0.5f, 0.36f}, {0.34f, 0.07f}, hat);
    c.Box({0.34f, 0.18f}, {0.66f, 0.37f}, 0.06f, hat);
    c.Box({0.34f, 0.31f}, {0.66f, 0.35f}, 0.0f, {0.3f, 0.2f, 0.1f});
    Eyes(c, 0.53f, 0.07f, 0.025f);
    c.Line({{0.43f, 0.65f}, {0.57f, 0.65f}}, 0.025f, kDark);
}

void Tower(IconCanvas& c) {
    const glm::vec3 stone{0.66f, 0.6f, 0.52f}, wood{0.5f, 0.32f, 0.17f};
    c.Badge({0.7f, 0.82f, 0.95f}, {0.25f, 0.4f, 0.6f});
    c.Poly({{0.32f, 0.86f}, {0.68f, 0.86f}, {0.62f, 0.42f}, {0.38f, 0.42f}}, stone);
    // The platform hides the top of the wall at 0.42, and its upper edge at 0.36 is where the roof
    // begins.
    c.Box({0.28f, 0.36f}, {0.72f, 0.44f}, 0.01f, wood);
    c.Poly({{0.24f, 0.36f}, {0.76f, 0.36f}, {0.5f, 0.12f}}, {0.78f, 0.64f, 0.34f});
    c.Box({0.46f, 0.56f}, {0.54f, 0.7f}, 0.02f, kDark);
}

}  // namespace

// False means that nothing was drawn, which PaintPicture relies on to report an unknown picture.
// Only the lion uses variant.
bool DrawPortrait(IconCanvas& c, SpriteKind kind, int variant) {
    switch (kind) {
        case SpriteKind::Lion:
            Lion(c, variant);
            return true;
        case SpriteKind::Lioness:
            c.Badge(kBadge, kBadgeRim);
            // The same coat colour as in BuildLioness, and the cub's below matches BuildCub;
            // change them in pairs to keep portrait and model alike.
            CatFace(c, {0.84f, 0.67f, 0.43f}, 1.15f, false);
            return true;
        case SpriteKind::Cub:
            c.Badge({0.75f, 0.9f, 0.6f}, {0.35f, 0.55f, 0.25f});
            CatFace(c, {0.88f, 0.72f, 0.48f}, 1.25f, true);
            return true;
        case SpriteKind::Deer:
            Deer(c);
            return true;
        case SpriteKind::Zebra:
            Zebra(c);
            return true;
        case SpriteKind::Ibex:
            Ibex(c);
            return true;
        case SpriteKind::Elephant:
            Elephant(c);
            return true;
        case SpriteKind::Rhino:
            Rhino(c);
            return true;
        case SpriteKind::Rabbit:
            Rabbit(c);
            return true;
        case SpriteKind::Crocodile:
            Crocodile(c);
            return true;
        case SpriteKind::Hunter:
            Hunter(c);
            return true;
        case SpriteKind::Tower:
            Tower(c);
            return true;
        default:
            return false;
    }
}

}  // namespace art
