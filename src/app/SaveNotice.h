#pragma once
// A small notice at the top of the screen while the player's progress cannot be saved, with
// the reason; it goes away once a save works again. Presses pass through it.
#include <string>

#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/ui/Text.h"

namespace engine {
class Engine;
}

namespace app {

inline constexpr const char* kSaveNoticeName = "SaveNotice";

class SaveNotice {
  public:
    // Shows, changes or hides the notice after the store's last save. Cheap when nothing
    // changed.
    void Update(engine::Engine& engine);

  private:
    engine::Ref<engine::GameObject> notice_;
    engine::Ref<engine::ui::Text> text_;
    std::string shown_;
};

// The notice's words for a save problem.
std::string SaveNoticeText(const std::string& problem, bool readOnly);

}  // namespace app
