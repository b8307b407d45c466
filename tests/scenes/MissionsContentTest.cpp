/*
 * Holds the shipped mission table to its own description text and to the road map, then feeds the
 * parser small JSON snippets to pin its defaults and error messages. The first three tests load
 * the real resources, while the last two mostly parse text written in place. Descriptions and
 * missions are paired by position alone: line i of the text belongs to mission i, so a mission
 * added, removed or moved in the table needs the same change in the text. The helpers below turn a
 * description into lines and numbers, and a mission's breakable rows into a count to compare with
 * them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>
#include <string>

#include "platform/resources/Resources.h"
#include "scenes/content/DrivingMap.h"
#include "scenes/content/MissionContent.h"
#include "scenes/driving/RoadPath.h"

using scenes::MissionContent;
using Types = MissionsManager::MissionsTypes;

namespace {

// Splits at each newline and keeps empty lines in the middle, so later lines hold their index. A
// newline at the very end adds no extra line: "a\nb\n" and "a\nb" both give two.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    size_t begin = 0;
    for (size_t end; (end = text.find('\n', begin)) != std::string::npos; begin = end + 1)
        out.push_back(text.substr(begin, end - begin));
    if (begin < text.size()) out.push_back(text.substr(begin));
    return out;
}

// The whole numbers a description mentions.
std::set<int> Numbers(const std::string& line) {
    std::set<int> out;
    // Each run of digits becomes one number, with signs and decimal points acting as separators:
    // "1.5" gives 1 and 5. The cast to unsigned char is needed because isdigit is undefined for
    // negative values, which bytes outside ASCII can have in a plain char.
    for (size_t i = 0; i < line.size();) {
        if (!std::isdigit(static_cast<unsigned char>(line[i]))) {
            ++i;
            continue;
        }
        size_t end = i;
        while (end < line.size() && std::isdigit(static_cast<unsigned char>(line[end]))) ++end;
        // stoi throws when a run of digits is too large for an int, which would end the test with
        // an exception.
        out.insert(std::stoi(line.substr(i, end - i)));
        i = end;
    }
    return out;
}

// Counts both ends of each row, hence the plus one: from 10 to 50 every 20 is floor(40 / 20) + 1 =
// 3 props, at 10, 30 and 50. A row whose ends coincide still counts one. The spacing must not be
// zero.
int Props(const MissionContent::Entry& m) {
    int count = 0;
    for (const MissionContent::Row& row : m.breakables)
        count += static_cast<int>(std::floor((row.to - row.from) / row.every)) + 1;
    return count;
}

}  // namespace

// However the meeting point falls, the drive on to the mission's start is short: the missions
// gather round one part of the map instead of costing a tank to reach.
TEST(MissionsContent, EveryStartIsAShortDriveFromEveryMeetingPoint) {
    const MissionContent content = MissionContent::Load(MissionContent::DefaultFile());
    const scenes::DrivingMap map = scenes::DrivingMap::Load(scenes::DrivingMap::DefaultFile());
    // A failed load leaves the mission list empty, so without this stop the loops below would have
    // nothing to check.
    ASSERT_TRUE(content.ok()) << content.error();
    ASSERT_TRUE(map.ok()) << map.error();
    const float loop = scenes::RoadPath(map.roadPoints).length();
    // Two places on a loop are at most half its length apart. On a loop of 1600 m or less the 800
    // m limit below could never fail, so this keeps the check meaningful.
    ASSERT_GT(loop, 2000.0f);
    EXPECT_GE(content.meetingPoints.size(), 3u) << "the meeting point is still a choice";
    for (const MissionContent::Place& meeting : content.meetingPoints)
        for (const MissionContent::Entry& m : content.missions) {
            // fmod keeps the sign of its first argument, so the loop's length is added and the
            // remainder taken again to get a distance from 0 up to the loop. With a loop of 3000,
            // a meeting point at 2900 and a start at 100: -2800 becomes 200. The next line then
            // takes the shorter way round, here 200 rather than 2800.
            const float ahead = std::fmod(std::fmod(m.start.along - meeting.along, loop) + loop, loop);
            EXPECT_LE(std::min(ahead, loop - ahead), 800.0f) << m.id << " from the point at " << meeting.along << " m";
        }
}

// What a description says of the mission is what the mission is, and what its judging judges.
TEST(MissionsContent, DescriptionsQuoteTheMissionsOwnFigures) {
    const MissionContent content = MissionContent::Load(MissionContent::DefaultFile());
    ASSERT_TRUE(content.ok()) << content.error();
    auto text = resources::Resources::LoadText("missions");
    ASSERT_NE(text, nullptr);
    const std::vector<std::string> lines = Lines(text->text());
    // Fatal on a mismatch, because the loop indexes both lists with the same i.
    ASSERT_EQ(lines.size(), content.missions.size());
    const char* counts[] = {"no", "one", "two", "three", "four"};
    for (size_t i = 0; i < lines.size(); ++i) {
        const MissionContent::Entry& m = content.missions[i];
        const std::string& line = lines[i];
        SCOPED_TRACE(m.id + ": " + line);
        const std::set<int> numbers = Numbers(line);
        std::string lower = line;
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
        // The check runs only if the description speaks of seconds, and any number in the line may
        // be the match. The time is cut to a whole number first, so 90.5 would be looked for as
        // 90.
        if (line.find(" seconds") != std::string::npos) {
            EXPECT_TRUE(numbers.count(static_cast<int>(m.time)));
        }
        if (line.find('%') != std::string::npos) {
            EXPECT_TRUE(numbers.count(static_cast<int>(m.damage)));
        }
        for (const char* props : {" of them", " crates", " boxes", " barrels"}) {
            const size_t at = lower.find(props);
            // Only a figure directly before the word counts. The test for position 0 comes before
            // the read of at - 1, which would otherwise wrap round.
            if (at == std::string::npos || at == 0 || !std::isdigit(static_cast<unsigned char>(lower[at - 1])))
                continue;
            // Walks back over the digits: in "12 crates" the match is at 2, from ends at 0 and the
            // text read is "12". It is compared with the props of all rows together.
            size_t from = at;
            while (from > 0 && std::isdigit(static_cast<unsigned char>(lower[from - 1]))) --from;
            EXPECT_EQ(std::stoi(lower.substr(from, at - from)), Props(m)) << "props";
        }
        if (m.type == Types::Race) {
            const size_t rivals = m.cars.size();
            // Guards the lookup in counts, which has words for zero to four only. A race with five
            // cars needs a longer list first.
            ASSERT_LT(rivals, std::size(counts));
            EXPECT_NE(lower.find(std::string(counts[rivals]) + (rivals == 1 ? " rival" : " rivals")), std::string::npos)
                << rivals << " rivals";
        }
        // A patrol that catches the player, or props left standing, lose nothing: these missions
        // are won whenever they end, so no description may speak of a way to lose them.
        if (m.type == Types::Police || m.type == Types::BreakObjects) {
            // These are matched as plain substrings of the lowercased line, so "free" also rejects
            // "freeway".
            for (const char* promise : {"caught", "free", "box you in", "without", "everything", "clear the",
                                        "break the", "not let", "escape", "before"})
                EXPECT_EQ(lower.find(promise), std::string::npos) << "promises a way to lose: " << promise;
        }
        // The leading space lets words such as "overlap" through.
        EXPECT_EQ(lower.find(" lap"), std::string::npos) << "no mission is a lap of the loop";
        EXPECT_EQ(lower.find("spawn"), std::string::npos) << "not a player's word";
    }
}

TEST(MissionsContent, TheShippedTableHasThirtyMissionsOfEveryKindEachWithItsDescriptionLine) {
    const MissionContent content = MissionContent::Load(MissionContent::DefaultFile());
    ASSERT_TRUE(content.ok()) << content.error();
    ASSERT_EQ(content.missions.size(), 30u);
    auto text = resources::Resources::LoadText("missions");
    ASSERT_NE(text, nullptr);
    const std::vector<std::string> lines = Lines(text->text());
    ASSERT_EQ(lines.size(), content.missions.size()) << "one description line per mission";

    std::set<Types> kinds;
    int timed = 0, untimed = 0, jumps = 0;
    std::set<std::string> ids;
    for (size_t i = 0; i < content.missions.size(); ++i) {
        const MissionContent::Entry& m = content.missions[i];
        SCOPED_TRACE(m.id);
        EXPECT_FALSE(lines[i].empty());
        // Lines splits at the newline only, so a text saved with CRLF endings would leave a
        // carriage return at the end of its lines.
        EXPECT_EQ(lines[i].find('\r'), std::string::npos);
        kinds.insert(m.type);
        (m.time > 0 ? timed : untimed) += 1;
        jumps += m.quickJump ? 1 : 0;
        // Repeated ids collapse in the set, so the size comparison after the loop fails if two
        // missions share one.
        ids.insert(m.id);
        switch (m.type) {
            case Types::Race:
                EXPECT_TRUE(m.finish.has_value());
                EXPECT_FALSE(m.cars.empty());
                // With two cars against the player there are three places, so a value of 3 fails
                // here: coming last must not be enough.
                EXPECT_LE(m.positionMustBe, static_cast<int>(m.cars.size()));
                break;
            case Types::BreakObjects: EXPECT_FALSE(m.breakables.empty()); break;
            case Types::ChaseAndDamage:
                EXPECT_GT(m.time, 0.0f) << "only the clock ends a chase";
                // Fatal, since the next line reads cars[0].
                ASSERT_EQ(m.cars.size(), 1u);
                EXPECT_EQ(m.cars[0].kind, MissionContent::Car::Kind::Target);
                EXPECT_LT(m.damage, 100.0f);
                break;
            case Types::Police:
                EXPECT_FALSE(m.cars.empty());
                for (const auto& car : m.cars) EXPECT_EQ(car.kind, MissionContent::Car::Kind::Police);
                break;
            // The parser accepts this type by name, so it is the shipped table that must be kept
            // free of it.
            case Types::Stunt: ADD_FAILURE() << "a stunt can never be won"; break;
        }
    }
    // Comparing whole sets demands that each of the four kinds occurs and that no other does.
    EXPECT_EQ(kinds, (std::set<Types>{Types::Race, Types::BreakObjects, Types::ChaseAndDamage, Types::Police}));
    EXPECT_GT(timed, 0);
    EXPECT_GT(untimed, 0);
    EXPECT_GT(jumps, 0);
    EXPECT_EQ(ids.size(), content.missions.size());
    EXPECT_FALSE(content.meetingPoints.empty());
}

TEST(MissionsContent, WhatAMissionLeavesOutTakesItsDefault) {
    const MissionContent content = MissionContent::Parse(R"({"meetingPoints": [{"along": 10}],
        "missions": [{"type": "Police", "start": {"along": 5}, "time": 30}]})",
                                                         "test");
    ASSERT_TRUE(content.ok()) << content.error();
    const MissionContent::Entry& m = content.missions.at(0);
    // The default id counts from 1, so the mission at index 0 becomes Mission1.
    EXPECT_EQ(m.id, "Mission1");
    EXPECT_EQ(m.positionMustBe, 1);
    EXPECT_FLOAT_EQ(m.damage, 70.0f);
    EXPECT_FALSE(m.quickJump);
    EXPECT_FALSE(m.finish.has_value());
    EXPECT_FLOAT_EQ(m.start.side, 0.0f);
    EXPECT_FLOAT_EQ(content.startZone.x, 16.0f);
}

TEST(MissionsContent, MistakesAreReportedWithWhereTheyAreAndGiveNoMissions) {
    struct Case {
        const char* json;
        const char* says;
    };
    // Syntax errors are placed by line and column: 1:2 is just past the lone brace. Mistakes in
    // content are placed by a path whose indexes count from 0. The "test" in front is the name
    // handed to Parse.
    const Case cases[] = {
        {"{", "test:1:2: syntax error"},
        {R"({"meetingPoints": [{"along": 1}]})", "test.missions is missing"},
        {R"({"missions": []})", "test.meetingPoints must list at least one place"},
        {R"({"meetingPoints": [{"along": 1}], "missions": [{"type": "Drift", "start": {"along": 1}, "time": 5}]})",
         "test.missions[0].type must be one of Race, Stunt, BreakObjects, ChaseAndDamage, Police"},
        {R"({"meetingPoints": [{"along": 1}], "missions": [{"type": "Race", "start": {"along": 1}}]})",
         "test.missions[0] has neither a finish nor a time"},
        {R"({"meetingPoints": [{"along": 1}], "missions": [{"type": "Race", "time": 5}]})",
         "test.missions[0].start is missing"},
        {R"({"meetingPoints": [{"along": 1}], "missions": [{"type": "Race", "start": {"along": 1}, "time": -1}]})",
         "test.missions[0].time must be a number from 0 to 3600"},
        {R"({"meetingPoints": [{"along": 1}], "missions": [{"type": "Race", "start": {"along": 1}, "time": 9,
             "cars": [{"kind": "tank"}]}]})",
         "test.missions[0].cars[0].kind must be one of rival, police, target"},
        {R"({"meetingPoints": [{"along": 1}], "missions": [{"type": "BreakObjects", "start": {"along": 1}, "time": 9,
             "breakables": [{"from": 50, "to": 10}]}]})",
         "test.missions[0].breakables[0].to must not be before its from"},
        {R"({"meetingPoints": [{"along": 1}], "missions": [{"type": "Race", "start": {"along": 1}, "time": 9,
             "positionMustBe": 1.5}]})",
         "test.missions[0].positionMustBe must be a whole number"},
        {R"({"meetingPoints": [{"along": 1}], "startZone": [1, 2], "missions": []})",
         "test.startZone must be [width, height, depth]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        const MissionContent content = MissionContent::Parse(c.json, "test");
        EXPECT_FALSE(content.ok());
        EXPECT_NE(content.error().find(c.says), std::string::npos) << content.error();
        // An error deep inside one mission must not leave a partly filled list behind.
        EXPECT_TRUE(content.missions.empty());
    }
    // An unreadable file is reported through ok() and error() like a parsing mistake, so callers
    // need only one check.
    const MissionContent missing = MissionContent::Load("/no/such/missions.json");
    EXPECT_FALSE(missing.ok());
    EXPECT_NE(missing.error().find("cannot be read"), std::string::npos);
}
