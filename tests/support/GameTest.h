#pragma once
#include <memory>

#include "platform/prefs/MemoryStorage.h"
#include "platform/prefs/PlayerPrefs.h"
#include "support/EngineTest.h"

// A running engine on a virtual clock over fresh, in-memory saved state: every test starts as a
// new player would.
class GameTest : public EngineTest {
protected:
    std::shared_ptr<prefs::MemoryStorage> storage = std::make_shared<prefs::MemoryStorage>();

    GameTest() { prefs::PlayerPrefs::Install(storage); }
    ~GameTest() override {
        // Components may still write while the engine tears the scene down.
        engine.Shutdown();
        prefs::PlayerPrefs::Install(nullptr);
    }
};
