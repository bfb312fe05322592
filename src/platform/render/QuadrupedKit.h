#pragma once
// The common frame of every four-legged animal: torso, neck and head, four legs and a tail,
// as posable parts. Species builders shape it and add their own marks (mane, stripes, horns,
// trunk) to the part meshes before finishing.
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/MeshBuilder.h"
#include "platform/render/Model.h"

namespace engine::render {

struct QuadrupedShape {
    float bodyLength = 1.8f;
    float bodyWidth = 0.55f;
    float bodyDepth = 0.6f;
    float legLength = 0.7f;  // from the torso's underside to the ground
    float legThickness = 0.11f;
    float legSpread = 0.32f;  // legs' distance from the middle, as a share of the width
    float neckLength = 0.35f;
    float neckPitch = 35.0f;  // degrees above straight ahead
    float neckThickness = 0.16f;
    glm::vec3 headSize{0.34f, 0.34f, 0.44f};
    float snoutLength = 0.22f;
    float snoutWidth = 0.18f;
    float earSize = 0.1f;
    float tailLength = 0.8f;
    int tailSegments = 3;
    float tailThickness = 0.05f;
    float tailDroop = 50.0f;  // degrees below straight back
    float tailCurl = 18.0f;   // each further piece hangs this much less steeply
    glm::vec3 coat{1.0f};     // multiplies the skin's coat colour
    glm::vec3 belly{1.25f};
    glm::vec3 hoof{0.2f, 0.16f, 0.12f};
    ColorSlot hoofSlot = ColorSlot::Fixed;
    glm::vec3 nose{0.12f, 0.09f, 0.08f};
    ColorSlot coatSlot = ColorSlot::Coat;
    // Colours the torso in rings from back (0) to front (1), for striped coats.
    std::function<glm::vec3(float)> bodyBands;
};

class QuadrupedKit {
  public:
    explicit QuadrupedKit(const QuadrupedShape& shape);

    // Part meshes, in the space of each part's joint.
    MeshBuilder& body() { return body_; }
    MeshBuilder& head() { return head_; }
    MeshBuilder& tailTip() { return tail_.back(); }
    MeshBuilder& leg(int index) { return legs_[static_cast<size_t>(index)]; }

    // Landmarks in head space.
    glm::vec3 headCenter() const { return headCenter_; }
    glm::vec3 snoutTip() const { return snoutTip_; }
    glm::vec3 neckDirection() const { return neckDirection_; }
    // In the last tail segment's space: the end of the tail.
    glm::vec3 tailEnd() const { return {0.0f, 0.0f, -tailSegmentLength_}; }
    // Landmarks in body space.
    glm::vec3 neckBase() const { return neckBase_; }
    float legHeight() const { return legHeight_; }  // hip joint to the ground
    const QuadrupedShape& shape() const { return shape_; }

    Model Finish(const std::string& name, Rig rig, std::vector<Skin> skins);

  private:
    void BuildBody();
    void BuildHead();
    void BuildLegs();
    void BuildTail();

    QuadrupedShape shape_;
    MeshBuilder body_, head_;
    std::vector<MeshBuilder> legs_{4};
    std::vector<MeshBuilder> tail_;
    glm::vec3 neckBase_{0.0f}, neckDirection_{0.0f, 0.0f, 1.0f};
    glm::vec3 headCenter_{0.0f}, snoutTip_{0.0f};
    std::vector<glm::vec3> legJoints_;
    float legHeight_ = 0.0f;
    float tailSegmentLength_ = 0.0f;
};

}  // namespace engine::render
