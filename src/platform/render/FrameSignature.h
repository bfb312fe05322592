#pragma once
// Everything a frame would put on screen, as bytes: the world's view, meshes, poses, lines and
// particles, and the UI's finished draw lists. Two frames with equal signatures look the same,
// so the window shows a still screen without drawing it again.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/FrameScene.h"

struct ImDrawData;

namespace engine::render {

class FrameSignature {
  public:
    void Clear() { bytes_.clear(); }
    void AddWorld(const FrameScene& scene);
    void AddUi(const ImDrawData* ui);
    void AddViewport(glm::ivec2 size);

    // Any plain value without padding (matrices, vectors, numbers, pointers).
    template <typename T>
    void Add(const T& value) {
        const auto* p = reinterpret_cast<const std::uint8_t*>(&value);
        bytes_.insert(bytes_.end(), p, p + sizeof(T));
    }
    void AddBytes(const void* data, size_t size);

    bool operator==(const FrameSignature& other) const { return bytes_ == other.bytes_; }
    bool empty() const { return bytes_.empty(); }

  private:
    std::vector<std::uint8_t> bytes_;
};

}  // namespace engine::render
