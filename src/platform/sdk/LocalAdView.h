#pragma once
// The stand-in's banner or MREC view: a UI object on the advertisement canvas, drawn once
// loaded and not hidden. Pressing it is a click on the advertisement.
#include <memory>
#include <string>

#include "platform/object/Ref.h"
#include "platform/sdk/AdView.h"

namespace engine {
class GameObject;
}

namespace engine::sdk {

class LocalAds;

class LocalAdView : public AdView, public std::enable_shared_from_this<LocalAdView> {
  public:
    LocalAdView(LocalAds& ads, AdFormat format, std::string unitId, GameObject* view);
    ~LocalAdView() override;

    void LoadAd() override;
    void Show() override;
    void Hide() override;
    void Destroy() override;

    AdFormat format() const { return format_; }
    const std::string& unitId() const { return unitId_; }
    bool loaded() const { return loaded_; }
    bool destroyed() const { return destroyed_; }
    bool OnScreen() const;
    GameObject* view() const { return view_.Get(); }

    // Called by the stand-in when a load it ran for this view ends.
    void FinishLoad(bool filled, const AdError& error);
    // A press on the view: clicked, then the landing page opens and closes.
    void Click();

  private:
    void Refresh();

    Ref<LocalAds> ads_;
    AdFormat format_;
    std::string unitId_;
    Ref<GameObject> view_;
    bool loaded_ = false;
    bool visible_ = true;  // a loaded view is on screen until hidden
    bool destroyed_ = false;
    bool impressionSent_ = false;
};

}  // namespace engine::sdk
