/*
 * Checks that a recording survives being written as text and read back, and that damaged text is
 * refused with a message saying where. Session builds one recording in memory, Text and Read pass
 * it through the writer and the reader, and Refusal turns the reader's exception into its message.
 * Most bad inputs are one edit to the text of that session, so the edits depend on both the
 * session's values and the writer's exact format.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "platform/replay/RecordingReader.h"
#include "platform/replay/RecordingWriter.h"

namespace {

using replay::Recording;
using replay::RecordingError;
using replay::RecordingReader;
using replay::RecordingWriter;

// A short session with every kind of line in it.
Recording Session() {
    // The refusal test searches the written text for many of these values, so a change here
    // usually needs the matching change in its table.
    Recording r;
    // The largest 64-bit value; one more must be refused as a seed.
    r.seed = 18446744073709551615ULL;
    r.calendarStart = *engine::CalendarClock::Parse("2026-01-05T09:00:00");
    r.adsCloseThemselves = false;
    // Kept in key order, which the reader insists on. The last value holds a literal %20, so the
    // percent sign itself has to be escaped, besides a tab, a newline and a two-byte UTF-8 letter.
    r.prefs = {{"Coins", "int", "-2147483648"},
               {"DASDWGGGW", "float", "3032.25366"},
               {"ZVBCCUSER", "string", "Robin %20 \t\n\xC3\xA9"}};
    // The length is given because a plain C string would end at the embedded zero byte. The 19
    // bytes are 15 of text, then 0, 1 and 255, then the literal's own closing zero.
    r.storeImage = std::string("SQLite format 3\0\x01\xff", 19);
    r.settings = R"({"houseads": {"feed_url": "x"}})";
    // One step per frame, counted from 1: frame 2 takes 0.1 seconds. Three steps make three
    // frames, which is why the text closes with "end 3".
    r.steps = {1.0 / 60.0, 0.1, 0.0};
    input::InputEvent down = input::InputEvent::Button(input::InputEvent::Type::MouseButtonDown, 0, {640.5f, 359.25f});
    input::InputEvent key = input::InputEvent::Key(input::InputEvent::Type::KeyDown, input::KeyCode::Escape);
    input::InputEvent typed = input::InputEvent::Typed("R o\nb\b%");
    input::InputEvent finger = input::InputEvent::Finger(input::InputEvent::Type::TouchMoved, 3, {-1.0f, 1e6f});
    input::InputEvent pad;
    pad.type = input::InputEvent::Type::PadAxisMoved;
    pad.axis = input::PadAxis::Brake;
    pad.value = 0.75f;
    // The first member is the frame number. Frames with several events check that their order
    // within the frame is kept.
    r.inputs = {{1, down},   {1, key}, {2, typed},
                {3, finger}, {3, pad}, {3, input::InputEvent::Pad(input::PadButton::Start, true)}};
    input::MotionState tilted;
    tilted.acceleration = {0.25f, -0.5f, -0.75f};
    tilted.hasGyroscope = true;
    tilted.attitude = {0.0f, 0.5f, 0.0f, 0.8660254f};
    r.motions = {{2, tilted}};
    r.screens = {{1, 1280, 720}, {3, 1920, 1080}};
    r.touchSupport = {{1, false}};
    return r;
}

std::string Text(const Recording& r) {
    std::ostringstream out;
    RecordingWriter::Write(out, r);
    return out.str();
}

Recording Read(const std::string& text) {
    std::istringstream in(text);
    return RecordingReader::Read(in, "session.rec");
}

// When nothing is thrown it returns a sentence that matches no expected message, so a wrongly
// accepted text fails the test and says why.
std::string Refusal(const std::string& text) {
    try {
        Read(text);
    } catch (const RecordingError& e) {
        return e.what();
    }
    return "(read without complaint)";
}

// The text with the first occurrence of `from` replaced.
std::string Edited(std::string text, const std::string& from, const std::string& to) {
    // A pattern that is not found counts as a failure; otherwise the unedited text would go on and
    // the case would no longer test its damage.
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

TEST(RecordingTest, WhatTheWriterWritesReadsBackExactly) {
    const Recording r = Session();
    const Recording back = Read(Text(r));
    EXPECT_EQ(back.seed, r.seed);
    EXPECT_EQ(back.calendarStart, r.calendarStart);
    EXPECT_EQ(back.adsCloseThemselves, r.adsCloseThemselves);
    EXPECT_EQ(back.prefs, r.prefs);
    EXPECT_EQ(back.storeImage, r.storeImage);
    EXPECT_EQ(back.settings, r.settings);
    EXPECT_EQ(back.steps, r.steps);
    // A fatal check, because the loop indexes both lists by the size of the original.
    ASSERT_EQ(back.inputs.size(), r.inputs.size());
    for (std::size_t i = 0; i < r.inputs.size(); ++i) {
        const input::InputEvent &a = back.inputs[i].event, &b = r.inputs[i].event;
        EXPECT_EQ(back.inputs[i].frame, r.inputs[i].frame);
        EXPECT_EQ(a.type, b.type);
        EXPECT_EQ(a.key, b.key);
        EXPECT_EQ(a.button, b.button);
        EXPECT_EQ(a.fingerId, b.fingerId);
        // Exact comparison is meant: positions are written in hexadecimal (640.5 as 1.404p+9), so
        // no bits are lost to decimal rounding.
        EXPECT_EQ(a.position.x, b.position.x);
        EXPECT_EQ(a.position.y, b.position.y);
        EXPECT_EQ(a.text, b.text);
        EXPECT_EQ(a.axis, b.axis);
        EXPECT_EQ(a.value, b.value);
    }
    ASSERT_EQ(back.motions.size(), 1u);
    EXPECT_EQ(back.motions[0].state.attitude.w, r.motions[0].state.attitude.w);
    EXPECT_TRUE(back.motions[0].state.hasGyroscope);
    EXPECT_EQ(back.screens.size(), 2u);
    EXPECT_EQ(back.screens[1].width, 1920);
    // Uses at() so that an empty list throws instead of being read out of bounds.
    EXPECT_FALSE(back.touchSupport.at(0).supported);
    // Writing the copy again also covers written fields that are not compared one by one above,
    // such as the tilt's acceleration.
    EXPECT_EQ(Text(back), Text(r));
}

TEST(RecordingTest, ABadOrCutRecordingIsRefusedNamingTheFileAndTheFrame) {
    const std::string good = Text(Session());
    struct Case {
        const char* what;
        std::string text;
        // Only a fragment of the message, so some cases leave out the file name or the end of the
        // sentence.
        const char* says;
    };
    const Case cases[] = {
        {"no end line", good.substr(0, good.find("end 3")), "session.rec: cut short after frame 3"},
        {"cut inside a line", good.substr(0, good.find("frame 3") + 9), "session.rec: cut short after frame 2"},
        {"cut before any frame", good.substr(0, good.find("frame 1")), "session.rec: cut short after frame 0"},
        {"an empty file", "", "session.rec: cut short after frame 0"},
        {"another file", "GIF89a\n", "session.rec: line 1: not a recording"},
        {"a frame left out", Edited(good, "frame 2 ", "frame 9 "), "session.rec: frame 2: frames follow each other"},
        {"a step that is no number", Edited(good, "frame 2 1.999999999999ap-4", "frame 2 nan"),
         "session.rec: frame 2: the time step"},
        {"a step too long", Edited(good, "frame 2 1.999999999999ap-4", "frame 2 1p+1"), "frame 2: the time step"},
        {"an event of another frame", Edited(good, "event 2 text", "event 1 text"),
         "session.rec: frame 2: a line of this frame names another frame"},
        {"a pad axis out of range",
         Edited(good, "event 3 pad-axis 0 0 0 0p+0 0p+0 2", "event 3 pad-axis 0 0 0 0p+0 0p+0 3"),
         "frame 3: an event's pad axis"},
        {"an unknown event", Edited(good, "event 2 text", "event 2 swipe"), "frame 2: unknown input event type"},
        {"a key out of range",
         Edited(good, "event 1 key-down " + std::to_string(static_cast<int>(input::KeyCode::Escape)),
                "event 1 key-down 4000"),
         "frame 1: an event's key"},
        {"a broken escape", Edited(good, "=R%20o", "=R%2"), "frame 2: an event's text"},
        {"a lower-case escape", Edited(good, "=R%20o", "=R%2fo"), "frame 2: an event's text"},
        {"a control byte left bare", Edited(good, "=R%20o", "=R\x05o"), "frame 2: an event's text"},
        {"a bare byte past ASCII", Edited(good, "=R%20o", "=R\xC3\xA9o"), "frame 2: an event's text"},
        {"a double space", Edited(good, "screen 3 1920", "screen 3  1920"), "frame 3: fields are separated"},
        {"lines of a frame out of order",
         Edited(good, "screen 1 1280 720\ntouch-supported 1 0\n", "touch-supported 1 0\nscreen 1 1280 720\n"),
         "frame 1: the lines of a frame are out of order"},
        {"a position no float can hold", Edited(good, "1.404p+9", "1.40400001p+9"), "frame 1: a position"},
        {"a huge screen", Edited(good, "screen 3 1920 1080", "screen 3 99999 1080"), "frame 3: the screen's size"},
        {"a wrong frame count", Edited(good, "end 3", "end 4"), "frame 3: the end line"},
        {"lines after the end", good + "frame 4 0p+0\n", "frame 3: lines after the end"},
        {"saved values out of order", Edited(good, "=Coins", "=ZZZ"),
         "session.rec: line 6: saved values are listed once each"},
        {"an int out of range", Edited(good, "=-2147483648", "=-2147483649"), "line 5: an int value"},
        {"an unknown type", Edited(good, "pref float", "pref double"), "line 6: a saved value's type"},
        {"a store that is no Base64", Edited(good, "store ", "store *"), "line 8: the store file"},
        {"a seed too large", Edited(good, "seed 18446744073709551615", "seed 18446744073709551616"),
         "line 2: the seed"},
        {"an impossible date", Edited(good, "2026-01-05", "2026-02-30"), "line 3: the calendar start"},
        {"a line too long", Edited(good, "settings ", "settings " + std::string(RecordingReader::kMaxLineBytes, 'A')),
         "line 9: a line is longer"},
    };
    // The checks are not fatal, so one wrong message does not hide the cases after it; the trace
    // names the case that failed.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string refusal = Refusal(c.text);
        EXPECT_NE(refusal.find(c.says), std::string::npos) << refusal;
    }
}

}  // namespace
