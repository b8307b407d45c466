#pragma once

namespace scenes {

struct DrivingSceneContext;

// The house ads of the driving screen: an icon and a small banner with two slots along its top
// edge, clear of the road and the controls. The feed and the full-screen layer come with the
// registry that the garage made for the whole run.
class DrivingHouseAdsBuilder {
public:
    static void Build(DrivingSceneContext& scene);
};

}  // namespace scenes
