#pragma once
// The pictures the UI draws in code, by kind.
#include <string>

#include <imgui.h>

#include <glm/glm.hpp>

#include "platform/render/IconCanvas.h"
#include "platform/render/SpriteKinds.h"
#include "platform/render/UiScale.h"

namespace engine::render {

class ImGuiLayer;

// Symbols (controls and items). A control drawn as a button's own face gets a coloured disc
// behind its white glyph; on its own the glyph stands alone. False when kind is no symbol.
bool DrawSymbol(IconCanvas& canvas, SpriteKind kind, bool asButtonFace);
// Animal, hunter and tower portraits on a round badge; variant picks a lion's coat.
bool DrawPortrait(IconCanvas& canvas, SpriteKind kind, int variant);

// Draws the named picture in rect; unknown names get a rounded square with their initial.
void DrawSprite(ImDrawList* list, const ImGuiLayer& fonts, const std::string& name,
                const PixelRect& rect, glm::vec4 tint, float alpha, bool asButtonFace);

}  // namespace engine::render
