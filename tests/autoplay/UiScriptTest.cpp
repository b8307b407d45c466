/*
 * Checks the script parser alone, without an engine or a scene. Parse takes the whole text and
 * gives back either a script or nothing, with the fault written to the error string. Accepted
 * lines are checked through their parsed fields and through Describe, which writes a command back
 * in one fixed spelling; refused ones through the exact message, which starts with the line number
 * unless the whole script is too big.
 */
#include <gtest/gtest.h>

#include <string>

#include "autoplay/UiScript.h"

namespace {

using autoplay::UiScript;
using Kind = UiScript::Kind;

// Parses text that must be refused and returns the message. The check is an EXPECT because ASSERT
// cannot be used in a function that returns a value; if the text is accepted after all, the
// failure is recorded here with the text itself.
std::string Error(const std::string& text) {
    std::string error;
    EXPECT_FALSE(UiScript::Parse(text, error)) << text;
    return error;
}

// Most cases read back unchanged. The others show what is normalised: blanks around and between
// words shrink, so a tab becomes one space, and Enter is written as its other name, Return. Quotes
// and backslashes inside a text must come back escaped, or the line could not be parsed again.
TEST(UiScriptParse, EveryCommandReadsBackAsItsCanonicalLine) {
    struct Case {
        const char* line;
        Kind kind;
        const char* canonical;
    } cases[] = {
        {"press \"SHOWROOM\"", Kind::Press, "press \"SHOWROOM\""},
        {"  press\t\"Tern\"  ", Kind::Press, "press \"Tern\""},
        {"press \"say \\\"hi\\\" \\\\\"", Kind::Press, "press \"say \\\"hi\\\" \\\\\""},
        {"key Escape", Kind::Key, "key Escape"},
        {"key LeftShift+Tab", Kind::Key, "key LeftShift+Tab"},
        {"key Enter", Kind::Key, "key Return"},
        {"type \"Robin\\n\"", Kind::Type, "type \"Robin\\n\""},
        {"hold \"GAS\" 3.5", Kind::Hold, "hold \"GAS\" 3.5"},
        {"drag \"CarLists\" -120 0", Kind::Drag, "drag \"CarLists\" -120 0"},
        {"wait 0", Kind::Wait, "wait 0"},
        {"wait 2.25", Kind::Wait, "wait 2.25"},
        {"expect-pref Coins int -1000", Kind::ExpectPref, "expect-pref Coins int -1000"},
        {"expect-pref Volume float 0.6", Kind::ExpectPref, "expect-pref Volume float 0.6"},
        {"expect-pref ZVBCCUSER string \"Robin\"", Kind::ExpectPref, "expect-pref ZVBCCUSER string \"Robin\""},
        {"expect-visible \"COINS\"", Kind::ExpectVisible, "expect-visible \"COINS\""},
        {"expect-onscreen \"PLAY\"", Kind::ExpectOnscreen, "expect-onscreen \"PLAY\""},
        {"screenshot shots/garage.png", Kind::Screenshot, "screenshot shots/garage.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        std::string error;
        const auto script = UiScript::Parse(c.line, error);
        // The script is dereferenced below, so a refused line has to end the test here, with the
        // parser's message.
        ASSERT_TRUE(script) << error;
        ASSERT_EQ(script->commands.size(), 1u);
        EXPECT_EQ(script->commands[0].kind, c.kind);
        EXPECT_EQ(script->commands[0].line, 1);
        EXPECT_EQ(UiScript::Describe(script->commands[0]), c.canonical);
    }
}

TEST(UiScriptParse, CommentsAndBlankLinesAreSkippedAndLinesKeepTheirNumbers) {
    std::string error;
    const auto script = UiScript::Parse("# the garage\r\n\r\npress \"GARAGE\"\r\n   # a note\nwait 1", error);
    ASSERT_TRUE(script) << error;
    ASSERT_EQ(script->commands.size(), 2u);
    EXPECT_EQ(script->commands[0].line, 3);
    EXPECT_EQ(script->commands[0].words, "GARAGE");
    EXPECT_EQ(script->commands[1].line, 5);
    EXPECT_DOUBLE_EQ(script->commands[1].seconds, 1.0);
    // The keys are copied out, as the parsed script is a temporary that is gone after this
    // statement. The key held down comes first and the key pressed last.
    const auto keys = UiScript::Parse("key LeftShift+Tab", error)->commands[0].keys;
    EXPECT_EQ(keys, (std::vector<input::KeyCode>{input::KeyCode::LeftShift, input::KeyCode::Tab}));
}

// Several cases sit just past an edge: 3601 seconds is one over the longest time, and 2147483648
// is one over the largest 32-bit int. A hold of 0 is refused although a wait of 0 is accepted
// above. The byte \xff can never occur in UTF-8, and the control character \x7f is refused outside
// the quotes too.
TEST(UiScriptParse, AFaultyLineIsRefusedWithItsNumberAndWhatIsWrong) {
    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {"prss \"PLAY\"", "line 1: no command is called 'prss'"},
        {"wait 1\npress PLAY", "line 2: 'PLAY' must be in double quotes"},
        {"press \"PLAY", "line 1: a quote is not closed"},
        {"press \"PLAY\"x", "line 1: a space must follow a closing quote"},
        {"press \"\"", "line 1: the quoted text is empty"},
        {"press \"A\" \"B\"", "line 1: expected press \"TEXT\""},
        {"press", "line 1: expected press \"TEXT\""},
        {"type \"a\\tb\"", "line 1: unknown escape \\t (\\\" \\\\ \\n \\b are known)"},
        {"key q", "line 1: no key is called 'q'"},
        {"key \"Escape\"", "line 1: a key name is written without quotes"},
        {"key A+B+C+D", "line 1: at most two keys may be held for another"},
        {"hold \"GAS\" 0", "line 1: the time must be above 0 to 3600 seconds"},
        {"hold \"GAS\"", "line 1: expected hold \"TEXT\" SECONDS"},
        {"wait -1", "line 1: the time must be a number, not '-1'"},
        {"wait 1e3", "line 1: the time must be a number, not '1e3'"},
        {"wait .5", "line 1: the time must be a number, not '.5'"},
        {"wait nan", "line 1: the time must be a number, not 'nan'"},
        {"wait 3601", "line 1: the time must be from 0 to 3600 seconds"},
        {"drag \"Cars\" 9000 0", "line 1: a drag moves at most 8192 pixels"},
        {"expect-pref Coins int 1.5", "line 1: an int is a whole number in 32 bits"},
        {"expect-pref Coins int 2147483648", "line 1: an int is a whole number in 32 bits"},
        {"expect-pref Coins long 1", "line 1: the type is int, float or string, not 'long'"},
        {"expect-pref Name string Robin", "line 1: a string value must be in double quotes"},
        {"expect-pref a;b int 1", "line 1: a saved key has letters, digits, spaces and _ . - only"},
        {"screenshot /tmp/x.png", "line 1: a screenshot's file is relative to the script"},
        {"screenshot ../x.png", "line 1: a screenshot's file may not contain . or .."},
        {"screenshot shot.jpg", "line 1: a screenshot's file is a name ending in .png"},
        {"press \"a\x01\"", "line 1: a control character"},
        {"press \"\xff\"", "line 1: text that is not UTF-8"},
        {"press \"x\"\x7f", "line 1: a control character"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Error(c.text), c.error);
    }
}

TEST(UiScriptParse, TheLimitsHold) {
    // One byte over the limit for quoted text, while the whole line stays far below 512 bytes, so
    // the line limit cannot answer first.
    const std::string words(UiScript::kMaxWords + 1, 'w');
    EXPECT_EQ(Error("press \"" + words + "\""), "line 1: a quoted text may hold at most 200 bytes");
    EXPECT_EQ(Error("# " + std::string(UiScript::kMaxLineBytes, '#')), "line 1: a line may hold at most 512 bytes");
    std::string lines;
    // The <= makes one line more than allowed. At 7 bytes each, 4001 lines are 28007 bytes, well
    // under 64 KiB, so it is the line count that is refused.
    for (int i = 0; i <= UiScript::kMaxLines; ++i) lines += "wait 0\n";
    EXPECT_EQ(Error(lines), "a script may hold at most 4000 lines");
    // This text has too many lines as well; the expected message shows that the size is checked
    // before the lines are counted.
    EXPECT_EQ(Error(std::string(UiScript::kMaxBytes + 1, '\n')), "a script may hold at most 64 KiB");
}

}  // namespace
