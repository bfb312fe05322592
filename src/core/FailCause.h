#pragma once
// Why a play was lost, handed from the play scene to the fail screen in a saved string.
namespace fail_cause {

inline constexpr const char* kKey = "LevelFailCause";
inline constexpr const char* kShot = "shot";        // by the hunters
inline constexpr const char* kFight = "fight";      // by an animal that fought back
inline constexpr const char* kPartner = "partner";  // the lioness to protect was lost
inline constexpr const char* kRival = "rival";      // a rival reached the finish first

}  // namespace fail_cause
