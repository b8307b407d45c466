/*
 * Starts a routine that waits timeToDisable seconds and then deactivates its own object.
 */
#include "ui/DisableOnTime.h"

#include "platform/engine/GameObject.h"

void DisableOnTime::Start() { StartRoutine(DisableLater()); }

engine::Routine DisableOnTime::DisableLater() {
    co_await engine::WaitForSeconds(timeToDisable);
    gameObject()->SetActive(false);
}
