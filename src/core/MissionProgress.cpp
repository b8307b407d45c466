#include "core/MissionProgress.h"

#include <string>

#include "core/PrefKeys.h"
#include "core/PrefsStore.h"
#include "platform/engine/Debug.h"

int MissionProgress::Next() {
    const int number = PrefsStore::GetInt(PrefKeys::CURRENT_MISSION_KEY, 0);
    if (number >= 0) return number;
    engine::Debug::LogError("The saved mission number " + std::to_string(number) +
                            " is below the first mission; starting again from mission 1");
    PrefsStore::SetInt(PrefKeys::CURRENT_MISSION_KEY, 0);
    return 0;
}
