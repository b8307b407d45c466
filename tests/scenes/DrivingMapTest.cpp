/*
 * Checks the driving map's reader and the road curve as plain values, with no scene loaded. The
 * map tests turn JSON into a DrivingMap, which carries either its contents or an error that says
 * where the fault lies. The road tests build a RoadPath from flat points and measure distances
 * along the closed loop.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "scenes/content/DrivingMap.h"
#include "scenes/driving/RoadPath.h"

using engine::Vector3;
using scenes::DrivingMap;
using scenes::RoadPath;

namespace {

// Gives nothing but the road's points, a square with sides of 100, so every other value read from
// it must be a default.
constexpr const char* kSquare = R"({"road": {"points": [[0, 0], [0, 100], [100, 100], [100, 0]]}})";

TEST(DrivingMapTest, TheGameMapReadsWithItsStationsPropsAndBonusClass) {
    const DrivingMap map = DrivingMap::Load(DrivingMap::DefaultFile());
    ASSERT_TRUE(map.ok()) << map.error();
    EXPECT_GE(map.roadPoints.size(), 4u);
    // These counts belong to the shipped map file and change with it.
    EXPECT_EQ(map.fuelStations.size(), 2u);
    EXPECT_EQ(map.breakables.size(), 10u);
    EXPECT_EQ(map.tappables.size(), 4u);
    EXPECT_EQ(map.bonusCarClass, CarObject::CarClasses::A_Class);
}

TEST(DrivingMapTest, MissingValuesTakeTheirDefaults) {
    const DrivingMap map = DrivingMap::Parse(kSquare, "square");
    ASSERT_TRUE(map.ok()) << map.error();
    EXPECT_EQ(map.roadWidth, 12.0f);
    EXPECT_EQ(map.waypointSpacing, 10.0f);
    EXPECT_EQ(map.spawn.along, 0.0f);
    EXPECT_TRUE(map.fuelStations.empty());
    EXPECT_EQ(map.checkpointGate, (Vector3{16, 4, 2}));
}

TEST(DrivingMapTest, ABrokenMapSaysWhatAndWhereAndGivesNoRoad) {
    struct Case {
        const char* json;
        const char* says;
    };
    // Each text is only a part of the expected message, so the rest of the wording is free to
    // change. Indices count from 0: [0, 10] and [0, 10.5] are half a metre apart, and the later
    // one, points[2], is named.
    const Case cases[] = {
        {"{", "test.json:1:2: syntax error"},
        {R"({"road": {}})", "road.points is missing"},
        {R"({"road": {"points": [[0, 0], [0, 10], [10, 10]]}})", "road.points must list at least 4 points"},
        {R"({"road": {"points": [[0, 0], [0, 10], [10, "x"], [10, 0]]}})", "road.points[2] must be a number"},
        {R"({"road": {"points": [[0, 0], [0, 10], [0, 10.5], [10, 0]]}})", "road.points[2] is less than a metre"},
        {R"({"road": {"points": [[0, 0], [0, 10], [10, 10], [0, 0]]}})", "must not repeat its first point"},
        {R"({"road": {"width": 2, "points": [[0, 0], [0, 100], [100, 100], [100, 0]]}})",
         "road.width must be a number from 4"},
        {R"({"road": {"points": [[0, 0], [0, 100], [100, 100], [100, 0]]}, "fuelStations": [{"along": -5}]})",
         "fuelStations[0].along must be a number from 0"},
        {R"({"road": {"points": [[0, 0], [0, 100], [100, 100], [100, 0]]}, "breakables": [{"size": [1, 0, 1]}]})",
         "breakables[0].size must be a number from 0.1"},
        {R"({"road": {"points": [[0, 0], [0, 100], [100, 100], [100, 0]]}, "bonusCarClass": "Z_Class"})",
         "bonusCarClass must be one of A_Class"},
    };
    for (const Case& c : cases) {
        const DrivingMap map = DrivingMap::Parse(c.json, "test.json");
        EXPECT_FALSE(map.ok()) << c.json;
        EXPECT_NE(map.error().find("Driving map test.json"), std::string::npos) << map.error();
        EXPECT_NE(map.error().find(c.says), std::string::npos) << map.error();
        // The road is empty even where its points were good, as in the width and fuel station
        // cases, so no half-read map can be driven on.
        EXPECT_TRUE(map.roadPoints.empty()) << c.json;
    }
    EXPECT_FALSE(DrivingMap::Load("/nonexistent/driving_map.json").ok());
    EXPECT_TRUE(DrivingMap::Parse("{}", "x").error().find("road is missing") != std::string::npos);
}

TEST(RoadPathTest, TheCurvePassesThroughItsPointsAndClosesOnItself) {
    const std::vector<engine::Vector2> points{{0, 0}, {0, 200}, {50, 250}, {100, 200}, {100, 0}, {50, -50}};
    const RoadPath path(points);
    // Samples at most 0.5 apart leave any point of the curve within about 0.25 of one, so the
    // limit of 0.5 below fails only if the curve misses the point.
    const auto fine = path.Sample(0.5f);
    for (engine::Vector2 p : points) {
        float nearest = 1e9f;
        // The flat point's y becomes the world's z, with the road at height 0.
        for (const Vector3& q : fine) nearest = std::min(nearest, Vector3::Distance(q, {p.x, 0, p.y}));
        EXPECT_LT(nearest, 0.5f) << p.x << ", " << p.y;
    }
    EXPECT_LT(Vector3::Distance(path.PointAt(0.0f), {0, 0, 0}), 1e-3f);
    EXPECT_LT(Vector3::Distance(path.PointAt(path.length()), {0, 0, 0}), 1e-3f);
    // Distances wrap round the loop: 1 before the start is the same place as 1 before the end.
    EXPECT_LT(Vector3::Distance(path.PointAt(-1.0f), path.PointAt(path.length() - 1.0f)), 1e-3f);
    // Half way up the first straight the road runs along +z, and its right is +x.
    const Vector3 d = path.DirectionAt(100.0f);
    EXPECT_GT(d.z, 0.99f);
    EXPECT_NEAR(d.magnitude(), 1.0f, 1e-4f);
    EXPECT_NEAR(path.Place(100.0f, 5.0f).x - path.PointAt(100.0f).x, 5.0f, 0.05f);
}

TEST(RoadPathTest, SamplesAreEvenAndCoverTheLoopOnce) {
    const RoadPath path({{0, 0}, {0, 100}, {100, 100}, {100, 0}});
    const auto points = path.Sample(10.0f);
    // The count is rounded up and the step shrunk to fit. A loop of 345 would give 35 samples
    // about 9.86 apart, never more than the 10 asked for.
    ASSERT_EQ(points.size(), static_cast<size_t>(std::ceil(path.length() / 10.0f)));
    for (size_t i = 0; i < points.size(); ++i) {
        // The modulo pairs the last sample with the first, so the closing gap is measured too. On
        // bends the straight distance is shorter than the road, hence the lower bound of 9.
        const float gap = Vector3::Distance(points[i], points[(i + 1) % points.size()]);
        EXPECT_GT(gap, 9.0f) << i;
        EXPECT_LE(gap, 10.0f) << i;
    }
    // A zero step and a path without points both give an empty list.
    EXPECT_TRUE(path.Sample(0.0f).empty());
    EXPECT_TRUE(RoadPath({}).Sample(10.0f).empty());
}

}  // namespace
