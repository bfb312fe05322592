#pragma once
// The play HUD of "MainGameCareer": bars, buttons, the task and objective panels, the pause
// panel, the fades and the intro line.
namespace engine {
class World;
}

class GameManager;

void BuildCareerHud(engine::World& world, GameManager& gm);
