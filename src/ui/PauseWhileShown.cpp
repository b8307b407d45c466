/*
 * Pairs one Hold with one Release, both under the same Menu source.
 */
#include "ui/PauseWhileShown.h"

#include "platform/engine/GamePause.h"

void PauseWhileShown::OnEnable() { engine::GamePause::Hold(engine::GamePause::Source::Menu); }

void PauseWhileShown::OnDisable() { engine::GamePause::Release(engine::GamePause::Source::Menu); }
