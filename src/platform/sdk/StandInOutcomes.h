#pragma once
// What the local SDK stand-ins answer: fill, delays and failures per advertisement format,
// the consent form, and the analytics check. Tests, automation and an outcome file in the
// data directory set them.
#include <array>
#include <filesystem>
#include <string>

#include "platform/sdk/AdTypes.h"

namespace engine::sdk {

struct FormatOutcome {
    bool fill = true;
    float loadDelay = 0.5f;  // real seconds from the request to loaded (or failed)
    bool failToShow = false;
    float expiresAfter = 0.0f;  // real seconds after loading, 0 = never
};

struct AdOutcomes {
    std::array<FormatOutcome, kAdFormatCount> formats{};
    bool adaptersReady = true;
    float initDelay = 0.2f;
    float autoCloseAfter = 5.0f;    // a shown full-screen ad closes by itself (reward earned)
    float closeButtonAfter = 1.0f;  // its close control appears

    FormatOutcome& operator[](AdFormat format) { return formats[static_cast<int>(format)]; }
    const FormatOutcome& operator[](AdFormat format) const {
        return formats[static_cast<int>(format)];
    }
};

enum class ConsentAnswer { Consent, Refuse, None };  // None: wait for the player

struct ConsentOutcome {
    bool formRequired = true;  // whether a data directory without an answer needs the form
    ConsentAnswer answer = ConsentAnswer::Consent;
    float answerAfter = 1.0f;  // real seconds until the form answers itself
    bool formFails = false;    // the form cannot be loaded
    float updateDelay = 0.1f;  // real seconds of a consent-information update
};

struct AnalyticsOutcome {
    std::string status = "available";  // a dependency status name
    float delay = 1.0f;                // real seconds of the dependency check
};

struct StandInOutcomes {
    AdOutcomes ads;
    ConsentOutcome consent;
    AnalyticsOutcome analytics;
};

// Every delay of an outcome file is cut to this many seconds.
inline constexpr double kMaxOutcomeSeconds = 3600.0;

// The outcome file's name inside the data directory.
inline constexpr const char* kOutcomeFileName = "ad-outcomes.json";

// Reads an outcome file over `outcomes`. A missing, unreadable or malformed file leaves them
// as they were and returns false with the reason in error.
bool ReadOutcomeFile(const std::filesystem::path& file, StandInOutcomes& outcomes,
                     std::string& error);
// The same for the file's text.
bool ParseOutcomes(const std::string& text, StandInOutcomes& outcomes, std::string& error);

}  // namespace engine::sdk
