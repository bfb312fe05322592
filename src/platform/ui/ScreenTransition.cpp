/*
 * Puts a black full-screen overlay up while the program changes scene. Play builds a root object
 * that outlives scene loads and hands it the request; Update then counts unscaled time in two
 * phases, first up to the covering moment, where Cover runs the callback and starts the load, then
 * up to removal of the overlay.
 */
#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Effects.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace engine::ui {

ScreenTransition* ScreenTransition::Play(World& world, TransitionRequest request) {
    GameObject* root = world.CreateObject("ScreenTransition");
    world.DontDestroyOnLoad(root);
    root->AddComponent<RectTransform>()->Stretch();
    root->AddComponent<Canvas>()->sortOrder = kSortOrder;
    auto* overlay = root->AddComponent<Image>();
    overlay->color = {0.0f, 0.0f, 0.0f, 1.0f};
    overlay->raycastTarget = true;  // nothing below is pressable during the change
    auto* transition = root->AddComponent<ScreenTransition>();
    // Negative times become 0; a zero duration covers on the first Update.
    request.duration = std::max(request.duration, 0.0f);
    request.removeAfter = std::max(request.removeAfter, 0.0f);
    transition->request = std::move(request);
    return transition;
}

void ScreenTransition::Update() {
    Engine* engine = Engine::Current();
    if (!engine || removing_) return;
    elapsed_ += engine->time.unscaledDeltaTime();
    if (!covered_) {
        progress_ = request.duration > 0.0f ? std::min(elapsed_ / request.duration, 1.0f) : 1.0f;
        if (progress_ < 1.0f) return;
        Cover(*engine);
        if (!IsAlive() || removing_) return;  // the callback may have removed it
    }
    if (elapsed_ >= request.removeAfter) {
        removing_ = true;
        gameObject().world().Destroy(&gameObject());
    }
}

void ScreenTransition::Cover(Engine& engine) {
    covered_ = true;
    // The clock starts again, so removeAfter counts from the covering and not from Play.
    elapsed_ = 0.0f;
    // Copied before the callback, which may remove this transition and its request with it.
    const std::optional<std::string> scene = request.sceneToLoad;
    if (request.onComplete) request.onComplete();
    if (scene) engine.scenes.LoadScene(*scene);  // an unknown name logs and stays
}

}  // namespace engine::ui
