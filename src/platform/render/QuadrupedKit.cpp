/*
 * Builds the meshes of a four-legged animal from one set of proportions and joins them into a
 * posable model. The constructor fills a mesh builder for each part in that part's own joint space
 * and records landmarks such as the neck base and the hip joints. Callers may add marks to the
 * builders in between; Finish then turns the builders into meshes and hangs them on the torso,
 * reusing the same landmarks as joints. Forward is +z, up is +y, and the soles are meant to rest
 * at y = 0.
 */
#include "platform/render/QuadrupedKit.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace engine::render {
namespace {

// In the order of legJoints_ and legs_: Finish pairs the three by index, so reordering one alone
// would swap legs.
constexpr PartRole kLegRoles[4] = {PartRole::LegFrontLeft, PartRole::LegFrontRight,
                                   PartRole::LegBackLeft, PartRole::LegBackRight};

// A unit vector in the y-z plane: 0 degrees is straight ahead (+z), 90 straight up. The default
// neck pitch of 35 gives about (0, 0.57, 0.82).
glm::vec3 Pitched(float degrees) {
    const float r = glm::radians(degrees);
    return {0.0f, std::sin(r), std::cos(r)};
}

}  // namespace

QuadrupedKit::QuadrupedKit(const QuadrupedShape& shape) : shape_(shape) {
    // At least one segment even when the shape asks for none: BuildTail divides by the count and
    // tailTip() takes the last element.
    tail_.resize(static_cast<size_t>(std::max(1, shape.tailSegments)));
    BuildBody();
    BuildHead();
    BuildLegs();
    BuildTail();
}

void QuadrupedKit::BuildBody() {
    const QuadrupedShape& s = shape_;
    const glm::vec3 radii{s.bodyWidth * 0.5f, s.bodyDepth * 0.5f, s.bodyLength * 0.5f};
    body_.SetColor(s.coat, s.coatSlot);
    // A banded coat is coloured ring by ring, so it needs more rings to show its stripes. The
    // chest further down maps its own 0..1 onto 0.55..1 of the pattern, so its middle asks for the
    // colour at 0.775.
    const int bands = s.bodyBands ? 14 : 6;
    body_.Ellipsoid({0.0f, 0.0f, -s.bodyLength * 0.08f}, radii * glm::vec3(0.95f, 0.92f, 0.85f), 8,
                    bands, s.bodyBands);
    // A deeper chest gives every animal a front and a back at a glance.
    body_.Ellipsoid({0.0f, s.bodyDepth * 0.04f, s.bodyLength * 0.2f},
                    radii * glm::vec3(1.0f, 1.0f, 0.6f), 8, s.bodyBands ? 8 : 5,
                    s.bodyBands ? std::function<glm::vec3(float)>(
                                      [&s](float t) { return s.bodyBands(0.55f + t * 0.45f); })
                                : nullptr);
    // The belly multiplies the coat, so it follows any coat colour. Its ellipsoid reaches 0.495 of
    // the depth below the centre against 0.46 for the two above, and so shows only underneath.
    body_.SetColor(s.belly * s.coat, s.coatSlot);
    body_.Ellipsoid({0.0f, -s.bodyDepth * 0.22f, 0.0f}, radii * glm::vec3(0.7f, 0.55f, 0.8f), 6, 4);
    neckBase_ = {0.0f, s.bodyDepth * 0.22f, s.bodyLength * 0.4f};
}

void QuadrupedKit::BuildHead() {
    const QuadrupedShape& s = shape_;
    neckDirection_ = Pitched(s.neckPitch);
    // Head space starts at the neck base, so the head's centre is simply the neck's far end.
    headCenter_ = neckDirection_ * s.neckLength;
    head_.SetColor(s.coat, s.coatSlot);
    head_.Frustum({0.0f, 0.0f, 0.0f}, headCenter_, s.neckThickness * 1.3f, s.neckThickness, 6);
    head_.Ellipsoid(headCenter_, s.headSize * 0.5f, 7, 5);
    // Snout: forward and slightly down from the head.
    const glm::vec3 snoutBase =
        headCenter_ + glm::vec3(0.0f, -s.headSize.y * 0.12f, s.headSize.z * 0.3f);
    snoutTip_ = snoutBase + glm::vec3(0.0f, -s.snoutLength * 0.25f, s.snoutLength);
    head_.Frustum(snoutBase, snoutTip_, s.snoutWidth * 0.6f, s.snoutWidth * 0.45f, 6);
    head_.SetColor(s.nose);
    head_.Box(snoutTip_ + glm::vec3(0.0f, s.snoutWidth * 0.12f, 0.0f),
              glm::vec3(s.snoutWidth * 0.28f, s.snoutWidth * 0.18f, s.snoutWidth * 0.1f));
    // Eyes sit on the sides of the head, a little forward.
    for (float side : {-1.0f, 1.0f}) {
        // The eye's dimensions are given for a head 0.34 high, the default, and scale with the
        // head's height.
        head_.Box(headCenter_ + glm::vec3(side * s.headSize.x * 0.42f, s.headSize.y * 0.12f,
                                          s.headSize.z * 0.22f),
                  glm::vec3(0.012f, 0.03f, 0.03f) * (s.headSize.y / 0.34f));
    }
    // The nose colour served the eyes too; the ears go back to the coat.
    head_.SetColor(s.coat, s.coatSlot);
    for (float side : {-1.0f, 1.0f}) {
        const glm::vec3 base = headCenter_ + glm::vec3(side * s.headSize.x * 0.3f,
                                                       s.headSize.y * 0.38f, -s.headSize.z * 0.1f);
        // A top radius of zero makes each ear a four-sided spike, leaning outwards by its side and
        // a little back.
        head_.Frustum(base, base + glm::vec3(side * s.earSize * 0.3f, s.earSize, -s.earSize * 0.2f),
                      s.earSize * 0.45f, 0.0f, 4);
    }
}

void QuadrupedKit::BuildLegs() {
    const QuadrupedShape& s = shape_;
    const float x = s.bodyWidth * s.legSpread;
    const float jointY = -s.bodyDepth * 0.2f;
    legJoints_ = {{-x, jointY, s.bodyLength * 0.3f},
                  {x, jointY, s.bodyLength * 0.3f},
                  {-x, jointY, -s.bodyLength * 0.32f},
                  {x, jointY, -s.bodyLength * 0.32f}};
    // The hips sit 0.2 of the depth below the torso's centre and its underside lies at about 0.5,
    // so the leg gains the 0.3 between them. With the defaults that is 0.7 + 0.18 = 0.88.
    legHeight_ = s.legLength + s.bodyDepth * 0.3f;
    for (int i = 0; i < 4; ++i) {
        MeshBuilder& leg = legs_[static_cast<size_t>(i)];
        const float t = s.legThickness * (i < 2 ? 1.0f : 1.15f);
        const float knee = -legHeight_ * 0.5f;
        // The shin stops short of the ground to leave room for the hoof.
        const float ankle = -legHeight_ + t * 0.6f;
        leg.SetColor(s.coat, s.coatSlot);
        // The thigh starts above the joint, inside the torso, so no gap opens at the hip. Thigh
        // and shin share one radius at the knee.
        leg.Frustum({0.0f, t * 0.5f, 0.0f}, {0.0f, knee, 0.0f}, t * 1.35f, t * 0.85f, 5);
        leg.Frustum({0.0f, knee, 0.0f}, {0.0f, ankle, 0.0f}, t * 0.85f, t * 0.65f, 5);
        leg.SetColor(s.hoof, s.hoofSlot);
        leg.Box({0.0f, ankle - t * 0.3f, t * 0.15f}, glm::vec3(t * 0.8f, t * 0.32f, t * 0.95f));
    }
}

void QuadrupedKit::BuildTail() {
    const QuadrupedShape& s = shape_;
    tailSegmentLength_ = s.tailLength / static_cast<float>(tail_.size());
    for (size_t i = 0; i < tail_.size(); ++i) {
        // Each segment starts as thick as the one before ends: 0.05, 0.0375, 0.025, 0.0125 with
        // the defaults. From the fourth segment on the formula reaches zero and below, so the
        // radii are held to a small minimum.
        const float r0 = s.tailThickness * (1.0f - 0.25f * static_cast<float>(i));
        const float r1 = s.tailThickness * (0.75f - 0.25f * static_cast<float>(i));
        tail_[i].SetColor(s.coat, s.coatSlot);
        tail_[i].Frustum({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, -tailSegmentLength_},
                         std::max(r0, 0.012f), std::max(r1, 0.01f), 5);
    }
}

Model QuadrupedKit::Finish(const std::string& name, Rig rig, std::vector<Skin> skins) {
    const QuadrupedShape& s = shape_;
    Model model;
    model.name = name;
    model.rig = rig;
    model.skins = std::move(skins);
    model.legLength = legHeight_;
    model.halfWidth = s.bodyWidth * 0.5f;
    // Lifts the torso until the hips are one leg height above the ground; jointY is negative, so
    // the defaults give 0.88 + 0.12 = 1.0.
    const float bodyY = legHeight_ - legJoints_[0].y;
    const int body = model.AddPart(PartRole::Body, -1, {0.0f, bodyY, 0.0f}, body_.Build());
    model.AddPart(PartRole::Head, body, neckBase_, head_.Build());
    for (int i = 0; i < 4; ++i)
        model.AddPart(kLegRoles[i], body, legJoints_[static_cast<size_t>(i)],
                      legs_[static_cast<size_t>(i)].Build());
    // The tail chain: the first segment leaves the rump drooping; each next one hangs from the
    // end of the one before.
    int parent = body;
    glm::vec3 joint{0.0f, s.bodyDepth * 0.2f, -s.bodyLength * 0.46f};
    for (size_t i = 0; i < tail_.size(); ++i) {
        // Each piece hangs a little less steeply, so the tail curls up at its end.
        const float droop = s.tailDroop - s.tailCurl * static_cast<float>(i);
        // Turning by a negative angle about x tips the -z tail downwards. The tilt goes into the
        // mesh and not the joint, so each droop is measured from the body's axes and does not add
        // to its parent's: 50, 32, then 14 degrees.
        const glm::mat4 hang =
            glm::rotate(glm::mat4(1.0f), glm::radians(-droop), glm::vec3(1.0f, 0.0f, 0.0f));
        parent = model.AddPart(PartRole::Tail, parent, joint, TransformMesh(tail_[i].Build(), hang),
                               static_cast<int>(i));
        // The tilted end of this piece, in its own space, is where the next one attaches. A
        // default piece 0.267 long at 50 degrees ends at about (0, -0.20, -0.17).
        joint = glm::vec3(hang * glm::vec4(0.0f, 0.0f, -tailSegmentLength_, 1.0f));
    }
    // The higher of the back and the top of the head; ears and added marks are not counted. The
    // defaults give 1.0 + max(0.3, 0.50), about 1.5.
    model.height =
        bodyY + std::max(s.bodyDepth * 0.5f, neckBase_.y + headCenter_.y + s.headSize.y * 0.5f);
    return model;
}

}  // namespace engine::render
