// The link buttons: only entries of the configured tables, each handed to the device, which
// opens web addresses and the game's own pages only.
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "services/AdLinks.h"
#include "services/AdsInappManager.h"

namespace services {

void AdsInappManager::PrivacyPolicy() {
    OpenLink(PrivacyPolicyLink(selectStore), "privacy policy");
}

void AdsInappManager::MoreGames() {
    OpenLink(MoreGamesLink(selectStore), "more games");
}

void AdsInappManager::RateUs() {
    if (engine::device().platform != engine::PlatformKind::Android) return;
    OpenLink(StorePageUrl(engine::device().storeIdentifier), "store page");
}

void AdsInappManager::OpenLink(const std::string& url, const char* what) {
    if (url.empty()) {
        engine::LogInfo("{}: no link for selection {}; nothing opened", what, selectStore);
        return;
    }
    engine::device().OpenURL(url);
}

}  // namespace services
