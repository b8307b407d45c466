#pragma once

namespace scenes {

struct DrivingSceneContext;

// The driving scene's ads: the ads manager (made in every scene, kept from the first), a
// rewarded-ad button for a fuel can on the out-of-fuel screen, and the pause menu's scene ad
// button (a rewarded video for coins, granted once per press). A granted can redraws the stock
// and clears the screen's notices; the player refills from it as from any can.
class DrivingAdsBuilder {
public:
    static void Build(DrivingSceneContext& scene);

    static constexpr int kCoinsReward = 100;
};

}  // namespace scenes
