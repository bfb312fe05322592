// The rabbit (long ears, white puff of a tail) and the crocodile (long, low, toothy).
#include "art/ModelBuilders.h"
#include "platform/render/QuadrupedKit.h"

namespace art {

using namespace engine::render;
namespace {

// Parent index given to AddPart for the crocodile's jaw, so it has to stay in step with where the
// kit puts the head among the model's parts.
constexpr int kHeadPart = 1;
const glm::vec3 kWhite{0.96f, 0.95f, 0.92f};

}  // namespace

// The shape sets the proportions of the kit's standard animal, the extra solids go into the kit's
// own body and head meshes, and Finish then turns everything into a model. Extras must therefore
// be added before Finish.
Model BuildRabbit() {
    QuadrupedShape s;
    s.bodyLength = 0.4f;
    s.bodyWidth = 0.22f;
    s.bodyDepth = 0.24f;
    s.legLength = 0.07f;
    s.legThickness = 0.03f;
    s.neckLength = 0.06f;
    s.neckPitch = 50.0f;
    s.neckThickness = 0.06f;
    s.headSize = {0.13f, 0.13f, 0.16f};
    s.snoutLength = 0.04f;
    s.snoutWidth = 0.07f;
    // The kit's own ears are sized to nothing because the long ears are built by hand below.
    s.earSize = 0.0f;
    s.tailLength = 0.02f;
    s.tailSegments = 1;
    s.tailThickness = 0.01f;
    s.hoof = glm::vec3(0.9f);
    s.hoofSlot = ColorSlot::Coat;
    s.nose = glm::vec3(0.85f, 0.5f, 0.5f);
    QuadrupedKit kit(s);
    // Big haunches behind, long upright ears, a white puff for a tail.
    kit.body().SetColor(glm::vec3(1.0f), ColorSlot::Coat);
    // A side of -1 or 1 mirrors each solid across the body. The haunches reach from x = 0.03 to
    // 0.13, a little past the body's half width of 0.11, so they bulge.
    for (float side : {-1.0f, 1.0f})
        kit.body().Ellipsoid({side * 0.08f, -0.02f, -0.1f}, {0.05f, 0.09f, 0.1f}, 6, 4);
    kit.body().SetColor(kWhite);
    // The body ends at z = -0.2, so a puff centred at -0.21 sits half sunk in the rump.
    kit.body().Ellipsoid({0.0f, 0.04f, -0.21f}, glm::vec3(0.05f), 5, 3);
    MeshBuilder& head = kit.head();
    // Ears are placed relative to the head centre, so they follow it when the neck or body sizes
    // change.
    const glm::vec3 c = kit.headCenter();
    for (float side : {-1.0f, 1.0f}) {
        head.SetColor(glm::vec3(1.0f), ColorSlot::Coat);
        head.Ellipsoid(c + glm::vec3(side * 0.035f, 0.15f, -0.04f), {0.025f, 0.11f, 0.012f}, 6, 4);
        head.SetColor(glm::vec3(0.9f, 0.65f, 0.62f));
        // The pink inner ear is smaller but sits 0.01 further forward. Its front lies at -0.024
        // against -0.028 for the outer ear, so it shows instead of being buried.
        head.Ellipsoid(c + glm::vec3(side * 0.035f, 0.15f, -0.03f), {0.014f, 0.085f, 0.006f}, 6, 3);
    }
    return kit.Finish("Rabbit", Rig::Hopper, {{{0.72f, 0.62f, 0.5f}, {0.5f, 0.42f, 0.34f}}});
}

Model BuildCrocodile() {
    QuadrupedShape s;
    s.bodyLength = 1.8f;
    s.bodyWidth = 0.62f;
    s.bodyDepth = 0.32f;
    s.legLength = 0.1f;
    s.legThickness = 0.07f;
    s.legSpread = 0.62f;
    s.neckLength = 0.22f;
    s.neckPitch = 0.0f;
    s.neckThickness = 0.2f;
    s.headSize = {0.34f, 0.2f, 0.36f};
    s.snoutLength = 0.62f;
    s.snoutWidth = 0.26f;
    s.earSize = 0.0f;
    s.tailLength = 1.7f;
    s.tailSegments = 4;
    s.tailThickness = 0.2f;
    s.tailDroop = 4.0f;
    s.tailCurl = 0.0f;
    s.belly = glm::vec3(1.45f, 1.4f, 1.1f);
    s.hoof = glm::vec3(0.9f);
    s.hoofSlot = ColorSlot::Coat;
    s.nose = glm::vec3(0.15f, 0.18f, 0.1f);
    QuadrupedKit kit(s);
    // Rows of ridges down the back and the tail.
    kit.body().SetColor(glm::vec3(1.0f), ColorSlot::Accent);
    // Seven pairs of four-sided spikes run from z = -0.7 to 0.62. Their bases at y = 0.13 are
    // below the top of the back at 0.16, which leaves no gap under them.
    for (int i = 0; i < 7; ++i)
        for (float side : {-1.0f, 1.0f})
            kit.body().Frustum({side * 0.1f, 0.13f, -0.7f + 0.22f * i},
                               {side * 0.1f, 0.22f, -0.7f + 0.22f * i}, 0.05f, 0.0f, 4);
    kit.tailTip().SetColor(glm::vec3(1.0f), ColorSlot::Accent);
    MeshBuilder& head = kit.head();
    const glm::vec3 c = kit.headCenter();
    // Eyes on bumps on top, teeth along the jaw line.
    head.SetColor(glm::vec3(1.0f), ColorSlot::Coat);
    for (float side : {-1.0f, 1.0f})
        head.Ellipsoid(c + glm::vec3(side * 0.09f, 0.1f, 0.0f), glm::vec3(0.05f), 5, 3);
    head.SetColor(glm::vec3(0.9f, 0.75f, 0.15f));
    // Each yellow eye is centred just outside the surface of its bump, about 0.054 from the bump's
    // centre against a radius of 0.05, so it stays visible.
    for (float side : {-1.0f, 1.0f})
        head.Box(c + glm::vec3(side * 0.11f, 0.14f, 0.03f), glm::vec3(0.015f, 0.015f, 0.02f));
    head.SetColor(kWhite);
    for (int i = 0; i < 6; ++i)
        for (float side : {-1.0f, 1.0f}) {
            // Teeth start 0.22 ahead of the head centre and end at 0.67, each tapering to a point
            // 0.05 below its base.
            const glm::vec3 base = c + glm::vec3(side * 0.11f, -0.06f, 0.22f + 0.09f * i);
            head.Frustum(base, base + glm::vec3(0.0f, -0.05f, 0.0f), 0.018f, 0.0f, 3);
        }
    Model model =
        kit.Finish("Crocodile", Rig::Reptile, {{{0.32f, 0.42f, 0.22f}, {0.2f, 0.27f, 0.13f}}});
    // The lower jaw opens on a bite.
    MeshBuilder jaw;
    jaw.SetColor(glm::vec3(1.3f, 1.3f, 1.0f), ColorSlot::Coat);
    // The jaw is modelled from its own origin forwards, which puts the hinge at its back end. The
    // offset given to AddPart then places that hinge under the head.
    jaw.Frustum({0.0f, 0.0f, 0.0f}, {0.0f, -0.02f, 0.75f}, 0.13f, 0.09f, 5);
    model.AddPart(PartRole::Jaw, kHeadPart, c + glm::vec3(0.0f, -0.08f, 0.05f), jaw.Build());
    return model;
}

}  // namespace art
