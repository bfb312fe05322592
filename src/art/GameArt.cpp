/*
 * Hands the renderer the game's art: models go in as builder functions, pictures and particle
 * looks as callbacks. When a picture is wanted, PaintPicture classifies its name, then tries the
 * symbols and after them the portraits.
 */
#include "art/GameArt.h"

#include "art/Icons.h"
#include "art/ModelBuilders.h"

namespace art {

void RegisterGameArt(engine::render::ArtCatalog& catalog) {
    for (Model (*build)() :
         {BuildLion,        BuildLioness,  BuildCub,        BuildDeer,   BuildZebra,
          BuildIbex,        BuildElephant, BuildRhino,      BuildRabbit, BuildCrocodile,
          BuildHunter,      BuildTower,    BuildBullet,     BuildHole,   BuildDoor,
          BuildCoin,        BuildPickup,   BuildAcaciaTree, BuildBush,   BuildGrassTuft,
          BuildSweeperPost, BuildGoalStar})
        catalog.AddModel(build);
    // Primitives that stretch to their renderer's size, like the shapes of a level editor.
    for (Model (*build)() :
         {BuildBox, BuildMazeWall, BuildBall, BuildRock, BuildTowerChunk, BuildMazeFloor,
          BuildGateFrame, BuildGateBars, BuildSweeperArm, BuildHill, BuildWaterhole})
        catalog.AddModel(build, true);
    catalog.fallbackModel = "Pickup";
    catalog.grassModel = "GrassTuft";
    catalog.paintPicture = PaintPicture;
    catalog.particleLook = ParticleLook;
}

engine::render::PictureLook PaintPicture(engine::render::IconCanvas& canvas,
                                         const std::string& name, bool asButtonFace) {
    using engine::render::PictureLook;
    const SpriteInfo info = ClassifySprite(name);
    // Returned before anything touches the canvas, and distinct from Unknown, which means that
    // neither painter took the kind.
    if (info.kind == SpriteKind::Plain) return PictureLook::Plain;
    // Symbols go first, and a portrait is tried only when DrawSymbol returns false. The
    // asButtonFace flag affects symbols alone, while variant matters only to portraits.
    if (DrawSymbol(canvas, info.kind, asButtonFace)) return PictureLook::Painted;
    if (DrawPortrait(canvas, info.kind, info.variant)) return PictureLook::Painted;
    return PictureLook::Unknown;
}

}  // namespace art
