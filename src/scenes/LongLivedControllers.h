#pragma once
// The copies of the long-lived controllers that a scene holds. Each scene that needs them
// calls AddLongLivedControllers while it is built; the first copies serve the whole run and
// later ones remove themselves.
namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace scenes {

// The ad manager, sound, music, settings and generic dialog, in that order.
void AddLongLivedControllers(engine::World& world);

engine::GameObject* AddSoundManager(engine::World& world);
engine::GameObject* AddMusicManager(engine::World& world);
engine::GameObject* AddSettings(engine::World& world);
engine::GameObject* AddPopUpManager(engine::World& world);
// The info box: animals, hunt milestones, settings, the player's choice, other games.
engine::GameObject* AddInfoBox(engine::World& world);

}  // namespace scenes
