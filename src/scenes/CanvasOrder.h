#pragma once
// Which UI draws over which: scene screens at the bottom, the settings panel over the menu,
// the reward pop-up over both, the generic dialog on top of the game's own UI.
namespace scenes::CanvasOrder {

inline constexpr int kScreen = 0;
inline constexpr int kSettings = 40;
inline constexpr int kPopUp = 50;
inline constexpr int kDialog = 60;

}  // namespace scenes::CanvasOrder
