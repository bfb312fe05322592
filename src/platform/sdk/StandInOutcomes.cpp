/*
 * Reads scripted outcomes from JSON and lays them over a set that already holds values, so absent
 * sections and fields keep what they had. ReadOutcomeFile loads the text, ParseOutcomes walks the
 * top-level sections, ReadSection picks the target by section name, and SectionReader checks and
 * stores single fields. The first error ends the reading with a reason. Fields are written
 * straight into a working copy, which replaces the caller's set only when every section has
 * passed.
 */
#include "platform/sdk/StandInOutcomes.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/data/DataFile.h"
#include "platform/data/FileRead.h"

namespace engine::sdk {
namespace {

using nlohmann::json;

// Reads the fields of one section; the first bad field stops the whole file.
class SectionReader {
  public:
    // Keeps references to the section and the error text, so both must outlive the reader; the
    // name is its own copy.
    SectionReader(const json& section, std::string name, std::string& error)
        : section_(section), name_(std::move(name)), error_(error) {}

    bool Flag(const char* key, bool& out) {
        // An absent key is a success that leaves out alone. The test also has to come before the
        // lookup, because operator[] on a const json must not be given a missing key.
        if (!section_.contains(key)) return true;
        if (!section_[key].is_boolean()) return Fail(key, "must be true or false");
        out = section_[key].get<bool>();
        return true;
    }
    bool Seconds(const char* key, float& out) {
        if (!section_.contains(key)) return true;
        const json& v = section_[key];
        // The type is tested first because get<double>() throws on a value that is not a number.
        // Zero is accepted; a larger value such as 7200 is cut to 3600 below.
        if (!v.is_number() || !std::isfinite(v.get<double>()) || v.get<double>() < 0.0)
            return Fail(key, "must be a number of seconds, 0 or more");
        // Beyond an hour no run waits; the cap also keeps countdowns printable.
        out = static_cast<float>(std::min(v.get<double>(), kMaxOutcomeSeconds));
        return true;
    }
    bool Text(const char* key, std::string& out) {
        if (!section_.contains(key)) return true;
        if (!section_[key].is_string()) return Fail(key, "must be a string");
        out = section_[key].get<std::string>();
        return true;
    }
    bool Fail(const char* key, const std::string& why) {
        // Names the place as section and field, for example "consent.answer must be a string".
        error_ = name_ + "." + key + " " + why;
        return false;
    }

  private:
    const json& section_;
    std::string name_;
    std::string& error_;
};

bool ReadFormat(const json& section, const std::string& name, FormatOutcome& out,
                std::string& error) {
    SectionReader r(section, name, error);
    // The chain stops at the first bad field, so error describes that one. Fields before it are
    // already written, which is harmless because out belongs to the working copy.
    return r.Flag("fill", out.fill) && r.Seconds("loadDelay", out.loadDelay) &&
           r.Flag("failToShow", out.failToShow) && r.Seconds("expiresAfter", out.expiresAfter);
}

bool ReadConsent(const json& section, ConsentOutcome& out, std::string& error) {
    SectionReader r(section, "consent", error);
    std::string answer;
    if (!r.Flag("required", out.formRequired) || !r.Seconds("answerAfter", out.answerAfter) ||
        !r.Flag("formFails", out.formFails) || !r.Seconds("updateDelay", out.updateDelay) ||
        !r.Text("answer", answer))
        return false;
    // Without an answer in the file, the one already set stays; the other consent fields have been
    // taken over by now.
    if (answer.empty()) return true;
    if (answer == "consent")
        out.answer = ConsentAnswer::Consent;
    else if (answer == "refuse")
        out.answer = ConsentAnswer::Refuse;
    else if (answer == "none")
        out.answer = ConsentAnswer::None;
    else
        return r.Fail("answer", "must be \"consent\", \"refuse\" or \"none\"");
    return true;
}

bool ReadSection(const std::string& key, const json& section, StandInOutcomes& out,
                 std::string& error) {
    if (!section.is_object()) {
        error = QuotedValue(key) + " must be an object";
        return false;
    }
    // Format names are tried before the fixed section names, and the section's own key serves as
    // the name in error messages.
    if (auto format = ParseAdFormat(key)) return ReadFormat(section, key, out.ads[*format], error);
    if (key == "all") {
        // Only fields present in the section are written, so {"all": {"fill": false}} changes fill
        // everywhere and leaves each format's own delays.
        for (auto& format : out.ads.formats)
            if (!ReadFormat(section, key, format, error)) return false;
        return true;
    }
    if (key == "init") {
        SectionReader r(section, key, error);
        return r.Flag("ready", out.ads.adaptersReady) && r.Seconds("delay", out.ads.initDelay);
    }
    if (key == "fullScreen") {
        SectionReader r(section, key, error);
        return r.Seconds("autoCloseAfter", out.ads.autoCloseAfter) &&
               r.Seconds("closeButtonAfter", out.ads.closeButtonAfter);
    }
    if (key == "consent") return ReadConsent(section, out.consent, error);
    if (key == "analytics") {
        SectionReader r(section, key, error);
        return r.Text("status", out.analytics.status) && r.Seconds("delay", out.analytics.delay);
    }
    // An unknown name rejects the whole file, so a misspelled section is reported instead of being
    // ignored.
    error = "unknown section \"" + QuotedValue(key) + "\"";
    return false;
}

}  // namespace

bool ParseOutcomes(const std::string& text, StandInOutcomes& outcomes, std::string& error) {
    json doc;
    try {
        doc = ParseJsonText(text, "the outcomes");
    } catch (const DataError& e) {
        error = e.what();
        return false;
    }
    if (!doc.is_object()) {
        error = "not a JSON object";
        return false;
    }
    StandInOutcomes read = outcomes;  // all or nothing
    // The json type keeps its keys sorted, not in file order, so "all" comes before a name such as
    // "banner". A banner section therefore overrides "all" wherever the two stand in the file.
    for (const auto& [key, section] : doc.items())
        if (!ReadSection(key, section, read, error)) return false;
    outcomes = read;
    return true;
}

bool ReadOutcomeFile(const std::filesystem::path& file, StandInOutcomes& outcomes,
                     std::string& error) {
    std::string text;
    // A file that cannot be read ends here with the reason in error, before outcomes is touched.
    if (!ReadTextFile(file, kMaxJsonFileBytes, text, error)) return false;
    return ParseOutcomes(text, outcomes, error);
}

}  // namespace engine::sdk
