#pragma once
// The states of an animal, by id (what ForceState takes and stateChanged reports).
#include <string>

namespace engine {

namespace AnimalState {
inline constexpr int Idle = 0;
inline constexpr int Locomotion = 1;
inline constexpr int Jump = 2;
inline constexpr int Flee = 3;
inline constexpr int Fight = 4;
inline constexpr int Chase = 5;
inline constexpr int Death = 10;
}  // namespace AnimalState

// The animator state name of an id; empty for an id that is no state.
inline std::string AnimalStateName(int id) {
    switch (id) {
        case AnimalState::Idle:
            return "Idle";
        case AnimalState::Locomotion:
            return "Locomotion";
        case AnimalState::Jump:
            return "Jump";
        case AnimalState::Flee:
            return "Flee";
        case AnimalState::Fight:
            return "Fight";
        case AnimalState::Chase:
            return "Chase";
        case AnimalState::Death:
            return "Death";
        default:
            return {};
    }
}

}  // namespace engine
