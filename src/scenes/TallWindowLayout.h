#pragma once
// Where play screens put their controls in a tall window (a phone held upright), on top of
// `PortraitLayout`: positions are anchored positions (from the edge or corner each object is
// pinned to) in a 9:16 window's reference area, 1920 wide; the layout shrinks them evenly in
// shapes between a tall and a wide window.
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "menu/PortraitLayout.h"

namespace scenes::tall_window {

// The reference area of a 9:16 window, which the tall arrangements are drawn for.
inline constexpr glm::vec2 kDesign{1920.0f, PortraitLayout::kDesignHeight};

// The layout of a screen's canvas (added the first time).
PortraitLayout& LayoutOf(engine::GameObject& canvas);

// `path` under `root` stands at `at` in a tall window, `scale` times as large; a size other
// than 0 is its rectangle's there. A path that finds nothing is skipped with a log line.
void Place(PortraitLayout& layout, engine::GameObject& root, std::string_view path, glm::vec2 at,
           float scale, glm::vec2 size = glm::vec2(0.0f));
void Place(PortraitLayout& layout, engine::GameObject* object, glm::vec2 at, float scale,
           glm::vec2 size = glm::vec2(0.0f));

// Objects pinned to one point that keep their arrangement (a bar with its caption and value, a
// row of buttons): the point `from` of the wide layout moves to `to` and they grow by `scale`
// around it.
void PlaceTogether(PortraitLayout& layout, const std::vector<engine::GameObject*>& objects,
                   glm::vec2 from, glm::vec2 to, float scale);

}  // namespace scenes::tall_window
