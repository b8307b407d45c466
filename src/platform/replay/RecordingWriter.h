#pragma once
#include <ostream>

#include "platform/replay/Recording.h"

namespace replay {

// Writes a recording as the run goes: the start first, then each frame's step and what the
// frame took from its device, then the end. Line by line, so that a run that dies leaves a file
// that is plainly cut short rather than one that replays something else.
//
//   brimvale-recording 1
//   seed 7
//   calendar 2026-01-05T09:00:00
//   ads-close-themselves 1
//   pref int =Coins =1000                      (every saved value, by key)
//   store BASE64                               (the store's account file, when there is one)
//   settings BASE64                            (the data directory's settings.json, when there is one)
//   frame 1 1.1111111111111p-6                 (frame number and time step)
//   screen 1 1280 720                          (the shown size, from this frame on)
//   touch-supported 1 0
//   motion 1 0p+0 0p+0 -1p+0 0 0p+0 0p+0 0p+0 1p+0
//   event 1 mouse-down 0 0 0 1.4p+9 1.68p+8 0 0p+0 =
//                                              (type, key, button, finger, x, y, pad axis and value, text)
//   end 36000
class RecordingWriter {
public:
    explicit RecordingWriter(std::ostream& out) : out_(out) {}

    // Everything of `start` but its frames.
    void Start(const Recording& start);
    void Frame(long frame, double step);
    void Input(long frame, const input::InputEvent& event);
    void Motion(long frame, const input::MotionState& motion);
    void Screen(long frame, int width, int height);
    void TouchSupported(long frame, bool supported);
    void End(long frames);

    // A whole recording at once (tests, the fuzz target).
    static void Write(std::ostream& out, const Recording& recording);

private:
    std::ostream& out_;
};

}  // namespace replay
