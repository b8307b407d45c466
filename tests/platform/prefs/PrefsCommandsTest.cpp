/*
 * Runs the tool's prefs get, set and list commands against a data directory and checks exit
 * status, standard output and error text. Several tests open the same file with SqliteStorage, as
 * the game would, to show that both sides share one store. The statuses expected are 0 for
 * success, 1 for an absent value or a store that cannot be read or written, and 2 for bad usage or
 * a rejected value. Tests of refused commands also look at the disk afterwards, since a refusal
 * must leave nothing behind.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "TempDir.h"
#include "platform/prefs/SqliteStorage.h"
#include "support/ToolRun.h"

using prefs_test::ReadBytes;
using prefs_test::TempDir;

namespace {

using ToolResult = ToolRun;

class PrefsCommandsTest : public ::testing::Test {
protected:
    // Takes the data directory explicitly for the tests that need one that is absent, empty or a
    // plain file; the other overload uses the fixture's own.
    ToolResult Tool(const std::vector<std::string>& args, const std::filesystem::path& dataDir) {
        return ToolRun::Of(args, dataDir);
    }
    ToolResult Tool(const std::vector<std::string>& args) { return Tool(args, data.path()); }

    TempDir data;
    // Kept apart from the default data directory, so a test can build a missing directory or a
    // plain file here and pass it as the data directory.
    TempDir scratch;
};

// 0.1 comes back as 0.100000001 because floats are printed with nine significant digits, enough
// for any float to be read back exactly.
TEST_F(PrefsCommandsTest, SetThenGetAndListEveryType) {
    for (const std::vector<std::string>& set : {std::vector<std::string>{"Coins", "int", "-1500"},
                                                {"DASDWGGGW", "float", "0.1"},
                                                {"note", "string", "tab\there"},
                                                {"ZVBCCUSER", "string", "Ada Lovelace"}}) {
        std::vector<std::string> args = {"prefs", "set"};
        args.insert(args.end(), set.begin(), set.end());
        ToolResult r = Tool(args);
        EXPECT_EQ(r.status, 0) << r.err;
    }
    EXPECT_EQ(Tool({"prefs", "get", "Coins"}).out, "-1500\n");
    EXPECT_EQ(Tool({"prefs", "get", "DASDWGGGW"}).out, "0.100000001\n");
    EXPECT_EQ(Tool({"prefs", "get", "note"}).out, "tab\there\n");
    // The list separates its columns with tabs, so the tab inside the value is shown as a
    // backslash and a t, while get prints it raw. Keys come in byte order, which puts the capitals
    // before "note".
    EXPECT_EQ(Tool({"prefs", "list"}).out,
              "Coins\tint\t-1500\n"
              "DASDWGGGW\tfloat\t0.100000001\n"
              "ZVBCCUSER\tstring\tAda Lovelace\n"
              "note\tstring\ttab\\there\n");

    // Reading through the storage class shows that the tool stored real types: the float must
    // equal 0.1f exactly, not just print alike.
    prefs::SqliteStorage game(data.File());
    EXPECT_EQ(game.GetInt("Coins"), -1500);
    EXPECT_EQ(game.GetFloat("DASDWGGGW"), 0.1f);
}

TEST_F(PrefsCommandsTest, WorksWhileTheGameHasTheFileOpen) {
    prefs::SqliteStorage game(data.File());
    game.SetInt("Coins", 1000);
    // This read comes before the tool writes, so a storage that held on to 1000 without noticing
    // another process's commit would fail the check for 50000 below.
    EXPECT_EQ(game.GetInt("Coins"), 1000);
    EXPECT_EQ(Tool({"prefs", "get", "Coins"}).out, "1000\n");
    EXPECT_EQ(Tool({"prefs", "set", "Coins", "int", "50000"}).status, 0);
    EXPECT_EQ(game.GetInt("Coins"), 50000);
    // The same holds for absence: a key just looked up and not found must appear once the tool has
    // added it.
    EXPECT_FALSE(game.HasKey("AdRemoved"));
    EXPECT_EQ(Tool({"prefs", "set", "AdRemoved", "string", "true"}).status, 0);
    EXPECT_EQ(game.GetString("AdRemoved"), "true");
}

TEST_F(PrefsCommandsTest, AnAbsentKeyOrDirectoryIsNoValue) {
    ToolResult r = Tool({"prefs", "get", "Coins"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("Coins"), std::string::npos);

    // A directory that does not exist counts as an empty store: list succeeds and get finds no
    // value.
    const std::filesystem::path nowhere = scratch.path() / "never-played";
    EXPECT_EQ(Tool({"prefs", "list"}, nowhere).status, 0);
    EXPECT_EQ(Tool({"prefs", "get", "Coins"}, nowhere).status, 1);
    EXPECT_FALSE(std::filesystem::exists(nowhere)) << "reading must not create the data directory";
}

TEST_F(PrefsCommandsTest, AMalformedValueIsRejectedAndNothingIsWritten) {
    // 2147483648 is one more than the largest 32-bit int, and 1e39 exceeds the largest float,
    // about 3.4e38. Not-a-number is refused whatever its case or sign.
    const std::pair<const char*, const char*> cases[] = {
        {"int", "12abc"},  {"int", "2147483648"}, {"int", ""},      {"int", "1.5"},    {"float", "1.5x"},
        {"float", "1e39"}, {"float", ""},         {"float", "nan"}, {"float", "-NaN"}, {"bool", "true"}};
    for (auto [type, value] : cases) {
        ToolResult r = Tool({"prefs", "set", "k", type, value});
        EXPECT_EQ(r.status, 2) << type << " " << value;
        // The message quotes the word at fault. For "bool" that is the type, since "true" is not
        // what is wrong there.
        EXPECT_NE(r.err.find(std::string("'") + (std::string(type) == "bool" ? type : value) + "'"), std::string::npos)
            << r.err;
    }
    // Status 1 means no value, so none of the rejected sets above stored anything under "k".
    EXPECT_EQ(Tool({"prefs", "get", "k"}).status, 1);
    EXPECT_EQ(Tool({"prefs", "set", "k", "int"}).status, 2);
}

// Too small is out of range as well: 1e-50 would round to zero and silently lose the value. 1e-45
// is accepted because it rounds to the smallest float above zero, printed as 1.40129846e-45.
TEST_F(PrefsCommandsTest, NumbersThatDoNotFitAreRefusedAsOutOfRange) {
    for (auto [type, value] :
         {std::pair{"float", "1e-50"}, {"float", "-1e39"}, {"int", "2147483648"}, {"int", "-2147483649"}}) {
        ToolResult r = Tool({"prefs", "set", "k", type, value});
        EXPECT_EQ(r.status, 2) << value;
        EXPECT_NE(r.err.find(std::string("'") + value + "' is out of range for a" +
                             (std::string(type) == "int" ? "n int" : " float")),
                  std::string::npos)
            << r.err;
    }
    EXPECT_EQ(Tool({"prefs", "set", "k", "float", "1e-45"}).status, 0) << "the smallest float above zero fits";
    EXPECT_EQ(Tool({"prefs", "get", "k"}).out, "1.40129846e-45\n");
}

TEST_F(PrefsCommandsTest, AnEmptyKeyOrDataDirectoryIsAUsageError) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"prefs", "set", "", "int", "1"}, {"prefs", "get", ""}}) {
        ToolResult r = Tool(args);
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find("the key must not be empty"), std::string::npos) << r.err;
    }
    ToolResult r = Tool({"prefs", "list"}, "");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("--data-dir needs a directory"), std::string::npos) << r.err;
    // None of the refused commands may have created the database on the way to its error.
    EXPECT_FALSE(std::filesystem::exists(data.File()));
}

// Unlike a missing directory, which reads as an empty store, a file in the directory's place fails
// for list and get too, and its content must survive.
TEST_F(PrefsCommandsTest, ADataDirectoryThatIsAFileIsAnErrorForReadsAsForWrites) {
    const std::filesystem::path file = scratch.path() / "not-a-dir";
    prefs_test::WriteBytes(file, "x");
    for (const std::vector<std::string>& args : {std::vector<std::string>{"prefs", "list"},
                                                 {"prefs", "get", "Coins"},
                                                 {"prefs", "set", "Coins", "int", "1"}}) {
        ToolResult r = Tool(args, file);
        EXPECT_EQ(r.status, 1) << args[1];
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find(file.string()), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("directory"), std::string::npos) << r.err;
    }
    EXPECT_EQ(ReadBytes(file), "x");
}

// The storage keeps a write that failed and reads it back, so the tool must not take the read-back
// for success. A log left by a crash (never folded back) is already past the shell's file-size
// limit, so the tool's write, appended to it, fails as on a full disk.
TEST_F(PrefsCommandsTest, AWriteThatTheDiskRefusesIsAFailure) {
    { prefs::SqliteStorage(data.File()).SetInt("Coins", 1); }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(data.File().c_str(), &db), SQLITE_OK);
    // Without this, closing the last connection would fold the log into the database and delete
    // it, and the limit below would have nothing to act on.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // Sixty rows of 4000 characters make about 240 KB, and with automatic checkpoints off all of
    // it stays in the log.
    ASSERT_EQ(
        sqlite3_exec(db,
                     "PRAGMA wal_autocheckpoint=0; WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                     "WHERE i < 60) INSERT INTO prefs SELECT 'pad' || i, printf('%.4000c', 'x') FROM n;",
                     nullptr, nullptr, nullptr),
        SQLITE_OK);
    sqlite3_close(db);
    ASSERT_GT(std::filesystem::file_size(data.File().string() + "-wal"), 200u * 1024);

    // Ignoring XFSZ turns a write past the limit into an error instead of a fatal signal. Shells
    // count the limit in blocks of 512 or 1024 bytes, so 100 blocks are at most 100 KiB, well
    // below the log's size.
    const ToolRun r = ToolRun::Of({"prefs", "set", "Coins", "int", "2"}, data.path(), "trap '' XFSZ; ulimit -f 100; ");
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_NE(r.err.find("could not write 'Coins'"), std::string::npos) << r.err;
    // A fresh storage reads what is on disk, so the refused 2 must not show.
    EXPECT_EQ(prefs::SqliteStorage(data.File()).GetInt("Coins"), 1);
}

// The bytes carry no SQLite header. Even set must refuse them instead of starting a new store over
// them.
TEST_F(PrefsCommandsTest, AFileThatIsNoDatabaseIsReportedAndLeftAlone) {
    prefs_test::WriteBytes(data.File(), std::string(8192, 'z'));
    for (const std::vector<std::string>& args : {std::vector<std::string>{"prefs", "list"},
                                                 {"prefs", "get", "Coins"},
                                                 {"prefs", "set", "Coins", "int", "1"}}) {
        ToolResult r = Tool(args);
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.err.find(data.File().string()), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("Move it aside"), std::string::npos) << r.err;
    }
    EXPECT_EQ(ReadBytes(data.File()), std::string(8192, 'z'));
}

}  // namespace
