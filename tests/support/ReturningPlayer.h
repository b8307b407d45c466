#pragma once
#include <string>

#include "core/PrefKeys.h"
#include "core/PrefKeysManager.h"
#include "core/PrefsStore.h"
#include "platform/engine/CalendarClock.h"

namespace test_support {

// Saved state of a player who has been here today: consent given, a name registered, the welcome
// and the day's reward behind them, so no dialog stands over the garage when it opens.
inline void ReturningPlayer() {
    PrefsStore::SetBool(PrefKeys::PRIVACY_KEY, true);
    PrefsStore::SetBool(PrefKeys::TERMSNCONDITIONS_KEY, true);
    PrefsStore::SetString(PrefKeys::CURRENT_USER_NAME_KEY, "Tester");
    const std::string today = engine::CalendarClock::Format(engine::CalendarClock::Now());
    PrefsStore::SetString(TavriPlugins::PrefKeysManager::TIME_STAMP_KEY, today);
    PrefsStore::SetString(TavriPlugins::PrefKeysManager::TIME_STAMP_DAILY_KEY, today);
}

}  // namespace test_support
