#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace ui {
class Button;
}

// The consent dialog: it stays until the player has accepted both the privacy policy and the
// terms and conditions.
class PrivacyPolicy : public engine::Component {
public:
    engine::Ref<ui::Button> privacyBtn;
    engine::Ref<ui::Button> termBtn;
    engine::Ref<engine::GameObject> privacyPolicyDialog;

    void Start() override;

    void AcceptPrivacy();
    void AcceptTerms();

    static bool PrivacyAccepted();
    static bool TermsAccepted();

private:
    void Refresh();
};
