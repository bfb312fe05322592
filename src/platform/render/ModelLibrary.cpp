/*
 * Keeps the game's models by name and builds them on first use. Every lookup goes through Built,
 * which runs the pending build functions once and afterwards just returns the map. Find tries the
 * asked name, then the fallback model, then a block made in the constructor, so it always has a
 * model to return.
 */
#include "platform/render/ModelLibrary.h"

#include "platform/log/Log.h"
#include "platform/render/MeshBuilder.h"

namespace engine::render {

namespace {

glm::vec3 MeasureSize(const Model& model) {
    Bounds all{glm::vec3(1e9f), glm::vec3(-1e9f)};
    for (const ModelPart& part : model.parts) {
        const Bounds b = MeasureBounds(part.mesh);
        // The mesh's bounds are relative to its joint, so the joint is added back.
        all.min = glm::min(all.min, b.min + part.joint);
        all.max = glm::max(all.max, b.max + part.joint);
    }
    return glm::max(all.max - all.min, glm::vec3(0.01f));
}

// A grey half-metre block: what a name draws as when the game has no model for it at all.
Model StandIn() {
    MeshBuilder m;
    m.SetColor(glm::vec3(0.6f), ColorSlot::Coat);
    m.Box({0.0f, 0.25f, 0.0f}, glm::vec3(0.25f));
    Model model;
    model.name = "(stand-in)";
    model.AddPart(PartRole::Fixed, -1, glm::vec3(0.0f), m.Build());
    model.height = 0.5f;
    return model;
}

}  // namespace

ModelLibrary::ModelLibrary(const ArtCatalog& art)
    : unbuilt_(art.models), fallback_(art.fallbackModel), standIn_(StandIn()) {}

const std::map<std::string, Model>& ModelLibrary::Built() const {
    for (const ArtCatalog::ModelEntry& entry : unbuilt_) {
        if (!entry.build) continue;
        Model model = entry.build();
        if (entry.fitsSize) {
            model.fitsSize = true;
            model.naturalSize = MeasureSize(model);
        }
        // Copied first, since the model itself is moved into the map. A later entry with the same
        // name replaces the earlier one.
        const std::string name = model.name;
        models_.insert_or_assign(name, std::move(model));
    }
    // Emptied so that no entry is built twice; the map then stays unchanged, which keeps
    // references returned by Find valid.
    unbuilt_.clear();
    return models_;
}

const Model& ModelLibrary::Find(const std::string& name) {
    const std::map<std::string, Model>& models = Built();
    if (auto it = models.find(name); it != models.end()) return it->second;
    // insert reports true only for a new name, so each unknown name is logged once.
    if (reportedUnknown_.insert(name).second)
        LogWarn("render: no model named \"{}\", drawing a stand-in instead", name);
    if (auto it = models.find(fallback_); it != models.end()) return it->second;
    return standIn_;
}

bool ModelLibrary::Has(const std::string& name) const {
    return Built().count(name) > 0;
}

std::vector<std::string> ModelLibrary::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, model] : Built()) names.push_back(name);
    return names;
}

}  // namespace engine::render
