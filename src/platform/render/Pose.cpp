/*
 * Turns a PoseState into one matrix per model part with sines and blends alone; nothing is
 * remembered between calls, so equal inputs give equal poses. PoseModel takes the movement of the
 * whole body from RootMotion and each part's own turn from PartMotion, then multiplies them down
 * the parent chain. The rig picks the branch in both. Pulse and Fall turn attack, damage and death
 * progress into weights that the branches scale, and angles stay in degrees until Rotation builds
 * the matrix.
 */
#include "platform/render/Pose.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace engine::render {
namespace {

constexpr float kPi = glm::pi<float>();

// A part's turn in degrees about x (pitch, + swings a hanging leg back, tips a snout down),
// y (yaw) and z (roll), plus a shift.
struct Motion {
    glm::vec3 degrees{0.0f};
    glm::vec3 shift{0.0f};
};

// Eases in and out with level ends, so a fall starts and settles gently: 0.25 gives 0.0625 * 2.5,
// about 0.16, and 0.5 gives 0.5.
float Smooth(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}
// Rises and falls once over a strike or a flinch; 0 when there is none.
float Pulse(float progress) {
    // The peak of 1 comes at progress 0.5; anything past 1 is held at sin(pi), about 0, so a
    // finished strike leaves no offset behind.
    return progress < 0.0f ? 0.0f : std::sin(std::min(progress, 1.0f) * kPi);
}
// Stays at 1 once death has reached 1, which keeps the body lying.
float Fall(const PoseState& s) {
    return s.death < 0.0f ? 0.0f : Smooth(s.death);
}

// Peak swing in degrees, without a jump between gaits: 24 at gait 1, 24 + 8 = 32 at 1.5 and 40
// from 2 on.
float StrideAmplitude(const PoseState& s) {
    const float walk = std::min(s.gait, 1.0f);
    const float run = std::clamp(s.gait - 1.0f, 0.0f, 1.0f);
    return walk * 24.0f + run * 16.0f;
}

bool IsFrontLeg(PartRole role) {
    return role == PartRole::LegFrontLeft || role == PartRole::LegFrontRight;
}
bool IsLeg(PartRole role) {
    return role == PartRole::LegFrontLeft || role == PartRole::LegFrontRight ||
           role == PartRole::LegBackLeft || role == PartRole::LegBackRight;
}
bool IsLeftSide(PartRole role) {
    return role == PartRole::LegFrontLeft || role == PartRole::LegBackLeft ||
           role == PartRole::ArmLeft || role == PartRole::EarLeft;
}

// Where each leg is in the stride: a trot (diagonal pairs) blending into a gallop (front
// pair, then back pair).
float LegPhase(PartRole role, const PoseState& s) {
    const float run = std::clamp(s.gait - 1.0f, 0.0f, 1.0f);
    float trot = 0.0f, gallop = 0.0f;
    switch (role) {
        case PartRole::LegFrontLeft:
            trot = 0.0f;
            gallop = 0.0f;
            break;
        case PartRole::LegFrontRight:
            trot = kPi;
            gallop = 0.35f;
            break;
        case PartRole::LegBackLeft:
            trot = kPi;
            gallop = kPi;
            break;
        // This is the back right leg, since QuadrupedLeg is reached only with leg roles.
        default:
            trot = 0.0f;
            gallop = kPi + 0.35f;
            break;
    }
    // run is 0 up to a walk and 1 at gait 2. At 1.5 the front right leg's offset is halfway from
    // pi to 0.35, about 1.75 radians.
    return s.gaitPhase + trot + (gallop - trot) * run;
}

Motion QuadrupedLeg(const Model& model, PartRole role, const PoseState& s) {
    Motion m;
    // At gait 0 the amplitude is 0, so a standing animal's legs hang straight at whatever phase
    // the stride stopped.
    m.degrees.x = StrideAmplitude(s) * std::sin(LegPhase(role, s));
    const float strike = Pulse(s.attack);
    if (IsFrontLeg(role))
        m.degrees.x -= strike * 55.0f;  // paws reach out in a pounce
    else
        m.degrees.x += strike * 15.0f;
    // Dead legs stiffen outwards.
    const float fall = Fall(s);
    m.degrees.x += (IsFrontLeg(role) ? -25.0f : 25.0f) * fall;
    // Reptile legs splay sideways, with the sign mirroring the two sides.
    if (model.rig == Rig::Reptile) m.degrees.z = IsLeftSide(role) ? -25.0f : 25.0f;
    return m;
}

Motion Head(const Model& model, const PoseState& s) {
    Motion m;
    // Fades the idle looking about to nothing by walking pace, while the nod below grows with the
    // gait. The nod uses twice the phase, so it comes two times a stride.
    const float still = std::max(0.0f, 1.0f - s.gait);
    m.degrees.y = still * 12.0f * std::sin(s.time * 0.45f);  // looks around while standing
    m.degrees.x =
        still * 3.0f * std::sin(s.time * 1.3f) + s.gait * 4.0f * std::sin(2.0f * s.gaitPhase);
    const float strike = Pulse(s.attack);
    if (model.rig == Rig::Reptile)
        m.degrees.x -= strike * 20.0f;  // the snout rears to bite
    else
        m.degrees.x += strike * 18.0f;
    m.degrees.x += Fall(s) * 20.0f + Pulse(s.damage) * -12.0f;
    return m;
}

Motion Tail(const Model& model, const ModelPart& part, const PoseState& s) {
    Motion m;
    // Each link lags the one before it by a fixed angle, so the swing travels down the chain as a
    // wave.
    const float i = static_cast<float>(part.chainIndex);
    const float alive = 1.0f - Fall(s);
    if (model.rig == Rig::Reptile) {
        const float sway = 6.0f + 8.0f * std::min(s.gait, 1.5f);
        m.degrees.y = alive * sway * std::sin(s.gaitPhase + s.time * 0.8f - i * 0.9f);
    } else {
        // Links further along swing wider: 8 degrees for link 0, 20 for link 2. The alive factor
        // stills the tail as the body falls.
        m.degrees.y = alive * (8.0f + 6.0f * i) * std::sin(s.time * 2.2f - i * 0.7f);
        m.degrees.x = alive * -s.gait * 8.0f;  // lifts a little in a run
    }
    return m;
}

Motion Trunk(const ModelPart& part, const PoseState& s) {
    Motion m;
    const float i = static_cast<float>(part.chainIndex);
    m.degrees.x = 6.0f * std::sin(s.time * 1.1f - i * 0.6f) - Pulse(s.attack) * 35.0f;
    m.degrees.y = 5.0f * std::sin(s.time * 0.7f - i * 0.5f);
    return m;
}

Motion BipedPart(const ModelPart& part, const PoseState& s) {
    Motion m;
    const float swing = StrideAmplitude(s) * std::sin(s.gaitPhase);
    // aim is 1 for as long as a strike runs and 0 otherwise, so the rifle stays up between the
    // shots of a held attack.
    const float aim = std::max(Pulse(s.attack), s.attack >= 0.0f ? 1.0f : 0.0f);
    // The kick fills the first quarter of a strike and peaks at attack 0.125, where the right arm
    // is at -35 - 50 + 12 = -73 degrees before the swing is added.
    const float recoil = s.attack >= 0.0f && s.attack < 0.25f ? Pulse(s.attack * 4.0f) : 0.0f;
    switch (part.role) {
        case PartRole::LegFrontLeft:
            m.degrees.x = swing;
            break;
        case PartRole::LegFrontRight:
            m.degrees.x = -swing;
            break;
        case PartRole::ArmRight:
            // The rifle rests low, comes up to the shoulder to fire and kicks back.
            m.degrees.x = -35.0f - 50.0f * aim + 12.0f * recoil + 0.3f * swing;
            m.degrees.z = -8.0f * aim;
            break;
        case PartRole::ArmLeft:
            m.degrees.x = -25.0f - 45.0f * aim - 0.4f * swing;
            m.degrees.z = 25.0f * aim;
            break;
        case PartRole::Head:
            m.degrees.y = (1.0f - aim) * 10.0f * std::sin(s.time * 0.5f);
            break;
        default:
            break;
    }
    return m;
}

Motion PartMotion(const Model& model, const ModelPart& part, const PoseState& s) {
    if (model.rig == Rig::Biped) return BipedPart(part, s);
    // Must come before the general leg case below, or a hopper would trot. Both front legs move
    // together, opposite to the back pair.
    if (model.rig == Rig::Hopper && IsLeg(part.role)) {
        Motion m;
        const float push = std::sin(s.gaitPhase) * std::min(s.gait, 1.5f) * 35.0f;
        m.degrees.x = IsFrontLeg(part.role) ? -push : push;
        return m;
    }
    if (IsLeg(part.role)) return QuadrupedLeg(model, part.role, s);
    switch (part.role) {
        case PartRole::Head:
            return Head(model, s);
        case PartRole::Tail:
            return Tail(model, part, s);
        case PartRole::Trunk:
            return Trunk(part, s);
        case PartRole::Jaw:
            return {{Pulse(s.attack) * 35.0f + Fall(s) * 15.0f, 0.0f, 0.0f}, {}};
        case PartRole::EarLeft:
        case PartRole::EarRight: {
            const float flap = 14.0f * std::sin(s.time * 1.6f) + Pulse(s.attack) * 30.0f;
            return {{0.0f, IsLeftSide(part.role) ? flap : -flap, 0.0f}, {}};
        }
        case PartRole::Body: {
            Motion m;
            m.degrees.z =
                1.2f * std::sin(s.time * 1.8f) * (1.0f - std::min(s.gait, 1.0f));  // breath
            return m;
        }
        // Other roles keep their rest pose and simply follow their parent.
        default:
            return {};
    }
}

// The right-hand factor acts first, so a part rolls, then pitches, then yaws. Changing the order
// changes each pose that mixes axes.
glm::mat4 Rotation(const glm::vec3& degrees) {
    glm::mat4 r(1.0f);
    r = glm::rotate(r, glm::radians(degrees.y), {0.0f, 1.0f, 0.0f});
    r = glm::rotate(r, glm::radians(degrees.x), {1.0f, 0.0f, 0.0f});
    r = glm::rotate(r, glm::radians(degrees.z), {0.0f, 0.0f, 1.0f});
    return r;
}

// About a pivot point of the model.
glm::mat4 TurnAbout(glm::vec3 pivot, const glm::vec3& degrees) {
    return glm::translate(glm::mat4(1.0f), pivot) * Rotation(degrees) *
           glm::translate(glm::mat4(1.0f), -pivot);
}

// The whole body: bobbing in the stride, the lunge of a strike, a flinch, the fall.
glm::mat4 RootMotion(const Model& model, const PoseState& s) {
    const float strike = Pulse(s.attack);
    const float hurt = Pulse(s.damage);
    const float fall = Fall(s);
    // The floor keeps the bob, lunge and pivot height from vanishing on models with hardly any
    // legs.
    const float legs = std::max(model.legLength, 0.1f);
    glm::vec3 shift{0.0f};
    glm::vec3 tilt{0.0f};
    switch (model.rig) {
        // Returns before the shared code, so a strike, flinch or fall never moves the whole of a
        // Still model.
        case Rig::Still:
            return glm::mat4(1.0f);
        // Hovers between 0.04 and 0.20 above its place and turns at 2 radians a second, one round
        // in about 3.1 seconds.
        case Rig::Spinner:
            return glm::translate(glm::mat4(1.0f),
                                  {0.0f, 0.12f + 0.08f * std::sin(s.time * 2.5f), 0.0f}) *
                   glm::rotate(glm::mat4(1.0f), s.time * 2.0f, {0.0f, 1.0f, 0.0f});
        case Rig::Hopper:
            // Only the positive half of the sine lifts, so half the stride is spent on the ground.
            // At gait 1 the top of the hop is 1.6 leg lengths.
            shift.y = std::max(0.0f, std::sin(s.gaitPhase)) * std::min(s.gait, 1.5f) * legs * 1.6f;
            // Nose up by 12 degrees at take-off (phase 0) and nose down by 12 at landing (phase
            // pi), for gaits of 1 and above.
            tilt.x = -std::cos(s.gaitPhase) * std::min(s.gait, 1.0f) * 12.0f;
            break;
        case Rig::Biped:
            shift.y = std::fabs(std::sin(s.gaitPhase)) * 0.04f * std::min(s.gait, 1.5f);
            tilt.x = -10.0f * hurt;
            // Leaves early because a biped topples backwards about its feet instead of rolling
            // over, and has its own flinch in place of the one below.
            return glm::translate(glm::mat4(1.0f), shift) *
                   TurnAbout({0.0f, 0.0f, 0.0f}, {tilt.x - 88.0f * fall, 0.0f, 0.0f});
        case Rig::Reptile:
            shift.z = strike * legs * 4.0f;
            tilt.y = std::sin(s.gaitPhase) * 4.0f * std::min(s.gait, 1.0f);
            break;
        case Rig::Quadruped:
            // The absolute value gives two bobs a stride.
            shift.y = std::fabs(std::sin(s.gaitPhase)) * legs * 0.06f * std::min(s.gait, 2.0f);
            tilt.x = std::sin(s.gaitPhase) * 4.0f * std::clamp(s.gait - 1.0f, 0.0f, 1.0f);
            shift.z = strike * legs * 0.6f;
            tilt.x -= strike * 20.0f;  // rears up for the pounce
            break;
    }
    tilt.x += hurt * 8.0f;
    tilt.z += hurt * 6.0f;
    // The tilt pivots at the top of the legs and the shift is applied after it, so a lunge keeps
    // its direction however far the body tips.
    const glm::mat4 alive =
        glm::translate(glm::mat4(1.0f), shift) * TurnAbout({0.0f, legs, 0.0f}, tilt);
    if (fall <= 0.0f) return alive;
    // The dead roll over: onto the flank, a crocodile onto its back.
    if (model.rig == Rig::Reptile)
        return TurnAbout({0.0f, legs * 1.5f, 0.0f}, {0.0f, 0.0f, 180.0f * fall}) * alive;
    // The pivot is the ground-level edge of the body's side, so that flank ends on the ground
    // instead of sinking through it. A fall weight of 0.5 gives a roll of 45 degrees.
    return TurnAbout({model.halfWidth, 0.0f, 0.0f}, {0.0f, 0.0f, -90.0f * fall}) *
           glm::translate(glm::mat4(1.0f), {0.0f, -0.15f * legs * fall, 0.0f}) * alive;
}

}  // namespace

void PoseModel(const Model& model, const PoseState& state, std::vector<glm::mat4>& out) {
    out.resize(model.parts.size());
    const glm::mat4 root = RootMotion(model, state);
    for (size_t i = 0; i < model.parts.size(); ++i) {
        const ModelPart& part = model.parts[i];
        const Motion motion = PartMotion(model, part, state);
        // The part turns about its own joint, which is given in the parent's space.
        const glm::mat4 local =
            glm::translate(glm::mat4(1.0f), part.joint + motion.shift) * Rotation(motion.degrees);
        // Parents always come before their children.
        const glm::mat4& parent = part.parent < 0 ? root : out[static_cast<size_t>(part.parent)];
        // Reads the parent's finished matrix from out, so a part stored ahead of its parent would
        // pick up a stale one.
        out[i] = parent * local;
    }
}

}  // namespace engine::render
