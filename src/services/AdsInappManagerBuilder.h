#pragma once
// Puts the ad manager into a scene: every scene holds a copy, so that a run started at any
// scene has one; the first copy survives scene changes and later ones remove themselves.
namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace services {

// The ad manager's overlays sit above every scene's UI: scenes keep their canvases below this.
inline constexpr int kAdsOverlaySortOrder = 1000;

// Creates the "AdsInappManager" object: the manager, its consent and remote-configuration
// components, and its overlay canvas (LoadingAdPanel with the two close buttons,
// LenghtyLoadingPanel, NoAdAvailablePanel). Returns the object (which a later copy destroys
// when its Awake runs).
engine::GameObject* AddAdsInappManager(engine::World& world);

}  // namespace services
