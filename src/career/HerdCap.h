#pragma once
// Free roam's herd grows by one with every kill; the cap keeps a long hunt from growing without
// bound. The oldest prey far from the lion makes room first, so nothing vanishes in sight.
#include <vector>

#include "platform/object/Ref.h"

namespace engine {
class GameObject;
}

inline constexpr int kDefaultHerdCap = 48;
inline constexpr int kMinHerdCap = 8;
inline constexpr int kMaxHerdCap = 500;
inline constexpr float kOutOfSight = 40.0f;  // metres from the lion

// The cap from the remote mirror ("free_roam_max_animals"), the default when absent or out of
// range.
int HerdCap();
// Living members of the herd (entries whose object is gone or dead do not count).
int LivingHerd(const std::vector<engine::Ref<engine::GameObject>>& herd);
// True when one more animal may join: under the cap, or the oldest one out of sight was
// removed to make room. False when the herd is full and all of it is near the lion.
bool MakeRoomInHerd(std::vector<engine::Ref<engine::GameObject>>& herd,
                    const engine::GameObject* lion, int cap);
