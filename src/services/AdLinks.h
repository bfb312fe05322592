#pragma once
// The link tables of the privacy-policy and more-games buttons (one entry per publisher
// selection), the studio's other games of the info box, and the store page of the rating
// button. By default every link is a page shipped in the data folder, so nothing leaves this
// computer; the remote addresses "privacy_policy_url" and "more_games_url" replace them.
#include <array>
#include <string>

namespace services {

inline constexpr int kPublisherCount = 11;

// The entry for the publisher selection, or "" outside 0..10.
std::string PrivacyPolicyLink(int selection);
std::string MoreGamesLink(int selection);

// The studio's other games, by the short word their info-box button passes.
struct OtherGame {
    const char* word;
    const char* title;
};
const std::array<OtherGame, 8>& OtherGames();
// The page of the game named by word, or "" for a word not in the table.
std::string OtherGameLink(const std::string& word);

// This application's details page in the Android store, or "" for an identifier that is not
// a package name.
std::string StorePageUrl(const std::string& storeIdentifier);
// Only non-empty http(s) addresses without spaces or control characters are opened.
bool IsWebAddress(const std::string& url);

}  // namespace services
