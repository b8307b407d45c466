#pragma once

namespace rewardvideo {

// How the simulated network behaves; content sets it (see the ads content file).
struct NetworkBehaviour {
    double fillRate = 0.8;         // share of loads that get a video, 0 to 1
    double latencySeconds = 2.0;   // from initialising (or the end of a show) to the load's answer
    double retrySeconds = 30.0;    // after an empty load, the next one
    double showSeconds = 20.0;     // how long a video plays
    double skipRate = 0.1;         // share of shows the player skips before the end
    double clickRate = 0.05;       // share of shows the player taps
    double showFailureRate = 0.0;  // share of shows the video player cannot play
};

}  // namespace rewardvideo
