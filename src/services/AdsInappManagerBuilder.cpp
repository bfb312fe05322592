/*
 * Builds one canvas object that carries the ad manager, its consent and remote-configuration
 * components, and three overlay panels that start hidden. AddAdsInappManager does everything
 * inside one world batch: it adds the components, fills the plain fields, links the sibling
 * components, and then lets BuildOverlays create the panels and store them in the manager. The
 * close buttons reach the manager through operation names given as text, so renaming a registered
 * operation means changing the text here too.
 */
#include "services/AdsInappManagerBuilder.h"

#include "platform/object/GameObject.h"
#include "platform/registry/Registry.h"
#include "platform/scene/World.h"
#include "platform/sdk/AdTypes.h"
#include "platform/ui/UiBuilder.h"
#include "services/AdsInappManager.h"
#include "services/GDPRScript.h"
#include "services/RemoteConfig.h"

namespace services {
namespace {

namespace ui = engine::ui;
using engine::GameObject;

void SetUnitsAndPlacement(AdsInappManager& ads) {
    ads.bannerID = "savanna-hunt-banner";
    ads.rewardedID = "savanna-hunt-rewarded";
    ads.appOpenAdID = "savanna-hunt-app-open";
    ads.interstitialID1 = "savanna-hunt-interstitial";
    ads.bannerMRECID = "savanna-hunt-mrec";
    ads.selectStore = 0;
    ads.usingMREC = true;
    // Positions are stored as integer codes; RequestBanner and RequestMREC turn them back with
    // AdPositionFromCode.
    ads.MRECBannerPosition = static_cast<int>(engine::sdk::AdPosition::BottomLeft);
    ads.isUsingAdaptiveBanner = false;
    ads.selectAdPosition = static_cast<int>(engine::sdk::AdPosition::Top);
    ads.IsDebuging = false;
}

// Returns the button's object, not the Button, because the manager later switches it on and off as
// a whole. Both close buttons get the same place and size, so no more than one should be active at
// a time.
GameObject* BuildCloseButton(GameObject* panel, const char* name, AdsInappManager& ads,
                             const char* operation) {
    ui::Button* button = ui::CreateButton(panel, name, "Close", {760.0f, 440.0f}, {260.0f, 110.0f},
                                          ui::Theme::kButtonDanger);
    engine::BindOperation(button->onClick, &ads, operation);
    return &button->gameObject();
}

// The loading overlays hide the screen below them completely: no buttons show through.
constexpr glm::vec4 kOpaqueBackdrop{0.11f, 0.09f, 0.07f, 1.0f};

void BuildOverlays(GameObject* canvas, AdsInappManager& ads) {
    GameObject* lengthy =
        ui::CreatePanel(canvas, "LenghtyLoadingPanel", {0.0f, 0.0f}, {0.0f, 0.0f}, kOpaqueBackdrop);
    ui::CreateText(lengthy, "Text", "Loading...", {0.0f, 0.0f}, {900.0f, 120.0f}, 64.0f);
    lengthy->SetActive(false);
    ads.lenghtyLoadingPanel = lengthy;

    GameObject* loading =
        ui::CreatePanel(canvas, "LoadingAdPanel", {0.0f, 0.0f}, {0.0f, 0.0f}, kOpaqueBackdrop);
    ui::CreateText(loading, "Text", "Loading advertisement...", {0.0f, 0.0f}, {1100.0f, 120.0f},
                   56.0f);
    ads.RewardedAdloadingAdPanelCloseBtn =
        BuildCloseButton(loading, "RewardedAdloadingAdPanelCloseBtn", ads,
                         "AdsInappManager.RewardedAdLoadingCloseBtn");
    ads.AppOpenAdloadingAdPanelCloseBtn =
        BuildCloseButton(loading, "AppOpenAdloadingAdPanelCloseBtn", ads,
                         "AdsInappManager.AppOpenAdLoadingCloseBtn");
    loading->SetActive(false);
    ads.loadingAdPanel = loading;

    // A notice of fixed size, 1000 by 240, unlike the opaque loading overlays. HideNoAdPanel puts
    // it up for 1.5 s.
    GameObject* noAd = ui::CreatePanel(canvas, "NoAdAvailablePanel", {0.0f, 0.0f},
                                       {1000.0f, 240.0f}, ui::Theme::kPanelLight);
    ui::CreateText(noAd, "Text", "No advertisement available right now.\nPlease try again shortly.",
                   {0.0f, 0.0f}, {940.0f, 200.0f}, 44.0f);
    noAd->SetActive(false);
    ads.noAdAvailablePanel = noAd;
}

}  // namespace

GameObject* AddAdsInappManager(engine::World& world) {
    // Awake must see the fields set here, also when no scene build is in progress.
    world.BeginBatch();
    GameObject* root = ui::CreateCanvas(world, "AdsInappManager", kAdsOverlaySortOrder);
    auto* ads = root->AddComponent<AdsInappManager>();
    auto* consent = root->AddComponent<GDPRScript>();
    auto* remote = root->AddComponent<RemoteConfig>();
    SetUnitsAndPlacement(*ads);
    ads->consentController = consent;
    ads->remoteConfig = remote;
    BuildOverlays(root, *ads);
    // The batch ends after the last field is set; anything assigned below this line could come too
    // late for Awake.
    world.EndBatch();
    return root;
}

}  // namespace services
