#pragma once
// Procedural animation: where each part of a model is, from a few numbers that say what the
// animal is doing (standing, walking, running, striking, flinching, falling dead).
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/Model.h"

namespace engine::render {

struct PoseState {
    float time = 0.0f;       // seconds, for breathing and idle sways
    float gait = 0.0f;       // 0 standing, 1 walking, 2 running; blends in between
    float gaitPhase = 0.0f;  // radians through the stride, advanced by distance covered
    float attack = -1.0f;    // 0..1 through a strike; below 0 none
    float damage = -1.0f;    // 0..1 through a flinch; below 0 none
    float death = -1.0f;     // 0..1 through the fall, then 1 lying still; below 0 alive
};

// Part-to-model matrices, one per part in the model's order.
void PoseModel(const Model& model, const PoseState& state, std::vector<glm::mat4>& partMatrices);

}  // namespace engine::render
