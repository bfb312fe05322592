// The lion, the lioness and the cubs: one frame, told apart by the mane, size and build.
#include "art/ModelBuilders.h"
#include "platform/render/QuadrupedKit.h"

namespace art {

using namespace engine::render;
namespace {

QuadrupedShape CatShape() {
    QuadrupedShape s;
    s.bodyLength = 1.9f;
    s.bodyWidth = 0.68f;
    s.bodyDepth = 0.66f;
    s.legLength = 0.52f;
    s.legThickness = 0.105f;
    s.neckLength = 0.32f;
    s.neckPitch = 22.0f;
    s.neckThickness = 0.2f;
    s.headSize = {0.42f, 0.42f, 0.48f};
    s.snoutLength = 0.17f;
    s.snoutWidth = 0.26f;
    s.earSize = 0.09f;
    s.tailLength = 0.82f;
    s.tailThickness = 0.05f;
    s.tailDroop = 58.0f;
    s.tailCurl = 24.0f;
    s.belly = glm::vec3(1.12f);
    return s;
}

void AddTailTuft(QuadrupedKit& kit, float size) {
    kit.tailTip().SetColor(glm::vec3(1.0f), ColorSlot::Accent);
    kit.tailTip().Ellipsoid(kit.tailEnd(), glm::vec3(size, size, size * 1.6f), 6, 4);
}

// Paws are a shade of the coat, not hooves.
void PaintPaws(QuadrupedShape& s) {
    s.hoof = glm::vec3(0.92f);
    s.hoofSlot = ColorSlot::Coat;
}

}  // namespace

// Six coats the player can pick, each with its own mane.
const std::vector<Skin>& LionSkins() {
    static const std::vector<Skin> skins = {
        {{0.86f, 0.63f, 0.33f}, {0.50f, 0.28f, 0.12f}},  // classic
        {{0.94f, 0.89f, 0.78f}, {0.84f, 0.76f, 0.62f}},  // white
        {{0.64f, 0.45f, 0.25f}, {0.17f, 0.11f, 0.07f}},  // black mane
        {{0.80f, 0.43f, 0.21f}, {0.48f, 0.14f, 0.08f}},  // red
        {{0.98f, 0.77f, 0.30f}, {0.88f, 0.47f, 0.13f}},  // golden
        {{0.38f, 0.35f, 0.32f}, {0.11f, 0.10f, 0.10f}},  // shadow
    };
    return skins;
}

Model BuildLion() {
    QuadrupedShape s = CatShape();
    PaintPaws(s);
    QuadrupedKit kit(s);
    MeshBuilder& head = kit.head();
    // The mane: a shaggy ball behind the face and down the neck, the lion's silhouette.
    head.SetColor(glm::vec3(1.0f), ColorSlot::Accent);
    head.Lump(kit.headCenter() + glm::vec3(0.0f, 0.02f, -0.12f), {0.4f, 0.44f, 0.32f}, 7, 0.3f);
    head.Lump(kit.headCenter() * 0.45f + glm::vec3(0.0f, -0.05f, 0.0f), {0.32f, 0.36f, 0.3f}, 11,
              0.3f);
    kit.body().SetColor(glm::vec3(1.0f), ColorSlot::Accent);
    kit.body().Lump(kit.neckBase() + glm::vec3(0.0f, -0.05f, -0.05f), {0.3f, 0.3f, 0.28f}, 3, 0.3f);
    AddTailTuft(kit, 0.07f);
    Model model = kit.Finish("Lion", Rig::Quadruped, LionSkins());
    return model;
}

Model BuildLioness() {
    QuadrupedShape s = CatShape();
    s.bodyLength = 1.75f;
    s.bodyWidth = 0.5f;
    s.bodyDepth = 0.56f;
    s.legLength = 0.5f;
    s.legThickness = 0.09f;
    s.headSize = {0.34f, 0.34f, 0.44f};
    s.neckThickness = 0.15f;
    s.neckPitch = 18.0f;
    PaintPaws(s);
    QuadrupedKit kit(s);
    AddTailTuft(kit, 0.055f);
    return kit.Finish("Lioness", Rig::Quadruped, {{{0.84f, 0.67f, 0.43f}, {0.36f, 0.23f, 0.12f}}});
}

Model BuildCub() {
    QuadrupedShape s = CatShape();
    s.bodyLength = 0.75f;
    s.bodyWidth = 0.3f;
    s.bodyDepth = 0.3f;
    s.legLength = 0.2f;
    s.legThickness = 0.055f;
    s.neckLength = 0.1f;
    s.neckThickness = 0.09f;
    s.neckPitch = 30.0f;
    // Cubs are mostly head: that and the short legs make them read as young.
    s.headSize = {0.27f, 0.26f, 0.28f};
    s.snoutLength = 0.07f;
    s.snoutWidth = 0.14f;
    s.earSize = 0.07f;
    s.tailLength = 0.35f;
    s.tailThickness = 0.025f;
    PaintPaws(s);
    QuadrupedKit kit(s);
    kit.body().SetColor(glm::vec3(0.75f), ColorSlot::Coat);
    for (int i = 0; i < 6; ++i) {
        const float z = -0.25f + 0.1f * static_cast<float>(i);
        const float side = i % 2 == 0 ? 1.0f : -1.0f;
        kit.body().Ellipsoid({side * 0.13f, 0.06f, z}, glm::vec3(0.035f), 4, 3);
    }
    AddTailTuft(kit, 0.035f);
    return kit.Finish("Cub", Rig::Quadruped, {{{0.88f, 0.72f, 0.48f}, {0.45f, 0.3f, 0.16f}}});
}

}  // namespace art
