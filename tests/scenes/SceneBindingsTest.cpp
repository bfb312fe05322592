// Every button and event a scene builder binds names an operation some class registers.
#include <gtest/gtest.h>

#include "core/GameMode.h"
#include "platform/registry/Registry.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiBuilder.h"
#include "support/WorldHarness.h"

namespace {

using engine::Registry;
using testing_support::WorldHarness;

// Gives one line per binding, such as "Bindings: button Canvas/Panel/Go -> NoSuchClass.Go", so a
// failing scene shows all its unbound operations at once.
std::string Describe(const std::vector<engine::UnboundOperation>& unbound) {
    std::string text;
    for (const auto& u : unbound) text += u.scene + ": " + u.source + " -> " + u.operation + "\n";
    return text;
}

TEST(SceneBindings, EveryGameSceneBindsOnlyRegisteredOperations) {
    WorldHarness h;
    // The play scene builds differently for free roam, so it is built in both modes.
    for (int mode : {game_mode::kCareerMode, game_mode::kFreeRoamMode}) {
        // Set before LoadScene because the scene is built during the load; a later change would
        // leave the first mode's scene in place.
        h.prefs().SetInt("CurrentMode", mode);
        for (const std::string& scene : h.engine().scenes.SceneNames()) {
            // Cleared for each scene, so that a failure lists only what this scene left unbound in
            // this mode.
            Registry::Get().ClearUnbound();
            ASSERT_TRUE(h.LoadScene(scene)) << scene;
            h.StepFrames(3);
            EXPECT_TRUE(Registry::Get().unbound().empty()) << "mode " << mode << "\n"
                                                           << Describe(Registry::Get().unbound());
        }
    }
}

TEST(SceneBindings, AButtonBoundToAnUnknownOperationNamesSceneButtonAndOperation) {
    WorldHarness h(testing_support::EngineOnly());
    Registry::Get().ClearUnbound();
    h.RegisterScene("Bindings", [](engine::World& world) {
        auto* canvas = engine::ui::CreateCanvas(world, "Canvas");
        auto* panel = engine::ui::CreatePanel(canvas, "Panel", {0, 0}, {100, 100});
        auto* button = engine::ui::CreateButton(panel, "Go", "GO", {0, 0}, {50, 50});
        engine::BindOperation(button->onClick, nullptr, "NoSuchClass.Go");
    });
    ASSERT_TRUE(h.LoadScene("Bindings"));
    // An assertion rather than an expectation, because the next line takes element 0 and must not
    // run on an empty list.
    ASSERT_EQ(Registry::Get().unbound().size(), 1u);
    const engine::UnboundOperation& u = Registry::Get().unbound()[0];
    EXPECT_EQ(u.scene, "Bindings");
    EXPECT_EQ(u.source, "button Canvas/Panel/Go");
    EXPECT_EQ(u.operation, "NoSuchClass.Go");
    // The registry outlives this harness, so the deliberate entry is removed for later tests. It
    // comes last because u refers into the list being cleared.
    Registry::Get().ClearUnbound();
}

}  // namespace
