#pragma once

// The number of the next mission to play, as saved under CURRENT_MISSION_KEY (0 is the first).
// Read here by the garage and the missions alike, so a bad saved number is mended in one place.
class MissionProgress {
public:
    MissionProgress() = delete;

    // The saved number; one below 0 (an edited or damaged save) would offer no mission ever
    // again, so it is logged, stored as 0 and read as 0.
    static int Next();
};
