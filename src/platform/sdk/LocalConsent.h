#pragma once
// The consent stand-in. Its answer is remembered in consent.json in the data directory (in
// memory only when there is none); the form is a dialog of the game's UI that answers itself
// after a moment unless scripted otherwise.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/sdk/ConsentSdk.h"
#include "platform/sdk/StandInOutcomes.h"

namespace engine::sdk {

// Above every advertisement view.
inline constexpr int kConsentDialogSortOrder = 3100;
inline constexpr const char* kConsentFileName = "consent.json";

// What consent.json remembers.
struct ConsentRecord {
    ConsentStatus status = ConsentStatus::Unknown;
    bool personalized = false;
};

class LocalConsent : public Component, public ConsentSdk {
  public:
    ConsentOutcome outcome;

    // Reads a consent file; false with the reason when it is not a consent record.
    static bool ReadRecord(const std::filesystem::path& file, ConsentRecord& record,
                           std::string& error);

    using Component::Update;  // the per-frame hook stays visible beside the consent update
    bool CanRequestAds() const override;
    ConsentStatus status() const override { return status_; }
    void Update(const ConsentRequestParameters& parameters, Completion onComplete) override;
    void LoadAndShowConsentFormIfRequired(Completion onComplete) override;

    // What tests and automation read and do.
    const std::vector<ConsentRequestParameters>& requests() const { return requests_; }
    bool FormOnScreen() const { return static_cast<bool>(dialog_); }
    // Answers the form on screen; false when none is.
    bool Answer(ConsentAnswer answer);
    bool personalized() const { return personalized_; }

    void Awake() override;

  private:
    Sequence RunUpdate(Completion onComplete, float delay, bool reachable);
    Sequence RunAutoAnswer(float delay, ConsentAnswer answer);
    void OpenDialog();
    void CloseDialog();
    void Remember() const;
    void Recall();
    std::filesystem::path File() const;

    ConsentStatus status_ = ConsentStatus::Unknown;
    bool personalized_ = false;
    std::vector<ConsentRequestParameters> requests_;
    std::vector<Completion> formWaiting_;
    Ref<GameObject> dialog_;
    SequenceId autoAnswer_ = 0;
};

}  // namespace engine::sdk
