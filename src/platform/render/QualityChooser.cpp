/*
 * Settles on a graphics level by timing world frames, starting at the highest. Each level gets a
 * warm-up that is thrown away and then a measured run; a run over budget lowers the level and
 * starts both again. The choice ends the measuring and is stored if there is a store and a key.
 */
#include "platform/render/QualityChooser.h"

#include <algorithm>

#include "platform/log/Log.h"
#include "platform/render/RenderQuality.h"
#include "platform/store/SavedState.h"

namespace engine::render {
namespace {

// Empty means "measure". An out-of-range level is returned as it is, and the constructor clamps
// it.
std::optional<int> SavedLevel(SavedState* prefs, const std::string& key) {
    if (!prefs || key.empty() || !prefs->HasKey(key)) return std::nullopt;
    const int level = prefs->GetInt(key, RenderQuality::kHigh);
    if (level < RenderQuality::kLow || level > RenderQuality::kHigh)
        LogWarn("render: saved graphics quality {} is out of range; using the nearest", level);
    return level;
}

const char* LevelName(int level) {
    static const char* const names[] = {"low", "medium", "high"};
    return names[std::clamp(level, RenderQuality::kLow, RenderQuality::kHigh)];
}

}  // namespace

QualityChooser::QualityChooser(SavedState* prefs, std::string key)
    : QualityChooser(SavedLevel(prefs, key)) {
    prefs_ = prefs;
    key_ = std::move(key);
}

QualityChooser::QualityChooser(std::optional<int> saved)
    : level_(saved ? std::clamp(*saved, RenderQuality::kLow, RenderQuality::kHigh)
                   : RenderQuality::kHigh),
      choosing_(!saved) {}

void QualityChooser::Use(int level) {
    level_ = std::clamp(level, RenderQuality::kLow, RenderQuality::kHigh);
    choosing_ = false;
    samples_.clear();
}

bool QualityChooser::AddWorldFrame(float workSeconds) {
    if (!choosing_) return false;
    // Whichever limit comes first ends the warm-up: ten frames, or three at 200 ms each.
    if (warmUp_ < kWarmUpFrames && warmUpSeconds_ < kWarmUpSeconds) {
        ++warmUp_;
        warmUpSeconds_ += workSeconds;
        return false;
    }
    samples_.push_back(workSeconds);
    measuredSeconds_ += workSeconds;
    const int count = static_cast<int>(samples_.size());
    // Slow frames end the run early, but never before six: at 200 ms it takes eight frames, at 400
    // ms six.
    if (count < kMeasuredFrames && (count < kFewestFrames || measuredSeconds_ < kMeasuredSeconds))
        return false;
    // Holding 60 means nine frames in ten within the budget: a rare hitch is forgiven.
    std::sort(samples_.begin(), samples_.end());
    // Of 60 sorted samples this is index 54, so the five slowest are ignored. Up to ten samples it
    // is the slowest one.
    const float typical = samples_[samples_.size() * 9 / 10];
    measuredMs_ = typical * 1000.0f;
    samples_.clear();
    // Low is accepted however slow it is, as nothing lies below it.
    if (typical <= kBudgetSeconds || level_ == RenderQuality::kLow) {
        choosing_ = false;
        LogInfo("render: graphics quality {} chosen ({:.1f} ms a frame, 60 a second needs {:.1f})",
                LevelName(level_), measuredMs_, kBudgetSeconds * 1000.0f);
        if (prefs_ && !key_.empty()) prefs_->SetInt(key_, level_);
        return true;
    }
    --level_;
    warmUp_ = 0;
    warmUpSeconds_ = measuredSeconds_ = 0.0f;
    return false;
}

}  // namespace engine::render
