#pragma once
#include <string>

#include "ads/CustomReward.h"
#include "platform/engine/Vector2.h"

class GetRewards;
namespace engine {
class Transform;
}

namespace scenes {

// A "watch an ad for a reward" button on a screen: the button, its reward trigger adding the
// reward to the counter under `key`, and a notice shown when no rewarded ad is ready (hidden
// again at the next press).
class RewardButtonBuilder {
public:
    struct Offer {
        std::string name;
        std::string label;
        engine::Vector2 anchor{0.5f, 0.5f};
        engine::Vector2 offset{0, 0};
        engine::Vector2 size{200, 44};
        CustomReward reward;
        std::string key;
    };

    static GetRewards* Build(engine::Transform* screen, const Offer& offer);
};

}  // namespace scenes
