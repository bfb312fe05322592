#include "scenes/career/GroundProps.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr glm::vec3 kTreeSize{0.8f, 5.0f, 0.8f};
constexpr glm::vec3 kBushSize{1.6f, 1.0f, 1.6f};
constexpr float kMinRock = 0.5f;
constexpr int kFireStones = 6;
constexpr glm::vec4 kFireStoneTint{0.45f, 0.42f, 0.4f, 1.0f};

void AddFire(std::vector<GroundProp>& props, const glm::vec3& f) {
    const float size = f.y;
    // The ring of stones is what stands in the way; the flames burn on the middle one.
    GroundProp hearth{"Rock", {f.x, 0.0f, f.z}, {size, size * 0.25f, size}, kFireStoneTint};
    hearth.fire = true;
    props.push_back(hearth);
    for (int i = 0; i < kFireStones; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / kFireStones;
        const glm::vec3 at{f.x + std::cos(a) * size * 0.7f, 0.0f, f.z + std::sin(a) * size * 0.7f};
        props.push_back({"Rock", at, glm::vec3(size * 0.3f), kFireStoneTint, false});
    }
}

}  // namespace

std::vector<GroundProp> GroundProps(const SceneryData& s) {
    std::vector<GroundProp> props;
    for (const glm::vec3& t : s.trees) props.push_back({"AcaciaTree", t, kTreeSize, s.treeTint});
    for (const glm::vec3& r : s.rocks) {
        const float size = std::max(r.y, kMinRock);
        props.push_back({"Rock", r, {size * 1.6f, size, size * 1.4f}, s.rockTint});
    }
    for (const glm::vec3& b : s.bushes) props.push_back({"Bush", b, kBushSize, s.bushTint, false});
    for (const glm::vec3& h : s.hills)
        props.push_back({"Hill", h, {h.y * 2.0f, h.y * 0.45f, h.y * 2.0f}});
    for (const glm::vec3& w : s.water)
        props.push_back({"Waterhole", w, {w.y * 2.0f, 0.3f, w.y * 2.0f}});
    for (const glm::vec3& f : s.fires) AddFire(props, f);
    for (GroundProp& p : props) p.at.y = 0.0f;
    return props;
}

engine::NavGeometry GroundNavGeometry(const SceneryData& scenery) {
    const float half = scenery.groundSize * 0.5f;
    engine::NavGeometry nav;
    nav.AddGroundRect({-half, -half}, {half, half});
    for (const GroundProp& p : GroundProps(scenery))
        if (p.solid) nav.AddObstacle({p.at.x, p.size.y * 0.5f, p.at.z}, p.size * 0.5f);
    return nav;
}

engine::render::Environment TimeOfDay(const std::string& name) {
    engine::render::Environment e;
    if (name == "dawn") {
        e.sunDirection = glm::normalize(glm::vec3(0.85f, 0.22f, 0.3f));
        e.sunColor = {1.0f, 0.68f, 0.45f};
        e.skyAmbient = {0.5f, 0.45f, 0.52f};
        e.groundAmbient = {0.34f, 0.25f, 0.2f};
        e.zenith = {0.36f, 0.45f, 0.68f};
        e.horizon = {0.98f, 0.72f, 0.52f};
        e.fog = {0.9f, 0.72f, 0.58f};
    } else if (name == "noon") {
        // High but not overhead, and no brighter than the renderer's afternoon, so the dry
        // grass keeps its colour instead of washing out.
        e.sunDirection = glm::normalize(glm::vec3(-0.35f, 0.8f, 0.3f));
        e.sunColor = {0.86f, 0.8f, 0.68f};
        e.skyAmbient = {0.44f, 0.48f, 0.55f};
        e.groundAmbient = {0.3f, 0.25f, 0.18f};
        e.zenith = {0.22f, 0.5f, 0.86f};
        e.horizon = {0.82f, 0.86f, 0.86f};
        e.fog = {0.84f, 0.84f, 0.8f};
    } else if (name == "dusk") {
        e.sunDirection = glm::normalize(glm::vec3(-0.85f, 0.2f, -0.25f));
        e.sunColor = {1.0f, 0.55f, 0.32f};
        e.skyAmbient = {0.48f, 0.38f, 0.45f};
        e.zenith = {0.3f, 0.3f, 0.55f};
        e.horizon = {0.95f, 0.55f, 0.35f};
        e.fog = {0.8f, 0.55f, 0.45f};
    } else if (name == "night") {
        e.sunDirection = glm::normalize(glm::vec3(0.3f, 0.7f, -0.5f));  // the moon
        e.sunColor = {0.42f, 0.5f, 0.68f};
        e.skyAmbient = {0.24f, 0.28f, 0.4f};
        e.groundAmbient = {0.14f, 0.14f, 0.18f};
        e.zenith = {0.04f, 0.07f, 0.16f};
        e.horizon = {0.16f, 0.2f, 0.32f};
        e.fog = {0.14f, 0.17f, 0.26f};
        e.fogEnd = 150.0f;
    }
    return e;
}

engine::render::Environment SceneryLight(const SceneryData& scenery) {
    engine::render::Environment e = TimeOfDay(scenery.light);
    if (scenery.grassDry) e.grassDry = *scenery.grassDry;
    if (scenery.grassGreen) e.grassGreen = *scenery.grassGreen;
    return e;
}
