#pragma once
// The reward pop-up and the achievement banner that a scene holds ("MainMenu", the play
// scenes and the result screens each hold one).
class PopUpScript;
namespace engine {
class World;
}

namespace scenes {

PopUpScript* AddPopUpScript(engine::World& world);

}  // namespace scenes
