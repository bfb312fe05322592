/*
 * Turns a level's scenery lists into prop records and navmesh geometry, and reads the light of
 * each time of day from a JSON file. The navmesh is made from the same prop list that is drawn, so
 * the two cannot drift apart. A light's name is resolved to its index in kTimesOfDay, which is
 * also the order the loader fills its vector in, so both must stay in step.
 */
#include "scenes/career/GroundProps.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>

#include "platform/data/Assets.h"
#include "platform/data/DataFile.h"
#include "platform/log/Log.h"

namespace {

constexpr glm::vec3 kTreeSize{0.8f, 5.0f, 0.8f};
constexpr glm::vec3 kBushSize{1.6f, 1.0f, 1.6f};
constexpr float kMinRock = 0.5f;
constexpr int kFireStones = 6;
constexpr glm::vec4 kFireStoneTint{0.45f, 0.42f, 0.4f, 1.0f};

// The y of a fire is its size, not a height. A size of 2 gives a hearth 2 by 0.5 by 2 and six
// stones 0.6 across, set 1.4 from the middle.
void AddFire(std::vector<GroundProp>& props, const glm::vec3& f) {
    const float size = f.y;
    // The ring of stones is what stands in the way; the flames burn on the middle one.
    GroundProp hearth{"Rock", {f.x, 0.0f, f.z}, {size, size * 0.25f, size}, kFireStoneTint};
    hearth.fire = true;
    props.push_back(hearth);
    for (int i = 0; i < kFireStones; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / kFireStones;
        const glm::vec3 at{f.x + std::cos(a) * size * 0.7f, 0.0f, f.z + std::sin(a) * size * 0.7f};
        // The false keeps these stones out of the navmesh: the hearth, solid by default, is a
        // fire's one obstacle.
        props.push_back({"Rock", at, glm::vec3(size * 0.3f), kFireStoneTint, false});
    }
}

}  // namespace

std::vector<GroundProp> GroundProps(const SceneryData& s) {
    std::vector<GroundProp> props;
    for (const glm::vec3& t : s.trees) props.push_back({"AcaciaTree", t, kTreeSize, s.treeTint});
    for (const glm::vec3& r : s.rocks) {
        // A rock listed with y 0 still gets the minimum: 0.8 wide, 0.5 high and 0.7 deep.
        const float size = std::max(r.y, kMinRock);
        props.push_back({"Rock", r, {size * 1.6f, size, size * 1.4f}, s.rockTint});
    }
    for (const glm::vec3& b : s.bushes) props.push_back({"Bush", b, kBushSize, s.bushTint, false});
    // Hills and water name no tint or solid flag, so they take the defaults and block the navmesh.
    // A hill with y 10 is 20 wide and 4.5 high.
    for (const glm::vec3& h : s.hills)
        props.push_back({"Hill", h, {h.y * 2.0f, h.y * 0.45f, h.y * 2.0f}});
    for (const glm::vec3& w : s.water)
        props.push_back({"Waterhole", w, {w.y * 2.0f, 0.3f, w.y * 2.0f}});
    for (const glm::vec3& f : s.fires) AddFire(props, f);
    // The positions were copied with the size still in y; without this a rock of size 3 would
    // float 3 above the ground.
    for (GroundProp& p : props) p.at.y = 0.0f;
    return props;
}

engine::NavGeometry GroundNavGeometry(const SceneryData& scenery) {
    // The ground is a square round the origin: a groundSize of 200 runs from -100 to 100 on both
    // axes.
    const float half = scenery.groundSize * 0.5f;
    engine::NavGeometry nav;
    nav.AddGroundRect({-half, -half}, {half, half});
    // An obstacle is given by its middle and half its size; a prop's position is on the ground, so
    // the middle lies half its height up.
    for (const GroundProp& p : GroundProps(scenery))
        if (p.solid) nav.AddObstacle({p.at.x, p.size.y * 0.5f, p.at.z}, p.size * 0.5f);
    return nav;
}

namespace {

constexpr const char* kTimesOfDay[] = {"dawn", "noon", "dusk", "night"};
constexpr float kMaxLight = 4.0f;
constexpr float kMaxFogDistance = 10000.0f;

glm::vec3 Colour(const engine::DataFields& f, const std::string& key, const glm::vec3& fallback) {
    const glm::vec3 c = f.Vec3(key, fallback);
    // The range test is negated so that NaN, which fails both comparisons, is refused too.
    for (int i = 0; i < 3; ++i)
        if (!(c[i] >= 0.0f && c[i] <= kMaxLight))
            f.Fail(key, fmt::format("each part must be 0 to {}, got {}", kMaxLight, c[i]));
    return c;
}

engine::render::Environment ParseTimeOfDay(const engine::DataFields& f) {
    f.AllowOnly({"sunDirection", "sunColor", "skyAmbient", "groundAmbient", "zenith", "horizon",
                 "fog", "fogStart", "fogEnd"});
    // The defaults of a fresh Environment are the fallbacks, so a field left out of the file keeps
    // the renderer's own value.
    engine::render::Environment e;
    const glm::vec3 towardsSun = f.Vec3("sunDirection", e.sunDirection);
    // Checked before normalising, which would divide by zero.
    if (!(glm::length(towardsSun) > 0.01f)) f.Fail("sunDirection", "must not be zero");
    e.sunDirection = glm::normalize(towardsSun);
    e.sunColor = Colour(f, "sunColor", e.sunColor);
    e.skyAmbient = Colour(f, "skyAmbient", e.skyAmbient);
    e.groundAmbient = Colour(f, "groundAmbient", e.groundAmbient);
    e.zenith = Colour(f, "zenith", e.zenith);
    e.horizon = Colour(f, "horizon", e.horizon);
    e.fog = Colour(f, "fog", e.fog);
    e.fogStart = f.Float("fogStart", e.fogStart, 0.0f, kMaxFogDistance);
    e.fogEnd = f.Float("fogEnd", e.fogEnd, 0.0f, kMaxFogDistance);
    // Compared after the defaults are in, so a file that sets only fogStart can fail against the
    // default fogEnd. Equal distances are refused as well.
    if (e.fogEnd <= e.fogStart) f.Fail("fogEnd", "must lie beyond fogStart");
    return e;
}

// Read once a run: every level and free roam's passing day take their light from here.
const std::vector<engine::render::Environment>& ShippedTimesOfDay() {
    // A failed read is kept like a good one and not tried again. The fallback has one entry per
    // name, so indexing by time of day stays in range.
    static const std::vector<engine::render::Environment> times = [] {
        const std::filesystem::path file = engine::AssetPath("time-of-day.json");
        try {
            return LoadTimesOfDay(file);
        } catch (const engine::DataError& e) {
            engine::LogError("{}; every time of day has the afternoon's light", e.what());
            return std::vector<engine::render::Environment>(std::size(kTimesOfDay));
        }
    }();
    return times;
}

}  // namespace

std::vector<engine::render::Environment> LoadTimesOfDay(const std::filesystem::path& file) {
    const nlohmann::json json = engine::LoadJsonFile(file);
    const engine::DataFields f(json, file.string());
    f.AllowOnly({"dawn", "noon", "dusk", "night"});
    std::vector<engine::render::Environment> times;
    // The order comes from kTimesOfDay, not from the file, because TimeOfDay looks entries up by
    // index: "dusk" is 2.
    for (const char* name : kTimesOfDay) {
        const std::optional<engine::DataFields> time = f.Object(name);
        // Fail must not return here, as the next line dereferences the optional.
        if (!time) f.Fail(name, "missing");
        times.push_back(ParseTimeOfDay(*time));
    }
    return times;
}

engine::render::Environment TimeOfDay(const std::string& name) {
    for (size_t i = 0; i < std::size(kTimesOfDay); ++i)
        if (name == kTimesOfDay[i]) return ShippedTimesOfDay()[i];
    return {};
}

engine::render::Environment SceneryLight(const SceneryData& scenery) {
    engine::render::Environment e = TimeOfDay(scenery.light);
    // Only ground colours the scenery sets replace those of the time of day.
    if (scenery.grassDry) e.grassDry = *scenery.grassDry;
    if (scenery.grassGreen) e.grassGreen = *scenery.grassGreen;
    return e;
}
