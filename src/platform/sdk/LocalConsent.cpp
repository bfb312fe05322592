/*
 * Tracks whether advertisements may be requested and remembers the answer between runs. Awake
 * restores the stored record, Update then decides whether a form is needed, and
 * LoadAndShowConsentFormIfRequired opens the dialog only when that decision was Required. Buttons
 * and the scripted timer both end in Answer, which stores the result, closes the dialog and
 * releases the waiting callbacks. Calling for the form before an Update has finished completes
 * without showing one.
 */
#include "platform/sdk/LocalConsent.h"

#include <nlohmann/json.hpp>

#include "platform/data/DataFile.h"
#include "platform/data/FileRead.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/scene/World.h"
#include "platform/ui/UiBuilder.h"

namespace engine::sdk {
namespace {

// These strings are the file format: ReadRecord compares against the same spellings, so change
// both together.
const char* StatusName(ConsentStatus status) {
    switch (status) {
        case ConsentStatus::NotRequired:
            return "not_required";
        case ConsentStatus::Obtained:
            return "obtained";
        case ConsentStatus::Required:
            return "required";
        case ConsentStatus::Unknown:
            break;
    }
    return "unknown";
}

}  // namespace

void LocalConsent::Awake() {
    Recall();
}

bool LocalConsent::CanRequestAds() const {
    return status_ == ConsentStatus::Obtained || status_ == ConsentStatus::NotRequired;
}

void LocalConsent::Update(const ConsentRequestParameters& parameters, Completion onComplete) {
    requests_.push_back(parameters);
    // Reachability is sampled at the call, not after the delay; losing the network during the wait
    // does not fail this update.
    StartSequence(RunUpdate(std::move(onComplete), outcome.updateDelay, device().networkReachable));
}

Sequence LocalConsent::RunUpdate(Completion onComplete, float delay, bool reachable) {
    co_await WaitReal(delay);
    // Status and file stay as they were, so an answer restored from an earlier run still allows
    // requests while offline.
    if (!reachable) {
        if (onComplete)
            onComplete(FormError{2, "network unreachable: consent information not updated"});
        co_return;
    }
    // An answer once given stands; otherwise the form's need is decided afresh.
    if (status_ != ConsentStatus::Obtained)
        status_ = outcome.formRequired ? ConsentStatus::Required : ConsentStatus::NotRequired;
    Remember();
    if (onComplete) onComplete(std::nullopt);
}

void LocalConsent::LoadAndShowConsentFormIfRequired(Completion onComplete) {
    // Unknown also ends here, reported without an error; CanRequestAds, not the callback, tells
    // whether requests are allowed.
    if (status_ != ConsentStatus::Required) {
        if (onComplete) onComplete(std::nullopt);
        return;
    }
    // The status remains Required, so a later call can try the form again.
    if (outcome.formFails) {
        if (onComplete) onComplete(FormError{1, "the consent form could not be loaded"});
        return;
    }
    // Callers queue up before the dialog check: a second call while the form is open adds its
    // callback but no second dialog or timer, and one answer completes both.
    formWaiting_.push_back(std::move(onComplete));
    if (dialog_) return;
    OpenDialog();
    if (outcome.answer != ConsentAnswer::None)
        autoAnswer_ = StartSequence(RunAutoAnswer(outcome.answerAfter, outcome.answer));
}

Sequence LocalConsent::RunAutoAnswer(float delay, ConsentAnswer answer) {
    co_await WaitReal(delay);
    // Cleared before Answer, which would otherwise stop the very sequence it is being called from.
    autoAnswer_ = 0;
    Answer(answer);
}

// Without an open dialog nothing changes, so a late or repeated press cannot overwrite the stored
// answer.
bool LocalConsent::Answer(ConsentAnswer answer) {
    if (!dialog_ || answer == ConsentAnswer::None) return false;
    // Refusing personalised advertisements still lets non-personalised ones be requested.
    status_ = ConsentStatus::Obtained;
    personalized_ = answer == ConsentAnswer::Consent;
    Remember();
    CloseDialog();
    // When a button wins the race, the pending timer must go, or it would fire later against
    // whatever dialog is open then.
    if (autoAnswer_) StopSequence(autoAnswer_);
    autoAnswer_ = 0;
    // Callbacks run last, from a local list, when the dialog is gone and the status stored. One
    // that asks for the form again sees Obtained and completes at once.
    auto waiting = std::move(formWaiting_);
    formWaiting_.clear();
    for (auto& onComplete : waiting)
        if (onComplete) onComplete(std::nullopt);
    return true;
}

void LocalConsent::OpenDialog() {
    World& world = gameObject().world();
    GameObject* canvas = ui::CreateCanvas(world, "ConsentDialog", kConsentDialogSortOrder);
    // The dialog has to survive a scene change, since callers are waiting for its answer.
    world.DontDestroyOnLoad(canvas);
    ui::CreatePanel(canvas, "Overlay", {0.0f, 0.0f}, {0.0f, 0.0f}, ui::Theme::kOverlay);
    GameObject* box = ui::CreatePanel(canvas, "Box", {0.0f, 0.0f}, {1100.0f, 640.0f});
    ui::CreateText(box, "Heading", "Your privacy matters", {0.0f, 220.0f}, {1000.0f, 90.0f}, 56.0f,
                   ui::Theme::kGold);
    ui::CreateText(box, "Message",
                   "We and our partners use data to show you advertisements.\n"
                   "Do you consent to personalised advertisements?",
                   {0.0f, 50.0f}, {1000.0f, 220.0f}, 38.0f);
    ui::Button* consent =
        ui::CreateButton(box, "Consent", "Consent", {-240.0f, -200.0f}, {400.0f, 120.0f});
    ui::Button* refuse = ui::CreateButton(box, "DoNotConsent", "Do not consent", {240.0f, -200.0f},
                                          {400.0f, 120.0f}, ui::Theme::kButtonSecondary);
    consent->onClick.AddListener(this, [this] { Answer(ConsentAnswer::Consent); });
    refuse->onClick.AddListener(this, [this] { Answer(ConsentAnswer::Refuse); });
    dialog_ = canvas;
}

void LocalConsent::CloseDialog() {
    if (GameObject* dialog = dialog_.Get()) dialog->world().Destroy(dialog);
    dialog_.Reset();
}

// An empty path stands for having no data directory; Remember and Recall then do nothing and the
// answer lives in memory.
std::filesystem::path LocalConsent::File() const {
    const auto& dir = CurrentEngine().dataDir();
    return dir.empty() ? std::filesystem::path() : dir / kConsentFileName;
}

// A failed write is logged and otherwise ignored: the answer holds for this run but may be asked
// for again in the next.
void LocalConsent::Remember() const {
    const auto file = File();
    if (file.empty()) return;
    nlohmann::json doc{{"status", StatusName(status_)}, {"personalized", personalized_}};
    std::string error;
    if (!WriteFileAtomically(file, doc.dump() + '\n', error))
        LogWarn("the consent answer could not be written: {}", error);
}

bool LocalConsent::ReadRecord(const std::filesystem::path& file, ConsentRecord& record,
                              std::string& error) {
    std::string text;
    nlohmann::json doc;
    try {
        // Thrown so that read and parse failures share the handler below and reach the caller as
        // false with a reason.
        if (!ReadTextFile(file, kMaxJsonFileBytes, text, error)) throw DataError(error);
        doc = ParseJsonText(text, file.string());
    } catch (const DataError& e) {
        error = e.what();
        return false;
    }
    const bool valid = doc.is_object() && doc.contains("status") && doc["status"].is_string();
    const std::string status = valid ? doc["status"].get<std::string>() : "";
    // "required" and "unknown" are remembered as asked-but-unanswered: the form comes again.
    if (status == "obtained")
        record.status = ConsentStatus::Obtained;
    else if (status == "not_required")
        record.status = ConsentStatus::NotRequired;
    else if (status == "required" || status == "unknown")
        record.status = ConsentStatus::Unknown;
    else {
        error = file.string() + ": not a consent record";
        return false;
    }
    // Optional field: {"status":"obtained"} alone is a valid record and leaves personalized at the
    // caller's value, false for a fresh ConsentRecord.
    if (doc.contains("personalized") && doc["personalized"].is_boolean())
        record.personalized = doc["personalized"].get<bool>();
    return true;
}

void LocalConsent::Recall() {
    const auto file = File();
    std::error_code ec;
    // With an error code, exists returns false instead of throwing, so a path that cannot be
    // examined is treated as no record.
    if (file.empty() || !std::filesystem::exists(file, ec)) return;
    // Filled separately and copied only on success, so a bad file leaves the Unknown default in
    // place.
    ConsentRecord record;
    std::string error;
    if (!ReadRecord(file, record, error)) {
        LogWarn("{}; the consent will be asked again", error);
        return;
    }
    status_ = record.status;
    personalized_ = record.personalized;
}

}  // namespace engine::sdk
