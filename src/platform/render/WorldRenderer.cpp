/*
 * Draws a frame's 3D scene with OpenGL: shadow map, solid models, ground, grass, sky, then blended
 * models and sprites, into a scaled target that is stretched to the window. GPU resources are made
 * on the first frame that has a view, and a failed attempt leaves a plain cleared window. Each
 * frame first sorts mesh indices into lists, which the later passes read back against the same
 * scene. The passes share GL state and the environment chosen at the start of Draw, so their order
 * matters: the ground and grass passes set uniforms on a shader that the caller has already made
 * current.
 */
#include "platform/render/WorldRenderer.h"

#include <GL/glew.h>

#include <cmath>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/log/Log.h"
#include "platform/render/Ground.h"
#include "platform/render/PassTimes.h"
#include "platform/render/ShaderSources.h"
#include "platform/render/SkyFloor.h"

namespace engine::render {
namespace {

// World units per colour cell of the ground pattern; DrawGround hands the same value to the
// shader, so picture and lookup agree.
constexpr float kGroundCell = 3.0f;
// The floor's tile is cut into squares this wide so that the fog, worked out at their
// corners, follows the distance closely; their colours still come from the pattern.
constexpr float kGroundFogCell = 12.0f;
// Unit 0 is the one left active between passes, so the shadow map and the ground pattern get units
// of their own and later texture binds do not displace them.
constexpr int kShadowUnit = 1;
constexpr int kGroundUnit = 2;
// The sun's disc (the 900th power of the angle's cosine) adds nothing visible past
// this tangent of the angle from its middle: the square it is drawn on is this wide.
constexpr float kSunDiscReach = 0.13f;
// Parts swing out of their rest pose (legs, tails, a body falling over): the culling sphere
// is this much larger than the model at rest.
constexpr float kPoseMargin = 1.35f;

// The inverse transpose keeps normals perpendicular to their surface under uneven scaling, where
// the model matrix itself would tilt them. The upper 3x3 part has to be invertible.
glm::mat3 NormalMatrix(const glm::mat4& model) {
    return glm::transpose(glm::inverse(glm::mat3(model)));
}

float Flash(const PoseState& pose) {
    return pose.damage < 0.0f ? 0.0f : std::sin(pose.damage * glm::pi<float>());
}

// Where the camera looks at the ground (or a point ahead of it when it looks at the sky).
glm::vec3 Focus(const CameraMatrices& camera, float radius) {
    // The default point is 55% of the radius ahead. A view that tilts down uses its ground hit if
    // that is nearer than 80%: from height 10 with forward.y -0.5 the hit is 20 away, which counts
    // for a radius of 40 (limit 32). The -0.05 threshold avoids dividing by almost nothing.
    glm::vec3 ahead = camera.position + camera.forward * radius * 0.55f;
    if (camera.forward.y < -0.05f) {
        const float toGround = camera.position.y / -camera.forward.y;
        if (toGround < radius * 0.8f) ahead = camera.position + camera.forward * toGround;
    }
    ahead.y = 0.0f;
    return ahead;
}

// One shader source is compiled into several programs; these lines, put ahead of it, select the
// branch for single models, instanced grass or the ground.
constexpr const char* kPlain = "";
constexpr const char* kInstanced = "#define INSTANCED\n";
constexpr const char* kGround = "#define GROUND\n";

// GLSL wants the version directive before anything else, so the defines are inserted after it and
// ahead of the source.
std::string Variant(const char* source, const char* defines, int shadowFilter) {
    return std::string("#version 330 core\n") + defines + "#define SHADOW_FILTER " +
           std::to_string(shadowFilter) + "\n" + source;
}

// A bounding sphere has to grow by the longest axis to stay around the model: scales of 1, 2 and 3
// give 3. Comparing squared lengths needs just one square root.
float LargestScale(const glm::mat4& m) {
    return std::sqrt(std::max({glm::dot(glm::vec3(m[0]), glm::vec3(m[0])),
                               glm::dot(glm::vec3(m[1]), glm::vec3(m[1])),
                               glm::dot(glm::vec3(m[2]), glm::vec3(m[2]))}));
}

}  // namespace

// Prepare reads the grass model once, so this has to run before the first frame with a view.
void WorldRenderer::Init(const ArtCatalog& art) {
    models_ = ModelLibrary(art);
    grassModel_ = art.grassModel;
}

// On the first frame that shows the world: the logo, the splash and the menus never need its
// shaders, meshes or shadow map, and the first frame is not kept waiting for them.
bool WorldRenderer::Ready() {
    // Preparation is tried once. Broken is kept, so a failure is logged a single time and later
    // frames do not compile everything again.
    if (readiness_ == Readiness::NotYet) {
        std::string error;
        readiness_ = Prepare(error) ? Readiness::Ready : Readiness::Broken;
        if (readiness_ == Readiness::Broken)
            LogError("render: the world cannot be drawn ({}); only the UI is shown", error);
    }
    return readiness_ == Readiness::Ready;
}

// Builds the GPU resources in one go. The chain of builds stops at the first failure, whose
// message is left in error for Ready to log.
bool WorldRenderer::Prepare(std::string& error) {
    if (!BuildLitShaders(0, error) ||
        !shadow_.Build("shadow", Variant(shaders::kShadowVertex, kPlain, 0),
                       Variant(shaders::kShadowFragment, kPlain, 0), error) ||
        !shadowGrass_.Build("grass shadow", Variant(shaders::kShadowVertex, kInstanced, 0),
                            Variant(shaders::kShadowFragment, kInstanced, 0), error) ||
        !sky_.Build("sky", shaders::kSkyVertex, shaders::kSkyFragment, error) ||
        !sun_.Build("sun", shaders::kSunVertex, shaders::kSunFragment, error) ||
        !sprite_.Build("sprite", shaders::kSpriteVertex, shaders::kSpriteFragment, error))
        return false;
    // The ground's pattern repeats every kGroundPeriod metres: one tile, drawn where it shows,
    // its cells' colours from a picture.
    groundTile_.Upload(BuildGround(kGroundPeriod * 0.5f, kGroundFogCell));
    const std::vector<glm::vec3> pattern = GroundPattern(kGroundCell, groundCells_);
    groundPattern_.Upload(pattern, 2 * groundCells_, groundCells_);
    // Grass is optional: without a model, or with one that has no parts, hasGrass_ stays false and
    // the grass passes are skipped. Just the first part is used as the tuft.
    hasGrass_ = models_.Has(grassModel_) && !models_.Find(grassModel_).parts.empty();
    if (hasGrass_) grass_.Upload(models_.Find(grassModel_).parts.front().mesh);
    glGenVertexArrays(1, &emptyVao_);
    // Set early because SetQuality returns at once unless the state is Ready, and it is what makes
    // the shadow map and the filtered shaders. If a check below fails, the caller replaces this
    // with Broken.
    readiness_ = Readiness::Ready;
    SetQuality(quality_);
    if (quality_.shadowMapSize > 0 && shadowMap_.size() == 0) {
        error = "the shadow map framebuffer is incomplete";
        return false;
    }
    // SetQuality only logs a failed build; the negative filter is how that failure is noticed
    // here.
    if (litFilter_ < 0) {
        error = "the lit shaders did not build for the chosen quality";
        return false;
    }
    return true;
}

// Rebuilds the three lit programs for a shadow filter, which is compiled in as a define. Asking
// for the current filter costs nothing.
bool WorldRenderer::BuildLitShaders(int shadowFilter, std::string& error) {
    if (shadowFilter == litFilter_) return true;
    // Cleared before building, so a failure halfway is not taken for a finished set and the next
    // call tries again.
    litFilter_ = -1;
    if (!lit_.Build("lit", Variant(shaders::kLitVertex, kPlain, shadowFilter),
                    Variant(shaders::kLitFragment, kPlain, shadowFilter), error) ||
        !litGrass_.Build("lit grass", Variant(shaders::kLitVertex, kInstanced, shadowFilter),
                         Variant(shaders::kLitFragment, kInstanced, shadowFilter), error) ||
        !litGround_.Build("lit ground", Variant(shaders::kLitVertex, kGround, shadowFilter),
                          Variant(shaders::kLitFragment, kGround, shadowFilter), error))
        return false;
    litFilter_ = shadowFilter;
    return true;
}

// Before the renderer is ready this just remembers the choice, and Prepare applies it later.
// Afterwards the map is recreated only if its size changed, and the shaders only if their filter
// did.
void WorldRenderer::SetQuality(const RenderQuality& quality) {
    quality_ = quality;
    if (readiness_ != Readiness::Ready) return;  // made as the quality asks once needed
    if (quality_.shadowMapSize > 0 && shadowMap_.size() != quality_.shadowMapSize &&
        !shadowMap_.Create(quality_.shadowMapSize)) {
        // Without a shadow map the world is still drawn, only flatter.
        quality_.shadowMapSize = 0;
    }
    std::string error;
    // With no shadow map there is nothing to filter, so the shaders fall back to filter 0 whatever
    // was asked for.
    if (!BuildLitShaders(quality_.shadowMapSize > 0 ? quality_.shadowFilter : 0, error))
        LogError("render: {}", error);
    // Forgetting the last shadow contents makes the next UpdateShadows draw again, even if nothing
    // moved, since the map may be new.
    shadowShown_.Clear();
}

// The nearer of the two limits wins: fog ending at 300 with a draw distance of 180 gives 180. The
// far plane, the fog, the ground's reach and the sky's lower edge all use it, so they stay in
// step.
float WorldRenderer::FogEnd() const {
    return std::min(environment_.fogEnd, quality_.drawDistance);
}

// Uploads a model's parts on first use and then returns the stored entry. The key is the model's
// address, so a model has to stay where it is, and later changes to its meshes are not picked up.
const WorldRenderer::GpuModel& WorldRenderer::Upload(const Model& model) {
    auto it = gpuModels_.find(&model);
    if (it != gpuModels_.end()) return it->second;
    GpuModel& gpu = gpuModels_[&model];
    // Starts inside out, so the first part replaces both corners. A model without parts skips the
    // use of these values below.
    Bounds all{glm::vec3(1e9f), glm::vec3(-1e9f)};
    for (const ModelPart& part : model.parts) {
        auto mesh = std::make_unique<GpuMesh>();
        mesh->Upload(part.mesh);
        gpu.parts.push_back(std::move(mesh));
        const Bounds b = MeasureBounds(part.mesh);
        // Part bounds are relative to their joint, so the joint is added to place them in the
        // resting model.
        all.min = glm::min(all.min, b.min + part.joint);
        all.max = glm::max(all.max, b.max + part.joint);
    }
    if (!model.parts.empty()) {
        gpu.center = (all.min + all.max) * 0.5f;
        // Half the box diagonal, widened for the pose: a diagonal of 2 gives 1.35.
        gpu.radius = glm::length(all.max - all.min) * 0.5f * kPoseMargin;
    }
    return gpu;
}

void WorldRenderer::Draw(const FrameScene& scene, glm::ivec2 viewport) {
    glViewport(0, 0, viewport.x, viewport.y);
    environment_ = scene.environment.value_or(ownEnvironment_);
    // The view is tested first, so frames without one never start the preparation in Ready.
    if (!scene.hasView || !Ready()) {
        glClearColor(0.11f, 0.09f, 0.07f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        return;
    }
    const float aspect =
        static_cast<float>(viewport.x) / static_cast<float>(std::max(viewport.y, 1));
    // The far plane lies 5% past the fog's end, which leaves room for the sun's disc at 1.03 times
    // that distance.
    const CameraMatrices camera = MakeCameraMatrices(scene.view, aspect, FogEnd() * 1.05f);
    pass_times::Begin();
    SelectVisible(scene, camera);
    UpdateShadows(scene, camera);
    pass_times::Mark("culling and shadows");

    // A render scale of 0.75 turns 1920x1080 into 1440x810; the lower bound of 1 keeps a tiny
    // window from asking for an empty target.
    const glm::ivec2 scaled =
        glm::max(glm::ivec2(glm::vec2(viewport) * quality_.renderScale), glm::ivec2(1));
    // Off screen even at full scale: the window has no depth buffer of its own.
    const bool offScreen = target_.Bind(scaled);
    // If the target cannot be bound, the scene is drawn at the window's size and the final stretch
    // is skipped.
    const glm::ivec2 size = offScreen ? scaled : viewport;
    glViewport(0, 0, size.x, size.y);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // The shadow pass switches culling off and may or may not run in a given frame, so the state
    // is set in full here.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Clockwise triangles are the front ones, the reverse of OpenGL's default; a mesh wound the
    // other way would show its inside.
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);
    SetLighting(lit_, camera, scene.time);
    // Near to far where it matters: models (mostly close) before the wide ground, and the sky
    // last, so hidden pixels fail the depth test instead of being shaded twice.
    DrawModels(scene, inView_, lit_, true);
    pass_times::Mark("models");
    SetLighting(litGround_, camera, scene.time);
    DrawGround(camera);
    pass_times::Mark("ground");
    if (hasGrass_) SetLighting(litGrass_, camera, scene.time);
    DrawGrass(camera, litGrass_);
    pass_times::Mark("grass");
    DrawSky(camera, size);
    pass_times::Mark("sky");
    // Then everything see-through in one blended pass: faded models, ribbons, particles.
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // The grass, sky and sun programs have been in use since, so the lit shader has to be made
    // current again before the faded models.
    SetLighting(lit_, camera, scene.time);
    DrawModels(scene, faded_, lit_, true);
    DrawSprites(scene, camera);
    pass_times::Mark("transparent");
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glBindVertexArray(0);
    if (offScreen) target_.StretchToWindow(viewport);
    pass_times::Mark("upscale");
    glViewport(0, 0, viewport.x, viewport.y);
}

// Sorts the meshes into solid and faded lists by their tint's alpha and counts the rest as culled.
// The lists hold indices into this scene's meshes and leave out entries without a model, which
// DrawModels relies on when it dereferences the pointer.
void WorldRenderer::SelectVisible(const FrameScene& scene, const CameraMatrices& camera) {
    const Frustum view(camera.viewProj);
    inView_.clear();
    faded_.clear();
    counts_.meshesCulled = 0;
    for (int i = 0; i < static_cast<int>(scene.meshes.size()); ++i) {
        const MeshDraw& draw = scene.meshes[static_cast<size_t>(i)];
        if (!draw.model) continue;
        const GpuModel& gpu = Upload(*draw.model);
        const glm::vec3 center = glm::vec3(draw.transform * glm::vec4(gpu.center, 1.0f));
        const float radius = gpu.radius * LargestScale(draw.transform);
        if (!view.MayShow(center, radius))
            ++counts_.meshesCulled;
        else if (draw.tint.a < 0.999f)
            faded_.push_back(i);
        else
            inView_.push_back(i);
    }
    counts_.meshesInView = static_cast<int>(inView_.size() + faded_.size());
}

// Collects the meshes the sun can see and redraws the shadow map only if that collection differs
// from the one last drawn. Meshes outside the camera's view are included, since their shadows can
// still fall into it.
void WorldRenderer::UpdateShadows(const FrameScene& scene, const CameraMatrices& camera) {
    if (quality_.shadowMapSize == 0) return;
    shadowMap_.Aim(Focus(camera, environment_.shadowRadius), environment_.sunDirection,
                   environment_.shadowRadius);
    const Frustum sun(shadowMap_.lightViewProj());
    casting_.clear();
    shadowNext_.Clear();
    // The light matrix is part of the comparison, so a moved focus or sun redraws the map even
    // when the models stand still.
    shadowNext_.Add(shadowMap_.lightViewProj());
    for (int i = 0; i < static_cast<int>(scene.meshes.size()); ++i) {
        const MeshDraw& draw = scene.meshes[static_cast<size_t>(i)];
        if (!draw.model) continue;
        const GpuModel& gpu = Upload(*draw.model);
        const glm::vec3 center = glm::vec3(draw.transform * glm::vec4(gpu.center, 1.0f));
        if (!sun.MayShow(center, gpu.radius * LargestScale(draw.transform))) continue;
        casting_.push_back(i);
        shadowNext_.Add(draw.model);
        shadowNext_.Add(draw.transform);
        // Model, transform and pose settle a shadow's shape; tint and material are left out
        // because the shadow pass does not use them.
        shadowNext_.Add(draw.pose);
    }
    // Swaying tufts move their shadows every frame.
    if (quality_.grassShadows && hasGrass_) shadowNext_.Add(scene.time);
    // The sun's picture is kept while nothing in it moved.
    if (shadowNext_ == shadowShown_) return;
    // Swapping keeps what is about to be drawn for the next comparison; the old contents are
    // cleared before reuse.
    std::swap(shadowShown_, shadowNext_);
    DrawShadows(scene, camera);
    ++counts_.shadowPasses;
}

void WorldRenderer::DrawShadows(const FrameScene& scene, const CameraMatrices& camera) {
    shadowMap_.BeginPass();
    glEnable(GL_DEPTH_TEST);
    // Both faces are drawn, so thin or open parts cast a shadow whichever side faces the sun.
    glDisable(GL_CULL_FACE);
    shadow_.Use();
    shadow_.Set("uLightViewProj", shadowMap_.lightViewProj());
    DrawModels(scene, casting_, shadow_, false);
    if (quality_.grassShadows && hasGrass_) {
        shadowGrass_.Use();
        shadowGrass_.Set("uLightViewProj", shadowMap_.lightViewProj());
        DrawGrass(camera, shadowGrass_);
    }
    shadowMap_.EndPass();
}

// Fills the rows the floor leaves free, then adds the sun. It runs after the solid passes with the
// depth test still on, so covered pixels are rejected.
void WorldRenderer::DrawSky(const CameraMatrices& camera, glm::ivec2 size) {
    // Only the rows above the ground's far edge: below it the floor covers everything.
    const int floorRow =
        static_cast<int>(std::floor(SkyFloor(camera, FogEnd()) * static_cast<float>(size.y)));
    // A camera looking steeply down may leave no sky at all. Otherwise, a floor edge at 0.4 of
    // 1080 rows gives row 432 and leaves 648 rows to fill; scissor rows count from the bottom.
    if (floorRow >= size.y) return;
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, floorRow, size.x, size.y - floorRow);
    // The sky must not write depth, or it could hide the blended models and sprites that follow.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    sky_.Use();
    sky_.Set("uInverseViewProj", glm::inverse(camera.viewProj));
    sky_.Set("uCameraPosition", camera.position);
    sky_.Set("uSunDirection", environment_.sunDirection);
    sky_.Set("uZenith", environment_.zenith);
    sky_.Set("uHorizon", environment_.horizon);
    sky_.Set("uFogColor", environment_.fog);
    // A core profile needs a vertex array bound for any draw, even one that reads no vertex
    // buffers.
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    // The sun's disc adds its light to the sky behind it, just inside the far plane.
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE);
    sun_.Use();
    sun_.Set("uViewProj", camera.viewProj);
    sun_.Set("uCameraPosition", camera.position);
    sun_.Set("uRadius", FogEnd() * 1.03f);
    sun_.Set("uSunDirection", environment_.sunDirection);
    // At a tangent of 0.13 the cosine is about 0.9917, and its 900th power about 0.0005, well
    // under one step of an 8-bit colour.
    sun_.Set("uReach", kSunDiscReach);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
}

// Makes the given shader current and fills in the uniforms the lit programs share. Uniforms belong
// to a program, so each one needs its own call before its draws.
void WorldRenderer::SetLighting(Shader& lit, const CameraMatrices& camera, float time) {
    const Environment& e = environment_;
    // A shorter view pulls the whole fog in with it, so the far edge always melts away.
    const float fogEnd = FogEnd();
    // The fog's start moves in proportion to its end: 60 to 200, cut to a view of 100, becomes 30
    // to 100. The lower bound avoids dividing by zero.
    const float fogStart = e.fogStart * fogEnd / std::max(e.fogEnd, 1.0f);
    lit.Use();
    lit.Set("uViewProj", camera.viewProj);
    lit.Set("uLightViewProj", shadowMap_.lightViewProj());
    lit.Set("uSunDirection", e.sunDirection);
    lit.Set("uSunColor", e.sunColor);
    lit.Set("uSkyColor", e.skyAmbient);
    lit.Set("uGroundColor", e.groundAmbient);
    lit.Set("uFogColor", e.fog);
    lit.Set("uFogStart", fogStart);
    lit.Set("uFogEnd", fogEnd);
    lit.Set("uCameraPosition", camera.position);
    lit.Set("uTime", time);
    lit.Set("uShadowTexel", shadowMap_.texel());
    lit.Set("uShadowMap", kShadowUnit);
    shadowMap_.Bind(kShadowUnit);
    glActiveTexture(GL_TEXTURE0);
}

void WorldRenderer::DrawGround(const CameraMatrices& camera) {
    Shader& ground = litGround_;
    // The tiles are only shifted, never turned or scaled, so one identity normal matrix serves
    // them all.
    ground.Set("uNormalMatrix", glm::mat3(1.0f));
    ground.Set("uCoat", glm::vec3(1.0f));
    ground.Set("uAccent", glm::vec3(1.0f));
    ground.Set("uTint", glm::vec4(1.0f));
    ground.Set("uFlash", 0.0f);
    ground.Set("uGroundGrid",
               glm::vec3(kGroundPeriod * 0.5f, kGroundCell, static_cast<float>(groundCells_)));
    ground.Set("uGroundPattern", kGroundUnit);
    // The lit shader's light on an upward face in full sun (see kLitFragment).
    ground.Set("uGroundLight",
               environment_.skyAmbient +
                   environment_.sunColor * std::max(environment_.sunDirection.y, 0.0f));
    groundPattern_.Bind(kGroundUnit);
    // Tiles on the pattern's grid, within the view distance and inside the view.
    const Frustum view(camera.viewProj);
    const float reach = FogEnd();
    const float half = kGroundPeriod * 0.5f;
    // Rounding outward takes in every tile that could be reached; the tests in the loop drop the
    // surplus. With a period of 100, a camera at 30 and a reach of 180, the indices run from -2 to
    // 3.
    const glm::ivec2 from(
        glm::floor((glm::vec2(camera.position.x, camera.position.z) - reach) / kGroundPeriod));
    const glm::ivec2 to(
        glm::ceil((glm::vec2(camera.position.x, camera.position.z) + reach) / kGroundPeriod));
    for (int x = from.x; x <= to.x; ++x)
        for (int z = from.y; z <= to.y; ++z) {
            const glm::vec3 center(x * kGroundPeriod, 0.0f, z * kGroundPeriod);
            // Clamping the camera to the tile's square gives its nearest point, so a tile whose
            // centre is out of reach is still drawn when its edge is not.
            const glm::vec2 nearest = glm::clamp(glm::vec2(camera.position.x, camera.position.z),
                                                 glm::vec2(center.x, center.z) - half,
                                                 glm::vec2(center.x, center.z) + half);
            if (glm::distance(nearest, glm::vec2(camera.position.x, camera.position.z)) > reach)
                continue;
            // Half the side times the square root of 2 reaches the tile's corners.
            if (!view.MayShow(center, half * 1.4143f)) continue;
            ground.Set("uModel", glm::translate(glm::mat4(1.0f), center));
            groundTile_.Draw();
        }
    glActiveTexture(GL_TEXTURE0);
}

// Scatters tufts around a point half a radius ahead, so most of the circle lies in front: a level
// view with radius 40 covers 20 behind to 60 ahead. The shadow and lit passes use the same centre
// and radius, so tufts and shadows match. The given shader must already be current.
void WorldRenderer::DrawGrass(const CameraMatrices& camera, Shader& shader) {
    if (!hasGrass_) return;
    const float radius = quality_.grassRadius;
    const glm::vec3 center = camera.position + camera.forward * (radius * 0.5f);
    grass_.SetInstances(ScatterGrass({center.x, center.z}, radius, quality_.grassCell));
    shader.Set("uCoat", environment_.grassDry);
    shader.Set("uAccent", environment_.grassGreen);
    shader.Set("uTint", glm::vec4(1.0f));
    shader.Set("uFlash", 0.0f);
    grass_.DrawInstanced();
}

// Draws the listed meshes part by part with the shader already in use. Without lit, the skin,
// tint, flash and normal uniforms are skipped, as the shadow pass needs only positions.
void WorldRenderer::DrawModels(const FrameScene& scene, const std::vector<int>& which,
                               Shader& shader, bool lit) {
    for (int index : which) {
        const MeshDraw& draw = scene.meshes[static_cast<size_t>(index)];
        const GpuModel& gpu = Upload(*draw.model);
        // partMatrices_ is scratch space refilled for each mesh; its entries pair by index with
        // the uploaded parts.
        PoseModel(*draw.model, draw.pose, partMatrices_);
        if (lit) {
            const Skin& skin = draw.model->SkinFor(draw.material);
            shader.Set("uCoat", skin.coat);
            shader.Set("uAccent", skin.accent);
            shader.Set("uTint", draw.tint);
            shader.Set("uFlash", Flash(draw.pose));
        }
        for (size_t i = 0; i < gpu.parts.size(); ++i) {
            const glm::mat4 model = draw.transform * partMatrices_[i];
            shader.Set("uModel", model);
            if (lit) shader.Set("uNormalMatrix", NormalMatrix(model));
            gpu.parts[i]->Draw();
        }
    }
}

void WorldRenderer::DrawSprites(const FrameScene& scene, const CameraMatrices& camera) {
    // The batch is rebuilt every frame because lines and sprites are turned toward the current
    // camera.
    sprites_.Clear();
    for (const LineDraw& line : scene.lines) sprites_.AddLine(line, camera.position);
    for (const Sprite& sprite : scene.sprites) sprites_.AddSprite(sprite, camera.right, camera.up);
    if (sprites_.empty()) return;
    glDisable(GL_CULL_FACE);
    // Sprites are tested against depth but do not write it, so overlapping ones blend instead of
    // cutting each other out. Writing is restored below, as the next frame's depth clear depends
    // on it.
    glDepthMask(GL_FALSE);
    sprite_.Use();
    sprite_.Set("uViewProj", camera.viewProj);
    sprite_.Set("uFogColor", environment_.fog);
    sprite_.Set("uFogStart", environment_.fogStart);
    sprite_.Set("uFogEnd", FogEnd());
    sprite_.Set("uCameraPosition", camera.position);
    sprites_.Draw();
    glDepthMask(GL_TRUE);
}

}  // namespace engine::render
