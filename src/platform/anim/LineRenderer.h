#pragma once
// A line through world-space points (the maze's route line), drawn by the renderer.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/object/Component.h"

namespace engine {

class LineRenderer : public Component {
  public:
    std::vector<glm::vec3> points;
    float width = 0.2f;
    glm::vec4 color{1.0f};
    bool useWorldSpace = true;
    std::string material;  // empty: none set
    // Drawn as dashes of dashLength with gaps of gapLength, marching along the line at
    // scrollSpeed metres a second; dashLength 0 draws it whole.
    float dashLength = 0.0f;
    float gapLength = 0.0f;
    float scrollSpeed = 0.0f;

    int positionCount() const { return static_cast<int>(points.size()); }
    void SetPositionCount(int count) { points.resize(count > 0 ? count : 0); }
    // An index past the points is ignored.
    void SetPosition(int index, const glm::vec3& point) {
        if (index >= 0 && index < positionCount()) points[index] = point;
    }
    void SetPositions(const std::vector<glm::vec3>& corners) { points = corners; }
};

}  // namespace engine
