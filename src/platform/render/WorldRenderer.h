#pragma once
// Draws the 3D world of a frame: the sun's shadow pass, then sky, ground, grass, every model,
// line ribbons and particles.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/CameraMatrices.h"
#include "platform/render/Environment.h"
#include "platform/render/FrameScene.h"
#include "platform/render/GpuMesh.h"
#include "platform/render/ModelLibrary.h"
#include "platform/render/Shader.h"
#include "platform/render/ShadowMap.h"
#include "platform/render/SpriteBatch.h"

namespace engine::render {

class WorldRenderer {
  public:
    // False with the reason when a shader or the shadow map cannot be made.
    bool Init(const ArtCatalog& art, std::string& error);
    void Draw(const FrameScene& scene, glm::ivec2 viewport);

    ModelLibrary& models() { return models_; }
    Environment& environment() { return ownEnvironment_; }

  private:
    struct GpuModel {
        std::vector<std::unique_ptr<GpuMesh>> parts;
    };
    const GpuModel& Upload(const Model& model);
    void DrawShadows(const FrameScene& scene, const CameraMatrices& camera);
    void DrawSky(const CameraMatrices& camera);
    void SetLighting(const CameraMatrices& camera, float time);
    void DrawGround(const CameraMatrices& camera);
    void DrawGrass(const CameraMatrices& camera, Shader& shader);
    void DrawModels(const FrameScene& scene, Shader& shader, bool lit);
    void DrawSprites(const FrameScene& scene, const CameraMatrices& camera);

    Environment environment_;
    Environment ownEnvironment_;  // what environment() sets; a scene's light replaces it
    ModelLibrary models_;
    std::map<const Model*, GpuModel> gpuModels_;
    Shader lit_, shadow_, sky_, sprite_;
    ShadowMap shadowMap_;
    GpuMesh ground_;
    GpuMesh grass_;
    bool hasGrass_ = false;
    SpriteBatch sprites_;
    unsigned emptyVao_ = 0;
    std::vector<glm::mat4> partMatrices_;
};

}  // namespace engine::render
