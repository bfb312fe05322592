/*
 * Works out the addresses behind the privacy, more-games and store buttons. A link starts as a
 * page in the data folder and gives way to a saved remote address if that passes IsWebAddress.
 * Input outside the tables, or a store identifier with other characters than a package name has,
 * yields an empty string, which callers must take as no link.
 */
#include "services/AdLinks.h"

#include <algorithm>
#include <cctype>

#include "platform/data/Assets.h"
#include "platform/engine/Engine.h"

namespace services {

namespace {

// A page of the data folder's pages/ as a file address the device opens.
std::string ShippedPage(const std::string& file, const std::string& fragment = "") {
    const std::string page = "file://" + (engine::AssetsDir() / "pages" / file).string();
    return fragment.empty() ? page : page + "#" + fragment;
}

// The remote replacement of a shipped page, when it is a web address.
std::string RemoteOr(const char* key, std::string shipped) {
    // The fallback "NAN" has no http scheme, so a missing key fails the check and the shipped page
    // stands; malformed saved text ends the same way.
    const std::string remote = engine::prefs().GetString(key, "NAN");
    return IsWebAddress(remote) ? remote : shipped;
}

bool IsSelection(int selection) {
    return selection >= 0 && selection < kPublisherCount;
}

}  // namespace

// Every publisher selection shares the shipped pages; the Android store build's remote
// configuration names the publisher's own.
std::string PrivacyPolicyLink(int selection) {
    if (!IsSelection(selection)) return "";
    return RemoteOr("privacy_policy_url", ShippedPage("privacy.html"));
}

std::string MoreGamesLink(int selection) {
    if (!IsSelection(selection)) return "";
    return RemoteOr("more_games_url", ShippedPage("more-games.html"));
}

const std::array<OtherGame, 8>& OtherGames() {
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid.
    static const std::array<OtherGame, 8> games{{
        {"tiger", "TIGER HUNT"},
        {"wolf", "WOLF PACK"},
        {"eagle", "EAGLE SKY"},
        {"shark", "SHARK REEF"},
        {"bear", "BEAR WOODS"},
        {"dino", "DINO ISLAND"},
        {"horse", "HORSE RANCH"},
        {"cheetah", "CHEETAH RUN"},
    }};
    return games;
}

std::string OtherGameLink(const std::string& word) {
    // The shipped page gets the word as its fragment, "#wolf" for example; a remote address is
    // returned as saved, the same for each game.
    for (const OtherGame& game : OtherGames())
        if (word == game.word)
            return RemoteOr("more_games_url", ShippedPage("more-games.html", word));
    return "";
}

std::string StorePageUrl(const std::string& storeIdentifier) {
    // Letters, digits, dots and underscores cannot end the id value or add another parameter to
    // the address. The lambda takes unsigned char because std::isalnum is undefined for negative
    // values.
    const bool packageName =
        !storeIdentifier.empty() &&
        std::all_of(storeIdentifier.begin(), storeIdentifier.end(),
                    [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '_'; });
    if (!packageName) return "";
    return "https://play.google.com/store/apps/details?id=" + storeIdentifier;
}

bool IsWebAddress(const std::string& url) {
    const bool scheme = url.starts_with("https://") || url.starts_with("http://");
    const size_t rest = url.find("//") + 2;
    return scheme && url.size() > rest && std::none_of(url.begin(), url.end(), [](unsigned char c) {
               return c <= ' ' || c == 0x7f;
           });
}

}  // namespace services
