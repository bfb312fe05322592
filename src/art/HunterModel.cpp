// The armed hunter: an upright figure in khaki with a wide-brimmed hat and a rifle.
#include "art/ModelBuilders.h"
#include "platform/render/MeshBuilder.h"

namespace art {

using namespace engine::render;
namespace {

const glm::vec3 kSkin{0.82f, 0.62f, 0.47f};
const glm::vec3 kShirt{0.62f, 0.57f, 0.38f};
const glm::vec3 kTrousers{0.38f, 0.31f, 0.22f};
const glm::vec3 kBoots{0.18f, 0.13f, 0.09f};
const glm::vec3 kHat{0.55f, 0.43f, 0.27f};
const glm::vec3 kMetal{0.16f, 0.16f, 0.18f};
const glm::vec3 kWood{0.45f, 0.27f, 0.13f};

// Places the torso's origin above the ground and is also reported as the model's leg length. Leg()
// reaches exactly this far down, so change both together or the boots will float or sink.
constexpr float kHipHeight = 0.92f;

// Built around the hips at y = 0 and rising to 0.58, the height at which BuildHunter attaches the
// head. The shirt uses the Coat slot here and in Arm, so torso and sleeves take the same skin
// colour.
Mesh Torso() {
    MeshBuilder m;
    m.SetColor(kShirt, ColorSlot::Coat);
    m.Frustum({0.0f, 0.05f, 0.0f}, {0.0f, 0.58f, 0.0f}, 0.17f, 0.22f, 6);
    m.SetColor(kBoots);
    m.Frustum({0.0f, 0.02f, 0.0f}, {0.0f, 0.09f, 0.0f}, 0.18f, 0.18f, 6);
    // A bandolier across the chest.
    m.SetColor(kWood);
    // Box takes half sizes. The torso's radius is about 0.199 at this height, so a depth of 0.205
    // lets the strap show just in front of the shirt.
    m.Box({0.0f, 0.36f, 0.0f}, {0.2f, 0.03f, 0.205f});
    return m.Build();
}

Mesh Head() {
    MeshBuilder m;
    m.SetColor(kSkin);
    m.Frustum({0.0f, 0.0f, 0.0f}, {0.0f, 0.08f, 0.0f}, 0.06f, 0.06f, 5);
    m.Ellipsoid({0.0f, 0.17f, 0.0f}, {0.11f, 0.13f, 0.11f}, 7, 5);
    m.SetColor(glm::vec3(0.1f));
    // The eye centres lie almost on the face's surface, which is about 0.101 forward at this spot,
    // so roughly half of each box sticks out.
    for (float side : {-1.0f, 1.0f}) m.Box({side * 0.04f, 0.19f, 0.1f}, glm::vec3(0.012f));
    m.SetColor(kHat, ColorSlot::Accent);
    m.Frustum({0.0f, 0.24f, 0.0f}, {0.0f, 0.25f, 0.0f}, 0.24f, 0.24f, 10);
    // The head tops out at 0.30, inside this crown, so no skin pokes through.
    m.Frustum({0.0f, 0.25f, 0.0f}, {0.0f, 0.36f, 0.0f}, 0.12f, 0.1f, 8);
    return m.Build();
}

// Hangs straight down from the shoulder at the origin, which lets the arm turn about that point.
Mesh Arm(bool withRifle) {
    MeshBuilder m;
    m.SetColor(kShirt, ColorSlot::Coat);
    m.Frustum({0.0f, 0.0f, 0.0f}, {0.0f, -0.3f, 0.0f}, 0.065f, 0.055f, 5);
    m.Frustum({0.0f, -0.3f, 0.0f}, {0.0f, -0.55f, 0.0f}, 0.055f, 0.045f, 5);
    m.SetColor(kSkin);
    m.Box({0.0f, -0.59f, 0.0f}, glm::vec3(0.04f, 0.05f, 0.04f));
    if (withRifle) {
        // Held in the hand along the arm, so it points where the arm points.
        m.SetColor(kWood);
        m.Box({0.0f, -0.5f, -0.05f}, {0.03f, 0.22f, 0.05f});
        m.SetColor(kMetal);
        // The barrel starts at -0.62, inside the stock that ends at -0.72, so no gap opens between
        // them.
        m.Frustum({0.0f, -0.62f, -0.03f}, {0.0f, -1.25f, -0.03f}, 0.022f, 0.018f, 5);
        m.Box({0.0f, -0.7f, -0.07f}, {0.02f, 0.05f, 0.03f});
    }
    return m.Build();
}

Mesh Leg() {
    MeshBuilder m;
    m.SetColor(kTrousers);
    m.Frustum({0.0f, 0.0f, 0.0f}, {0.0f, -0.45f, 0.0f}, 0.085f, 0.07f, 5);
    m.Frustum({0.0f, -0.45f, 0.0f}, {0.0f, -0.8f, 0.0f}, 0.07f, 0.06f, 5);
    m.SetColor(kBoots);
    // The sole lies at -0.86 - 0.06 = -0.92, which is minus kHipHeight, so the figure stands on y
    // = 0.
    m.Box({0.0f, -0.86f, 0.04f}, {0.065f, 0.06f, 0.12f});
    return m.Build();
}

}  // namespace

Model BuildHunter() {
    Model model;
    model.name = "Hunter";
    model.rig = Rig::Biped;
    model.legLength = kHipHeight;
    model.height = 1.85f;
    model.halfWidth = 0.25f;
    model.skins = {{glm::vec3(1.0f), glm::vec3(1.0f)},
                   {{0.8f, 0.95f, 0.85f}, {0.7f, 0.7f, 0.7f}},
                   {{1.1f, 0.9f, 0.75f}, {0.6f, 0.55f, 0.5f}}};
    // Added first because its returned index is the parent of every other part. Their offsets are
    // therefore measured from the hips: the head sits at 0.92 + 0.58 = 1.5 above the ground.
    const int torso = model.AddPart(PartRole::Body, -1, {0.0f, kHipHeight, 0.0f}, Torso());
    model.AddPart(PartRole::Head, torso, {0.0f, 0.58f, 0.0f}, Head());
    model.AddPart(PartRole::ArmLeft, torso, {-0.25f, 0.54f, 0.0f}, Arm(false));
    model.AddPart(PartRole::ArmRight, torso, {0.25f, 0.54f, 0.0f}, Arm(true));
    model.AddPart(PartRole::LegFrontLeft, torso, {-0.1f, 0.0f, 0.0f}, Leg());
    model.AddPart(PartRole::LegFrontRight, torso, {0.1f, 0.0f, 0.0f}, Leg());
    return model;
}

}  // namespace art
