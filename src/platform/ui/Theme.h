/*
 * Compile-time RGBA colours, each channel from 0 to 1, and a corner radius, which the UI builder
 * helpers use as defaults and for their own parts.
 */
#pragma once
// The game's palette: warm savanna colours on dark panels.
#include <glm/glm.hpp>

namespace engine::ui::Theme {

inline constexpr glm::vec4 kPanel{0.11f, 0.09f, 0.07f, 0.92f};
inline constexpr glm::vec4 kPanelLight{0.22f, 0.17f, 0.11f, 0.95f};
inline constexpr glm::vec4 kOverlay{0.0f, 0.0f, 0.0f, 0.65f};
// Bright enough (about 0.65 by the builder's IsBright) to get kTextDark as its label colour.
inline constexpr glm::vec4 kButton{0.93f, 0.62f, 0.16f, 1.0f};
// At about 0.49 it stays under IsBright's 0.55, so its label uses kText.
inline constexpr glm::vec4 kButtonSecondary{0.36f, 0.55f, 0.24f, 1.0f};
inline constexpr glm::vec4 kButtonDanger{0.78f, 0.25f, 0.18f, 1.0f};
inline constexpr glm::vec4 kText{1.0f, 0.97f, 0.9f, 1.0f};
inline constexpr glm::vec4 kTextDark{0.16f, 0.11f, 0.06f, 1.0f};
inline constexpr glm::vec4 kGold{1.0f, 0.82f, 0.25f, 1.0f};
inline constexpr glm::vec4 kHealth{0.85f, 0.2f, 0.15f, 1.0f};
inline constexpr glm::vec4 kStamina{0.25f, 0.65f, 0.95f, 1.0f};
inline constexpr float kCorner = 24.0f;

}  // namespace engine::ui::Theme
