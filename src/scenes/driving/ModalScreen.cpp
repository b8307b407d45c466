/*
 * Holds back the listed panels while enabled and releases them once disabled.
 */
#include "scenes/driving/ModalScreen.h"

namespace scenes {

void ModalScreen::OnEnable() { hidden_.HoldBack(held); }

void ModalScreen::LateUpdate() { hidden_.HoldBack(held); }

void ModalScreen::OnDisable() { hidden_.Release(); }

}  // namespace scenes
