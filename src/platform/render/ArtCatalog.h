#pragma once
// What a game brings for the renderer to draw: its models by the names its mesh renderers
// carry, its pictures by the names its images carry, and how its particle effects look. The
// game fills the catalogue at start-up, as it registers its scenes; anything missing from it
// is drawn as a plain stand-in, never as a hole or a crash.
#include <functional>
#include <string>
#include <vector>

#include "platform/render/Model.h"
#include "platform/render/ParticleSim.h"

namespace engine::render {

class IconCanvas;

// How a named picture came out of the game's painter.
enum class PictureLook {
    Unknown,  // the game has no picture by that name: the engine draws a lettered tile
    Plain,    // a background shape: the engine draws a plain rounded rectangle
    Painted,  // the painter drew it on the canvas
};

struct ArtCatalog {
    using ModelBuilder = std::function<Model()>;
    using PicturePainter =
        std::function<PictureLook(IconCanvas& canvas, const std::string& name, bool asButtonFace)>;
    using ParticleLooks = std::function<ParticleStyle(const std::string& kind)>;

    struct ModelEntry {
        ModelBuilder build;
        bool fitsSize = false;  // a primitive that stretches to its renderer's size
    };

    void AddModel(ModelBuilder build, bool fitsSize = false) {
        models.push_back({std::move(build), fitsSize});
    }

    std::vector<ModelEntry> models;
    std::string fallbackModel;  // drawn for a name no model has
    std::string grassModel;     // scattered around the camera as the meadow; empty for none
    PicturePainter paintPicture;
    ParticleLooks particleLook;  // empty: every effect looks like sparks
};

}  // namespace engine::render
