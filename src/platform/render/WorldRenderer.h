#pragma once
// Draws the 3D world of a frame: the sun's shadow pass (only when the sun or something casting
// a shadow moved), then sky, ground, grass, every model in view, line ribbons and particles,
// at the resolution and detail of the chosen quality.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/CameraMatrices.h"
#include "platform/render/Environment.h"
#include "platform/render/FrameScene.h"
#include "platform/render/FrameSignature.h"
#include "platform/render/Frustum.h"
#include "platform/render/GpuMesh.h"
#include "platform/render/ModelLibrary.h"
#include "platform/render/PatternTexture.h"
#include "platform/render/RenderQuality.h"
#include "platform/render/SceneTarget.h"
#include "platform/render/Shader.h"
#include "platform/render/ShadowMap.h"
#include "platform/render/SpriteBatch.h"

namespace engine::render {

class WorldRenderer {
  public:
    // Takes the art; the GL objects are made on the first frame that shows the world. When a
    // shader cannot be made then, the error is logged and the world is not drawn.
    void Init(const ArtCatalog& art);
    void Draw(const FrameScene& scene, glm::ivec2 viewport);
    void SetQuality(const RenderQuality& quality);

    ModelLibrary& models() { return models_; }
    Environment& environment() { return ownEnvironment_; }
    const RenderQuality& quality() const { return quality_; }

    // What the last frame drew, for tests and the frame statistics.
    struct Counts {
        int meshesInView = 0;
        int meshesCulled = 0;
        int shadowPasses = 0;  // since the start
    };
    const Counts& counts() const { return counts_; }

  private:
    struct GpuModel {
        std::vector<std::unique_ptr<GpuMesh>> parts;
        glm::vec3 center{0.0f};  // a sphere around every pose of the model
        float radius = 1.0f;
    };
    enum class Readiness { NotYet, Ready, Broken };
    bool Ready();
    bool Prepare(std::string& error);
    const GpuModel& Upload(const Model& model);
    bool BuildLitShaders(int shadowFilter, std::string& error);
    void SelectVisible(const FrameScene& scene, const CameraMatrices& camera);
    void UpdateShadows(const FrameScene& scene, const CameraMatrices& camera);
    void DrawShadows(const FrameScene& scene, const CameraMatrices& camera);
    void DrawSky(const CameraMatrices& camera, glm::ivec2 size);
    void SetLighting(Shader& shader, const CameraMatrices& camera, float time);
    void DrawGround(const CameraMatrices& camera);
    void DrawGrass(const CameraMatrices& camera, Shader& shader);
    void DrawModels(const FrameScene& scene, const std::vector<int>& which, Shader& shader,
                    bool lit);
    void DrawSprites(const FrameScene& scene, const CameraMatrices& camera);
    float FogEnd() const;

    Environment environment_;
    Environment ownEnvironment_;  // what environment() sets; a scene's light replaces it
    RenderQuality quality_;
    ModelLibrary models_;
    std::string grassModel_;
    Readiness readiness_ = Readiness::NotYet;
    std::map<const Model*, GpuModel> gpuModels_;
    // Models, the instanced grass and the ground, lit (compiled for the quality's shadow
    // filter) and in the sun's pass.
    Shader lit_, litGrass_, litGround_, shadow_, shadowGrass_, sky_, sun_, sprite_;
    int litFilter_ = -1;
    ShadowMap shadowMap_;
    FrameSignature shadowShown_, shadowNext_;
    SceneTarget target_;
    GpuMesh groundTile_;
    PatternTexture groundPattern_;
    int groundCells_ = 0;
    GpuMesh grass_;
    bool hasGrass_ = false;
    SpriteBatch sprites_;
    unsigned emptyVao_ = 0;
    std::vector<glm::mat4> partMatrices_;
    std::vector<int> inView_, faded_, casting_;
    Counts counts_;
};

}  // namespace engine::render
