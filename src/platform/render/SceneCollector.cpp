/*
 * Turns the scene into a flat list of things to draw for one frame. Collect empties the caller's
 * FrameScene, fills in the view and the light, then gathers meshes, lines and particles in turn.
 * Poses and particles carry state from frame to frame in the collector's own members, so one
 * collector should serve a scene continuously. Animator parameters are reduced to a few signals
 * before they reach the pose tracker.
 */
#include "platform/render/SceneCollector.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/anim/Animator.h"
#include "platform/anim/LineRenderer.h"
#include "platform/anim/MeshRenderer.h"
#include "platform/anim/ParticleEffect.h"
#include "platform/animal/AnimalState.h"
#include "platform/camera/CameraView.h"
#include "platform/render/DrawnObjects.h"
#include "platform/render/ModelLibrary.h"
#include "platform/render/SceneLight.h"
#include "platform/scene/World.h"

namespace engine::render {
namespace {

// Walking and running speeds for controllers that only say "walking" or "running".
constexpr float kWalkSignal = 1.5f;
constexpr float kRunSignal = 5.0f;

// The object's own animator wins, then the first one found on a direct child; deeper descendants
// are not searched.
const Animator* FindAnimator(const GameObject& object) {
    if (const Animator* own = object.GetComponent<Animator>()) return own;
    for (const auto& child : object.children())
        if (const Animator* a = child->GetComponent<Animator>()) return a;
    return nullptr;
}

// Stretches a model per axis from its natural size to the renderer's: natural (2, 1, 1) and size
// (4, 1, 0.5) give a scale of (2, 1, 0.5). The floor of 0.01 avoids dividing by zero for flat
// models, and negative sizes become zero instead of mirroring the mesh.
glm::mat4 SizeScale(const Model& model, const MeshRenderer& renderer) {
    if (!model.fitsSize) return glm::mat4(1.0f);
    const glm::vec3 natural = glm::max(model.naturalSize, glm::vec3(0.01f));
    return glm::scale(glm::mat4(1.0f), glm::max(renderer.size, glm::vec3(0.0f)) / natural);
}

}  // namespace

AnimationSignals ReadAnimationSignals(const GameObject& object) {
    AnimationSignals s;
    const Animator* a = FindAnimator(object);
    if (!a) return s;
    // A "Speed" parameter decides even when it is zero; the flags are read only without one, and
    // running beats walking.
    if (a->HasParameter("Speed"))
        s.speed = a->GetFloat("Speed");
    else if (a->GetBool("isrun"))
        s.speed = kRunSignal;
    else if (a->GetBool("iswalk"))
        s.speed = kWalkSignal;
    // Triggers under different names add up to one count, so an attack shows as a rise in the
    // number whichever name a controller uses.
    s.attacks = a->TriggerCount("Attack") + a->TriggerCount("SpecialAttack") +
                a->TriggerCount("Fire") + a->TriggerCount("Shoot");
    s.attacking = a->GetBool("Attack") || a->GetBool("isfiring") || a->GetBool("isfire") ||
                  a->GetBool("isshoot") || a->GetBool("isattack");
    // A hurt flag counts as one more hurt while it is up, so raising it again flinches again.
    s.hurts = a->TriggerCount("Damage") + a->TriggerCount("Hit") + (a->GetBool("isdamage") ? 1 : 0);
    s.dead = a->GetBool("Dead") || a->GetBool("isdeath") || a->GetBool("isdead") ||
             a->GetBool("isdie") || a->GetInt("State") == AnimalState::Death;
    return s;
}

void SceneCollector::Collect(const World& world, ModelLibrary& models, float deltaTime, float time,
                             FrameScene& out) {
    // The caller's scene is reused between frames, so whatever is not overwritten must be cleared.
    // The same goes for the environment below: without the reset, a light that has been switched
    // off would linger.
    out.meshes.clear();
    out.lines.clear();
    out.sprites.clear();
    out.time = time;
    const CameraView view = ActiveView(world);
    out.hasView = view.source != nullptr;
    out.view = {view.position, view.rotation, view.fieldOfView, view.nearClip, view.farClip};
    out.environment.reset();
    if (const SceneLight* light = SceneLight::current.Get()) out.environment = light->environment;
    CollectMeshes(world, models, deltaTime, time, out);
    CollectLines(world, time, out);
    CollectParticles(world, deltaTime, out);
}

void SceneCollector::CollectMeshes(const World& world, ModelLibrary& models, float deltaTime,
                                   float time, FrameScene& out) {
    for (const MeshRenderer* renderer : world.FindObjectsOfType<MeshRenderer>()) {
        if (!IsDrawn(*renderer)) continue;
        const GameObject& object = renderer->gameObject();
        const Model& model = models.Find(renderer->model);
        MeshDraw draw;
        // The draw keeps a pointer into the library, so the model must stay in place until the
        // frame is drawn.
        draw.model = &model;
        // The size scale is on the right, so it applies in the model's own axes before the
        // object's rotation.
        draw.transform = object.transform().LocalToWorld() * SizeScale(model, *renderer);
        draw.material = renderer->materialIndex;
        draw.tint = renderer->tint;
        // The renderer's address identifies its pose from one frame to the next. Still models skip
        // the tracker and keep the default pose.
        if (model.rig != Rig::Still)
            draw.pose =
                poses_.Advance(renderer, object.transform().position(),
                               ReadAnimationSignals(object), model.legLength, deltaTime, time);
        out.meshes.push_back(draw);
    }
    // Called once, after every visible renderer has advanced its pose.
    poses_.EndFrame();
}

namespace {

// The point at distance d along a polyline whose corner distances are in along.
glm::vec3 PointAt(const std::vector<glm::vec3>& points, const std::vector<float>& along, float d) {
    // Finds the first corner at or beyond d and blends along the segment leading to it. With
    // corners at 0, 2 and 5, d = 3 lies a third of the way along the second segment. Repeated
    // points give a span of zero, which would otherwise divide by zero; a d past the end gives the
    // last point.
    for (size_t i = 1; i < points.size(); ++i) {
        if (d > along[i]) continue;
        const float span = along[i] - along[i - 1];
        const float t = span > 1e-6f ? (d - along[i - 1]) / span : 0.0f;
        return points[i - 1] + (points[i] - points[i - 1]) * t;
    }
    return points.back();
}

// The dashes of a line, each a line of its own, the pattern moved offset metres along it.
void AddDashes(const LineDraw& whole, float dash, float gap, float offset,
               std::vector<LineDraw>& out) {
    const std::vector<glm::vec3>& points = whole.points;
    std::vector<float> along{0.0f};
    for (size_t i = 1; i < points.size(); ++i)
        along.push_back(along.back() + glm::distance(points[i - 1], points[i]));
    const float length = along.back();
    const float period = dash + gap;
    // Starts a period early so that a dash partly scrolled in still shows at the line's start.
    // With dash and gap 1 and offset 1.5 the first dash runs from -0.5 to 0.5 and is cut to
    // 0..0.5. The period must be above zero or the loop would not advance; CollectLines sees to
    // that.
    for (float from = std::fmod(offset, period) - period; from < length; from += period) {
        const float a = std::max(from, 0.0f), b = std::min(from + dash, length);
        if (b <= a) continue;
        LineDraw piece{{PointAt(points, along, a)}, whole.width, whole.startColor, whole.endColor};
        // Corners strictly inside the dash are kept so it bends with the line; those exactly at
        // its ends are already covered by the end points.
        for (size_t i = 1; i + 1 < points.size(); ++i)
            if (along[i] > a && along[i] < b) piece.points.push_back(points[i]);
        piece.points.push_back(PointAt(points, along, b));
        out.push_back(std::move(piece));
    }
}

}  // namespace

void SceneCollector::CollectLines(const World& world, float time, FrameScene& out) const {
    for (const LineRenderer* line : world.FindObjectsOfType<LineRenderer>()) {
        // One point makes no line, and PointAt relies on there being points.
        if (!line->IsEnabled() || line->points.size() < 2) continue;
        LineDraw draw;
        draw.width = line->width;
        draw.startColor = draw.endColor = line->color;
        const glm::mat4 toWorld = line->transform().LocalToWorld();
        for (const glm::vec3& p : line->points)
            draw.points.push_back(line->useWorldSpace ? p
                                                      : glm::vec3(toWorld * glm::vec4(p, 1.0f)));
        // Both lengths must be positive to dash; otherwise the line is drawn whole. The points are
        // in world space by now, so a scaled object does not stretch its dashes.
        if (line->dashLength > 0.0f && line->gapLength > 0.0f)
            AddDashes(draw, line->dashLength, line->gapLength, time * line->scrollSpeed, out.lines);
        else
            out.lines.push_back(std::move(draw));
    }
}

void SceneCollector::CollectParticles(const World& world, float deltaTime, FrameScene& out) {
    emitters_.clear();
    for (const ParticleEffect* effect : world.FindObjectsOfType<ParticleEffect>()) {
        ParticleSim::Emitter emitter;
        emitter.position = effect->transform().position();
        emitter.kind = effect->kind;
        emitter.color = effect->color;
        // Stopped effects are handed over too, marked as not playing, rather than left out.
        emitter.playing = effect->active();
        emitters_.emplace_back(effect, emitter);
    }
    // Steps first, so the sprites show this frame's particles and not the last one's.
    particles_.Step(emitters_, deltaTime);
    particles_.AppendSprites(out.sprites);
}

}  // namespace engine::render
