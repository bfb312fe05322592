#pragma once
// A model built in code: a tree of parts, each with its own mesh around a joint, and the skins
// it can wear. Models face +z, stand on y = 0 and are sized in metres.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/Mesh.h"

namespace engine::render {

// What a part does when the model is posed.
enum class PartRole {
    Body,
    Head,
    Jaw,
    Tail,
    LegFrontLeft,
    LegFrontRight,
    LegBackLeft,
    LegBackRight,
    ArmLeft,
    ArmRight,
    Trunk,
    EarLeft,
    EarRight,
    Fixed,
};

// How the whole model moves.
enum class Rig {
    Still,      // trees, rocks, walls
    Quadruped,  // walks, trots and gallops
    Hopper,     // hops with all legs together
    Reptile,    // low belly, tail sways sideways
    Biped,      // walks upright, aims with the arms
    Spinner,    // turns and bobs (coins, pickups)
};

struct ModelPart {
    PartRole role = PartRole::Fixed;
    int parent = -1;        // index of the parent part; -1 is the model itself
    glm::vec3 joint{0.0f};  // where the part hangs, in its parent's space
    Mesh mesh;              // around the joint
    int chainIndex = 0;     // position along a chain (tail, trunk), for waves
};

struct Skin {
    glm::vec3 coat{1.0f};
    glm::vec3 accent{1.0f};
};

struct Model {
    std::string name;
    Rig rig = Rig::Still;
    std::vector<ModelPart> parts;
    std::vector<Skin> skins{Skin{}};
    float legLength = 0.0f;  // hip height; scales the gait
    float height = 1.0f;     // top of the model standing
    float halfWidth = 0.3f;  // from the middle to the flank, where a falling body rolls over
    // Primitive models (crates, walls, balls, rocks) stretch to their renderer's size; the
    // natural size is what they measure unstretched.
    bool fitsSize = false;
    glm::vec3 naturalSize{1.0f};

    // The skin for a material index; indexes past the end wrap around.
    const Skin& SkinFor(int materialIndex) const;
    int AddPart(PartRole role, int parent, glm::vec3 joint, Mesh mesh, int chainIndex = 0);
};

}  // namespace engine::render
