// Things in a level that are not alive: the hunters' tower and its falling chunks, bullets,
// crates, maze walls, balls, holes, doors, coins and pickups.
#include <cmath>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "art/ModelBuilders.h"
#include "platform/render/MeshBuilder.h"

namespace art {

using namespace engine::render;
namespace {

const glm::vec3 kStone{0.66f, 0.6f, 0.52f};
const glm::vec3 kStoneDark{0.5f, 0.45f, 0.39f};
const glm::vec3 kWood{0.5f, 0.32f, 0.17f};
const glm::vec3 kWoodDark{0.34f, 0.21f, 0.11f};
const glm::vec3 kThatch{0.78f, 0.64f, 0.34f};
const glm::vec3 kGold{1.0f, 0.78f, 0.2f};

Model Still(const char* name, Mesh mesh, float height, Rig rig = Rig::Still) {
    Model model;
    model.name = name;
    model.rig = rig;
    model.height = height;
    model.AddPart(PartRole::Fixed, -1, {0.0f, 0.0f, 0.0f}, std::move(mesh));
    return model;
}

}  // namespace

Model BuildTower() {
    MeshBuilder m;
    // A stone watchtower: a tapering shaft, a wooden lookout with posts and a thatched roof.
    m.SetColor(kStone, ColorSlot::Coat);
    m.Frustum({0.0f, 0.0f, 0.0f}, {0.0f, 5.0f, 0.0f}, 1.9f, 1.5f, 8);
    m.SetColor(kStoneDark, ColorSlot::Coat);
    for (int i = 1; i < 5; ++i) {
        const float y = static_cast<float>(i) * 1.0f;
        const float r = 1.9f - 0.08f * y + 0.03f;
        m.Frustum({0.0f, y, 0.0f}, {0.0f, y + 0.12f, 0.0f}, r, r - 0.01f, 8);
    }
    m.SetColor(kWoodDark);
    m.Box({0.0f, 2.6f, 1.6f}, {0.35f, 0.5f, 0.06f});  // a slit window
    m.SetColor(kWood);
    m.Frustum({0.0f, 5.0f, 0.0f}, {0.0f, 5.25f, 0.0f}, 2.1f, 2.1f, 8);
    for (int i = 0; i < 8; ++i) {
        const float a = glm::two_pi<float>() * static_cast<float>(i) / 8.0f;
        const glm::vec3 p{std::cos(a) * 1.9f, 5.25f, std::sin(a) * 1.9f};
        m.Box(p + glm::vec3(0.0f, 0.75f, 0.0f), {0.08f, 0.75f, 0.08f});
    }
    m.SetColor(kWoodDark);
    m.Frustum({0.0f, 5.75f, 0.0f}, {0.0f, 5.85f, 0.0f}, 2.0f, 2.0f, 8);
    m.SetColor(kThatch);
    m.Frustum({0.0f, 6.75f, 0.0f}, {0.0f, 8.3f, 0.0f}, 2.6f, 0.0f, 8);
    return Still("Tower", m.Build(), 8.3f);
}

Model BuildTowerChunk() {
    MeshBuilder m;
    m.SetColor(kStone, ColorSlot::Coat);
    m.Lump({0.0f, 0.3f, 0.0f}, {0.45f, 0.3f, 0.38f}, 17, 0.5f);
    return Still("TowerChunk", m.Build(), 0.6f);
}

Model BuildBullet() {
    MeshBuilder m;
    // Bigger than a real bullet, and bright, so the player sees it coming.
    m.SetColor({1.0f, 0.85f, 0.35f});
    m.Frustum({0.0f, 0.0f, -0.2f}, {0.0f, 0.0f, 0.12f}, 0.05f, 0.05f, 6);
    m.Frustum({0.0f, 0.0f, 0.12f}, {0.0f, 0.0f, 0.24f}, 0.05f, 0.0f, 6);
    m.SetColor({1.0f, 0.6f, 0.2f});
    m.Frustum({0.0f, 0.0f, -0.5f}, {0.0f, 0.0f, -0.2f}, 0.0f, 0.04f, 6);
    return Still("Bullet", m.Build(), 0.1f);
}

Model BuildBox() {
    MeshBuilder m;
    m.SetColor(kWood, ColorSlot::Coat);
    m.Box({0.0f, 0.5f, 0.0f}, glm::vec3(0.47f));
    m.SetColor(kWoodDark);
    // Frame planks on every edge make it a crate, not a cube.
    for (float a : {-1.0f, 1.0f})
        for (float b : {-1.0f, 1.0f}) {
            m.Box({a * 0.46f, 0.5f, b * 0.46f}, {0.06f, 0.5f, 0.06f});
            m.Box({a * 0.46f, 0.5f + b * 0.46f, 0.0f}, {0.06f, 0.06f, 0.5f});
            m.Box({0.0f, 0.5f + b * 0.46f, a * 0.46f}, {0.5f, 0.06f, 0.06f});
        }
    m.PushTransform(glm::translate(glm::mat4(1.0f), {0.0f, 0.5f, 0.0f}) *
                    glm::rotate(glm::mat4(1.0f), glm::quarter_pi<float>(), {0.0f, 0.0f, 1.0f}));
    m.Box({0.0f, 0.0f, 0.0f}, {0.05f, 0.62f, 0.49f});
    m.PopTransform();
    return Still("Box", m.Build(), 1.0f);
}

Model BuildMazeWall() {
    MeshBuilder m;
    // One metre of wall, two high, centred on its object; the level scales it to length.
    m.SetColor(kStone, ColorSlot::Coat);
    m.Box({0.0f, 1.0f, 0.0f}, {0.5f, 1.0f, 0.5f});
    m.SetColor({0.46f, 0.56f, 0.28f});
    m.Box({0.0f, 2.04f, 0.0f}, {0.52f, 0.08f, 0.52f});
    m.SetColor(kStoneDark, ColorSlot::Coat);
    m.Box({0.0f, 0.1f, 0.0f}, {0.53f, 0.1f, 0.53f});
    return Still("MazeWall", m.Build(), 2.1f);
}

Model BuildBall() {
    MeshBuilder m;
    m.Ellipsoid({0.0f, 0.5f, 0.0f}, glm::vec3(0.5f), 10, 6, [](float t) {
        return static_cast<int>(t * 6.0f) % 2 == 0 ? glm::vec3(0.92f, 0.25f, 0.2f)
                                                   : glm::vec3(0.97f, 0.95f, 0.9f);
    });
    return Still("Ball", m.Build(), 1.0f);
}

Model BuildHole() {
    MeshBuilder m;
    m.SetColor({0.52f, 0.38f, 0.24f});
    for (int i = 0; i < 10; ++i) {
        const float a = glm::two_pi<float>() * static_cast<float>(i) / 10.0f;
        m.Lump({std::cos(a) * 0.75f, 0.02f, std::sin(a) * 0.75f}, {0.22f, 0.1f, 0.22f},
               static_cast<std::uint32_t>(i) + 5u, 0.4f);
    }
    m.SetColor({0.06f, 0.04f, 0.03f});
    m.Disc({0.0f, 0.03f, 0.0f}, 0.72f, 14);
    return Still("Hole", m.Build(), 0.12f);
}

Model BuildDoor() {
    MeshBuilder m;
    // A gate: two posts, a beam, and a plank door between them.
    m.SetColor(kWoodDark);
    for (float side : {-1.0f, 1.0f}) m.Box({side * 1.1f, 1.4f, 0.0f}, {0.14f, 1.4f, 0.14f});
    m.Box({0.0f, 2.85f, 0.0f}, {1.4f, 0.14f, 0.16f});
    m.SetColor(kWood, ColorSlot::Coat);
    for (int i = 0; i < 5; ++i) m.Box({-0.8f + 0.4f * i, 1.3f, 0.0f}, {0.18f, 1.2f, 0.06f});
    m.SetColor(kWoodDark);
    for (float y : {0.6f, 2.0f}) m.Box({0.0f, y, 0.07f}, {0.98f, 0.1f, 0.04f});
    m.SetColor({0.8f, 0.7f, 0.3f});
    m.Box({0.6f, 1.3f, 0.12f}, glm::vec3(0.06f));
    return Still("Door", m.Build(), 3.0f);
}

Model BuildCoin() {
    MeshBuilder m;
    // Stands on its edge and spins: gold with a raised paw-like star.
    m.SetColor(kGold);
    m.Frustum({0.0f, 0.5f, -0.05f}, {0.0f, 0.5f, 0.05f}, 0.4f, 0.4f, 14);
    m.SetColor({1.0f, 0.92f, 0.5f});
    for (float side : {-1.0f, 1.0f})
        m.Frustum({0.0f, 0.5f, side * 0.05f}, {0.0f, 0.5f, side * 0.075f}, 0.26f, 0.22f, 5);
    return Still("Coin", m.Build(), 0.9f, Rig::Spinner);
}

Model BuildPickup() {
    MeshBuilder m;
    m.SetColor({0.35f, 0.9f, 0.55f}, ColorSlot::Coat);
    m.Frustum({0.0f, 0.2f, 0.0f}, {0.0f, 0.6f, 0.0f}, 0.0f, 0.3f, 6);
    m.Frustum({0.0f, 0.6f, 0.0f}, {0.0f, 0.85f, 0.0f}, 0.3f, 0.0f, 6);
    return Still("Pickup", m.Build(), 0.85f, Rig::Spinner);
}

}  // namespace art
