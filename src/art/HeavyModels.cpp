// The heavyweights: the elephant with its trunk, ears and tusks, the rhino with its horns.
#include <vector>

#include "art/ModelBuilders.h"
#include "platform/render/QuadrupedKit.h"

namespace art {

using namespace engine::render;
namespace {

const glm::vec3 kIvory{0.95f, 0.92f, 0.82f};
const glm::vec3 kHornGrey{0.72f, 0.66f, 0.56f};

// The head part is added right after the body by QuadrupedKit::Finish.
constexpr int kHeadPart = 1;

// Builds the trunk as a chain: the first piece hangs from the head, and each later one is a child
// of the piece before, so moving a piece carries the rest along. The segment count must be above
// zero, as the length is divided by it.
void AddElephantTrunk(Model& model, glm::vec3 start, int segments, float length, float radius) {
    int parent = kHeadPart;
    glm::vec3 joint = start;
    const float piece = length / static_cast<float>(segments);
    for (int i = 0; i < segments; ++i) {
        // A piece ends with the radius the next one starts with, so the trunk tapers without
        // steps. For radius 0.2 and four pieces the radii run 0.2, 0.1775, 0.155, 0.1325, 0.11.
        const float r0 = radius * (1.0f - 0.45f * static_cast<float>(i) / segments);
        const float r1 = radius * (1.0f - 0.45f * static_cast<float>(i + 1) / segments);
        // Each piece hangs a little more steeply than the one before, so the trunk curls.
        const glm::vec3 dir = glm::normalize(glm::vec3(0.0f, -1.0f, 0.55f - 0.18f * i));
        MeshBuilder mesh;
        mesh.SetColor(glm::vec3(1.0f), ColorSlot::Coat);
        mesh.Frustum({0.0f, 0.0f, 0.0f}, dir * piece, r0, r1, 6);
        parent = model.AddPart(PartRole::Trunk, parent, joint, mesh.Build(), i);
        // Each mesh starts at its own origin, so the next joint is this piece's far end measured
        // from there, not from the head.
        joint = dir * piece;
    }
}

void AddEars(Model& model, glm::vec3 headCenter, glm::vec3 headSize) {
    for (float side : {-1.0f, 1.0f}) {
        MeshBuilder ear;
        ear.SetColor(glm::vec3(0.92f), ColorSlot::Coat);
        // Big flat fans that hang from the back of the head and flap.
        ear.Ellipsoid({side * 0.32f, -0.2f, -0.05f}, {0.34f, 0.48f, 0.05f}, 8, 4);
        ear.SetColor(glm::vec3(0.82f, 0.62f, 0.6f));
        // The pink lining spans z 0.0 to 0.04 and the fan -0.1 to 0.0, so the lining sits on the
        // front face instead of inside the fan.
        ear.Ellipsoid({side * 0.32f, -0.2f, 0.02f}, {0.25f, 0.36f, 0.02f}, 8, 3);
        // The joint is the point the ear hangs from. The fan's centre lies 0.32 outwards and its
        // half width is 0.34, so it reaches 0.02 past the joint and stays attached to the head.
        const glm::vec3 joint =
            headCenter + glm::vec3(side * headSize.x * 0.42f, headSize.y * 0.25f, -0.1f);
        model.AddPart(side < 0 ? PartRole::EarLeft : PartRole::EarRight, kHeadPart, joint,
                      ear.Build());
    }
}

}  // namespace

Model BuildElephant() {
    QuadrupedShape s;
    s.bodyLength = 3.4f;
    s.bodyWidth = 1.7f;
    s.bodyDepth = 1.8f;
    s.legLength = 1.15f;
    s.legThickness = 0.24f;
    s.legSpread = 0.3f;
    s.neckLength = 0.35f;
    s.neckPitch = 10.0f;
    s.neckThickness = 0.5f;
    s.headSize = {0.95f, 1.05f, 0.95f};
    // Snout and ears are set to zero here because the trunk and the ears are added below as parts
    // of their own.
    s.snoutLength = 0.0f;
    s.snoutWidth = 0.0f;
    s.earSize = 0.0f;
    s.tailLength = 0.7f;
    s.tailSegments = 2;
    s.tailThickness = 0.05f;
    s.tailDroop = 75.0f;
    s.belly = glm::vec3(0.92f);
    s.hoof = glm::vec3(0.75f, 0.72f, 0.66f);
    s.nose = glm::vec3(0.3f);
    QuadrupedKit kit(s);
    MeshBuilder& head = kit.head();
    head.SetColor(kIvory);
    const glm::vec3 c = kit.headCenter();
    for (float side : {-1.0f, 1.0f}) {
        const glm::vec3 base = c + glm::vec3(side * 0.25f, -0.35f, 0.3f);
        const glm::vec3 bend = base + glm::vec3(side * 0.05f, -0.35f, 0.35f);
        head.Frustum(base, bend, 0.07f, 0.05f, 5);
        // The tusk's second piece starts with the first one's end radius, rises slightly, turns
        // inwards and closes to a point at radius 0.
        head.Frustum(bend, bend + glm::vec3(side * -0.02f, 0.05f, 0.3f), 0.05f, 0.0f, 5);
    }
    Model model =
        kit.Finish("Elephant", Rig::Quadruped, {{{0.56f, 0.55f, 0.56f}, {0.4f, 0.4f, 0.42f}}});
    // Ears and trunk attach by part index, so they can only be added once Finish has made the head
    // part.
    AddEars(model, c, s.headSize);
    AddElephantTrunk(model, c + glm::vec3(0.0f, -0.15f, 0.42f), 4, 1.5f, 0.2f);
    return model;
}

Model BuildRhino() {
    QuadrupedShape s;
    s.bodyLength = 2.9f;
    s.bodyWidth = 1.15f;
    s.bodyDepth = 1.15f;
    s.legLength = 0.55f;
    s.legThickness = 0.17f;
    s.neckLength = 0.35f;
    s.neckPitch = -12.0f;
    s.neckThickness = 0.38f;
    s.headSize = {0.52f, 0.5f, 0.7f};
    s.snoutLength = 0.35f;
    s.snoutWidth = 0.4f;
    s.earSize = 0.13f;
    s.tailLength = 0.4f;
    s.tailSegments = 1;
    s.tailThickness = 0.04f;
    s.tailDroop = 70.0f;
    s.belly = glm::vec3(0.95f);
    s.hoof = glm::vec3(0.3f, 0.28f, 0.26f);
    QuadrupedKit kit(s);
    // A hump over the shoulders and two horns on the nose.
    kit.body().SetColor(glm::vec3(1.0f), ColorSlot::Coat);
    kit.body().Ellipsoid({0.0f, 0.3f, 0.65f}, {0.45f, 0.35f, 0.45f}, 7, 4);
    MeshBuilder& head = kit.head();
    head.SetColor(kHornGrey);
    const glm::vec3 tip = kit.snoutTip();
    // The front horn rises 0.5 and leans forward by 0.18. The rear one starts 0.3 further back and
    // rises 0.27; both end in a point.
    head.Frustum(tip + glm::vec3(0.0f, 0.12f, -0.1f), tip + glm::vec3(0.0f, 0.62f, 0.08f), 0.12f,
                 0.0f, 6);
    head.Frustum(tip + glm::vec3(0.0f, 0.15f, -0.4f), tip + glm::vec3(0.0f, 0.42f, -0.36f), 0.09f,
                 0.0f, 6);
    // The hump and horns are drawn into the kit's own body and head meshes, so they have to be in
    // place before Finish makes the model.
    return kit.Finish("Rhino", Rig::Quadruped, {{{0.5f, 0.48f, 0.46f}, {0.35f, 0.33f, 0.32f}}});
}

}  // namespace art
