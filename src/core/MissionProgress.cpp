/*
 * Reads the saved mission number and, when it is negative, writes 0 back so that later reads find
 * a usable one.
 */
#include "core/MissionProgress.h"

#include <string>

#include "core/SavedKeys.h"
#include "platform/engine/Debug.h"

int MissionProgress::Next() {
    const int number = SavedKeys::NextMission.Read();
    if (number >= 0) return number;
    // The message counts from 1, so the stored 0 is its mission 1.
    engine::Debug::LogError("The saved mission number " + std::to_string(number) +
                            " is below the first mission; starting again from mission 1");
    SavedKeys::NextMission.Write(0);
    return 0;
}
