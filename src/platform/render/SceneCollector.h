#pragma once
// Gathers what the world renderer draws from the scene: the shown camera view, every visible
// mesh renderer posed from its animator, line renderers and the particles of playing effects.
#include <vector>

#include "platform/render/FrameScene.h"
#include "platform/render/ParticleSim.h"
#include "platform/render/PoseTracker.h"

namespace engine {
class World;
class GameObject;
class MeshRenderer;
}  // namespace engine

namespace engine::render {

class ModelLibrary;

// What an animator's parameters say about motion, read the way the animal controller and
// the game's own controllers set them.
AnimationSignals ReadAnimationSignals(const GameObject& object);

class SceneCollector {
  public:
    // deltaTime is game time (particles and strides freeze while the game is paused); time is
    // real time, for idle sways and the wind.
    void Collect(const World& world, ModelLibrary& models, float deltaTime, float time,
                 FrameScene& out);

    ParticleSim& particles() { return particles_; }

  private:
    void CollectMeshes(const World& world, ModelLibrary& models, float deltaTime, float time,
                       FrameScene& out);
    void CollectLines(const World& world, float time, FrameScene& out) const;
    void CollectParticles(const World& world, float deltaTime, FrameScene& out);

    PoseTracker poses_;
    ParticleSim particles_;
    std::vector<std::pair<const void*, ParticleSim::Emitter>> emitters_;
};

}  // namespace engine::render
