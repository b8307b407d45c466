/*
 * Raises the signal before looking for a manager, so listeners see a request even when no manager
 * can act on it.
 */
#include "ads/ConditionalAdRequest.h"

#include "ads/AdmobManager.h"
#include "platform/engine/Debug.h"

void ConditionalAdRequest::Raise() {
    OnRequested.Raise();
    if (AdmobManager* manager = AdmobManager::Live()) {
        manager->ShowRewardConditional();
        return;
    }
    engine::Debug::Log("Conditional ad show requested (no ads manager in this scene)");
}
