/*
 * Turns a recording into lines of text, each a keyword and its space-separated fields, sent
 * straight to the stream given at construction. Write shows the order of calls: Start once, then
 * for each frame its Frame line followed by whatever changed or arrived in it, and End last. The
 * writer keeps no state besides the stream and checks no order, so the caller passes the right
 * frame number every time.
 */
#include "platform/replay/RecordingWriter.h"

#include <string>

#include "platform/crypto/Base64.h"
#include "platform/replay/RecordingFields.h"

namespace replay {

namespace {

// All floating-point fields in this file go through here and so share one format. In the header's
// sample, 1.1111111111111p-6 is a hexadecimal fraction times 2 to the -6, about 0.016667, one
// sixtieth of a second.
std::string Num(double value) { return RecordingFields::Number(value); }

}  // namespace

void RecordingWriter::Start(const Recording& start) {
    out_ << "brimvale-recording " << Recording::kVersion << "\n"
         << "seed " << start.seed << "\n"
         << "calendar " << engine::CalendarClock::Format(start.calendarStart) << "\n"
         << "ads-close-themselves " << (start.adsCloseThemselves ? 1 : 0) << "\n";
    for (const Recording::SavedValue& value : start.prefs)
        out_ << "pref " << value.type << " " << RecordingFields::Text(value.key) << " "
             << RecordingFields::Text(value.text) << "\n";
    // Presence decides here, not length: an image that is there but empty still gets its line,
    // while an absent one leaves no line at all.
    if (start.storeImage) out_ << "store " << crypto::Base64::Encode(*start.storeImage) << "\n";
    if (start.settings) out_ << "settings " << crypto::Base64::Encode(*start.settings) << "\n";
}

void RecordingWriter::Frame(long frame, double step) { out_ << "frame " << frame << " " << Num(step) << "\n"; }

// The type is written by name, but key and axis as their enum numbers, so renumbering those enums
// would change what existing recordings mean.
void RecordingWriter::Input(long frame, const input::InputEvent& e) {
    out_ << "event " << frame << " " << RecordingFields::TypeName(e.type) << " " << static_cast<int>(e.key) << " "
         << e.button << " " << e.fingerId << " " << Num(e.position.x) << " " << Num(e.position.y) << " "
         << static_cast<int>(e.axis) << " " << Num(e.value) << " " << RecordingFields::Text(e.text) << "\n";
}

void RecordingWriter::Motion(long frame, const input::MotionState& m) {
    out_ << "motion " << frame << " " << Num(m.acceleration.x) << " " << Num(m.acceleration.y) << " "
         << Num(m.acceleration.z) << " " << (m.hasGyroscope ? 1 : 0) << " " << Num(m.attitude.x) << " "
         << Num(m.attitude.y) << " " << Num(m.attitude.z) << " " << Num(m.attitude.w) << "\n";
}

void RecordingWriter::Screen(long frame, int width, int height) {
    out_ << "screen " << frame << " " << width << " " << height << "\n";
}

void RecordingWriter::TouchSupported(long frame, bool supported) {
    out_ << "touch-supported " << frame << " " << (supported ? 1 : 0) << "\n";
}

// This is the one place the writer flushes; earlier lines may still sit in the stream's buffer
// until then.
void RecordingWriter::End(long frames) { out_ << "end " << frames << "\n" << std::flush; }

void RecordingWriter::Write(std::ostream& out, const Recording& r) {
    RecordingWriter writer(out);
    writer.Start(r);
    // One cursor per list, moving only forward, so each list must be sorted by frame. With inputs
    // at frames 1, 3, 2 the cursor would stop at the last one and never get past it.
    std::size_t input = 0, motion = 0, screen = 0, touch = 0;
    for (long frame = 1; frame <= r.frames(); ++frame) {
        // Frames count from 1 but steps from 0: frame 1 takes steps[0].
        writer.Frame(frame, r.steps[static_cast<std::size_t>(frame - 1)]);
        for (; screen < r.screens.size() && r.screens[screen].frame == frame; ++screen)
            writer.Screen(frame, r.screens[screen].width, r.screens[screen].height);
        for (; touch < r.touchSupport.size() && r.touchSupport[touch].frame == frame; ++touch)
            writer.TouchSupported(frame, r.touchSupport[touch].supported);
        for (; motion < r.motions.size() && r.motions[motion].frame == frame; ++motion)
            writer.Motion(frame, r.motions[motion].state);
        for (; input < r.inputs.size() && r.inputs[input].frame == frame; ++input)
            writer.Input(frame, r.inputs[input].event);
    }
    writer.End(r.frames());
}

}  // namespace replay
