/*
 * Holds the source tree to the include rules the build writes, and shows on small trees that the
 * checker catches what it should. Rules are text, parsed into parts that each own folders and may
 * include other parts; Check then reports includes that go against them, and Loops reports parts
 * that include each other in a circle. The first tests read the real rules, and the fixture writes
 * a tree in the temp directory that follows its own rules, to which each test adds the files it is
 * about. The last tests give the parser text it must refuse.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tree/IncludeRules.h"

namespace {

// A file that cannot be opened gives an empty string here, with no error of its own.
std::string Slurp(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Gives one line for each violation and an empty string for none, so a test can compare with ""
// and a failure prints the offending includes.
std::string Describe(const std::vector<IncludeRules::Violation>& found) {
    std::string out;
    for (const auto& v : found)
        out += v.file + ":" + std::to_string(v.line) + ": #include \"" + v.included + "\": " + v.why + "\n";
    return out;
}

std::string Describe(const std::vector<IncludeRules::Loop>& loops) {
    std::string out;
    for (const auto& loop : loops) out += loop.Describe() + "\n";
    return out;
}

// The rules the build writes, for the tree as it is.
TEST(IncludeArrows, EveryIncludeInTheTreeFollowsTheArrowsTheBuildDeclares) {
    std::string error;
    // The ASSERT below has to come before the rules are used: on a refusal they are an empty
    // optional, and the parser's message is what the failure shows.
    const auto rules = IncludeRules::Parse(Slurp(BRIMVALE_INCLUDE_RULES), error);
    ASSERT_TRUE(rules) << error;
    const auto found = rules->Check(BRIMVALE_SOURCE_DIR);
    EXPECT_TRUE(found.empty()) << "Includes against the arrows of DESIGN.md (the rules are declared in "
                                  "src/platform/CMakeLists.txt and CMakeLists.txt):\n"
                               << Describe(found);
    // Loops is asked separately because it goes by the includes found in the files, whatever the
    // rules allow: it finds circles even among parts whose rules list nothing.
    const auto loops = rules->Loops(BRIMVALE_SOURCE_DIR);
    EXPECT_TRUE(loops.empty()) << Describe(loops);
}

// Every game folder has a rule of its own, so no two of them can lean on each other unseen.
TEST(IncludeArrows, EachFolderOfTheGameIsAPartOfItsOwn) {
    std::string error;
    const auto rules = IncludeRules::Parse(Slurp(BRIMVALE_INCLUDE_RULES), error);
    ASSERT_TRUE(rules) << error;
    for (const char* folder :
         {"core", "ui", "settings", "garage", "driving", "missions", "ads", "houseads", "purchases", "autoplay"}) {
        SCOPED_TRACE(folder);
        EXPECT_EQ(rules->PartOfFile(std::string("src/") + folder + "/Any.h"), folder);
    }
    // Both files lie under src/scenes. The one in content goes to the narrower part, while
    // scenes/garage has no part of its own and counts as scenes, not as the garage part that
    // shares its folder name.
    EXPECT_EQ(rules->PartOfFile("src/scenes/content/CarCatalogue.h"), "scenes/content");
    EXPECT_EQ(rules->PartOfFile("src/scenes/garage/ShowroomBuilder.h"), "scenes");
}

// A small tree of its own, so the check is seen to catch each kind of wrong include.
class IncludeRulesFixture : public ::testing::Test {
protected:
    // The process id keeps test processes running side by side out of each other's trees.
    std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("brimvale-include-rules-" + std::to_string(::getpid()));

    IncludeRulesFixture() {
        // An earlier process with the same id may have left its tree behind, and a stray file in
        // it would change what Check finds.
        std::filesystem::remove_all(root);
        Write("src/platform/engine/Object.h", "#pragma once\n");
        Write("src/platform/input/Input.h", "#include \"platform/engine/Object.h\"\n");
        // Body.h is not written in this tree: an include is judged by the part its path falls in,
        // so the header itself need not exist.
        Write("src/garage/Garage.h", "#include \"platform/physics/Body.h\"\n");
        Write("src/driving/Drive.h", "#include \"platform/engine/Object.h\"\n");
        Write("src/scenes/content/Cars.h", "#include \"garage/Garage.h\"\n");
        Write("src/scenes/Scene.h", "#include \"garage/Garage.h\"\n#include \"scenes/content/Cars.h\"\n");
        Write("src/autoplay/Director.h", "#include \"scenes/Scene.h\"\n");
        Write("apps/game/Options.h", "#pragma once\n");
        // Options.h is named without a folder and lies beside main.cpp. It has to pass as the
        // part's own file, unlike a path that belongs to no part.
        Write("apps/game/main.cpp", "#include \"Options.h\"\n#include \"scenes/Scene.h\"\n");
    }
    ~IncludeRulesFixture() override { std::filesystem::remove_all(root); }

    // Replaces a file that is already there. The temporary stream closes at the end of its
    // statement, so the text is on disk before a check reads it.
    void Write(const std::string& relative, const std::string& text) {
        std::filesystem::create_directories((root / relative).parent_path());
        std::ofstream(root / relative) << text;
    }
    std::optional<IncludeRules> Rules() {
        std::string error;
        // An empty list after "includes =" lets a part include nothing but itself. What a listed
        // part may include is allowed as well: platform/vehicle lists platform/physics alone, and
        // reaches platform/engine through it.
        auto rules = IncludeRules::Parse(
            "# comment\n"
            "platform/engine: paths = src/platform/engine; includes =\n"
            "platform/input: paths = src/platform/input; includes = platform/engine\n"
            "platform/physics: paths = src/platform/physics; includes = platform/engine\n"
            "platform/vehicle: paths = src/platform/vehicle; includes = platform/physics\n"
            "driving: paths = src/driving; includes = platform/engine platform/input platform/physics\n"
            "garage: paths = src/garage; includes = driving platform/engine platform/input platform/physics\n"
            "scenes/content: paths = src/scenes/content; includes = garage\n"
            "scenes: paths = src/scenes; includes = scenes/content garage platform/engine\n"
            "autoplay: paths = src/autoplay; includes = scenes garage platform/engine\n"
            "apps: paths = apps; includes = autoplay scenes garage\n",
            error);
        // An ASSERT cannot stand in a function that returns a value, so this records the failure
        // and callers still have to expect an empty optional.
        EXPECT_TRUE(rules) << error;
        return rules;
    }
    std::vector<IncludeRules::Violation> Check() {
        const auto rules = Rules();
        // Without rules the list is empty, which looks like a tree that passes; the failure is by
        // then recorded in Rules().
        return rules ? rules->Check(root) : std::vector<IncludeRules::Violation>{};
    }
};

TEST_F(IncludeRulesFixture, ATreeThatFollowsTheRulesPasses) {
    // Including through a module one builds on is allowed (vehicle -> physics -> engine), and a
    // folder above another includes it (garage -> driving).
    Write("src/platform/vehicle/Car.cpp", "#include \"platform/engine/Object.h\"\n");
    // The include in angle brackets belongs to no part and is passed over, where a quoted one of
    // that kind is reported.
    Write("src/garage/Fuel.cpp", "#include \"driving/Drive.h\"\n#include <vector>\n");
    Write("apps/game/Play.cpp", "#include \"autoplay/Director.h\"\n");
    EXPECT_EQ(Describe(Check()), "");
    EXPECT_EQ(Describe(Rules()->Loops(root)), "");
}

TEST_F(IncludeRulesFixture, EachIncludeAgainstTheArrowsIsReportedWithItsFileAndLine) {
    // `why` lists everything the part may include, in alphabetical order, with what it gets
    // through others: scenes declares scenes/content, garage and platform/engine, and garage adds
    // driving, platform/input and platform/physics.
    struct Case {
        const char* file;
        const char* text;
        const char* included;
        const char* why;
    } cases[] = {
        {"src/platform/physics/Body.cpp", "#include \"garage/Garage.h\"\n", "garage/Garage.h",
         "platform/physics may not include garage (it may include: platform/engine)"},
        {"src/platform/physics/Pick.cpp", "\n#include \"platform/input/Input.h\"\n", "platform/input/Input.h",
         "platform/physics may not include platform/input (it may include: platform/engine)"},
        {"src/platform/engine/Loop.h", "  #  include \"platform/physics/Body.h\"\n", "platform/physics/Body.h",
         "platform/engine may not include platform/physics (it may include: nothing else)"},
        {"src/garage/Menu.cpp", "#include \"scenes/Scene.h\"\n", "scenes/Scene.h",
         "garage may not include scenes (it may include: driving platform/engine platform/input platform/physics)"},
        // A folder below another does not reach up into it.
        {"src/driving/Fuel.cpp", "#include \"garage/Garage.h\"\n", "garage/Garage.h",
         "driving may not include garage (it may include: platform/engine platform/input platform/physics)"},
        // The content readers lie under the scenes that build with them.
        {"src/scenes/content/Map.cpp", "#include \"scenes/Scene.h\"\n", "scenes/Scene.h",
         "scenes/content may not include scenes (it may include: driving garage platform/engine platform/input "
         "platform/physics)"},
        {"src/scenes/Loader.cpp", "#include \"nowhere/Thing.h\"\n", "nowhere/Thing.h", "it is in no part of the tree"},
        // The scripted player plays the scenes from above; neither they nor the game know it.
        {"src/scenes/Driving.cpp", "#include \"autoplay/Director.h\"\n", "autoplay/Director.h",
         "scenes may not include autoplay (it may include: driving garage platform/engine platform/input "
         "platform/physics scenes/content)"},
        {"src/driving/Steer.cpp", "#include \"autoplay/Director.h\"\n", "autoplay/Director.h",
         "driving may not include autoplay (it may include: platform/engine platform/input platform/physics)"},
    };
    // All the files are written before the one check, so a violation in one must not hide those in
    // the others.
    for (const Case& c : cases) Write(c.file, c.text);
    const auto found = Check();
    // Each case has a file of its own with one wrong include. Nine cases must therefore give nine
    // violations, and a rule-abiding file of the base tree that was reported by mistake would
    // break the count.
    ASSERT_EQ(found.size(), std::size(cases)) << Describe(found);
    for (const Case& c : cases) {
        auto it = std::find_if(found.begin(), found.end(), [&](const auto& v) { return v.file == c.file; });
        ASSERT_NE(it, found.end()) << c.file;
        EXPECT_EQ(it->included, c.included);
        EXPECT_EQ(it->why, c.why);
        EXPECT_EQ(it->line, std::string(c.text).starts_with("\n") ? 2 : 1);
    }
}

// Two folders that include each other are one folder in all but name: the check names both ends.
TEST_F(IncludeRulesFixture, ALoopBetweenTwoGameFoldersIsRefusedNamingBothFiles) {
    Write("src/garage/Menu.cpp", "#include \"garage/Garage.h\"\n#include \"driving/Drive.h\"\n");
    Write("src/driving/Fuel.cpp", "#include <string>\n#include \"garage/Garage.h\"\n");
    const auto rules = Rules();
    ASSERT_TRUE(rules);
    const auto loops = rules->Loops(root);
    ASSERT_EQ(loops.size(), 1u) << Describe(loops);
    EXPECT_EQ(loops[0].Describe(),
              "a loop between driving and garage:\n"
              "  src/driving/Fuel.cpp:2 includes \"garage/Garage.h\"\n"
              "  src/garage/Menu.cpp:2 includes \"driving/Drive.h\"");
    // Only one side of the loop breaks the rules: garage may include driving, so Check reports the
    // include in Fuel.cpp and leaves the one in Menu.cpp alone.
    EXPECT_EQ(Describe(Check()),
              "src/driving/Fuel.cpp:2: #include \"garage/Garage.h\": driving may not include garage (it may include: "
              "platform/engine platform/input platform/physics)\n");
}

// The loops the game folders once had, put back into a small tree under the order the build
// declares: the order refuses the include that reaches up, and the loop check names both ends.
TEST_F(IncludeRulesFixture, TheDeclaredOrderRefusesEachLoopTheGameFoldersOnceHad) {
    std::string error;
    // These are the build's rules and not the fixture's small set, so a change to the declared
    // order that let one of these includes through would fail here.
    const auto rules = IncludeRules::Parse(Slurp(BRIMVALE_INCLUDE_RULES), error);
    ASSERT_TRUE(rules) << error;
    struct Case {
        // `lower` is the file whose include reaches up and must be refused; `upper` includes
        // downwards, which the order allows.
        const char* lower;
        const char* lowerIncludes;
        const char* upper;
        const char* upperIncludes;
    } cases[] = {
        {"src/driving/DriveCalculator.h", "garage/CarObject.h", "src/garage/MenuManager.cpp", "driving/FuelManager.h"},
        {"src/driving/GameManager.cpp", "missions/MissionsManager.h", "src/missions/MissionsManager.h",
         "driving/GameManager.h"},
        {"src/houseads/Secure.cpp", "ads/AdmobManager.h", "src/ads/AdmobManager.cpp", "houseads/NewAd.h"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lower);
        // Clears the fixture's tree and the case before, so that the two files written next are
        // the whole tree and the single violation and single loop can only come from them.
        std::filesystem::remove_all(root);
        Write(c.lower, std::string("#include \"") + c.lowerIncludes + "\"\n");
        Write(c.upper, std::string("#include \"") + c.upperIncludes + "\"\n");
        const auto found = rules->Check(root);
        ASSERT_EQ(found.size(), 1u) << Describe(found);
        EXPECT_EQ(found[0].file, c.lower);
        EXPECT_EQ(found[0].included, c.lowerIncludes);
        const auto loops = rules->Loops(root);
        ASSERT_EQ(loops.size(), 1u) << Describe(loops);
        const std::string loop = loops[0].Describe();
        EXPECT_NE(loop.find(std::string(c.lower) + ":1 includes \"" + c.lowerIncludes + "\""), std::string::npos)
            << loop;
        EXPECT_NE(loop.find(std::string(c.upper) + ":1 includes \"" + c.upperIncludes + "\""), std::string::npos)
            << loop;
    }
}

// A longer circle is a loop as well, whichever part it is found from, and is reported once.
TEST_F(IncludeRulesFixture, ALoopThroughThreeFoldersIsReportedOnceWithAStepEach) {
    Write("src/ads/Ads.h", "#include \"garage/Garage.h\"\n");
    Write("src/garage/Menu.cpp", "#include \"driving/Drive.h\"\n");
    Write("src/driving/Fuel.cpp", "#include \"ads/Ads.h\"\n");
    std::string error;
    // The parts allow one another nothing, yet the loop is found, since it is drawn from the
    // files: ads to garage, garage to driving, driving back to ads. The fixture's other folders
    // belong to no part here and add nothing to it.
    const auto rules = IncludeRules::Parse(
        "ads: paths = src/ads; includes =\n"
        "driving: paths = src/driving; includes =\n"
        "garage: paths = src/garage; includes =\n",
        error);
    ASSERT_TRUE(rules) << error;
    const auto loops = rules->Loops(root);
    ASSERT_EQ(loops.size(), 1u) << Describe(loops);
    EXPECT_EQ(loops[0].Describe(),
              "a loop between ads, garage and driving:\n"
              "  src/ads/Ads.h:1 includes \"garage/Garage.h\"\n"
              "  src/garage/Menu.cpp:1 includes \"driving/Drive.h\"\n"
              "  src/driving/Fuel.cpp:1 includes \"ads/Ads.h\"");
}

TEST(IncludeRulesParse, RulesThatGoRoundInACircleAreRefused) {
    struct Case {
        const char* rules;
        const char* error;
    } cases[] = {
        {"garage: paths = src/garage; includes = driving\ndriving: paths = src/driving; includes = garage\n",
         "the rules go round in a circle: driving -> garage -> driving"},
        {"a: paths = src/a; includes = b\nb: paths = src/b; includes = c\nc: paths = src/c; includes = a\n",
         "the rules go round in a circle: a -> b -> c -> a"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(IncludeRules::Parse(c.rules, error)) << c.rules;
        // The message ends on the part it began with, to close the circle. In the first case it
        // begins with driving although the rule for garage is written first.
        EXPECT_EQ(error, c.error);
    }
}

TEST(IncludeRulesParse, AMalformedRuleIsRefusedWithItsLine) {
    std::string error;
    EXPECT_FALSE(IncludeRules::Parse("platform/engine: paths = src/platform/engine; includes =\nbroken line\n", error));
    EXPECT_EQ(error, "line 2: expected \"part: paths = folder...; includes = part...\"");
    // The fields have a fixed order, paths before includes. Only the refusal is checked here, not
    // its message.
    EXPECT_FALSE(IncludeRules::Parse("game: includes = platform/engine; paths = src/garage\n", error));
}

}  // namespace
