#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tree/IncludeRules.h"

namespace {

std::string Slurp(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string Describe(const std::vector<IncludeRules::Violation>& found) {
    std::string out;
    for (const auto& v : found)
        out += v.file + ":" + std::to_string(v.line) + ": #include \"" + v.included + "\": " + v.why + "\n";
    return out;
}

// The rules the build writes, for the tree as it is.
TEST(IncludeArrows, EveryIncludeInTheTreeFollowsTheArrowsTheBuildDeclares) {
    std::string error;
    const auto rules = IncludeRules::Parse(Slurp(BRIMVALE_INCLUDE_RULES), error);
    ASSERT_TRUE(rules) << error;
    const auto found = rules->Check(BRIMVALE_SOURCE_DIR);
    EXPECT_TRUE(found.empty()) << "Includes against the arrows of DESIGN.md (the rules are declared in "
                                  "src/platform/CMakeLists.txt and CMakeLists.txt):\n"
                               << Describe(found);
}

// A small tree of its own, so the check is seen to catch each kind of wrong include.
class IncludeRulesFixture : public ::testing::Test {
protected:
    std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("brimvale-include-rules-" + std::to_string(::getpid()));

    IncludeRulesFixture() {
        std::filesystem::remove_all(root);
        Write("src/platform/engine/Object.h", "#pragma once\n");
        Write("src/platform/input/Input.h", "#include \"platform/engine/Object.h\"\n");
        Write("src/garage/Garage.h", "#include \"platform/physics/Body.h\"\n");
        Write("src/scenes/Scene.h", "#include \"garage/Garage.h\"\n");
        Write("src/autoplay/Director.h", "#include \"scenes/Scene.h\"\n");
        Write("apps/game/Options.h", "#pragma once\n");
        Write("apps/game/main.cpp", "#include \"Options.h\"\n#include \"scenes/Scene.h\"\n");
    }
    ~IncludeRulesFixture() override { std::filesystem::remove_all(root); }

    void Write(const std::string& relative, const std::string& text) {
        std::filesystem::create_directories((root / relative).parent_path());
        std::ofstream(root / relative) << text;
    }
    std::vector<IncludeRules::Violation> Check() {
        std::string error;
        auto rules = IncludeRules::Parse(
            "# comment\n"
            "platform/engine: paths = src/platform/engine; includes =\n"
            "platform/input: paths = src/platform/input; includes = platform/engine\n"
            "platform/physics: paths = src/platform/physics; includes = platform/engine\n"
            "platform/vehicle: paths = src/platform/vehicle; includes = platform/physics\n"
            "game: paths = src/garage src/driving; includes = platform/engine platform/input platform/physics\n"
            "scenes: paths = src/scenes; includes = game platform/engine\n"
            "autoplay: paths = src/autoplay; includes = scenes game platform/engine\n"
            "apps: paths = apps; includes = autoplay scenes game\n",
            error);
        EXPECT_TRUE(rules) << error;
        return rules ? rules->Check(root) : std::vector<IncludeRules::Violation>{};
    }
};

TEST_F(IncludeRulesFixture, ATreeThatFollowsTheRulesPasses) {
    // Including through a module one builds on is allowed (vehicle -> physics -> engine).
    Write("src/platform/vehicle/Car.cpp", "#include \"platform/engine/Object.h\"\n");
    Write("src/driving/Fuel.cpp", "#include \"garage/Garage.h\"\n#include <vector>\n");
    Write("apps/game/Play.cpp", "#include \"autoplay/Director.h\"\n");
    EXPECT_EQ(Describe(Check()), "");
}

TEST_F(IncludeRulesFixture, EachIncludeAgainstTheArrowsIsReportedWithItsFileAndLine) {
    struct Case {
        const char* file;
        const char* text;
        const char* included;
        const char* why;
    } cases[] = {
        {"src/platform/physics/Body.cpp", "#include \"garage/Garage.h\"\n", "garage/Garage.h",
         "platform/physics may not include game (it may include: platform/engine)"},
        {"src/platform/physics/Pick.cpp", "\n#include \"platform/input/Input.h\"\n", "platform/input/Input.h",
         "platform/physics may not include platform/input (it may include: platform/engine)"},
        {"src/platform/engine/Loop.h", "  #  include \"platform/physics/Body.h\"\n", "platform/physics/Body.h",
         "platform/engine may not include platform/physics (it may include: nothing else)"},
        {"src/garage/Menu.cpp", "#include \"scenes/Scene.h\"\n", "scenes/Scene.h",
         "game may not include scenes (it may include: platform/engine platform/input platform/physics)"},
        {"src/scenes/Loader.cpp", "#include \"nowhere/Thing.h\"\n", "nowhere/Thing.h", "it is in no part of the tree"},
        // The scripted player plays the scenes from above; neither they nor the game know it.
        {"src/scenes/Driving.cpp", "#include \"autoplay/Director.h\"\n", "autoplay/Director.h",
         "scenes may not include autoplay (it may include: game platform/engine platform/input platform/physics)"},
        {"src/driving/Fuel.cpp", "#include \"autoplay/Director.h\"\n", "autoplay/Director.h",
         "game may not include autoplay (it may include: platform/engine platform/input platform/physics)"},
    };
    for (const Case& c : cases) Write(c.file, c.text);
    const auto found = Check();
    ASSERT_EQ(found.size(), std::size(cases)) << Describe(found);
    for (const Case& c : cases) {
        auto it = std::find_if(found.begin(), found.end(), [&](const auto& v) { return v.file == c.file; });
        ASSERT_NE(it, found.end()) << c.file;
        EXPECT_EQ(it->included, c.included);
        EXPECT_EQ(it->why, c.why);
        EXPECT_EQ(it->line, std::string(c.text).starts_with("\n") ? 2 : 1);
    }
}

TEST(IncludeRulesParse, AMalformedRuleIsRefusedWithItsLine) {
    std::string error;
    EXPECT_FALSE(IncludeRules::Parse("platform/engine: paths = src/platform/engine; includes =\nbroken line\n", error));
    EXPECT_EQ(error, "line 2: expected \"part: paths = folder...; includes = part...\"");
    EXPECT_FALSE(IncludeRules::Parse("game: includes = platform/engine; paths = src/garage\n", error));
}

}  // namespace
