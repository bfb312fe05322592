// Every model the renderer knows, drawn alone and close up in a real window: each gives a
// real picture with no GL error. The pictures (SAVANNA_SCREENSHOT_DIR) are also the quickest
// way to look at a model. Runs only under SAVANNA_WINDOW_TEST, like the showcase.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/WindowedLoop.h"
#include "art/GameArt.h"
#include "platform/anim/Animator.h"
#include "platform/anim/MeshRenderer.h"
#include "platform/camera/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/render/ImageCheck.h"
#include "platform/render/ModelLibrary.h"
#include "support/TempDir.h"

namespace {

// The loop callback counts each shot from 0 to 11: the subject is built at 0, a strike fires at 3
// and the picture is taken at 11. The value must stay above 3, or the strike is never triggered.
constexpr int kFramesPerModel = 12;

struct Shot {
    std::string model;
    // Empty leaves the model idle, "Speed" sets a float, "Attack" fires a trigger later, and
    // anything else is the name of a bool set to true. It also becomes part of the picture's file
    // name.
    const char* pose;  // an animator setting
    // Read only when pose is "Speed".
    float speed;
};

// Built once, on the first call, and kept until the program ends, so the returned reference stays
// valid. It supplies names and heights; the drawing uses the engine's own catalog.
engine::render::ModelLibrary& GameModels() {
    static engine::render::ModelLibrary library = [] {
        engine::render::ArtCatalog art;
        art::RegisterGameArt(art);
        return engine::render::ModelLibrary(art);
    }();
    return library;
}

// Model and pose together name the picture file, but speed does not, so a second shot with the
// same model and pose would overwrite the first.
std::vector<Shot> Shots() {
    std::vector<Shot> shots;
    for (const std::string& name : GameModels().Names())
        if (name != "GrassTuft") shots.push_back({name, "", 0.0f});
    shots.push_back({"Lion", "Speed", 7.0f});
    shots.push_back({"Lion", "Attack", 0.0f});
    shots.push_back({"Zebra", "Speed", 1.5f});
    shots.push_back({"Hunter", "isfire", 0.0f});
    shots.push_back({"Rhino", "Dead", 0.0f});
    return shots;
}

// Backs the camera off in proportion to the model, but never nearer than 2.2: a height of 1 gives
// 2.1, raised to 2.2, and a height of 3 gives 6.3. The scene must already hold the object
// "Camera".
void Frame(engine::World& world, const Shot& shot) {
    engine::GameObject* camera = world.FindByPath("Camera");
    const float height = GameModels().Find(shot.model).height;
    const float distance = std::max(2.2f, height * 2.1f);
    camera->transform().SetPosition({distance * 0.8f, height * 0.7f + 0.5f, distance * 0.7f});
    camera->transform().LookAt({0.0f, height * 0.45f, 0.0f});
}

TEST(ModelGallery, EveryModelDrawsARealPicture) {
    if (!std::getenv("SAVANNA_WINDOW_TEST"))
        GTEST_SKIP() << "needs a display; ctest runs it as window.gallery under Xvfb";
    test::TempDir temp;
    const char* dir = std::getenv("SAVANNA_SCREENSHOT_DIR");
    const std::filesystem::path shots = dir && *dir ? std::filesystem::path(dir) : temp.Path();
    engine::EngineOptions options;
    options.headless = false;
    engine::Engine engine(options);
    art::RegisterGameArt(engine.art);
    engine.scenes.RegisterScene("Gallery", [](engine::World& world) {
        world.CreateObject("Camera")->AddComponent<engine::Camera>()->isMain = true;
    });
    ASSERT_TRUE(engine.scenes.LoadSceneNow("Gallery"));
    const std::vector<Shot> list = Shots();
    std::vector<std::string> failures;
    size_t index = 0;
    int frame = 0;
    engine::GameObject* subject = nullptr;
    const bool opened = app::RunWindowed(engine, [&] {
        // This extra call after the last picture ends the loop, with index equal to list.size().
        if (index >= list.size()) return false;
        const Shot& shot = list[index];
        if (frame == 0) {
            // The previous subject goes first, so that each picture shows one model alone.
            if (subject) engine.world.DestroyImmediate(subject);
            subject = engine.world.CreateObject(shot.model);
            subject->AddComponent<engine::MeshRenderer>()->model = shot.model;
            auto* animator = subject->AddComponent<engine::Animator>();
            if (std::string(shot.pose) == "Speed")
                animator->SetFloat("Speed", shot.speed);
            else if (*shot.pose && std::string(shot.pose) != "Attack")
                animator->SetBool(shot.pose, true);
            Frame(engine.world, shot);
        }
        // A strike is a trigger fired while the renderer already watches the animal.
        if (frame == 3 && std::string(shot.pose) == "Attack")
            subject->GetComponent<engine::Animator>()->SetTrigger("Attack");
        if (++frame < kFramesPerModel) return true;
        const std::string name =
            "model-" + shot.model + (*shot.pose ? std::string("-") + shot.pose : "") + ".png";
        std::string error;
        // Failures are collected instead of asserted here, so one bad model does not keep the rest
        // from being drawn.
        if (!engine.screenshot(shots / name, error))
            failures.push_back(name + ": " + error);
        else if (auto stats = imagecheck::Measure(shots / name, error);
                 !stats || imagecheck::LooksBlank(*stats))
            failures.push_back(name + " is blank");
        frame = 0;
        ++index;
        return true;
    });
    ASSERT_TRUE(opened);
    // A loop that ended early would leave index short of the list, even with no failure recorded.
    EXPECT_EQ(index, list.size());
    for (const auto& failure : failures) ADD_FAILURE() << failure;
}

}  // namespace
