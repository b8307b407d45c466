/*
 * Puts an offer's button, its hidden notice and a GetRewards component on one screen and joins
 * them through the button's click event.
 */
#include "scenes/ads/RewardButtonBuilder.h"

#include "ads/GetRewards.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "scenes/layout/UiLayout.h"

namespace scenes {

GetRewards* RewardButtonBuilder::Build(engine::Transform* screen, const Offer& offer) {
    ui::Button* button = UiLayout::Button(screen, offer.name, offer.label, offer.anchor, offer.offset, offer.size);
    ui::Text* notice =
        UiLayout::Label(screen, offer.name + "NoAd", "NO AD READY: TRY AGAIN SOON", {0.5f, 0.08f}, {0, 0}, {380, 28});
    notice->gameObject()->SetActive(false);

    auto* trigger = button->gameObject()->AddComponent<GetRewards>();
    trigger->Reward = offer.reward;
    trigger->AddToPrefs = true;
    trigger->PrefsKey = offer.key;
    trigger->Notification = notice->gameObject();

    // The listener outlives this call, so it keeps a Ref and tests it at each press.
    engine::Ref<engine::GameObject> noAd = notice->gameObject();
    button->onClick.AddListener([noAd] {
        if (noAd) noAd->SetActive(false);
    });
    // Added second: were the hiding to run after it, a notice raised by this same press would
    // vanish at once.
    button->onClick.AddListener(trigger, &GetRewards::ShowRewardedAd);
    return trigger;
}

}  // namespace scenes
