/*
 * Loads scene number 1 when the action runs.
 */
#include "houseads/testHouseAd.h"

#include "platform/engine/SceneManager.h"

void testHouseAd::ShowAd() { engine::SceneManager::LoadScene(1); }
