/*
 * Answers advertising requests from scripted outcomes. A load is counted, its result is fixed at
 * once from outcomes and the network state, and a sequence delivers it after a real-time delay.
 * Loaded views and full-screen advertisements belong to their callers: the lists here hold weak
 * references, so dropping the last outside reference ends them. A full-screen advertisement's Show
 * comes back into OpenFullScreenView, whose buttons lead to that advertisement's Click and Close.
 */
#include "platform/sdk/LocalAds.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/scene/World.h"
#include "platform/sdk/AdViewUi.h"
#include "platform/sdk/FullScreenAdView.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiBuilder.h"

namespace engine::sdk {

void LocalAds::Awake() {
    CurrentEngine().applicationPause.AddListener(this, [this](bool paused) {
        appStateChanged.Invoke(paused ? AppState::Background : AppState::Foreground);
    });
}

// Every callback of the stand-in runs from the frame loop, which is the main thread.
void LocalAds::SetRaiseAdEventsOnMainThread(bool) {}
void LocalAds::SetIOSAppPauseOnBackground(bool) {}

void LocalAds::Initialize(InitCallback onComplete) {
    ++initializeCalls_;
    // Delay and readiness are copied now, so changing outcomes during the wait does not affect a
    // call already made.
    StartSequence(RunInitialize(std::move(onComplete), outcomes.initDelay, outcomes.adaptersReady));
}

Sequence LocalAds::RunInitialize(InitCallback onComplete, float delay, bool ready) {
    co_await WaitReal(delay);
    std::vector<AdapterStatus> adapters{
        {"LocalAds", ready, ready ? "Ready" : "Adapter not ready (scripted outcome)"}};
    if (onComplete) onComplete(adapters);
}

std::shared_ptr<AdView> LocalAds::CreateAdView(const std::string& unitId, AdSize size,
                                               AdPosition position) {
    // MediumRectangle is the one size treated as Mrec; every other size counts, loads and is
    // looked up as Banner.
    const AdFormat format = size == AdSize::MediumRectangle ? AdFormat::Mrec : AdFormat::Banner;
    GameObject* canvas = Canvas(viewCanvas_, "AdViews", kAdViewSortOrder);
    ui::Button* button = BuildAdViewObject(canvas, format, size, position);
    auto view = std::make_shared<LocalAdView>(*this, format, unitId, &button->gameObject());
    // The button must not own the view: the view's destructor is what removes the button's object,
    // and a strong capture would keep it from running.
    std::weak_ptr<LocalAdView> weak = view;
    button->onClick.AddListener(this, [weak] {
        if (auto v = weak.lock()) v->Click();
    });
    // Entries whose view is gone are cleared on each creation, which keeps the list from growing.
    // Readers still have to lock, since a view can expire between creations.
    std::erase_if(views_, [](const auto& w) { return w.expired(); });
    views_.push_back(view);
    return view;
}

// The network is checked before the script, so an unreachable network gives kNetwork even when
// fill is true. On success error is left untouched.
bool LocalAds::Fills(const FormatOutcome& outcome, AdError& error) const {
    if (!device().networkReachable) {
        error = {AdErrorCode::kNetwork, "network unreachable"};
        return false;
    }
    if (!outcome.fill) {
        error = {AdErrorCode::kNoFill, "no fill"};
        return false;
    }
    return true;
}

void LocalAds::StartViewLoad(const std::shared_ptr<LocalAdView>& view) {
    ++loadRequests_[static_cast<int>(view->format())];
    const FormatOutcome& outcome = outcomes[view->format()];
    AdError error;
    const bool filled = Fills(outcome, error);
    // The sequence receives a weak reference, so a pending load does not keep a dropped view
    // alive; RunViewLoad then ends silently.
    StartSequence(RunViewLoad(view, outcome.loadDelay, filled, error));
}

Sequence LocalAds::RunViewLoad(std::weak_ptr<LocalAdView> view, float delay, bool filled,
                               AdError error) {
    co_await WaitReal(delay);
    if (auto v = view.lock()) v->FinishLoad(filled, error);
}

void LocalAds::Load(AdFormat format, const std::string& unitId, LoadCallback onLoaded) {
    // Banner and Mrec load through their view. Here they are refused before counting, and onLoaded
    // is not called.
    if (!IsFullScreen(format)) {
        LogWarn("LocalAds: {} is not a full-screen format; nothing is loaded",
                AdFormatName(format));
        return;
    }
    ++loadRequests_[static_cast<int>(format)];
    const FormatOutcome outcome = outcomes[format];
    AdError error;
    const bool filled = Fills(outcome, error);
    StartSequence(RunLoad(format, unitId, std::move(onLoaded), outcome, filled, error));
}

// Parameters are taken by value because the coroutine outlives the call to Load; references to the
// caller's strings or to outcomes could dangle or change during the wait.
Sequence LocalAds::RunLoad(AdFormat format, std::string unitId, LoadCallback onLoaded,
                           FormatOutcome outcome, bool filled, AdError error) {
    co_await WaitReal(outcome.loadDelay);
    if (!onLoaded) co_return;
    if (!filled) {
        onLoaded(nullptr, error);
        co_return;
    }
    // The load time is taken after the delay, so the advertisement's expiry runs from the moment
    // it is delivered, not from the request.
    onLoaded(std::make_shared<LocalFullScreenAd>(*this, format, unitId, outcome,
                                                 gameTime().realtimeSinceStartup()),
             std::nullopt);
}

void LocalAds::ReportShowFailed(const std::shared_ptr<LocalFullScreenAd>& ad, AdError error) {
    StartSequence(RunShowFailed(ad, std::move(error)));
}

// A frame later, as a real SDK reports it, so that no handler runs inside Show.
Sequence LocalAds::RunShowFailed(std::weak_ptr<LocalFullScreenAd> ad, AdError error) {
    co_await NextFrame();
    if (auto a = ad.lock()) a->RaiseShowFailed(error);
}

// Builds the view and returns its root, which the advertisement keeps and later destroys. View and
// button handlers refer back weakly, so the screen object never keeps the advertisement alive.
GameObject* LocalAds::OpenFullScreenView(const std::shared_ptr<LocalFullScreenAd>& ad) {
    GameObject* canvas = Canvas(fullScreenCanvas_, "AdFullScreen", kFullScreenAdSortOrder);
    FullScreenAdObjects view = BuildFullScreenAdObject(canvas, ad->format());
    view.view->ad = ad;
    view.view->autoCloseAfter = outcomes.autoCloseAfter;
    view.view->closeButtonAfter = outcomes.closeButtonAfter;
    std::weak_ptr<LocalFullScreenAd> weak = ad;
    view.body->onClick.AddListener(view.view, [weak] {
        if (auto a = weak.lock()) a->Click();
    });
    view.close->onClick.AddListener(view.view, [weak] {
        if (auto a = weak.lock()) a->Close();
    });
    // Counted here, after the advertisement's own checks, so shows that were refused or scripted
    // to fail do not appear in ShowCount.
    ++shows_[static_cast<int>(ad->format())];
    std::erase_if(shown_, [](const auto& w) { return w.expired(); });
    shown_.push_back(ad);
    return view.root;
}

std::shared_ptr<LocalFullScreenAd> LocalAds::ShownAd() const {
    // Searched from the newest entry back, so with two advertisements open the one shown last is
    // found first.
    for (auto it = shown_.rbegin(); it != shown_.rend(); ++it)
        if (auto ad = it->lock(); ad && ad->OnScreen()) return ad;
    return nullptr;
}

std::shared_ptr<LocalFullScreenAd> LocalAds::ShownAd(AdFormat format) const {
    for (auto it = shown_.rbegin(); it != shown_.rend(); ++it)
        if (auto ad = it->lock(); ad && ad->OnScreen() && ad->format() == format) return ad;
    return nullptr;
}

std::shared_ptr<LocalAdView> LocalAds::ViewOnScreen(AdFormat format) const {
    for (const auto& weak : views_)
        if (auto view = weak.lock(); view && view->format() == format && view->OnScreen())
            return view;
    return nullptr;
}

// Counts hidden and still loading views too; only dropped or destroyed ones are left out. A
// destroyed view that its caller still holds remains in the list, hence the flag check.
int LocalAds::LiveViews(AdFormat format) const {
    return static_cast<int>(std::count_if(views_.begin(), views_.end(), [format](const auto& w) {
        auto view = w.lock();
        return view && view->format() == format && !view->destroyed();
    }));
}

bool LocalAds::Click(AdFormat format) {
    if (IsFullScreen(format)) {
        auto ad = ShownAd(format);
        if (ad) ad->Click();
        // The local shared pointer stays valid even if a click handler drops the caller's
        // reference, so the result tells whether an advertisement was found.
        return ad != nullptr;
    }
    auto view = ViewOnScreen(format);
    if (view) view->Click();
    return view != nullptr;
}

GameObject* LocalAds::Canvas(Ref<GameObject>& canvas, const char* name, int sortOrder) {
    // The canvas is built on first use and shared afterwards. If it has been destroyed, the
    // reference gives null and a new one is made.
    if (GameObject* existing = canvas.Get()) return existing;
    GameObject* created = ui::CreateCanvas(gameObject().world(), name, sortOrder);
    // Kept across scene loads, because advertisements can outlive the scene that asked for them.
    gameObject().world().DontDestroyOnLoad(created);
    canvas = created;
    return created;
}

}  // namespace engine::sdk
