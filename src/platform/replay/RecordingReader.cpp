/*
 * Parses a recording line by line into a Recording and throws RecordingError at the first thing
 * that does not fit. Parser works in three stages that must run in order: the fixed header, the
 * saved values with the optional store and settings, then the frames up to the end line. The
 * stages share the current line, and the line that ends the second stage is the first one of the
 * third. Sizes, counts and ranges are checked before values are stored, and a file that stops
 * before its end line is reported as cut short.
 */
#include "platform/replay/RecordingReader.h"

#include <charconv>
#include <fstream>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/crypto/Base64.h"
#include "platform/input/KeyCode.h"
#include "platform/replay/RecordingFields.h"

namespace replay {

namespace {

using F = RecordingFields;

// Fields of one line, split at single spaces; an empty field (two spaces, a space at either
// end) is a fault.
std::optional<std::vector<std::string_view>> Split(std::string_view line) {
    // The views point into the caller's line, so they hold only until NextLine overwrites line_.
    // What must last longer is copied into a string.
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t space = line.find(' ', start);
        const std::string_view field =
            line.substr(start, space == std::string_view::npos ? std::string_view::npos : space - start);
        if (field.empty()) return std::nullopt;
        fields.push_back(field);
        if (space == std::string_view::npos) return fields;
        start = space + 1;
    }
}

// Reads one recording and is then spent, since Run moves the result out. It keeps a reference to
// the stream, which must outlive it.
class Parser {
public:
    Parser(std::istream& in, std::string name) : in_(in), name_(std::move(name)) {}

    Recording Run() {
        Header();
        Values();
        Frames();
        return std::move(recording_);
    }

private:
    // Names the frame once one has begun and the line number before that. As it never returns, the
    // callers use their optionals right after the check without an else.
    [[noreturn]] void Fail(const std::string& reason) const {
        if (frame_ > 0) throw RecordingError(name_ + ": frame " + std::to_string(frame_) + ": " + reason);
        throw RecordingError(name_ + ": line " + std::to_string(lineNumber_) + ": " + reason);
    }
    [[noreturn]] void CutShort() const {
        throw RecordingError(name_ + ": cut short after frame " + std::to_string(frame_) +
                             " (the recording has no end; the run that wrote it did not finish)");
    }

    // The next whole line, or nothing at the end of the file. A last line without its newline
    // is a file cut short.
    bool NextLine() {
        // The line is reused as a buffer, which ends the life of all views made from the line
        // before.
        line_.clear();
        ++lineNumber_;
        for (int c; (c = in_.get()) != std::char_traits<char>::eof();) {
            if (c == '\n') return true;
            // Checked before the byte is added, so a line of exactly the limit passes if its
            // newline follows, and a file without newlines cannot make the buffer grow without
            // end.
            if (line_.size() >= RecordingReader::kMaxLineBytes)
                Fail("a line is longer than the limit of " + std::to_string(RecordingReader::kMaxLineBytes) + " bytes");
            line_ += static_cast<char>(c);
        }
        // Bytes without a newline are an unfinished line. With none left over, the caller decides
        // whether the file may end here.
        if (!line_.empty()) CutShort();
        return false;
    }
    // The count includes the keyword, which is why the message says one less: a "pref" line has 4
    // parts, the keyword and 3 fields. Indexing the result up to count - 1 is valid afterwards.
    std::vector<std::string_view> Fields(std::size_t count, const char* what) {
        auto fields = Split(line_);
        if (!fields || fields->size() != count)
            Fail(std::string("a \"") + what + "\" line needs " + std::to_string(count - 1) +
                 " fields separated by single spaces");
        return *fields;
    }
    // Reads the next line and checks only its keyword. The line stays in line_, where Fields
    // splits it again to check the number of fields.
    void Expect(const char* keyword) {
        if (!NextLine()) CutShort();
        const auto fields = Split(line_);
        if (!fields || fields->front() != keyword) Fail(std::string("expected the \"") + keyword + "\" line");
    }

    void Header() {
        if (!NextLine()) CutShort();
        // The whole line is compared, so an extra space or another version number is refused
        // before anything else is read.
        if (line_ != "brimvale-recording " + std::to_string(Recording::kVersion))
            Fail("not a recording of this game's version " + std::to_string(Recording::kVersion));
        Expect("seed");
        const auto seed = F::ReadUnsigned(Fields(2, "seed")[1]);
        if (!seed) Fail("the seed is not a whole number from 0 to 18446744073709551615");
        recording_.seed = *seed;
        Expect("calendar");
        const auto start = engine::CalendarClock::Parse(Fields(2, "calendar")[1]);
        if (!start) Fail("the calendar start is not a date and time YYYY-MM-DDTHH:MM:SS");
        recording_.calendarStart = *start;
        Expect("ads-close-themselves");
        recording_.adsCloseThemselves = Flag(Fields(2, "ads-close-themselves")[1]);
    }

    bool Flag(std::string_view field) {
        if (field != "0" && field != "1") Fail("a switch is 0 or 1");
        return field == "1";
    }

    // The saved values, the store's file and the settings, up to the first frame.
    void Values() {
        for (;;) {
            if (!NextLine()) CutShort();
            const auto fields = Split(line_);
            if (!fields) Fail("fields are separated by single spaces");
            const std::string_view kind = fields->front();
            // The conditions on each kind fix the order: saved values, then at most one store,
            // then at most one settings line. A repeated or late store or settings line matches no
            // branch and ends in the last one.
            if (kind == "pref") {
                Pref(Fields(4, "pref"));
            } else if (kind == "store" && !recording_.storeImage && !recording_.settings) {
                recording_.storeImage = Image(Fields(2, "store")[1], RecordingReader::kMaxImageBytes, "store");
            } else if (kind == "settings" && !recording_.settings) {
                recording_.settings = Image(Fields(2, "settings")[1], RecordingReader::kMaxSettingsBytes, "settings");
            } else if (kind == "frame" || kind == "end") {
                // The line is left unread in line_ on purpose: Frames starts with it instead of
                // calling NextLine, otherwise the first frame would be lost.
                return;
            } else {
                Fail("unexpected \"" + std::string(kind.substr(0, 32)) + "\" line before the first frame");
            }
        }
    }

    void Pref(const std::vector<std::string_view>& fields) {
        if (recording_.storeImage || recording_.settings) Fail("saved values come before the store and the settings");
        if (recording_.prefs.size() >= RecordingReader::kMaxPrefs)
            Fail("more saved values than the limit of " + std::to_string(RecordingReader::kMaxPrefs));
        Recording::SavedValue value;
        value.type = std::string(fields[1]);
        const auto key = F::ReadText(fields[2]);
        const auto text = F::ReadText(fields[3]);
        if (!key || !text) Fail("a saved key or value is not a text field (\"=\" and %XX escapes)");
        if (key->empty() || key->size() > RecordingReader::kMaxFieldBytes ||
            text->size() > RecordingReader::kMaxFieldBytes)
            Fail("a saved key is empty, or a key or value is longer than " +
                 std::to_string(RecordingReader::kMaxFieldBytes) + " bytes");
        // Keys must rise strictly, so comparing with the last one is enough to find duplicates
        // anywhere in the list: after "b", both "b" and "a" are refused.
        if (!recording_.prefs.empty() && *key <= recording_.prefs.back().key)
            Fail("saved values are listed once each, in key order");
        if (value.type == "int") {
            // The number is parsed only to check it against the 32-bit range; the saved value
            // keeps its text.
            if (!F::ReadWhole(*text, -2147483648LL, 2147483647LL)) Fail("an int value is not a whole number in range");
        } else if (value.type == "float") {
            float number = 0;
            const char* end = text->data() + text->size();
            const auto [ptr, ec] = std::from_chars(text->data(), end, number);
            // The whole text must be used up, so "1.5x" fails, as does a number too large for a
            // float.
            if (text->empty() || ec != std::errc() || ptr != end) Fail("a float value is not a number");
        } else if (value.type != "string") {
            Fail("a saved value's type is int, float or string");
        }
        value.key = *key;
        value.text = *text;
        recording_.prefs.push_back(std::move(value));
    }

    std::string Image(std::string_view field, std::size_t limit, const char* what) {
        // Estimates the decoded size from the length, 3 bytes for every 4 characters, to refuse a
        // huge field before decoding it. Padding can make the estimate too high, hence the slack:
        // with a limit of 10, a 10-byte file has 16 characters and counts as 12, which is within
        // 13. The exact limit is checked after decoding.
        if (field.size() / 4 * 3 > limit + 3)
            Fail(std::string("the ") + what + " file is larger than the limit of " + std::to_string(limit) + " bytes");
        const auto bytes = crypto::Base64::TryDecode(field);
        if (!bytes || bytes->size() > limit)
            Fail(std::string("the ") + what + " file is not canonical Base64 within " + std::to_string(limit) +
                 " bytes");
        return std::string(bytes->begin(), bytes->end());
    }

    // From the first "frame" or "end" line, which NextLine has read already.
    // Within a frame its lines come in the order the game writes them: the shown size, touch
    // support, the motion state (each at most once), then the events.
    void InOrder(int stage) {
        // Stages may only rise, and only events may repeat. After an event (4) a motion line (3)
        // is refused, and so is a second screen line (1 after 1), while 4 after 4 passes.
        if (stage < stage_ || (stage == stage_ && stage < kEvents))
            Fail("the lines of a frame are out of order or repeated");
        stage_ = stage;
    }
    static constexpr int kScreen = 1, kTouch = 2, kMotion = 3, kEvents = 4;

    void Frames() {
        std::size_t events = 0;
        for (;;) {
            // The loop looks at the current line first and reads the next at its end, because
            // Values has already fetched the first one.
            const auto fields = Split(line_);
            if (!fields) Fail("fields are separated by single spaces");
            const std::string_view kind = fields->front();
            if (kind == "end") {
                const auto count = F::ReadWhole(Fields(2, "end")[1], 0, RecordingReader::kMaxFrames);
                // The count must match the frames read, so frames missing from the middle or the
                // end are noticed. "end 0" is accepted for a recording without frames.
                if (!count || *count != frame_) Fail("the end line does not give the number of frames recorded");
                // Even an empty line counts here, since NextLine returns true for a bare newline.
                if (NextLine()) Fail("lines after the end");
                return;
            }
            if (kind == "frame") {
                // A new frame starts with a fresh event count and with stage 0, below all the
                // others, so each kind of line is allowed again.
                NewFrame(Fields(3, "frame"));
                events = 0;
                stage_ = 0;
            } else if (frame_ == 0) {
                Fail("input before the first frame");
            } else if (kind == "event") {
                InOrder(kEvents);
                if (++events > RecordingReader::kMaxEventsPerFrame)
                    Fail("more events than the limit of " + std::to_string(RecordingReader::kMaxEventsPerFrame));
                Event(Fields(11, "event"));
            } else if (kind == "motion") {
                InOrder(kMotion);
                Motion(Fields(10, "motion"));
            } else if (kind == "screen") {
                InOrder(kScreen);
                Screen(Fields(4, "screen"));
            } else if (kind == "touch-supported") {
                InOrder(kTouch);
                const auto f = Fields(3, "touch-supported");
                ThisFrame(f[1]);
                recording_.touchSupport.push_back({frame_, Flag(f[2])});
            } else {
                Fail("unexpected \"" + std::string(kind.substr(0, 32)) + "\" line");
            }
            if (!NextLine()) CutShort();
        }
    }

    void NewFrame(const std::vector<std::string_view>& f) {
        if (frame_ >= RecordingReader::kMaxFrames)
            Fail("more frames than the limit of " + std::to_string(RecordingReader::kMaxFrames));
        const auto number = F::ReadWhole(f[1], 1, RecordingReader::kMaxFrames);
        if (!number || *number != frame_ + 1) {
            // Moves on to the expected frame first, so that the message names it: if "frame 6"
            // follows frame 4, the fault is reported at frame 5.
            ++frame_;
            Fail("frames follow each other from 1 (this line should start frame " + std::to_string(frame_) + ")");
        }
        frame_ = static_cast<long>(*number);
        const auto step = F::ReadNumber(f[2]);
        if (!step || *step < 0 || *step > RecordingReader::kMaxStep)
            Fail("the time step is not a number of seconds from 0 to 1");
        // Frames have no gaps, so the step of frame n lands at steps[n - 1].
        recording_.steps.push_back(*step);
    }

    // Each input line repeats its frame's number, which must equal that of the last frame line; a
    // line moved to another frame is found this way.
    void ThisFrame(std::string_view field) {
        const auto number = F::ReadWhole(field, 1, RecordingReader::kMaxFrames);
        if (!number || *number != frame_) Fail("a line of this frame names another frame");
    }

    float Coordinate(std::string_view field) {
        const auto value = F::ReadNumber(field);
        // The range is tested before the cast to float. The round trip then refuses values that a
        // float cannot hold: 0.5 comes back unchanged, but the double nearest to 0.1 does not, and
        // rounding it silently would replay a different input.
        if (!value || *value < -RecordingReader::kMaxCoordinate || *value > RecordingReader::kMaxCoordinate ||
            static_cast<double>(static_cast<float>(*value)) != *value)
            Fail("a position or motion value is not a single-precision number within 1e7");
        return static_cast<float>(*value);
    }

    // An event line has the same 11 parts whatever its type, and each field is checked even where
    // the type might have no use for it.
    void Event(const std::vector<std::string_view>& f) {
        ThisFrame(f[1]);
        input::InputEvent e;
        const auto type = F::ReadType(f[2]);
        // The numbers are held to their ranges before they are cast to enums or int below, so the
        // casts cannot yield a key or axis past the last one.
        const auto key = F::ReadWhole(f[3], 0, input::kKeyCount - 1);
        const auto button = F::ReadWhole(f[4], 0, 31);
        const auto finger = F::ReadWhole(f[5], -1, 1 << 20);
        if (!type) Fail("unknown input event type");
        if (!key || !button || !finger) Fail("an event's key, button or finger is out of range");
        e.type = *type;
        e.key = static_cast<input::KeyCode>(*key);
        e.button = static_cast<int>(*button);
        e.fingerId = static_cast<int>(*finger);
        e.position = {Coordinate(f[6]), Coordinate(f[7])};
        const auto axis = F::ReadWhole(f[8], 0, input::kPadAxisCount - 1);
        if (!axis) Fail("an event's pad axis is out of range");
        e.axis = static_cast<input::PadAxis>(*axis);
        e.value = Coordinate(f[9]);
        const auto text = F::ReadText(f[10]);
        if (!text || text->size() > RecordingReader::kMaxFieldBytes)
            Fail("an event's text is not a text field within the limit");
        e.text = *text;
        // Events are appended as they are read, which keeps inputs in frame order and, within a
        // frame, in the order of the lines.
        recording_.inputs.push_back({frame_, std::move(e)});
    }

    void Motion(const std::vector<std::string_view>& f) {
        ThisFrame(f[1]);
        input::MotionState m;
        // Braced lists are evaluated from left to right, so the first bad coordinate is the one
        // reported. The gyroscope switch sits between the two groups of numbers, at index 5.
        m.acceleration = {Coordinate(f[2]), Coordinate(f[3]), Coordinate(f[4])};
        m.hasGyroscope = Flag(f[5]);
        m.attitude = {Coordinate(f[6]), Coordinate(f[7]), Coordinate(f[8]), Coordinate(f[9])};
        recording_.motions.push_back({frame_, m});
    }

    void Screen(const std::vector<std::string_view>& f) {
        ThisFrame(f[1]);
        const auto width = F::ReadWhole(f[2], 1, RecordingReader::kMaxScreenSide);
        const auto height = F::ReadWhole(f[3], 1, RecordingReader::kMaxScreenSide);
        if (!width || !height) Fail("the screen's size is out of range");
        // Stored with the frame from which the size holds; frames without such a line add no
        // entry. Motion and touch support are stored the same way.
        recording_.screens.push_back({frame_, static_cast<int>(*width), static_cast<int>(*height)});
    }

    std::istream& in_;
    std::string name_;
    std::string line_;
    // Counted up at the start of NextLine, so the first line is number 1.
    long lineNumber_ = 0;
    // The last frame begun, 0 before the first. It also switches Fail from line numbers to frame
    // numbers and gives the number of the next frame.
    long frame_ = 0;
    // The furthest stage reached in the current frame, kept by InOrder.
    int stage_ = 0;
    Recording recording_;
};

}  // namespace

// The name serves only to begin the error messages. The stream is read to its end, as nothing may
// follow the end line.
Recording RecordingReader::Read(std::istream& in, const std::string& name) { return Parser(in, name).Run(); }

Recording RecordingReader::ReadFile(const std::filesystem::path& file) {
    // Binary mode passes the bytes on unchanged. In text mode some platforms turn "\r\n" into
    // "\n", and a file with altered line ends would be accepted there and refused elsewhere.
    std::ifstream in(file, std::ios::binary);
    if (!in) throw RecordingError(file.string() + ": cannot be opened");
    return Read(in, file.string());
}

}  // namespace replay
