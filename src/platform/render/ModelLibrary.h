#pragma once
// Every model of the game's art catalogue by the name mesh renderers use. An unknown name
// gets the catalogue's fallback model (or a plain block when it has none) and one log line.
// The models are built when one is first asked for: screens without a world never pay.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/render/ArtCatalog.h"
#include "platform/render/Model.h"

namespace engine::render {

class ModelLibrary {
  public:
    ModelLibrary() : ModelLibrary(ArtCatalog{}) {}
    explicit ModelLibrary(const ArtCatalog& art);

    const Model& Find(const std::string& name);
    bool Has(const std::string& name) const;
    std::vector<std::string> Names() const;

  private:
    const std::map<std::string, Model>& Built() const;

    mutable std::vector<ArtCatalog::ModelEntry> unbuilt_;
    mutable std::map<std::string, Model> models_;
    std::set<std::string> reportedUnknown_;
    std::string fallback_;
    Model standIn_;
};

}  // namespace engine::render
