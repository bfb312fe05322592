#pragma once
namespace engine {
class SceneManager;
}

// Registers "MainGameCareer" and the templates its free roam spawns from.
void RegisterCareerScene(engine::SceneManager& scenes);
