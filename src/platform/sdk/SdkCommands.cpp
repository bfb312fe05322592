// Automation commands that script the SDK stand-ins: advertisement outcomes, clicks and
// closes, the network, the application's background state and the consent form.
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "platform/automation/ScriptCommands.h"
#include "platform/engine/Engine.h"
#include "platform/sdk/LocalAds.h"
#include "platform/sdk/LocalConsent.h"
#include "platform/sdk/Sdk.h"

namespace engine::sdk {
namespace {

using Formats = std::vector<AdFormat>;

// Appends to out, so the caller passes an empty list. The cast for "all" relies on the format
// values running from 0 to kAdFormatCount - 1, as the outcome array's indexing does.
bool ParseFormats(const std::string& word, Formats& out) {
    if (word == "all") {
        for (int i = 0; i < kAdFormatCount; ++i) out.push_back(static_cast<AdFormat>(i));
        return true;
    }
    auto format = ParseAdFormat(word);
    if (format) out.push_back(*format);
    return format.has_value();
}

// Matches the exact lower-case words; anything else returns false and leaves out alone.
bool ParseSwitch(const std::string& word, bool& out) {
    if (word == "on")
        out = true;
    else if (word == "off")
        out = false;
    else
        return false;
    return true;
}

// The whole word must be a finite number of 0 or more: "1.5" passes, "1.5s" leaves ptr before the
// end, "inf" parses but is not finite, and "-1" fails the last test. An empty word is a parse
// error.
bool ParseSeconds(const std::string& word, float& out) {
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, out);
    return ec == std::errc() && ptr == end && std::isfinite(out) && out >= 0.0f;
}

// The text comes from the registration, so the name passed here must match one registered at the
// end of the file.
ScriptResult Usage(const char* command) {
    return ScriptResult::Fail(std::string("usage: ") + ScriptCommands::Get().Usage(command));
}

constexpr const char* kFormatWords = "banner|mrec|interstitial|rewarded|appopen|all";

// Sets one field of the outcome of every named format.
template <class Apply>
ScriptResult EachFormat(ScriptCall& call, const char* command, Apply apply) {
    Formats formats;
    // The argument count is checked first, since the next operand reads args[0]. The formats come
    // from the first word and the value from the second.
    if (call.args.size() != 2 || !ParseFormats(call.args[0], formats)) return Usage(command);
    // The callback both parses the value word and stores it in the outcome, so "ad-fill all off"
    // sets fill to false once per format.
    for (AdFormat format : formats)
        if (!apply(AdsStandIn().outcomes[format], call.args[1])) return Usage(command);
    return ScriptResult::Ok();
}

ScriptResult AdFill(ScriptCall& call) {
    // Hands the field itself to the parser as its output; the delay and show-failure commands work
    // the same way with their own fields.
    return EachFormat(call, "ad-fill", [](FormatOutcome& o, const std::string& w) {
        return ParseSwitch(w, o.fill);
    });
}

ScriptResult AdDelay(ScriptCall& call) {
    return EachFormat(call, "ad-delay", [](FormatOutcome& o, const std::string& w) {
        return ParseSeconds(w, o.loadDelay);
    });
}

ScriptResult AdShowFail(ScriptCall& call) {
    return EachFormat(call, "ad-show-fail", [](FormatOutcome& o, const std::string& w) {
        return ParseSwitch(w, o.failToShow);
    });
}

ScriptResult AdClick(ScriptCall& call) {
    // A wrong argument count becomes an empty format, so one test below covers both mistakes and
    // args[0] is read only when it exists.
    auto format = call.args.size() == 1 ? ParseAdFormat(call.args[0]) : std::nullopt;
    if (!format) return Usage("ad-click");
    // A false result means there was nothing to click, which fails the command rather than passing
    // unnoticed.
    if (!AdsStandIn().Click(*format))
        return ScriptResult::Fail(std::string("no ") + AdFormatName(*format) +
                                  " advertisement is on screen");
    return ScriptResult::Ok();
}

ScriptResult AdClose(ScriptCall& call) {
    if (!call.args.empty()) return Usage("ad-close");
    auto ad = AdsStandIn().ShownAd();
    if (!ad) return ScriptResult::Fail("no full-screen advertisement is on screen");
    ad->Close();
    return ScriptResult::Ok();
}

ScriptResult AdReward(ScriptCall& call) {
    if (!call.args.empty()) return Usage("ad-reward");
    // Asks for the rewarded format in particular, so another full-screen advertisement on screen
    // does not satisfy this command.
    auto ad = AdsStandIn().ShownAd(AdFormat::Rewarded);
    if (!ad) return ScriptResult::Fail("no rewarded advertisement is on screen");
    ad->Finish();
    return ScriptResult::Ok();
}

ScriptResult AdWait(ScriptCall& call) {
    auto format = !call.args.empty() ? ParseAdFormat(call.args[0]) : std::nullopt;
    // Used when no time is given: "ad-wait banner" waits up to 30 seconds, "ad-wait banner 5" up
    // to 5.
    float timeout = 30.0f;
    if (!format || call.args.size() > 2 ||
        (call.args.size() == 2 && !ParseSeconds(call.args[1], timeout)))
        return Usage("ad-wait");
    ScriptResult result;
    const AdFormat f = *format;
    result.waitUntil = [f] {
        return IsFullScreen(f) ? AdsStandIn().ShownAd(f) != nullptr
                               : AdsStandIn().ViewOnScreen(f) != nullptr;
    };
    result.timeoutSeconds = timeout;
    result.timeoutMessage = std::string("no ") + AdFormatName(f) + " advertisement came on screen";
    return result;
}

ScriptResult AdOutcomes(ScriptCall& call) {
    if (call.args.size() != 1) return Usage("ad-outcomes");
    // This overload logs the reason itself, so the failure message only points to the log.
    if (!LoadAdOutcomes(call.args[0]))
        return ScriptResult::Fail(call.args[0] + ": not a valid outcome file (see the log)");
    return ScriptResult::Ok();
}

ScriptResult Network(ScriptCall& call) {
    bool on = true;
    if (call.args.size() != 1 || !ParseSwitch(call.args[0], on)) return Usage("network");
    // Remote configuration reads this flag when a fetch is requested and when its watch finds a
    // changed file. A fetch already waiting keeps the state it started with.
    call.engine.device.networkReachable = on;
    return ScriptResult::Ok();
}

ScriptResult App(ScriptCall& call) {
    if (call.args.size() != 1 || (call.args[0] != "background" && call.args[0] != "foreground"))
        return Usage("app");
    // The word is already known to be one of the two, so a single comparison decides: background
    // pauses, foreground resumes.
    call.engine.SetApplicationPaused(call.args[0] == "background");
    return ScriptResult::Ok();
}

ScriptResult Consent(ScriptCall& call) {
    if (call.args.size() != 1 || (call.args[0] != "consent" && call.args[0] != "refuse"))
        return Usage("consent");
    // Only the two real answers can be given here; ConsentAnswer::None exists for outcomes and has
    // no word in this command.
    const auto answer = call.args[0] == "consent" ? ConsentAnswer::Consent : ConsentAnswer::Refuse;
    if (!ConsentStandIn().Answer(answer)) return ScriptResult::Fail("no consent form is on screen");
    return ScriptResult::Ok();
}

// Registration runs as this constant is initialized, with no call needed from elsewhere; the value
// itself is not used. A new command needs its handler, its name and a usage line here, and the
// name must equal the one the handler passes to Usage().
[[maybe_unused]] const bool kRegistered = [] {
    auto& commands = ScriptCommands::Get();
    // The std::string wrapper is needed because two plain character pointers cannot be joined with
    // +.
    commands.Register("ad-fill", std::string("ad-fill ") + kFormatWords + " on|off", AdFill);
    commands.Register("ad-delay", std::string("ad-delay ") + kFormatWords + " SECONDS", AdDelay);
    commands.Register("ad-show-fail", std::string("ad-show-fail ") + kFormatWords + " on|off",
                      AdShowFail);
    commands.Register("ad-click", "ad-click banner|mrec|interstitial|rewarded|appopen", AdClick);
    commands.Register("ad-close", "ad-close", AdClose);
    commands.Register("ad-reward", "ad-reward", AdReward);
    commands.Register("ad-wait", "ad-wait FORMAT [SECONDS]", AdWait);
    commands.Register("ad-outcomes", "ad-outcomes FILE", AdOutcomes);
    commands.Register("network", "network on|off", Network);
    commands.Register("app", "app background|foreground", App);
    commands.Register("consent", "consent consent|refuse", Consent);
    return true;
}();

}  // namespace
}  // namespace engine::sdk
