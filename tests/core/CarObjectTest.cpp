/*
 * Checks how a car entry in the shop finds its saved state: the key it stores under, whether it is
 * locked, the label of its class and the body material it puts on when it starts. The key ties
 * these together, since the lock is saved under the key itself and the body's index under the key
 * with "body" added.
 */
#include <gtest/gtest.h>

#include "core/CarObject.h"
#include "core/PrefsStore.h"
#include "platform/engine/Debug.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "support/GameTest.h"

namespace {

using C = CarObject::CarClasses;

class CarObjectTest : public GameTest {
protected:
    // The object is switched off before the component is added, so the car does not start until a
    // test has filled in its fields and activates it. Tests that only ask for the key or the lock
    // leave it off.
    CarObject* Entry(const std::string& name = "Car") {
        engine::GameObject* go = Make(name);
        go->SetActive(false);
        return go->AddComponent<CarObject>();
    }
};

// " Sport GT 500 " loses its outer blanks, then its capitals and inner spaces, and gives
// "sportgt500". A name of blanks alone gives an empty key; it does not fall back to PrefsKey.
TEST_F(CarObjectTest, TheKeyIsTheGivenOneOrTheNameTrimmedLowerCasedAndWithoutSpaces) {
    struct Case {
        std::string name;
        bool useName;
        std::string prefsKey;
        std::string key;
    };
    const Case cases[] = {
        {" Sport GT 500 ", true, "car", "sportgt500"}, {"\tRex\n", true, "car", "rex"}, {"Rex", false, "car", "car"},
        {"Rex", false, "rex_key", "rex_key"},          {"   ", true, "car", ""},
    };
    for (const Case& c : cases) {
        CarObject* car = Entry();
        car->CarName = c.name;
        car->UseNameAsPrefsKey = c.useName;
        car->PrefsKey = c.prefsKey;
        EXPECT_EQ(car->GetPrefsKey(), c.key) << "'" << c.name << "'";
    }
}

TEST_F(CarObjectTest, OwnershipIsTheStoredFalseCarsWithTheDefaultKeyShareItAndARenameLocksAgain) {
    CarObject* first = Entry();
    CarObject* second = Entry();
    EXPECT_TRUE(first->StoredLock());  // nothing stored: locked
    PrefsStore::SetBool("car", false);
    EXPECT_FALSE(first->StoredLock());
    EXPECT_FALSE(second->StoredLock());  // both keep "car": one state

    CarObject* named = Entry();
    named->UseNameAsPrefsKey = true;
    named->CarName = "Sport GT";
    PrefsStore::SetBool(named->GetPrefsKey(), false);
    EXPECT_FALSE(named->StoredLock());
    // The key changes from "sportgt" to "sportgt2", where nothing is stored, so the car reads as
    // locked while the old entry stays behind.
    named->CarName = "Sport GT 2";
    EXPECT_TRUE(named->StoredLock());
}

TEST_F(CarObjectTest, AStoredValueThatIsNoBooleanIsReportedAndCountsAsLocked) {
    CarObject* car = Entry();
    PrefsStore::SetString("car", "yes please");
    engine::LogCapture log;
    EXPECT_TRUE(car->StoredLock());
    EXPECT_TRUE(
        log.Contains("the value \"yes please\" stored under \"car\" is not a boolean (true or false); read as true"));
}

TEST_F(CarObjectTest, ClassesShowAsTheirNameInCapitalsWithASpace) {
    const std::pair<C, const char*> cases[] = {
        {C::A_Class, "A CLASS"}, {C::C_Class, "C CLASS"}, {C::S_Class, "S CLASS"}};
    for (const auto& [c, label] : cases) EXPECT_EQ(CarObject::ClassLabel(c), label);
    EXPECT_EQ(CarObject::ClassName(C::E_Class), "E_Class");
}

TEST_F(CarObjectTest, StartingPutsTheBodyMaterialStoredUnderTheKeyWithBodyOnTheBody) {
    auto skin0 = std::make_shared<render::Material>(nullptr);
    auto skin1 = std::make_shared<render::Material>(nullptr);
    struct Case {
        int stored;  // -1: nothing stored
        std::shared_ptr<render::Material> expected;
    };
    // With nothing stored the first skin is used. With two skins, 7 lies past the end and -3
    // before the start; both must be refused without indexing the list.
    const Case cases[] = {{-1, skin0}, {1, skin1}, {7, nullptr}, {-3, nullptr}};
    for (const Case& c : cases) {
        // Each case gets an empty store, so no index is left over from the case before.
        storage = std::make_shared<prefs::MemoryStorage>();
        prefs::PlayerPrefs::Install(storage);
        if (c.stored != -1) PrefsStore::SetInt("rexbody", c.stored);
        CarObject* car = Entry();
        car->PrefsKey = "rex";
        car->Skins = {skin0, skin1};
        // The new renderer has no material yet, so a null afterwards means the body was left
        // untouched.
        car->body = Make("Body", car->transform())->AddComponent<render::MeshRenderer>();
        engine::LogCapture log;
        car->gameObject()->SetActive(true);
        RunFrames(1);
        // A stored index without a material leaves the body as it was, and says so.
        EXPECT_EQ(car->body->sharedMaterial(), c.expected) << c.stored;
        EXPECT_EQ(log.Contains("has no body material"), c.expected == nullptr) << c.stored;
    }
}

}  // namespace
