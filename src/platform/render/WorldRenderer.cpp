#include "platform/render/WorldRenderer.h"

#include <GL/glew.h>

#include <cmath>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/Ground.h"
#include "platform/render/ShaderSources.h"

namespace engine::render {
namespace {

constexpr int kShadowMapSize = 2048;
constexpr float kGroundHalfExtent = 300.0f;
constexpr float kGroundCell = 3.0f;
constexpr float kGrassRadius = 42.0f;
constexpr float kGrassCell = 1.6f;
constexpr float kMaxViewDistance = 600.0f;
constexpr int kShadowUnit = 1;

glm::mat3 NormalMatrix(const glm::mat4& model) {
    return glm::transpose(glm::inverse(glm::mat3(model)));
}

float Flash(const PoseState& pose) {
    return pose.damage < 0.0f ? 0.0f : std::sin(pose.damage * glm::pi<float>());
}

// Where the camera looks at the ground (or a point ahead of it when it looks at the sky).
glm::vec3 Focus(const CameraMatrices& camera, float radius) {
    glm::vec3 ahead = camera.position + camera.forward * radius * 0.55f;
    if (camera.forward.y < -0.05f) {
        const float toGround = camera.position.y / -camera.forward.y;
        if (toGround < radius * 0.8f) ahead = camera.position + camera.forward * toGround;
    }
    ahead.y = 0.0f;
    return ahead;
}

}  // namespace

bool WorldRenderer::Init(const ArtCatalog& art, std::string& error) {
    models_ = ModelLibrary(art);
    if (!lit_.Build("lit", shaders::kLitVertex, shaders::kLitFragment, error) ||
        !shadow_.Build("shadow", shaders::kShadowVertex, shaders::kShadowFragment, error) ||
        !sky_.Build("sky", shaders::kSkyVertex, shaders::kSkyFragment, error) ||
        !sprite_.Build("sprite", shaders::kSpriteVertex, shaders::kSpriteFragment, error))
        return false;
    if (!shadowMap_.Create(kShadowMapSize)) {
        error = "the shadow map framebuffer is incomplete";
        return false;
    }
    ground_.Upload(BuildGround(kGroundHalfExtent, kGroundCell));
    hasGrass_ = models_.Has(art.grassModel) && !models_.Find(art.grassModel).parts.empty();
    if (hasGrass_) grass_.Upload(models_.Find(art.grassModel).parts.front().mesh);
    glGenVertexArrays(1, &emptyVao_);
    return true;
}

const WorldRenderer::GpuModel& WorldRenderer::Upload(const Model& model) {
    auto it = gpuModels_.find(&model);
    if (it != gpuModels_.end()) return it->second;
    GpuModel& gpu = gpuModels_[&model];
    for (const ModelPart& part : model.parts) {
        auto mesh = std::make_unique<GpuMesh>();
        mesh->Upload(part.mesh);
        gpu.parts.push_back(std::move(mesh));
    }
    return gpu;
}

void WorldRenderer::Draw(const FrameScene& scene, glm::ivec2 viewport) {
    glViewport(0, 0, viewport.x, viewport.y);
    environment_ = scene.environment.value_or(ownEnvironment_);
    if (!scene.hasView) {
        glClearColor(0.11f, 0.09f, 0.07f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        return;
    }
    const float aspect =
        static_cast<float>(viewport.x) / static_cast<float>(std::max(viewport.y, 1));
    const CameraMatrices camera = MakeCameraMatrices(scene.view, aspect, kMaxViewDistance);
    shadowMap_.Aim(Focus(camera, environment_.shadowRadius), environment_.sunDirection,
                   environment_.shadowRadius);
    DrawShadows(scene, camera);

    glViewport(0, 0, viewport.x, viewport.y);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    DrawSky(camera);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    SetLighting(camera, scene.time);
    DrawGround(camera);
    DrawModels(scene, lit_, true);
    DrawGrass(camera, lit_);
    DrawSprites(scene, camera);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glBindVertexArray(0);
}

void WorldRenderer::DrawShadows(const FrameScene& scene, const CameraMatrices& camera) {
    shadowMap_.BeginPass();
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    shadow_.Use();
    shadow_.Set("uLightViewProj", shadowMap_.lightViewProj());
    DrawModels(scene, shadow_, false);
    DrawGrass(camera, shadow_);
    shadowMap_.EndPass();
}

void WorldRenderer::DrawSky(const CameraMatrices& camera) {
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    sky_.Use();
    sky_.Set("uInverseViewProj", glm::inverse(camera.viewProj));
    sky_.Set("uCameraPosition", camera.position);
    sky_.Set("uSunDirection", environment_.sunDirection);
    sky_.Set("uZenith", environment_.zenith);
    sky_.Set("uHorizon", environment_.horizon);
    sky_.Set("uFogColor", environment_.fog);
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDepthMask(GL_TRUE);
}

void WorldRenderer::SetLighting(const CameraMatrices& camera, float time) {
    const Environment& e = environment_;
    lit_.Use();
    lit_.Set("uViewProj", camera.viewProj);
    lit_.Set("uLightViewProj", shadowMap_.lightViewProj());
    lit_.Set("uSunDirection", e.sunDirection);
    lit_.Set("uSunColor", e.sunColor);
    lit_.Set("uSkyColor", e.skyAmbient);
    lit_.Set("uGroundColor", e.groundAmbient);
    lit_.Set("uFogColor", e.fog);
    lit_.Set("uFogStart", e.fogStart);
    lit_.Set("uFogEnd", e.fogEnd);
    lit_.Set("uCameraPosition", camera.position);
    lit_.Set("uTime", time);
    lit_.Set("uShadowTexel", shadowMap_.texel());
    lit_.Set("uShadowMap", kShadowUnit);
    shadowMap_.Bind(kShadowUnit);
    glActiveTexture(GL_TEXTURE0);
}

void WorldRenderer::DrawGround(const CameraMatrices& camera) {
    // The floor follows the camera in whole pattern periods, so it never ends in view.
    const glm::vec2 snapped =
        glm::floor(glm::vec2(camera.position.x, camera.position.z) / kGroundPeriod) * kGroundPeriod;
    const glm::mat4 model = glm::translate(glm::mat4(1.0f), {snapped.x, 0.0f, snapped.y});
    lit_.Set("uInstanced", 0);
    lit_.Set("uModel", model);
    lit_.Set("uNormalMatrix", glm::mat3(1.0f));
    lit_.Set("uCoat", glm::vec3(1.0f));
    lit_.Set("uAccent", glm::vec3(1.0f));
    lit_.Set("uTint", glm::vec4(1.0f));
    lit_.Set("uFlash", 0.0f);
    ground_.Draw();
}

void WorldRenderer::DrawGrass(const CameraMatrices& camera, Shader& shader) {
    if (!hasGrass_) return;
    const glm::vec3 center = camera.position + camera.forward * (kGrassRadius * 0.5f);
    grass_.SetInstances(ScatterGrass({center.x, center.z}, kGrassRadius, kGrassCell));
    shader.Set("uInstanced", 1);
    shader.Set("uCoat", environment_.grassDry);
    shader.Set("uAccent", environment_.grassGreen);
    shader.Set("uTint", glm::vec4(1.0f));
    shader.Set("uFlash", 0.0f);
    grass_.DrawInstanced();
    shader.Set("uInstanced", 0);
}

void WorldRenderer::DrawModels(const FrameScene& scene, Shader& shader, bool lit) {
    shader.Set("uInstanced", 0);
    for (const MeshDraw& draw : scene.meshes) {
        if (!draw.model) continue;
        const GpuModel& gpu = Upload(*draw.model);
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
    sprites_.Clear();
    for (const LineDraw& line : scene.lines) sprites_.AddLine(line, camera.position);
    for (const Sprite& sprite : scene.sprites) sprites_.AddSprite(sprite, camera.right, camera.up);
    if (sprites_.empty()) return;
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    sprite_.Use();
    sprite_.Set("uViewProj", camera.viewProj);
    sprite_.Set("uFogColor", environment_.fog);
    sprite_.Set("uFogStart", environment_.fogStart);
    sprite_.Set("uFogEnd", environment_.fogEnd);
    sprite_.Set("uCameraPosition", camera.position);
    sprites_.Draw();
    glDepthMask(GL_TRUE);
}

}  // namespace engine::render
