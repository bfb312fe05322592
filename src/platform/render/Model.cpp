/*
 * Picks a model's skin and appends parts, whose returned index later parts use as their parent.
 */
#include "platform/render/Model.h"

#include <utility>

namespace engine::render {

const Skin& Model::SkinFor(int materialIndex) const {
    const int count = static_cast<int>(skins.size());
    // The skin list must not be empty. The second modulo handles negative indexes: with three
    // skins, -1 gives 2.
    const int index = ((materialIndex % count) + count) % count;
    return skins[static_cast<size_t>(index)];
}

int Model::AddPart(PartRole role, int parent, glm::vec3 joint, Mesh mesh, int chainIndex) {
    parts.push_back({role, parent, joint, std::move(mesh), chainIndex});
    return static_cast<int>(parts.size()) - 1;
}

}  // namespace engine::render
