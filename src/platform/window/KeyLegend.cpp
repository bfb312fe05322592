/*
 * Builds the legend text from its entries and puts it on the ui::Text of the same object. Update
 * compares the bindings' version and last device with the pair it last showed, and only calls Line
 * when either differs. Line takes an entry's fixed text or gathers its actions' labels, which
 * Joined packs together.
 */
#include "platform/window/KeyLegend.h"

#include "platform/engine/Engine.h"
#include "platform/ui/Text.h"
#include "platform/window/KeyShortcut.h"

namespace engine {
namespace {

// Single letters run together ("WASD"); longer names are kept apart ("UP/LEFT").
std::string Joined(const std::vector<std::string>& labels) {
    bool letters = true;
    // One longer label puts slashes between all of them: "W" and "UP" give "W/UP".
    for (const std::string& label : labels) letters = letters && label.size() == 1;
    std::string out;
    for (const std::string& label : labels) {
        if (!out.empty() && !letters) out += "/";
        out += label;
    }
    return out;
}

}  // namespace

std::string KeyLegend::Line(const InputBindings& bindings) const {
    const bool pad = bindings.lastDevice != InputDevice::Keyboard;
    std::string line;
    for (const Entry& entry : entries) {
        std::string keys = pad ? entry.pad : entry.keys;
        if (keys.empty()) {
            std::vector<std::string> labels;
            for (const std::string& action : entry.actions) {
                const std::string& name = pad ? bindings.PadOf(action) : bindings.KeyOf(action);
                if (!name.empty())
                    labels.push_back(pad ? PadButtonLabel(name, bindings.lastDevice)
                                         : KeyLabel(name));
            }
            keys = Joined(labels);
        }
        // An entry with nothing bound on this device is dropped whole, so its description never
        // stands without a key.
        if (keys.empty()) continue;
        if (!line.empty()) line += "    ";
        line += keys + " " + entry.what;
    }
    return line;
}

void KeyLegend::Update() {
    Engine* engine = Engine::Current();
    if (!engine) return;
    const InputBindings& bindings = engine->input.bindings;
    // Changing entries alone does not rewrite the text.
    if (shownVersion_ == bindings.version() && shownDevice_ == bindings.lastDevice) return;
    shownVersion_ = bindings.version();
    shownDevice_ = bindings.lastDevice;
    if (auto* text = gameObject().GetComponent<ui::Text>()) text->SetText(Line(bindings));
}

}  // namespace engine
