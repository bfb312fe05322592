#pragma once
// The link tables of the privacy-policy and more-games buttons (one entry per publisher
// selection) and the store page of the rating button.
#include <array>
#include <string>

namespace services {

inline constexpr int kPublisherCount = 11;

const std::array<const char*, kPublisherCount>& PrivacyPolicyLinks();
const std::array<const char*, kPublisherCount>& MoreGamesLinks();

// The table's entry for the selection, or "" outside 0..10.
std::string LinkAt(const std::array<const char*, kPublisherCount>& table, int selection);
// This application's details page in the Android store, or "" for an identifier that is not
// a package name.
std::string StorePageUrl(const std::string& storeIdentifier);
// Only non-empty http(s) addresses without spaces or control characters are opened.
bool IsWebAddress(const std::string& url);

}  // namespace services
