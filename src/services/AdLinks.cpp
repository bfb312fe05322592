#include "services/AdLinks.h"

#include <algorithm>
#include <cctype>

namespace services {

const std::array<const char*, kPublisherCount>& PrivacyPolicyLinks() {
    static const std::array<const char*, kPublisherCount> links{
        "https://savannahunt.games/privacy-policy",    "https://wildpawstudio.games/privacy",
        "https://goldenmanegames.com/privacy-policy",  "https://acaciaplay.com/privacy",
        "https://roaringridge.games/privacy-policy",   "https://dustytrailgames.com/privacy",
        "https://sunsetprideapps.com/privacy-policy",  "https://baobabinteractive.com/privacy",
        "https://tallgrassstudios.com/privacy-policy", "https://waterholegames.com/privacy",
        "https://nightstalkerapps.com/privacy-policy",
    };
    return links;
}

const std::array<const char*, kPublisherCount>& MoreGamesLinks() {
    static const std::array<const char*, kPublisherCount> links{
        "https://play.google.com/store/apps/dev?id=savannahunt.games",
        "https://play.google.com/store/apps/dev?id=wildpawstudio",
        "https://play.google.com/store/apps/dev?id=goldenmanegames",
        "https://play.google.com/store/apps/dev?id=acaciaplay",
        "https://play.google.com/store/apps/dev?id=roaringridge",
        "https://play.google.com/store/apps/dev?id=dustytrailgames",
        "https://play.google.com/store/apps/dev?id=sunsetprideapps",
        "https://play.google.com/store/apps/dev?id=baobabinteractive",
        "https://play.google.com/store/apps/dev?id=tallgrassstudios",
        "https://play.google.com/store/apps/dev?id=waterholegames",
        "https://play.google.com/store/apps/dev?id=nightstalkerapps",
    };
    return links;
}

std::string LinkAt(const std::array<const char*, kPublisherCount>& table, int selection) {
    if (selection < 0 || selection >= kPublisherCount || !table[selection]) return "";
    return table[selection];
}

std::string StorePageUrl(const std::string& storeIdentifier) {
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
