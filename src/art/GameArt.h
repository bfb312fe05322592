#pragma once
// The game's art: its models, its pictures and the looks of its effects, handed to the
// renderer at start-up.
#include <string>

#include "platform/render/ArtCatalog.h"

namespace art {

void RegisterGameArt(engine::render::ArtCatalog& catalog);

// A picture by the name the game gives it ("star", "lion3", "TaskIconZebra").
engine::render::PictureLook PaintPicture(engine::render::IconCanvas& canvas,
                                         const std::string& name, bool asButtonFace);
// The look of an effect by its kind ("blood", "dust", "muzzleflash"); unknown kinds spark.
engine::render::ParticleStyle ParticleLook(const std::string& kind);

}  // namespace art
