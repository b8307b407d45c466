#pragma once
#include <string>

#include "core/PrefKeys.h"
#include "core/PrefKeysManager.h"
#include "core/PrefsStore.h"
#include "platform/engine/CalendarClock.h"

namespace test_support {

// Saved state of a player who has answered the frame's screens: consent given and a name
// registered, so the day's rewards show as the garage opens.
inline void RegisteredPlayer() {
    PrefsStore::SetBool(PrefKeys::PRIVACY_KEY, true);
    PrefsStore::SetBool(PrefKeys::TERMSNCONDITIONS_KEY, true);
    PrefsStore::SetString(PrefKeys::CURRENT_USER_NAME_KEY, "Tester");
}

// ... who has also been here today: the welcome and the day's reward behind them, so no dialog
// stands over the garage when it opens.
inline void ReturningPlayer() {
    RegisteredPlayer();
    const std::string today = engine::CalendarClock::Format(engine::CalendarClock::Now());
    PrefsStore::SetString(TavriPlugins::PrefKeysManager::TIME_STAMP_KEY, today);
    PrefsStore::SetString(TavriPlugins::PrefKeysManager::TIME_STAMP_DAILY_KEY, today);
}

}  // namespace test_support
