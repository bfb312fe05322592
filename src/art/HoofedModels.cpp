// The grazers: a slender deer with antlers, a striped zebra with a mane, an ibex with great
// curved horns.
#include <cmath>
#include <vector>

#include "art/ModelBuilders.h"
#include "platform/render/QuadrupedKit.h"

namespace art {

using namespace engine::render;
namespace {

const glm::vec3 kBlack{0.09f, 0.08f, 0.08f};
// Shared by the deer's belly, rump and tail tip and by the zebra's coat and light body bands, so a
// change here shows on both animals.
const glm::vec3 kOffWhite{0.95f, 0.93f, 0.88f};
const glm::vec3 kHorn{0.33f, 0.28f, 0.22f};

// A tapering tube through points (horns, antler tines).
void Tube(MeshBuilder& mesh, const std::vector<glm::vec3>& points, float r0, float r1) {
    // Radii are blended by point index, not by distance along the tube, so unevenly spaced points
    // taper unevenly. Each piece ends at the radius where the next begins, which leaves no step at
    // a joint: three points from 0.022 to 0.01 give 0.022, 0.016, 0.01. With fewer than two points
    // the loop never runs, so the division by n - 1 is not reached and nothing is drawn.
    const size_t n = points.size();
    for (size_t i = 0; i + 1 < n; ++i) {
        const float a = static_cast<float>(i) / static_cast<float>(n - 1);
        const float b = static_cast<float>(i + 1) / static_cast<float>(n - 1);
        mesh.Frustum(points[i], points[i + 1], r0 + (r1 - r0) * a, r0 + (r1 - r0) * b, 5);
    }
}

// Common starting proportions for the three grazers. The deer takes them unchanged, while the
// zebra and ibex overwrite fields on their own copy, so an edit here also reaches them through the
// fields they leave alone, such as tailThickness.
QuadrupedShape GrazerShape() {
    QuadrupedShape s;
    s.bodyLength = 1.3f;
    s.bodyWidth = 0.4f;
    s.bodyDepth = 0.5f;
    s.legLength = 0.68f;
    s.legThickness = 0.05f;
    s.neckLength = 0.42f;
    s.neckPitch = 55.0f;
    s.neckThickness = 0.1f;
    s.headSize = {0.2f, 0.22f, 0.3f};
    s.snoutLength = 0.16f;
    s.snoutWidth = 0.12f;
    s.earSize = 0.11f;
    s.tailLength = 0.18f;
    s.tailSegments = 1;
    s.tailThickness = 0.04f;
    s.tailDroop = 30.0f;
    return s;
}

}  // namespace

// Builds the plain grazer shape first, then adds markings and antlers to the kit's parts, and
// calls Finish last to turn the kit into the model.
Model BuildDeer() {
    QuadrupedShape s = GrazerShape();
    QuadrupedKit kit(s);
    // A white belly and rump, the look of a savanna antelope.
    kit.body().SetColor(kOffWhite);
    kit.body().Ellipsoid({0.0f, -0.16f, 0.0f}, {0.15f, 0.1f, 0.45f}, 6, 4);
    kit.body().Ellipsoid({0.0f, 0.02f, -0.5f}, {0.14f, 0.16f, 0.1f}, 6, 3);
    MeshBuilder& head = kit.head();
    head.SetColor(kHorn);
    const glm::vec3 top = kit.headCenter() + glm::vec3(0.0f, 0.1f, -0.04f);
    // Multiplying only the x offsets by side mirrors one antler into the other. The points chain
    // from base to mid to tip, so moving base carries the whole antler along.
    for (float side : {-1.0f, 1.0f}) {
        const glm::vec3 base = top + glm::vec3(side * 0.05f, 0.0f, 0.0f);
        const glm::vec3 mid = base + glm::vec3(side * 0.1f, 0.22f, -0.08f);
        const glm::vec3 tip = mid + glm::vec3(side * 0.04f, 0.2f, 0.04f);
        Tube(head, {base, mid, tip}, 0.022f, 0.01f);
        // The side branch starts at mid with radius 0.014, just under the beam's 0.016 there, so
        // it seems to grow out of the beam.
        Tube(head, {mid, mid + glm::vec3(side * 0.1f, 0.1f, 0.08f)}, 0.014f, 0.006f);
        // The forward tine leaves the beam 40% of the way from base to mid. The beam is about
        // 0.0196 thick in radius at that point, so the tine's 0.013 root stays buried in it.
        Tube(head,
             {base + (mid - base) * 0.4f, base + (mid - base) * 0.4f + glm::vec3(0.0f, 0.1f, 0.1f)},
             0.013f, 0.005f);
    }
    kit.tailTip().SetColor(kOffWhite);
    kit.tailTip().Ellipsoid(kit.tailEnd(), glm::vec3(0.04f), 4, 3);
    return kit.Finish("Deer", Rig::Quadruped, {{{0.74f, 0.46f, 0.24f}, {0.4f, 0.25f, 0.12f}}});
}

Model BuildZebra() {
    QuadrupedShape s = GrazerShape();
    s.bodyLength = 2.0f;
    s.bodyWidth = 0.62f;
    s.bodyDepth = 0.78f;
    s.legLength = 0.78f;
    s.legThickness = 0.085f;
    s.neckLength = 0.55f;
    s.neckPitch = 48.0f;
    s.neckThickness = 0.17f;
    s.headSize = {0.24f, 0.28f, 0.5f};
    s.snoutLength = 0.26f;
    s.snoutWidth = 0.18f;
    s.earSize = 0.14f;
    s.tailLength = 0.6f;
    s.tailSegments = 2;
    s.tailDroop = 70.0f;
    s.coat = kOffWhite;
    s.coatSlot = ColorSlot::Fixed;
    s.belly = glm::vec3(1.0f);
    s.hoof = kBlack;
    s.nose = kBlack;
    // Cuts t into bands 1/14 wide and alternates them by parity: t = 0.05 gives 0 and off-white, t
    // = 0.1 gives 1 and black.
    s.bodyBands = [](float t) { return static_cast<int>(t * 14.0f) % 2 == 0 ? kOffWhite : kBlack; };
    QuadrupedKit kit(s);
    MeshBuilder& head = kit.head();
    // Stripes round the neck, and the upright black mane along its top.
    const glm::vec3 neck = kit.headCenter();
    for (int i = 1; i <= 3; ++i) {
        // The rings start at 0.22, 0.44 and 0.66 of that line and each covers 0.08 of it. Their
        // radius shrinks with t, and the extra 0.01 lifts them off the neck surface so the two
        // don't overlap; the first ring starts at about 0.22.
        const float t = 0.22f * static_cast<float>(i);
        head.SetColor(kBlack);
        head.Frustum(neck * t, neck * (t + 0.08f), s.neckThickness * (1.3f - 0.3f * t) + 0.01f,
                     s.neckThickness * (1.3f - 0.3f * (t + 0.08f)) + 0.01f, 6);
    }
    head.SetColor(kBlack);
    const glm::vec3 up = glm::normalize(glm::cross(kit.neckDirection(), glm::vec3(1, 0, 0)));
    head.Box(neck * 0.5f - up * (s.neckThickness * 1.05f),
             glm::vec3(0.03f, 0.07f, s.neckLength * 0.55f));
    for (int i = 0; i < 3; ++i) {
        MeshBuilder& leg = kit.leg(i);
        for (float y : {-0.35f, -0.55f, -0.75f}) {
            leg.SetColor(kBlack);
            leg.Frustum({0.0f, y, 0.0f}, {0.0f, y - 0.06f, 0.0f}, s.legThickness * 0.95f,
                        s.legThickness * 0.9f, 5);
        }
    }
    kit.tailTip().SetColor(kBlack);
    kit.tailTip().Ellipsoid(kit.tailEnd(), {0.05f, 0.05f, 0.12f}, 5, 3);
    return kit.Finish("Zebra", Rig::Quadruped, {{glm::vec3(1.0f), glm::vec3(1.0f)}});
}

Model BuildIbex() {
    QuadrupedShape s = GrazerShape();
    s.bodyLength = 1.3f;
    s.bodyWidth = 0.46f;
    s.bodyDepth = 0.58f;
    s.legLength = 0.5f;
    s.legThickness = 0.065f;
    s.neckLength = 0.3f;
    s.neckPitch = 45.0f;
    s.neckThickness = 0.12f;
    s.headSize = {0.2f, 0.22f, 0.3f};
    s.belly = glm::vec3(1.2f);
    QuadrupedKit kit(s);
    MeshBuilder& head = kit.head();
    // Long ridged horns sweeping up and back in an arc: the ibex at a glance.
    head.SetColor(kHorn);
    const glm::vec3 top = kit.headCenter() + glm::vec3(0.0f, 0.1f, 0.0f);
    // Each horn is seven points on a circle of radius 0.3, in 25 degree steps from 0 to 150.
    // Subtracting 1 from the cosine makes the first point sit at the horn's root; the last lies
    // 0.15 above it and about 0.56 behind, past the highest part of the curve. The sideways offset
    // grows from 0.05 to 0.17, so the horns spread apart.
    for (float side : {-1.0f, 1.0f}) {
        std::vector<glm::vec3> arc;
        constexpr float kRadius = 0.3f;
        for (int i = 0; i <= 6; ++i) {
            const float a = glm::radians(25.0f * static_cast<float>(i));
            arc.push_back(top + glm::vec3(side * (0.05f + 0.02f * static_cast<float>(i)),
                                          std::sin(a) * kRadius, (std::cos(a) - 1.0f) * kRadius));
        }
        Tube(head, arc, 0.04f, 0.012f);
    }
    head.SetColor(glm::vec3(0.25f, 0.2f, 0.16f));
    // A tuft hanging under the snout; the end radius of 0 closes it to a point.
    head.Frustum(kit.snoutTip() + glm::vec3(0.0f, -0.06f, -0.12f),
                 kit.snoutTip() + glm::vec3(0.0f, -0.2f, -0.16f), 0.035f, 0.0f, 4);
    return kit.Finish("Ibex", Rig::Quadruped, {{{0.58f, 0.49f, 0.38f}, {0.3f, 0.24f, 0.18f}}});
}

}  // namespace art
