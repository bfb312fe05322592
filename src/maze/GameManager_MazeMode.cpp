/*
 * At start, uses the saved lion number as an index into LionMaterial and gives the mesh that skin.
 */
#include "maze/GameManager_MazeMode.h"

#include "platform/anim/MeshRenderer.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"

void GameManager_MazeMode::Start() {
    const int lion = engine::prefs().GetInt("CurrentLions");
    // With three skins, 0 to 2 are accepted; -1 or 3 leaves the mesh unchanged.
    if (lion < 0 || lion >= static_cast<int>(LionMaterial.size())) {
        engine::LogWarn("MazeModeGame: lion {} has no skin; the lion keeps its own", lion);
        return;
    }
    if (auto* mesh = PlayerMeshRender.Get())
        mesh->materialIndex = LionMaterial[static_cast<size_t>(lion)];
}
