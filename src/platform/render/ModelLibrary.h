#pragma once
// Every model by the name mesh renderers use ("Lion", "Deer", "Tower", ...). An unknown name
// gets the pickup model and one log line.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/render/Model.h"

namespace engine::render {

class ModelLibrary {
  public:
    ModelLibrary();

    const Model& Find(const std::string& name);
    bool Has(const std::string& name) const;
    std::vector<std::string> Names() const;

  private:
    std::map<std::string, Model> models_;
    std::set<std::string> reportedUnknown_;
};

}  // namespace engine::render
