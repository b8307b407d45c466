/*
 * Shows one ad record in its own image. The call that first finds the image also adds the tap
 * listener, so later calls swap just record and sprite.
 */
#include "houseads/NewASlave.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

void NewASlave::SetAd(const NewAd::AdObject& record) {
    if (!image) {
        image = GetComponent<ui::Image>();
        if (!image) return;
        gameObject()->AddComponent<ui::Button>()->onClick.AddListener(this, &NewASlave::OnClickListener);
        image->SetEnabled(true);
    }
    adObject = record;
    image->sprite = record.adImage;
}

void NewASlave::OnClickListener() {
    if (adObject) adObject->GoToAppLink();
}
