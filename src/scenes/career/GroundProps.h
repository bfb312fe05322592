#pragma once
// What a level's ground is made of: every prop the scenery lists as a model with its size,
// tint and whether it is solid, and the navmesh geometry those solid props leave walkable.
// The builder draws the props; the level data tests walk the same geometry.
#include <filesystem>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "career/CareerLevelData.h"
#include "platform/nav/NavGeometry.h"
#include "platform/render/Environment.h"

struct GroundProp {
    std::string model;
    glm::vec3 at{0.0f};  // on the ground
    glm::vec3 size{1.0f};
    glm::vec4 tint{1.0f};
    bool solid = true;  // blocks the lion and the navmesh
    bool fire = false;  // flames burn on it
};

std::vector<GroundProp> GroundProps(const SceneryData& scenery);
engine::NavGeometry GroundNavGeometry(const SceneryData& scenery);

// The light of a time of day: "dawn", "noon", "dusk" or "night" (a moonlit one), as the
// shipped time-of-day.json sets them; anything else, or a file that cannot be read, is the
// renderer's own afternoon.
engine::render::Environment TimeOfDay(const std::string& name);
// The four times of day of a file, in that order. Throws engine::DataError naming the file
// and the field.
std::vector<engine::render::Environment> LoadTimesOfDay(const std::filesystem::path& file);
// The scenery's light with its own ground colours.
engine::render::Environment SceneryLight(const SceneryData& scenery);
