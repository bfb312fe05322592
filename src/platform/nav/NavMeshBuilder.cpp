/*
 * Builds a single-tile Detour navmesh from level geometry through Recast's voxel stages.
 * BuildNavMesh checks the input, then Rasterize fills a heightfield, BuildRegions cuts out the
 * obstacles and splits the floor into regions, BuildPolygons traces these into polygons, and
 * MakeDetourMesh packs the result. The stages hand their output on through one Stages object, so
 * they must run in this order. Each of the three Recast stages returns an error text, empty on
 * success, and the first one that isn't empty ends the build with a null mesh.
 */
#include "platform/nav/NavMeshBuilder.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <cmath>
#include <memory>
#include <vector>

#include <fmt/format.h>

namespace engine {
namespace {

// A level bigger than this many cells is a mistake (wrong units), not a level.
constexpr long kMaxGridCells = 4096L * 4096L;
// Six is also the most Detour takes per polygon; with a higher value it would refuse to pack the
// mesh.
constexpr int kMaxVertsPerPoly = 6;
constexpr unsigned short kWalkFlag = 0x01;

// Keeps Recast's own error lines so the caller can report the first one.
class BuildContext : public rcContext {
  public:
    BuildContext() : rcContext(true) {}
    std::string lastError;

  protected:
    void doLog(const rcLogCategory category, const char* msg, const int len) override {
        if (category == RC_LOG_ERROR) lastError.assign(msg, static_cast<size_t>(len));
    }
};

// Recast objects must go back through their own free functions, not delete. The overloads let one
// deleter serve every RecastPtr type used here.
struct RecastDeleter {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
template <class T>
using RecastPtr = std::unique_ptr<T, RecastDeleter>;

// Flat float and index arrays as Recast wants them, every triangle facing up.
struct Soup {
    std::vector<float> verts;
    std::vector<int> tris;
    int vertexCount() const { return static_cast<int>(verts.size() / 3); }
    int triangleCount() const { return static_cast<int>(tris.size() / 3); }
};

// Recast judges slope by the triangle's normal, so one that faces down would count as unwalkable.
// A negative y in the cross product means facing down, and swapping the last two indices turns it
// over. The indices are followed unchecked, so the geometry must have been validated.
Soup MakeUpFacingSoup(const NavGeometry& geometry) {
    Soup soup;
    for (const glm::vec3& v : geometry.vertices)
        soup.verts.insert(soup.verts.end(), {v.x, v.y, v.z});
    soup.tris = geometry.triangles;
    for (size_t t = 0; t + 2 < soup.tris.size(); t += 3) {
        const glm::vec3& a = geometry.vertices[soup.tris[t]];
        const glm::vec3& b = geometry.vertices[soup.tris[t + 1]];
        const glm::vec3& c = geometry.vertices[soup.tris[t + 2]];
        if (glm::cross(b - a, c - a).y < 0.0f) std::swap(soup.tris[t + 1], soup.tris[t + 2]);
    }
    return soup;
}

// The four footprint corners of a box on the ground plane, counter-clockwise from above.
std::vector<glm::vec3> Footprint(const NavObstacleBox& box) {
    const float yaw = glm::radians(box.yawDegrees);
    // At yaw 90 right becomes (0, 0, -1) and forward (1, 0, 0), so a box with half extents 2 in x
    // and 1 in z covers 1 either way in x and 2 in z.
    const glm::vec3 right{std::cos(yaw), 0.0f, -std::sin(yaw)};
    const glm::vec3 forward{std::sin(yaw), 0.0f, std::cos(yaw)};
    const glm::vec3 r = right * box.halfExtents.x, f = forward * box.halfExtents.z;
    return {box.center - r - f, box.center + r - f, box.center + r + f, box.center - r + f};
}

// The box's sides and top go into the heightfield as unwalkable solid; the bottom is left out
// so that the ground inside does not become a walkable pocket.
bool RasterizeObstacle(BuildContext& ctx, rcHeightfield& solid, const NavObstacleBox& box,
                       int flagMergeThreshold) {
    const std::vector<glm::vec3> foot = Footprint(box);
    const float bottom = box.center.y - box.halfExtents.y, top = box.center.y + box.halfExtents.y;
    std::vector<glm::vec3> corners;
    // Corners 0 to 3 are the bottom ring and 4 to 7 the top ring above them in the same order.
    // Faces {0, 1, 5} and {0, 5, 4} thus form the side over the footprint edge from 0 to 1.
    for (const glm::vec3& p : foot) corners.push_back({p.x, bottom, p.z});
    for (const glm::vec3& p : foot) corners.push_back({p.x, top, p.z});
    static constexpr int kFaces[][3] = {{4, 5, 6}, {4, 6, 7}, {0, 1, 5}, {0, 5, 4}, {1, 2, 6},
                                        {1, 6, 5}, {2, 3, 7}, {2, 7, 6}, {3, 0, 4}, {3, 4, 7}};
    for (const auto& face : kFaces)
        if (!rcRasterizeTriangle(&ctx, &corners[face[0]].x, &corners[face[1]].x,
                                 &corners[face[2]].x, RC_NULL_AREA, solid, flagMergeThreshold))
            return false;
    return true;
}

// Clears the floor that rasterising leaves inside each box, and the box's top. The range is
// widened by the climb height, because a surface within one step of the box could otherwise stay
// walkable: a box from 0 to 2 with climb 0.6 clears floors from -0.6 to 2.6.
void MarkObstacleInsides(BuildContext& ctx, rcCompactHeightfield& chf, const NavGeometry& geometry,
                         float climb) {
    for (const NavObstacleBox& box : geometry.obstacles) {
        std::vector<float> verts;
        for (const glm::vec3& p : Footprint(box)) verts.insert(verts.end(), {p.x, p.y, p.z});
        rcMarkConvexPolyArea(&ctx, verts.data(), 4, box.center.y - box.halfExtents.y - climb,
                             box.center.y + box.halfExtents.y + climb, RC_NULL_AREA, chf);
    }
}

rcConfig MakeConfig(const NavMeshSettings& s, const Soup& soup, const NavGeometry& geometry) {
    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentMaxSlope;
    // Rounding is on the cautious side: height and radius go up, climb goes down. With the
    // defaults a radius of 0.5 over 0.3 cells is 1.67 and becomes 2, so walls keep a margin of
    // 0.6.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(s.edgeMaxLength / cfg.cs);
    cfg.maxSimplificationError = s.edgeMaxError;
    // The settings give the side of a square and Recast wants its area: 8 becomes 64 cells and 20
    // becomes 400.
    cfg.minRegionArea = static_cast<int>(s.regionMinSize * s.regionMinSize);
    cfg.mergeRegionArea = static_cast<int>(s.regionMergeSize * s.regionMergeSize);
    cfg.maxVertsPerPoly = kMaxVertsPerPoly;
    // The setting counts cells, so 6 at cell size 0.3 samples every 1.8 units. Below 0.9 it
    // becomes 0, which turns the extra height samples off.
    cfg.detailSampleDist = s.detailSampleDistance < 0.9f ? 0 : cfg.cs * s.detailSampleDistance;
    cfg.detailSampleMaxError = cfg.ch * s.detailSampleMaxError;
    rcCalcBounds(soup.verts.data(), soup.vertexCount(), cfg.bmin, cfg.bmax);
    // Boxes stretch the bounds in height only, so that a tall one isn't cut off at the highest
    // ground vertex. In x and z the triangles alone set the grid, and whatever part of a box lies
    // beyond them is clipped.
    for (const NavObstacleBox& box : geometry.obstacles) {
        cfg.bmax[1] = std::max(cfg.bmax[1], box.center.y + box.halfExtents.y);
        cfg.bmin[1] = std::min(cfg.bmin[1], box.center.y - box.halfExtents.y);
    }
    cfg.bmax[1] += s.agentHeight;  // room above the highest floor for the clearance test
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    return cfg;
}

std::string CheckSettings(const NavMeshSettings& s) {
    const float values[] = {s.cellSize,    s.cellHeight,    s.agentHeight,
                            s.agentRadius, s.agentMaxClimb, s.agentMaxSlope};
    for (float v : values)
        if (!std::isfinite(v) || v < 0.0f) return "a navmesh setting is negative or not a number";
    // Zero is fine for radius, climb and slope, but MakeConfig divides by both cell sizes, and an
    // agent without height would make the clearance test meaningless.
    if (s.cellSize <= 0.0f || s.cellHeight <= 0.0f || s.agentHeight <= 0.0f)
        return "cell size, cell height and agent height must be positive";
    return {};
}

// Owns the output of each stage, so an early return on an error frees whatever was built so far.
// The compact heightfield has to last until the detail mesh, which samples heights from it.
struct Stages {
    RecastPtr<rcHeightfield> solid;
    RecastPtr<rcCompactHeightfield> chf;
    RecastPtr<rcContourSet> contours;
    RecastPtr<rcPolyMesh> poly;
    RecastPtr<rcPolyMeshDetail> detail;
};

std::string Fail(const BuildContext& ctx, const char* stage) {
    return ctx.lastError.empty() ? fmt::format("Recast failed at {}", stage)
                                 : fmt::format("Recast failed at {}: {}", stage, ctx.lastError);
}

std::string Rasterize(BuildContext& ctx, const rcConfig& cfg, const Soup& soup,
                      const NavGeometry& geometry, Stages& st) {
    st.solid.reset(rcAllocHeightfield());
    if (!st.solid || !rcCreateHeightfield(&ctx, *st.solid, cfg.width, cfg.height, cfg.bmin,
                                          cfg.bmax, cfg.cs, cfg.ch))
        return Fail(ctx, "the heightfield");
    // Zero is the unwalkable area. The marking call only raises triangles that are flat enough, so
    // the rest depend on this start value.
    std::vector<unsigned char> areas(soup.triangleCount(), 0);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, soup.verts.data(), soup.vertexCount(),
                            soup.tris.data(), soup.triangleCount(), areas.data());
    if (!rcRasterizeTriangles(&ctx, soup.verts.data(), soup.vertexCount(), soup.tris.data(),
                              areas.data(), soup.triangleCount(), *st.solid, cfg.walkableClimb))
        return Fail(ctx, "rasterising the triangles");
    for (const NavObstacleBox& box : geometry.obstacles)
        if (!RasterizeObstacle(ctx, *st.solid, box, cfg.walkableClimb))
            return Fail(ctx, "rasterising an obstacle");
    // The order matters. The first filter makes low steps above a walkable floor walkable again,
    // and the next two take away ledges and places without headroom, so they need the last word.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *st.solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *st.solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *st.solid);
    return {};
}

std::string BuildRegions(BuildContext& ctx, const rcConfig& cfg, const NavGeometry& geometry,
                         float climb, Stages& st) {
    st.chf.reset(rcAllocCompactHeightfield());
    if (!st.chf ||
        !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *st.solid, *st.chf))
        return Fail(ctx, "the compact heightfield");
    // The later stages read the compact form, so the full heightfield's memory is given back
    // early.
    st.solid.reset();
    MarkObstacleInsides(ctx, *st.chf, geometry, climb);  // before erosion: keeps a margin
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *st.chf)) return Fail(ctx, "erosion");
    // rcBuildRegions grows its regions from this field, so it has to be computed first.
    if (!rcBuildDistanceField(&ctx, *st.chf)) return Fail(ctx, "the distance field");
    if (!rcBuildRegions(&ctx, *st.chf, 0, cfg.minRegionArea, cfg.mergeRegionArea))
        return Fail(ctx, "regions");
    return {};
}

std::string BuildPolygons(BuildContext& ctx, const rcConfig& cfg, Stages& st) {
    st.contours.reset(rcAllocContourSet());
    if (!st.contours ||
        !rcBuildContours(&ctx, *st.chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *st.contours))
        return Fail(ctx, "contours");
    st.poly.reset(rcAllocPolyMesh());
    if (!st.poly || !rcBuildPolyMesh(&ctx, *st.contours, cfg.maxVertsPerPoly, *st.poly))
        return Fail(ctx, "polygons");
    // Recast counts an empty polygon mesh as success, so this case needs its own test and message.
    if (st.poly->npolys == 0)
        return "nothing walkable is left (every surface too steep, too "
               "low or covered by obstacles)";
    st.detail.reset(rcAllocPolyMeshDetail());
    if (!st.detail || !rcBuildPolyMeshDetail(&ctx, *st.poly, *st.chf, cfg.detailSampleDist,
                                             cfg.detailSampleMaxError, *st.detail))
        return Fail(ctx, "the detail mesh");
    // Recast leaves the polygon flags at 0, and Detour's filters skip a polygon without flags.
    // Without this loop the mesh would load but every search on it would find nothing.
    for (int i = 0; i < st.poly->npolys; ++i)
        if (st.poly->areas[i] == RC_WALKABLE_AREA) st.poly->flags[i] = kWalkFlag;
    return {};
}

std::unique_ptr<NavMesh> MakeDetourMesh(const rcConfig& cfg, const NavMeshSettings& s,
                                        const Stages& st, std::string& error) {
    dtNavMeshCreateParams params{};
    params.verts = st.poly->verts;
    params.vertCount = st.poly->nverts;
    params.polys = st.poly->polys;
    params.polyAreas = st.poly->areas;
    params.polyFlags = st.poly->flags;
    params.polyCount = st.poly->npolys;
    params.nvp = st.poly->nvp;
    params.detailMeshes = st.detail->meshes;
    params.detailVerts = st.detail->verts;
    params.detailVertsCount = st.detail->nverts;
    params.detailTris = st.detail->tris;
    params.detailTriCount = st.detail->ntris;
    // Detour takes these three in world units, hence the settings and not the cell counts in cfg.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentMaxClimb;
    rcVcopy(params.bmin, st.poly->bmin);
    rcVcopy(params.bmax, st.poly->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int dataSize = 0;
    // Copies all the arrays into one new block, so the mesh doesn't depend on the stages once they
    // are freed.
    if (!dtCreateNavMeshData(&params, &data, &dataSize)) {
        error = "Detour could not pack the mesh (too many vertices for one tile?)";
        return nullptr;
    }
    dtNavMesh* mesh = dtAllocNavMesh();
    // The flag hands data over to the mesh once init succeeds. Until then it still belongs to this
    // function, so the failure branch frees both.
    if (!mesh || dtStatusFailed(mesh->init(data, dataSize, DT_TILE_FREE_DATA))) {
        dtFree(data);
        dtFreeNavMesh(mesh);
        error = "Detour could not load the mesh";
        return nullptr;
    }
    return std::make_unique<NavMesh>(mesh);
}

}  // namespace

std::unique_ptr<NavMesh> BuildNavMesh(const NavGeometry& geometry, const NavMeshSettings& settings,
                                      std::string& error) {
    // Comes before everything else because the steps below follow the indices and divide by the
    // cell sizes without checking.
    error = ValidateNavGeometry(geometry);
    if (error.empty()) error = CheckSettings(settings);
    if (!error.empty()) return nullptr;

    const Soup soup = MakeUpFacingSoup(geometry);
    const rcConfig cfg = MakeConfig(settings, soup, geometry);
    // The limit is on the product, not on each side: 8192 by 2048 cells still passes. At cell size
    // 0.3 a square level can be about 1228 units wide.
    if (cfg.width <= 0 || cfg.height <= 0 ||
        static_cast<long>(cfg.width) * cfg.height > kMaxGridCells) {
        error = fmt::format("the level is {}x{} cells at cell size {}: too large", cfg.width,
                            cfg.height, cfg.cs);
        return nullptr;
    }
    BuildContext ctx;
    Stages stages;
    error = Rasterize(ctx, cfg, soup, geometry, stages);
    if (error.empty()) error = BuildRegions(ctx, cfg, geometry, settings.agentMaxClimb, stages);
    if (error.empty()) error = BuildPolygons(ctx, cfg, stages);
    if (!error.empty()) return nullptr;
    // On failure this returns null and fills error itself; on success error stays empty from the
    // stages above.
    return MakeDetourMesh(cfg, settings, stages, error);
}

}  // namespace engine
