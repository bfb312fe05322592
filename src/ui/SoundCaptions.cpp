/*
 * Turns sound cues into caption lines. Cue reaches the scene's component through `instance`, so
 * Awake must have run first, and hands the text to Add, which keeps showing_ ordered from oldest
 * to newest. Update counts the entries down, and ShowLines copies the list to the labels whenever
 * it changes.
 */
#include "ui/SoundCaptions.h"

#include <algorithm>

#include "core/AccessibilityPrefs.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Text.h"

void SoundCaptions::Cue(const std::string& caption) {
    if (!accessibility::Captions()) return;
    SoundCaptions* captions = instance.Get();
    if (!captions) {
        engine::LogInfo("captions: no caption lines in this scene for \"{}\"", caption);
        return;
    }
    captions->Add(caption);
}

void SoundCaptions::Awake() {
    instance = this;
    ShowLines();
}

void SoundCaptions::Add(const std::string& caption) {
    // A repeated cue drops its old entry first, so it moves to the bottom with its full time and
    // no text is listed twice.
    std::erase_if(showing_, [&](const Showing& s) { return s.text == caption; });
    showing_.push_back({caption, kShowSeconds});
    // Room is at least 1, so the newest cue stays listed even when there are no labels.
    const size_t room = std::max<size_t>(lines.size(), 1);
    if (showing_.size() > room)
        showing_.erase(showing_.begin(), showing_.end() - static_cast<std::ptrdiff_t>(room));
    ShowLines();
}

void SoundCaptions::Update() {
    if (showing_.empty()) return;
    // Turned off while some show: they go at once.
    const float dt =
        accessibility::Captions() ? engine::gameTime().unscaledDeltaTime() : kShowSeconds;
    // With captions off the step is kShowSeconds, the most an entry can have left, so each one
    // reaches 0 here.
    for (Showing& s : showing_) s.secondsLeft -= dt;
    const size_t before = showing_.size();
    std::erase_if(showing_, [](const Showing& s) { return s.secondsLeft <= 0.0f; });
    if (showing_.size() != before) ShowLines();
}

std::vector<std::string> SoundCaptions::Shown() const {
    std::vector<std::string> texts;
    for (const Showing& s : showing_) texts.push_back(s.text);
    return texts;
}

// The newest line sits at the bottom; lines above it empty while fewer show.
void SoundCaptions::ShowLines() {
    const size_t offset = lines.size() - std::min(lines.size(), showing_.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        engine::ui::Text* line = lines[i].Get();
        if (!line) continue;
        const bool used = i >= offset;
        line->SetText(used ? showing_[i - offset].text : "");
        line->gameObject().SetActive(used);
    }
}
