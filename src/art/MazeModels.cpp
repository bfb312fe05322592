// The pieces of a maze that only a maze has: its floor tiles, the door's frame and sliding bars,
// the sweeping obstacle and the golden star over the end point.
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "art/ModelBuilders.h"
#include "platform/render/MeshBuilder.h"

namespace art {

using namespace engine::render;
namespace {

const glm::vec3 kIron{0.32f, 0.3f, 0.3f};
const glm::vec3 kIronLight{0.5f, 0.48f, 0.46f};
const glm::vec3 kWood{0.5f, 0.32f, 0.17f};
const glm::vec3 kWoodDark{0.34f, 0.21f, 0.11f};
const glm::vec3 kGold{1.0f, 0.8f, 0.22f};
const glm::vec3 kDanger{0.85f, 0.22f, 0.15f};
const glm::vec3 kSand{0.8f, 0.68f, 0.47f};
const glm::vec3 kSandDark{0.7f, 0.58f, 0.4f};

Model Still(const char* name, Mesh mesh, float height) {
    Model model;
    model.name = name;
    model.height = height;
    model.AddPart(PartRole::Fixed, -1, {0.0f, 0.0f, 0.0f}, std::move(mesh));
    return model;
}

}  // namespace

Model BuildMazeFloor() {
    MeshBuilder m;
    // A paved floor of sandy flags in a checker of two tones; the level stretches it.
    constexpr int kTiles = 24;
    const float tile = 1.0f / kTiles;
    for (int i = 0; i < kTiles; ++i)
        for (int j = 0; j < kTiles; ++j) {
            m.SetColor((i + j) % 2 == 0 ? kSand : kSandDark, ColorSlot::Coat);
            const glm::vec3 c{-0.5f + tile * (i + 0.5f), 0.01f, -0.5f + tile * (j + 0.5f)};
            m.Box(c, {tile * 0.48f, 0.01f, tile * 0.48f});
        }
    return Still("MazeFloor", m.Build(), 0.02f);
}

Model BuildGateFrame() {
    MeshBuilder m;
    // Two posts and a beam across one metre; the level stretches it over the gap.
    m.SetColor(kWoodDark);
    for (float side : {-1.0f, 1.0f}) m.Box({side * 0.5f, 0.5f, 0.0f}, {0.05f, 0.5f, 0.25f});
    m.Box({0.0f, 0.96f, 0.0f}, {0.55f, 0.04f, 0.2f});
    m.SetColor(kGold);
    m.Box({0.0f, 0.96f, 0.21f}, {0.08f, 0.03f, 0.01f});
    return Still("GateFrame", m.Build(), 1.0f);
}

Model BuildGateBars() {
    MeshBuilder m;
    // Iron bars from the post (x = 0) to the middle of the gate (x = 1); opened, they slide
    // into the post.
    m.SetColor(kIron, ColorSlot::Coat);
    for (int i = 0; i < 5; ++i) m.Box({0.1f + 0.2f * i, 0.5f, 0.0f}, {0.025f, 0.5f, 0.4f});
    m.SetColor(kIronLight);
    for (float y : {0.15f, 0.85f}) m.Box({0.5f, y, 0.0f}, {0.5f, 0.03f, 0.3f});
    return Still("GateBars", m.Build(), 1.0f);
}

Model BuildSweeperPost() {
    MeshBuilder m;
    m.SetColor(kIron);
    m.Frustum({0.0f, 0.0f, 0.0f}, {0.0f, 1.1f, 0.0f}, 0.18f, 0.14f, 8);
    m.SetColor(kDanger);
    m.Ellipsoid({0.0f, 1.15f, 0.0f}, glm::vec3(0.2f), 8, 5);
    return Still("SweeperPost", m.Build(), 1.35f);
}

Model BuildSweeperArm() {
    MeshBuilder m;
    // A striped log across the post, at the lion's chest height; the level stretches it.
    constexpr int kStripes = 6;
    for (int i = 0; i < kStripes; ++i) {
        m.SetColor(i % 2 == 0 ? kDanger : glm::vec3(0.95f, 0.92f, 0.85f), ColorSlot::Coat);
        const float x = -0.5f + (i + 0.5f) / kStripes;
        m.Box({x, 0.75f, 0.0f}, {0.5f / kStripes, 0.25f, 0.5f});
    }
    return Still("SweeperArm", m.Build(), 1.0f);
}

Model BuildGoalStar() {
    MeshBuilder m;
    // A golden five-pointed star standing on a short plinth over the end point.
    m.SetColor(kWood);
    m.Frustum({0.0f, 0.0f, 0.0f}, {0.0f, 0.35f, 0.0f}, 0.6f, 0.5f, 10);
    m.SetColor(kWoodDark);
    m.Frustum({0.0f, 0.35f, 0.0f}, {0.0f, 1.2f, 0.0f}, 0.06f, 0.06f, 6);
    m.SetColor(kGold);
    const glm::vec3 center{0.0f, 1.8f, 0.0f};
    for (int i = 0; i < 5; ++i) {
        const float a = glm::two_pi<float>() * static_cast<float>(i) / 5.0f;
        const float b = a + glm::pi<float>() / 5.0f, c = a - glm::pi<float>() / 5.0f;
        const glm::vec3 tip = center + glm::vec3(std::sin(a), std::cos(a), 0.0f) * 0.6f;
        const glm::vec3 left = center + glm::vec3(std::sin(b), std::cos(b), 0.0f) * 0.25f;
        const glm::vec3 right = center + glm::vec3(std::sin(c), std::cos(c), 0.0f) * 0.25f;
        for (float z : {-0.08f, 0.08f})
            m.Triangle(left + glm::vec3(0, 0, z), tip + glm::vec3(0, 0, z * 0.3f),
                       right + glm::vec3(0, 0, z), center + glm::vec3(0, 0, -z * 4.0f));
        m.Triangle(left + glm::vec3(0, 0, 0.08f), right + glm::vec3(0, 0, 0.08f),
                   center + glm::vec3(0, 0, 0.12f), center - glm::vec3(0, 0, 1.0f));
        m.Triangle(left - glm::vec3(0, 0, 0.08f), right - glm::vec3(0, 0, 0.08f),
                   center - glm::vec3(0, 0, 0.12f), center + glm::vec3(0, 0, 1.0f));
    }
    m.Ellipsoid(center, {0.22f, 0.22f, 0.12f}, 8, 5);
    return Still("GoalStar", m.Build(), 2.4f);
}

}  // namespace art
