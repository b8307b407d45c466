/*
 * Checks which directories are chosen for saved data and for logs, given a command line option and
 * four environment variables. The tests pin those variables through a guard object that restores
 * them, so the result doesn't depend on the machine and later tests see the old values. One test
 * goes through the order of precedence as a table, and the other covers the case where no usable
 * home exists.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/app/DataDirectory.h"

namespace fs = std::filesystem;

namespace {

// Sets or clears environment variables for one test, and puts them back afterwards.
class Environment {
public:
    // An empty optional means the variable did not exist, which is not the same as existing with
    // an empty value, so it is unset and not set to "".
    ~Environment() {
        for (const auto& [name, value] : saved_)
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
    }
    // Only the first call for a name records the old value. The test below sets HOME three times
    // with one object, and recording each time would put back a test value.
    void Set(const std::string& name, const char* value) {
        if (!saved_.contains(name)) {
            // The pointer refers to the environment itself and may not survive setenv, so the text
            // is copied before the change.
            const char* was = std::getenv(name.c_str());
            saved_[name] = was ? std::optional<std::string>(was) : std::nullopt;
        }
        if (value)
            setenv(name.c_str(), value, 1);
        else
            unsetenv(name.c_str());
    }

private:
    std::map<std::string, std::optional<std::string>> saved_;
};

// Saved data and logs where the desktop keeps them, unless the run names its data directory;
// relative XDG directories are ignored, as the XDG rules ask.
TEST(DataDirectoryTest, DataAndLogsGoWhereTheDesktopKeepsThemUnlessTheRunNamesAPlace) {
    // In the variable columns nullptr removes the variable and "" sets it to nothing, and both
    // lead to the default. An empty option counts as not given. The last two rows show that a
    // named place is used as it stands for data and logs alike, with no game folder added, and
    // that the option beats the variable.
    struct Case {
        const char* name;
        const char* dataDirOption;  // --data-dir
        const char* brimvaleDataDir;
        const char* xdgDataHome;
        const char* xdgStateHome;
        const char* data;  // expected
        const char* logs;
    } cases[] = {
        {"defaults", "", nullptr, nullptr, nullptr, "/home/p/.local/share/brimvale-drive",
         "/home/p/.local/state/brimvale-drive"},
        {"XDG homes", "", nullptr, "/x/data", "/x/state", "/x/data/brimvale-drive", "/x/state/brimvale-drive"},
        {"relative XDG homes", "", nullptr, "data", "state", "/home/p/.local/share/brimvale-drive",
         "/home/p/.local/state/brimvale-drive"},
        {"empty XDG homes", "", nullptr, "", "", "/home/p/.local/share/brimvale-drive",
         "/home/p/.local/state/brimvale-drive"},
        {"--data-dir", "/saves", "/env", "/x/data", "/x/state", "/saves", "/saves"},
        {"$BRIMVALE_DATA_DIR", "", "/env", "/x/data", "/x/state", "/env", "/env"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each row, so the old values are back before the next row starts.
        Environment env;
        env.Set("HOME", "/home/p");
        env.Set("BRIMVALE_DATA_DIR", c.brimvaleDataDir);
        env.Set("XDG_DATA_HOME", c.xdgDataHome);
        env.Set("XDG_STATE_HOME", c.xdgStateHome);
        EXPECT_EQ(app::DataDirectory::Resolve(c.dataDirOption), fs::path(c.data));
        EXPECT_EQ(app::DataDirectory::LogDirectory(c.dataDirOption), fs::path(c.logs));
    }
}

// Without a home and without a named place there is nowhere sound to save: a clear error, not
// the working directory.
TEST(DataDirectoryTest, WithNoHomeAndNoNamedPlaceItSaysHowToNameOne) {
    Environment env;
    env.Set("BRIMVALE_DATA_DIR", nullptr);
    env.Set("XDG_DATA_HOME", nullptr);
    env.Set("XDG_STATE_HOME", nullptr);
    // Unset, empty and relative homes are equally unusable. The cast gives the list's elements one
    // type, which the loop needs to deduce it.
    for (const char* home : {static_cast<const char*>(nullptr), "", "relative/home"}) {
        env.Set("HOME", home);
        try {
            app::DataDirectory::Resolve();
            // Reached only if Resolve returns; an exception of another type would leave the test
            // and fail it as well.
            ADD_FAILURE() << "a data directory without a home";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("--data-dir or $BRIMVALE_DATA_DIR"), std::string::npos) << e.what();
        }
        EXPECT_THROW(app::DataDirectory::LogDirectory(), std::runtime_error);
        // A named place needs no home, so it must still work in the three cases that fail above.
        EXPECT_EQ(app::DataDirectory::Resolve("/saves"), fs::path("/saves"));
        EXPECT_EQ(app::DataDirectory::LogDirectory("/saves"), fs::path("/saves"));
    }
}

}  // namespace
