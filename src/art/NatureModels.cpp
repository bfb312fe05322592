// The savanna itself: flat-topped acacia trees, weathered rocks and tufts of dry grass.
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "art/ModelBuilders.h"
#include "platform/render/MeshBuilder.h"

namespace art {

using namespace engine::render;
namespace {

const glm::vec3 kBark{0.38f, 0.27f, 0.18f};
const glm::vec3 kLeaves{0.36f, 0.47f, 0.2f};
const glm::vec3 kLeavesLight{0.46f, 0.56f, 0.24f};
const glm::vec3 kRock{0.62f, 0.56f, 0.48f};

Model Still(const char* name, Mesh mesh, float height) {
    Model model;
    model.name = name;
    model.height = height;
    model.AddPart(PartRole::Fixed, -1, {0.0f, 0.0f, 0.0f}, std::move(mesh));
    return model;
}

}  // namespace

Model BuildAcaciaTree() {
    MeshBuilder m;
    // A short trunk forking into leaning branches under one wide, flat crown.
    m.SetColor(kBark);
    const glm::vec3 fork{0.0f, 2.2f, 0.0f};
    m.Frustum({0.0f, 0.0f, 0.0f}, fork, 0.24f, 0.16f, 6);
    const glm::vec3 tips[3] = {{1.6f, 4.3f, 0.4f}, {-1.4f, 4.1f, 0.6f}, {0.2f, 4.4f, -1.4f}};
    for (const glm::vec3& tip : tips) m.Frustum(fork, tip, 0.14f, 0.06f, 5);
    m.SetColor(kLeaves, ColorSlot::Coat);
    m.Lump({0.0f, 4.5f, 0.0f}, {3.4f, 0.45f, 3.0f}, 3, 0.35f);
    m.SetColor(kLeavesLight, ColorSlot::Coat);
    m.Lump({0.9f, 4.85f, 0.3f}, {2.0f, 0.35f, 1.8f}, 9, 0.4f);
    m.Lump({-1.2f, 4.75f, -0.5f}, {1.6f, 0.3f, 1.5f}, 21, 0.4f);
    return Still("AcaciaTree", m.Build(), 5.2f);
}

Model BuildBush() {
    MeshBuilder m;
    // A low thorny shrub: a few leafy lumps on short stems.
    m.SetColor(kBark);
    m.Frustum({0.0f, 0.0f, 0.0f}, {0.2f, 0.45f, 0.1f}, 0.06f, 0.03f, 5);
    m.Frustum({0.0f, 0.0f, 0.0f}, {-0.25f, 0.4f, -0.05f}, 0.05f, 0.03f, 5);
    m.SetColor(kLeaves, ColorSlot::Coat);
    m.Lump({0.0f, 0.55f, 0.0f}, {0.8f, 0.45f, 0.75f}, 31, 0.35f);
    m.SetColor(kLeavesLight, ColorSlot::Coat);
    m.Lump({0.3f, 0.72f, 0.2f}, {0.45f, 0.3f, 0.4f}, 37, 0.4f);
    m.Lump({-0.35f, 0.62f, -0.15f}, {0.4f, 0.28f, 0.42f}, 41, 0.4f);
    return Still("Bush", m.Build(), 1.0f);
}

Model BuildRock() {
    MeshBuilder m;
    m.SetColor(kRock, ColorSlot::Coat);
    m.Lump({0.0f, 0.35f, 0.0f}, {0.9f, 0.55f, 0.75f}, 5, 0.45f);
    m.SetColor(kRock * 0.85f, ColorSlot::Coat);
    m.Lump({0.55f, 0.2f, 0.35f}, {0.45f, 0.3f, 0.4f}, 12, 0.5f);
    return Still("Rock", m.Build(), 0.9f);
}

Model BuildHill() {
    MeshBuilder m;
    // A grassy mound with a dry crest, one unit wide and high: the renderer stretches it.
    m.SetColor(glm::vec3(0.66f, 0.6f, 0.36f), ColorSlot::Coat);
    m.Lump({0.0f, 0.2f, 0.0f}, {0.5f, 0.45f, 0.5f}, 51, 0.22f);
    m.SetColor(glm::vec3(0.74f, 0.66f, 0.42f), ColorSlot::Coat);
    m.Lump({0.12f, 0.55f, -0.08f}, {0.3f, 0.35f, 0.28f}, 57, 0.3f);
    return Still("Hill", m.Build(), 1.0f);
}

Model BuildWaterhole() {
    MeshBuilder m;
    // A muddy rim around still water, one unit across: the renderer stretches it.
    m.SetColor(glm::vec3(0.45f, 0.36f, 0.24f), ColorSlot::Coat);
    m.Disc({0.0f, 0.02f, 0.0f}, 0.5f, 20);
    m.SetColor(glm::vec3(0.22f, 0.42f, 0.5f), ColorSlot::Coat);
    m.Disc({0.0f, 0.05f, 0.0f}, 0.43f, 20);
    return Still("Waterhole", m.Build(), 0.05f);
}

Model BuildGrassTuft() {
    MeshBuilder m;
    // A fan of blades leaning out from the root, thin enough to read as grass from afar.
    constexpr int kBlades = 7;
    for (int i = 0; i < kBlades; ++i) {
        const float a = glm::two_pi<float>() * static_cast<float>(i) / kBlades + 0.4f * i;
        const glm::vec3 out{std::cos(a), 0.0f, std::sin(a)};
        const glm::vec3 side{-out.z, 0.0f, out.x};
        const float h = 0.35f + 0.12f * static_cast<float>(i % 3);
        m.SetColor(glm::vec3(0.95f + 0.05f * static_cast<float>(i % 2)), ColorSlot::Coat);
        const glm::vec3 root = out * 0.04f;
        const glm::vec3 tip = out * 0.2f + glm::vec3(0.0f, h, 0.0f);
        m.Triangle(root - side * 0.035f, root + side * 0.035f, tip, tip + out);
        m.Triangle(root - side * 0.035f, root + side * 0.035f, tip, tip - out);
    }
    return Still("GrassTuft", m.Build(), 0.6f);
}

}  // namespace art
