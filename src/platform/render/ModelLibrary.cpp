#include "platform/render/ModelLibrary.h"

#include "platform/log/Log.h"
#include "platform/render/ModelBuilders.h"

namespace engine::render {

namespace {

// Models that stretch to their renderer's size, like the primitives of a level editor.
bool FitsSize(const std::string& name) {
    return name == "Box" || name == "MazeWall" || name == "Ball" || name == "Rock" ||
           name == "TowerChunk";
}

glm::vec3 MeasureSize(const Model& model) {
    Bounds all{glm::vec3(1e9f), glm::vec3(-1e9f)};
    for (const ModelPart& part : model.parts) {
        const Bounds b = MeasureBounds(part.mesh);
        all.min = glm::min(all.min, b.min + part.joint);
        all.max = glm::max(all.max, b.max + part.joint);
    }
    return glm::max(all.max - all.min, glm::vec3(0.01f));
}

}  // namespace

ModelLibrary::ModelLibrary() {
    for (Model (*build)() :
         {BuildLion,     BuildLioness,    BuildCub,        BuildDeer,   BuildZebra,
          BuildIbex,     BuildElephant,   BuildRhino,      BuildRabbit, BuildCrocodile,
          BuildHunter,   BuildTower,      BuildTowerChunk, BuildBullet, BuildBox,
          BuildMazeWall, BuildBall,       BuildHole,       BuildDoor,   BuildCoin,
          BuildPickup,   BuildAcaciaTree, BuildBush,       BuildRock,   BuildGrassTuft}) {
        Model model = build();
        if (FitsSize(model.name)) {
            model.fitsSize = true;
            model.naturalSize = MeasureSize(model);
        }
        const std::string name = model.name;
        models_.emplace(name, std::move(model));
    }
}

const Model& ModelLibrary::Find(const std::string& name) {
    if (auto it = models_.find(name); it != models_.end()) return it->second;
    if (reportedUnknown_.insert(name).second)
        LogWarn("render: no model named \"{}\", drawing a pickup instead", name);
    return models_.at("Pickup");
}

bool ModelLibrary::Has(const std::string& name) const {
    return models_.count(name) > 0;
}

std::vector<std::string> ModelLibrary::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, model] : models_) names.push_back(name);
    return names;
}

}  // namespace engine::render
