#include "platform/render/ModelLibrary.h"

#include "platform/log/Log.h"
#include "platform/render/ModelBuilders.h"

namespace engine::render {

ModelLibrary::ModelLibrary() {
    for (Model (*build)() :
         {BuildLion,     BuildLioness,    BuildCub,        BuildDeer,     BuildZebra,
          BuildIbex,     BuildElephant,   BuildRhino,      BuildRabbit,   BuildCrocodile,
          BuildHunter,   BuildTower,      BuildTowerChunk, BuildBullet,   BuildBox,
          BuildMazeWall, BuildBall,       BuildHole,       BuildDoor,     BuildCoin,
          BuildPickup,   BuildAcaciaTree, BuildRock,       BuildGrassTuft}) {
        Model model = build();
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
