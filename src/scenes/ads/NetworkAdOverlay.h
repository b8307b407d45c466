#pragma once
#include <string>

#include "platform/adsdk/SimulatedAdNetwork.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace engine {
class GameObject;
}
namespace ui {
class Button;
class Text;
}  // namespace ui

namespace scenes {

// The simulated ad networks' full-screen ads, drawn as a real SDK draws its own: a screen over
// the game with the ad's kind, its countdown and, once the player may leave it, a close button.
// A real network draws its own ads, so with neither simulated network installed it stays hidden.
// It asks the networks every frame, which costs a lock and no allocation while nothing shows.
class NetworkAdOverlay : public engine::Component {
public:
    engine::Ref<engine::GameObject> screen;
    engine::Ref<ui::Text> title;
    engine::Ref<ui::Text> countdown;
    engine::Ref<ui::Button> close;
    engine::Ref<ui::Text> closeLabel;

    // The close button: a rewarded ad closed before it is complete earns nothing.
    void Close();
    // The ad on screen, empty when none is (or when the rewarded-video network's video is).
    const std::string& shownAd() const { return adId_; }

    void Update() override;

private:
    struct Shown {
        const char* title = "";  // one of the fixed titles
        int seconds = -1;
        bool rewarded = false;
        bool complete = false;
        bool closable = false;
        bool operator==(const Shown&) const = default;
    };
    bool ShowNetworkAd();
    bool ShowVideo();
    void Present(const Shown& shown);
    void Hide();

    std::string adId_;
    adsdk::SimulatedAdNetwork::Presentation presentation_;  // kept, so asking allocates nothing
    Shown last_;
    bool visible_ = false;
};

}  // namespace scenes
