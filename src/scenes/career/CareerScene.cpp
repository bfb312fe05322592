// "MainGameCareer": career levels and free roam.
#include "scenes/career/CareerScene.h"

#include "career/GameManager.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"
#include "scenes/AdsManagerCopy.h"
#include "scenes/LongLivedControllers.h"
#include "scenes/PopUpBuilder.h"
#include "scenes/career/CareerCombatBuilder.h"
#include "scenes/career/CareerHudBuilder.h"
#include "scenes/career/CareerKeyBindings.h"
#include "scenes/career/CareerWorldBuilder.h"
#include "scenes/career/FreeRoamBuilder.h"
#include "scenes/career/LevelScriptBuilder.h"
#include "scenes/career/OpponentFactory.h"

namespace {

// The GameManager made here is the shared board: the builders store their objects in it and later
// calls read them back, so the order matters. BuildCameras runs before BuildLion, which points the
// follow camera at the lion and steers the lion by it.
void BuildCareerScene(engine::World& world) {
    scenes::AddLongLivedControllers(world);
    auto* gm = world.CreateObject("GameManager")->AddComponent<GameManager>();
    BuildCameras(world, *gm);
    LionParts lion = BuildLion(world, *gm);
    const auto levels = BuildCareerLevels(world, *gm);
    BuildFreeRoamArea(world, *gm);
    BuildCareerHud(world, *gm);
    WireLionToHud(*gm, lion);
    WireCombat(world, *gm, lion);
    AnchorCareerHud(world, *gm);
    BuildScriptHud(world, *gm);  // after the fight's buttons, which the tutorial switches
    BuildLevelTutorials(world, *gm, levels);
    // Looks its targets up by name and moves what it finds, so a HUD object has to exist by now to
    // be placed.
    ArrangeCareerHudForTallWindows(world, *gm);
    scenes::AddPopUpScript(world);
    // Finds the buttons by path; one that is absent at this point gets a warning and no key.
    AddCareerKeyBindings(world);
}

}  // namespace

void RegisterCareerScene(engine::SceneManager& scenes) {
    scenes.RegisterScene("MainGameCareer", BuildCareerScene);
    RegisterFreeRoamTemplates(scenes);
    RegisterOpponentTemplates(scenes);
    RegisterAutoAttackMarker(scenes);
}
