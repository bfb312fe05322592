#pragma once
// The pictures of the game drawn in code, by kind.
#include "art/SpriteKinds.h"
#include "platform/render/IconCanvas.h"

namespace art {

// Symbols (controls and items). A control drawn as a button's own face gets a coloured disc
// behind its white glyph; on its own the glyph stands alone. False when kind is no symbol.
bool DrawSymbol(engine::render::IconCanvas& canvas, SpriteKind kind, bool asButtonFace);
// Animal, hunter and tower portraits on a round badge; variant picks a lion's coat.
bool DrawPortrait(engine::render::IconCanvas& canvas, SpriteKind kind, int variant);

}  // namespace art
