/*
 * Waits until shopping is due while the scene with build index 1 is active, then, after a delay,
 * has the level loader load scene 0. If the shopping was done in the meantime, the routine ends
 * without a trip.
 */
#include "scenes/autoplay/ShoppingTrip.h"

#include "core/PrefKeys.h"
#include "core/PrefsStore.h"
#include "core/TAVRIPLUGINS/LevelLoader.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "scenes/autoplay/StoreAutoplay.h"

namespace scenes {

void ShoppingTrip::Start() { StartRoutine(Watch()); }

engine::Routine ShoppingTrip::Watch() {
    co_await engine::WaitUntil([] {
        return StoreAutoplay::shopped || (StoreAutoplay::Due() && engine::SceneManager::GetActiveScene().buildIndex() == 1);
    });
    if (StoreAutoplay::shopped) co_return;
    co_await engine::WaitForSeconds(delay);
    // Tested after the delay, just before use, since the wait spans many frames.
    if (!TAVRIPLUGINS::LevelLoader::Manager) co_return;
    engine::Debug::Log("Autoplay: first missions won; back to the garage for the store");
    TAVRIPLUGINS::LevelLoader::Manager->LoadLevel(0);
}

}  // namespace scenes
