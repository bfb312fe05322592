#pragma once
namespace engine {
class World;
}

// The keyboard of "MainGameCareer": each key presses the HUD button it stands for.
void AddCareerKeyBindings(engine::World& world);
