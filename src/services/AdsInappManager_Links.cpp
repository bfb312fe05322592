// The link buttons: only entries of the configured tables, each handed to the system's URL
// opener as one argument.
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "services/AdLinks.h"
#include "services/AdsInappManager.h"

namespace services {

void AdsInappManager::PrivacyPolicy() {
    OpenLink(LinkAt(PrivacyPolicyLinks(), selectStore), "privacy policy");
}

void AdsInappManager::MoreGames() {
    OpenLink(LinkAt(MoreGamesLinks(), selectStore), "more games");
}

void AdsInappManager::RateUs() {
    if (engine::device().platform != engine::PlatformKind::Android) return;
    OpenLink(StorePageUrl(engine::device().storeIdentifier), "store page");
}

void AdsInappManager::OpenLink(const std::string& url, const char* what) {
    if (!IsWebAddress(url)) {
        engine::LogInfo("{}: no web address for selection {}; nothing opened", what, selectStore);
        return;
    }
    engine::device().OpenURL(url);
}

}  // namespace services
