/*
 * Keeps a banner on the screen in step with the store's save problem. Update works out the wanted
 * words, compares them with shown_ and goes on to the scene objects only when something differs.
 * The canvas is built at the first problem; after that it is switched on or off and given new
 * words.
 */
#include "app/SaveNotice.h"

#include "platform/data/DataFile.h"
#include "platform/engine/Engine.h"
#include "platform/scene/World.h"
#include "platform/ui/UiBuilder.h"

namespace app {
namespace {

constexpr int kSaveNoticeSortOrder = 3200;  // above advertisements and the consent form
constexpr glm::vec2 kNoticePosition{0.0f, 490.0f};
constexpr glm::vec2 kNoticeSize{1240.0f, 72.0f};
constexpr glm::vec4 kNoticeColor{0.55f, 0.12f, 0.08f, 0.92f};

}  // namespace

std::string SaveNoticeText(const std::string& problem, bool readOnly) {
    const std::string why = engine::QuotedValue(problem);
    return readOnly ? "Progress can't be saved: " + why
                    : "Progress could not be saved: " + why + ". Trying again.";
}

void SaveNotice::Update(engine::Engine& engine) {
    const engine::SavedState* prefs = engine.prefs.get();
    const std::string problem = prefs ? prefs->SaveProblem() : "";
    const std::string wanted = problem.empty() ? "" : SaveNoticeText(problem, prefs->ReadOnly());
    // Unchanged words aren't enough while a problem lasts: if notice_ no longer refers to a
    // canvas, the code below must build a new one.
    if (wanted == shown_ && (wanted.empty() || notice_)) return;
    shown_ = wanted;
    if (wanted.empty()) {
        if (auto* notice = notice_.Get()) notice->SetActive(false);
        return;
    }
    if (!notice_) {
        engine::World& world = engine.world;
        engine::GameObject* canvas =
            engine::ui::CreateCanvas(world, kSaveNoticeName, kSaveNoticeSortOrder);
        // Keeps the canvas through scene changes, so the notice outlasts the scene it was made in.
        world.DontDestroyOnLoad(canvas);
        auto* group = canvas->AddComponent<engine::ui::CanvasGroup>();
        group->blocksRaycasts = false;  // the game goes on under it
        engine::GameObject* box =
            engine::ui::CreatePanel(canvas, "Box", kNoticePosition, kNoticeSize, kNoticeColor);
        text_ = engine::ui::CreateText(box, "Message", "", {0.0f, 0.0f},
                                       kNoticeSize - glm::vec2(40.0f, 8.0f), 30.0f);
        notice_ = canvas;
    }
    notice_->SetActive(true);
    if (auto* text = text_.Get()) text->SetText(wanted);
}

}  // namespace app
