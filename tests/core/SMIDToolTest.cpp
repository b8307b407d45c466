/*
 * Runs the command-line tool's protect and unprotect commands and checks their exit status and
 * both output streams. The tests also seal and open records directly with crypto::SealedText, so
 * the tool is held to the library's format and not just to itself. Status 0 means success, 1 a
 * text or record that could not be processed, and 2 wrong arguments.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/SMID.h"
#include "platform/app/Config.h"
#include "platform/crypto/SealedText.h"
#include "support/ToolTest.h"

namespace fs = std::filesystem;

namespace {

// Written out instead of read from the settings, so a changed default makes the round trip fail.
const std::string kDefaultPass = "QWER#TYUIOP@ZXCVB$*NMK4829&PLOK";

class ProtectToolTest : public ToolTest {
protected:
    // Requires the first newline to be the last character, then strips it. It uses EXPECT because
    // gtest's ASSERT macros need a function returning void.
    static std::string Line(const std::string& out) {
        EXPECT_FALSE(out.empty());
        EXPECT_EQ(out.back(), '\n');
        EXPECT_EQ(out.find('\n'), out.size() - 1) << "more than one line";
        return out.substr(0, out.size() - 1);
    }
};

}  // namespace

TEST_F(ProtectToolTest, ProtectAndUnprotectRoundTripUnderTheConfiguredPassPhrase) {
    // The samples cover plain ASCII, multi-byte UTF-8 and a text of several cipher blocks.
    const std::string ids[] = {"ca-app-pub-3940256099942544/6300978111", "Caf\xC3\xA9 \xF0\x9F\x9A\x97",
                               std::string(70, 'k')};
    for (const std::string& id : ids) {
        const ToolRun sealed = Tool({"protect", id});
        ASSERT_EQ(sealed.status, 0) << sealed.err;
        const std::string record = Line(sealed.out);
        EXPECT_TRUE(SMID::IOD::IsBase64(record));
        EXPECT_EQ(crypto::SealedText::Open(record, kDefaultPass), id);  // the game can read it

        const ToolRun opened = Tool({"unprotect", record});
        ASSERT_EQ(opened.status, 0) << opened.err;
        EXPECT_EQ(Line(opened.out), id);
        EXPECT_EQ(sealed.out.find(kDefaultPass), std::string::npos);
        EXPECT_EQ(sealed.err.find(kDefaultPass), std::string::npos);
    }
    EXPECT_NE(Tool({"protect", "same"}).out, Tool({"protect", "same"}).out);  // a fresh salt and IV each time
}

TEST_F(ProtectToolTest, UnprotectPrintsWhatTheGameUsesAndFailsWithStatusOne) {
    // The '-' is outside the Base64 alphabet, so this is taken as plain text and printed
    // unchanged.
    const ToolRun plain = Tool({"unprotect", "ca-app-pub-3940256099942544/1033173712"});
    EXPECT_EQ(plain.status, 0);
    EXPECT_EQ(plain.out, "ca-app-pub-3940256099942544/1033173712\n");

    const std::string foreign = crypto::SealedText::Seal("ca-app-pub-1/2", "the other studio's phrase");
    const ToolRun wrong = Tool({"unprotect", foreign});
    EXPECT_EQ(wrong.status, 1);
    // Nothing goes to standard output on failure, so a caller capturing it cannot mistake an error
    // for a result.
    EXPECT_TRUE(wrong.out.empty());
    EXPECT_NE(wrong.err.find("unprotect"), std::string::npos);
    EXPECT_EQ(wrong.err.find(kDefaultPass), std::string::npos);

    const ToolRun given = Tool({"unprotect", "--pass-phrase", "the other studio's phrase", foreign});
    EXPECT_EQ(given.status, 0) << given.err;
    EXPECT_EQ(given.out, "ca-app-pub-1/2\n");
    EXPECT_EQ(given.err.find("other studio"), std::string::npos);

    // 64 characters of 'A' are valid Base64 but decode to 48 bytes, less than the 64 that salt and
    // IV take up.
    const ToolRun tooShort = Tool({"unprotect", std::string(64, 'A')});
    EXPECT_EQ(tooShort.status, 1);
    EXPECT_NE(tooShort.err.find("shorter than"), std::string::npos);
}

TEST_F(ProtectToolTest, PassPhraseComesFromTheOptionOrTheDataDirectorySettings) {
    const ToolRun given = Tool({"protect", "--pass-phrase", "p q r", "ca-app-pub-9/9"});
    ASSERT_EQ(given.status, 0) << given.err;
    EXPECT_EQ(given.out.find("p q r"), std::string::npos);
    EXPECT_EQ(crypto::SealedText::Open(Line(given.out), "p q r"), "ca-app-pub-9/9");

    // The temporary stream closes at the end of this statement, so the file is complete before the
    // tool starts.
    std::ofstream(dir_ / "data" / "settings.json") << R"({"protected_strings": {"pass_phrase": "from the data dir"}})";
    const ToolRun configured = Tool({"protect", "ca-app-pub-8/8"});
    ASSERT_EQ(configured.status, 0) << configured.err;
    EXPECT_EQ(crypto::SealedText::Open(Line(configured.out), "from the data dir"), "ca-app-pub-8/8");
    EXPECT_EQ(Tool({"unprotect", Line(configured.out)}).out, "ca-app-pub-8/8\n");
}

TEST_F(ProtectToolTest, UsageErrorsExitWithStatusTwo) {
    EXPECT_EQ(Tool({"protect"}).status, 2);
    EXPECT_EQ(Tool({"unprotect", "a", "b"}).status, 2);
    // The option is given without its value.
    EXPECT_EQ(Tool({"protect", "--pass-phrase"}).status, 2);
    // The argument count is right but the byte 0xFF cannot occur in UTF-8, hence status 1 and not
    // 2.
    const ToolRun invalid = Tool({"protect", "\xFF"});
    EXPECT_EQ(invalid.status, 1);
    EXPECT_NE(invalid.err.find("UTF-8"), std::string::npos);
}
