/*
 * Checks that the two key registries, and code that writes a key out as text, all lead to the same
 * stored entry. The constants are compared directly first, then one value is written under one
 * registry's name and read under the other's. A mismatch would split a player's data over two
 * entries.
 */
#include <gtest/gtest.h>

#include "core/PrefKeys.h"
#include "core/PrefKeysManager.h"
#include "core/PrefsStore.h"
#include "platform/prefs/MemoryStorage.h"
#include "platform/prefs/PlayerPrefs.h"

using TavriPlugins::PrefKeysManager;

namespace {

TEST(PrefKeys, KeysDeclaredInBothRegistriesNameTheSameStoredValue) {
    const std::pair<const std::string&, const std::string&> shared[] = {
        {PrefKeys::TIME_STAMP_KEY, PrefKeysManager::TIME_STAMP_KEY},
        {PrefKeys::FIRST_TIME_KEY, PrefKeysManager::FIRST_TIME_KEY},
        {PrefKeys::CURRENT_USER_NAME_KEY, PrefKeysManager::CURRENT_USER_NAME_KEY},
        {PrefKeys::CURRENT_USER_ID_KEY, PrefKeysManager::CURRENT_USER_ID_KEY},
        {PrefKeys::ST_SOUNDS_KEY, PrefKeysManager::ST_SOUNDS_KEY},
        {PrefKeys::ST_MUSIC_KEY, PrefKeysManager::ST_MUSIC_KEY},
        {PrefKeys::ST_VOLUME_KEY, PrefKeysManager::ST_VOLUME_KEY},
        {PrefKeys::ST_QUALITY_KEY, PrefKeysManager::ST_QUALITY_KEY},
        {PrefKeys::ST_RESOLUTION_KEY, PrefKeysManager::ST_RESOLUTION_KEY},
        {PrefKeys::ST_STAY_AWAKE_KEY, PrefKeysManager::ST_STAY_AWAKE_KEY},
        {PrefKeys::ST_TARGET_FPS_KEY, PrefKeysManager::ST_TARGET_FPS_KEY},
        {PrefKeys::ST_SHOW_FPS_KEY, PrefKeysManager::ST_SHOW_FPS_KEY},
    };
    for (const auto& [game, plugin] : shared) EXPECT_EQ(game, plugin);
    // Equality alone would still hold if both registries changed together; the literal also
    // catches that, since values already saved under the old key would no longer be found.
    EXPECT_EQ(PrefKeys::TIME_STAMP_KEY, "ZVBTS");

    prefs::PlayerPrefs::Install(std::make_shared<prefs::MemoryStorage>());
    PrefsStore::SetString(PrefKeysManager::TIME_STAMP_KEY, "06/11/2024 10:00:00");
    EXPECT_EQ(PrefsStore::GetString(PrefKeys::TIME_STAMP_KEY), "06/11/2024 10:00:00");
    // Installed storage outlives the test body, so it is taken out again for whichever test runs
    // next.
    prefs::PlayerPrefs::Install(nullptr);
}

// Some code spells these out instead of naming the constant; both must reach one value.
TEST(PrefKeys, KeysThatCodeAlsoSpellsOutMatchTheirConstants) {
    EXPECT_EQ(PrefKeys::MONEY_KEY, "Coins");
    EXPECT_EQ(PrefKeysManager::ADS_KEY, "AdRemoved");
    EXPECT_EQ(PrefKeysManager::VIP_KEY, "vip_driver");
}

}  // namespace
