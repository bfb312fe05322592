/*
 * Collects a frame's values into one growing byte string, which is compared as a whole. Since
 * bytes are only appended, both frames must add their parts in the same order, and Clear must come
 * before an object is used for another frame.
 */
#include "platform/render/FrameSignature.h"

#include <imgui.h>

namespace engine::render {

void FrameSignature::AddBytes(const void* data, size_t size) {
    const auto* p = static_cast<const std::uint8_t*>(data);
    bytes_.insert(bytes_.end(), p, p + size);
}

void FrameSignature::AddViewport(glm::ivec2 size) {
    Add(size);
}

void FrameSignature::AddWorld(const FrameScene& scene) {
    Add(scene.hasView);
    // Without a camera nothing of the world is drawn, so changes in it must not make frames
    // differ.
    if (!scene.hasView) return;
    Add(scene.view.position);
    Add(scene.view.rotation);
    Add(scene.view.fieldOfView);
    Add(scene.view.nearClip);
    Add(scene.view.farClip);
    Add(scene.time);  // the wind in the grass
    // The count goes in ahead of the items, marking where this list ends and the next begins.
    Add(scene.meshes.size());
    for (const MeshDraw& m : scene.meshes) {
        Add(m.model);
        Add(m.transform);
        Add(m.material);
        Add(m.tint);
        Add(m.pose);
    }
    Add(scene.lines.size());
    for (const LineDraw& l : scene.lines) {
        AddBytes(l.points.data(), l.points.size() * sizeof(glm::vec3));
        Add(l.width);
        Add(l.startColor);
        Add(l.endColor);
    }
    Add(scene.sprites.size());
    // A Sprite is eight floats in a row with no padding, so the whole array can go in at once.
    AddBytes(scene.sprites.data(), scene.sprites.size() * sizeof(Sprite));
}

void FrameSignature::AddUi(const ImDrawData* ui) {
    // Without UI data nothing is added, not even a zero count.
    if (!ui) return;
    Add(ui->CmdListsCount);
    for (int i = 0; i < ui->CmdListsCount; ++i) {
        const ImDrawList* list = ui->CmdLists[i];
        Add(list->CmdBuffer.Size);
        for (const ImDrawCmd& cmd : list->CmdBuffer) {
            // Fields are added one by one because the whole struct could bring padding bytes
            // along, whose values are arbitrary.
            Add(cmd.ClipRect);
            Add(cmd.TextureId);
            Add(cmd.VtxOffset);
            Add(cmd.IdxOffset);
            Add(cmd.ElemCount);
        }
        AddBytes(list->VtxBuffer.Data,
                 static_cast<size_t>(list->VtxBuffer.Size) * sizeof(ImDrawVert));
        AddBytes(list->IdxBuffer.Data,
                 static_cast<size_t>(list->IdxBuffer.Size) * sizeof(ImDrawIdx));
    }
}

}  // namespace engine::render
