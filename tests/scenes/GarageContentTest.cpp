/*
 * Checks the car catalogue without starting a scene: the shipped file for its numbers and unique
 * keys, a small JSON text for defaults, and broken texts for their errors. Load reads a file,
 * while Parse takes the text itself and a label for its messages. Problems are reported through
 * ok() and error(), so ok() is asked before the cars are used.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "scenes/content/CarCatalogue.h"

using scenes::CarCatalogue;
using C = CarObject::CarClasses;

namespace {

TEST(GarageContent, TheShippedCatalogueHasThirtyCarsFiveAClassWithOnlyTheFirstFreeAndKeysOfTheirOwn) {
    const CarCatalogue catalogue = CarCatalogue::Load(CarCatalogue::DefaultFile());
    ASSERT_TRUE(catalogue.ok()) << catalogue.error();
    const auto& cars = catalogue.cars();
    // Fatal, because cars[0] and the search from begin() + 1 below need a filled list.
    ASSERT_EQ(cars.size(), 30u);
    EXPECT_EQ(cars[0].price, 0);
    // The class number is the index, so the classes have to be numbered from 0 to kClassCount - 1.
    int perClass[CarObject::kClassCount] = {};
    // Sets drop duplicates, so 30 entries at the end mean that no two cars share a name or a key.
    // Two cars with one key would share one saved entry.
    std::set<std::string> keys, names;
    for (size_t i = 0; i < cars.size(); ++i) {
        if (i > 0) {
            EXPECT_GT(cars[i].price, 0) << cars[i].name;
        }
        ++perClass[static_cast<int>(cars[i].carClass)];
        EXPECT_FALSE(cars[i].useNameAsPrefsKey) << "a renamed car would lose its owner";
        keys.insert(cars[i].prefsKey);
        names.insert(cars[i].name);
        EXPECT_FALSE(cars[i].colors.empty());
    }
    // Thirty cars at five a class work out only with six classes; a class without cars would show
    // up as 0.
    for (int n : perClass) EXPECT_EQ(n, 5);
    EXPECT_EQ(keys.size(), 30u);
    EXPECT_EQ(names.size(), 30u);
    // A new player's thousand coins buy one car and leave something for an upgrade.
    const int cheapest =
        std::min_element(cars.begin() + 1, cars.end(), [](auto& a, auto& b) { return a.price < b.price; })->price;
    // The first car is left out of the search, as its price of 0 would make this true whatever the
    // others cost.
    EXPECT_LT(cheapest, 1000);
}

TEST(GarageContent, EntriesTakeTheirDefaultsForWhatTheyLeaveOut) {
    const CarCatalogue catalogue = CarCatalogue::Parse(R"({"cars": [
        {"name": "Rex", "class": "D_Class"},
        {"name": "Sport GT", "class": "S_Class", "price": 0, "useNameAsKey": true, "colors": [[1, 0, 0], [0, 0, 1, 0.5]],
         "driving": {"basicSpeed": 210, "extraSpeed": true}}
    ]})",
                                                       "test");
    ASSERT_TRUE(catalogue.ok()) << catalogue.error();
    const auto& rex = catalogue.cars()[0];
    // A price left out becomes 1000, while the 0 written for the second car stays 0, so a free car
    // has to say so.
    EXPECT_EQ(rex.price, 1000);
    EXPECT_EQ(rex.carClass, C::D_Class);
    EXPECT_EQ(rex.prefsKey, "car");
    // Leaving the colours out gives one default colour; an empty list is an error in the next
    // test.
    ASSERT_EQ(rex.colors.size(), 1u);
    EXPECT_FLOAT_EQ(rex.driving.basicSpeed, 140.0f);
    EXPECT_FLOAT_EQ(rex.driving.speedPerLevel, 20.0f);
    const auto& gt = catalogue.cars()[1];
    EXPECT_TRUE(gt.useNameAsPrefsKey);
    EXPECT_EQ(gt.price, 0);
    ASSERT_EQ(gt.colors.size(), 2u);
    EXPECT_FLOAT_EQ(gt.colors[1].a, 0.5f);
    EXPECT_FLOAT_EQ(gt.driving.basicSpeed, 210.0f);
    EXPECT_TRUE(gt.driving.extraSpeed);
    // A driving block replaces just the fields it names, and the others keep their defaults.
    EXPECT_FALSE(gt.driving.extraTorque);
}

TEST(GarageContent, AnyBadEntryRejectsTheWholeFileAndSaysWhere) {
    // Each pair is a text and a piece of the error it must cause. Positions count from 0, so the
    // bad class of the second car is reported at cars[1].
    const std::pair<const char*, const char*> cases[] = {
        {"not json", "cars.json:1:2: syntax error"},
        {R"({"vehicles": []})", "list \"cars\""},
        {R"({"cars": [{"class": "A_Class"}]})", "cars[0].name is missing"},
        {R"({"cars": [{"name": "Rex", "class": "A_Class"}, {"name": "Max", "class": "Z_Class"}]})", "cars[1].class"},
        {R"({"cars": [{"name": "Rex", "class": "A_Class", "price": -5}]})", "cars[0].price"},
        {R"({"cars": [{"name": "Rex", "class": "A_Class", "price": 1.5}]})", "cars[0].price"},
        {R"({"cars": [{"name": "Rex", "class": "A_Class", "colors": [[2, 0, 0]]}]})", "cars[0].colors[0]"},
        {R"({"cars": [{"name": "Rex", "class": "A_Class", "colors": []}]})", "cars[0].colors"},
        {R"({"cars": [{"name": "Rex", "class": "A_Class", "driving": {"basicSpeed": "fast"}}]})",
         "cars[0].driving.basicSpeed"},
        {R"({"cars": [7]})", "cars[0] must be an object"},
    };
    for (const auto& [text, where] : cases) {
        const CarCatalogue catalogue = CarCatalogue::Parse(text, "cars.json");
        EXPECT_FALSE(catalogue.ok()) << text;
        // The Z_Class text has a good first entry, and even that one must not be kept.
        EXPECT_TRUE(catalogue.cars().empty()) << text;
        EXPECT_NE(catalogue.error().find(where), std::string::npos) << catalogue.error();
        EXPECT_NE(catalogue.error().find("cars.json"), std::string::npos) << catalogue.error();
    }
    const CarCatalogue missing = CarCatalogue::Load("/nonexistent/cars.json");
    EXPECT_FALSE(missing.ok());
    EXPECT_NE(missing.error().find("cannot be read"), std::string::npos);
}

}  // namespace
