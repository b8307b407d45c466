#include <gtest/gtest.h>

#include "driving/AiVehicleDamagable.h"
#include "driving/HealthBar.h"
#include "driving/HealthBarFixture.h"
#include "platform/engine/Debug.h"
#include "platform/ui/Image.h"
#include "platform/vehicle/AiCarController.h"
#include "platform/vehicle/CarBuilder.h"

namespace {

class AiVehicleDamagableTest : public HealthBarFixture {
protected:
    static vehicle::AiCarController* AiCar(float topSpeed = 80.0f) {
        engine::GameObject* go = vehicle::CarBuilder::Build({.name = "Target", .ai = true, .aiMaximumSpeed = topSpeed});
        go->transform()->SetPosition({0, 50, 0});
        return go->GetComponent<vehicle::AiCarController>();
    }
};

TEST_F(AiVehicleDamagableTest, AddedToACarItFindsTheScenesHealthBarAndShowsIt) {
    vehicle::AiCarController* ai = AiCar();
    auto* damagable = ai->gameObject()->AddComponent<AiVehicleDamagable>();
    EXPECT_EQ(damagable->healthBar.get(), bar);
    EXPECT_TRUE(panel->activeSelf());
}

TEST_F(AiVehicleDamagableTest, AChosenBarIsKeptOverTheScenesOne) {
    engine::GameObject* otherPanel = Make("OtherPanel");
    otherPanel->SetActive(false);
    auto* other = Make("OtherBar")->AddComponent<HealthBar>();
    other->HealthBarUI = otherPanel;

    engine::GameObject* car = AiCar()->gameObject();
    // Switching the car off first holds back the component's wake-up, so the chosen bar is already
    // assigned when the lookup would happen. On an active car the scene's bar would be taken at
    // once.
    car->SetActive(false);
    auto* damagable = car->AddComponent<AiVehicleDamagable>();
    damagable->healthBar = other;
    car->SetActive(true);
    EXPECT_EQ(damagable->healthBar.get(), other);
    EXPECT_TRUE(otherPanel->activeSelf());
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(AiVehicleDamagableTest, AHeadOnHitCostsTwoPointsOfHealthAndFiveOfTopSpeed) {
    vehicle::AiCarController* ai = AiCar(80.0f);
    auto* damagable = ai->gameObject()->AddComponent<AiVehicleDamagable>();
    engine::LogCapture log;
    damagable->SetDamage(1.0f);
    EXPECT_FLOAT_EQ(bar->Health, 98.0f);
    EXPECT_FLOAT_EQ(ai->maximumSpeed, 75.0f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.98f);
    // The loss scales with the force: 0.2 costs 0.4 health (98 to 97.6) and 1 of top speed (75 to
    // 74).
    damagable->SetDamage(0.2f);
    EXPECT_FLOAT_EQ(bar->Health, 97.6f);
    EXPECT_FLOAT_EQ(ai->maximumSpeed, 74.0f);
    EXPECT_EQ(log.Count("Damage Force = 1"), 1);
    EXPECT_EQ(log.Count("Damage Force = 0.2"), 1);
}

TEST_F(AiVehicleDamagableTest, ThirtyFiveHeadOnHitsBringTheBarToThirtyWhateverCarTakesThem) {
    // Two targets share the one bar, so their damage adds up.
    auto* first = AiCar()->gameObject()->AddComponent<AiVehicleDamagable>();
    auto* second = AiCar()->gameObject()->AddComponent<AiVehicleDamagable>();
    // Even hits go to the first car and odd ones to the second, so 35 hits split 18 to 17. The bar
    // takes them all: 100 - 35 * 2 = 30.
    for (int hit = 0; hit < 35; ++hit) (hit % 2 ? second : first)->SetDamage(1.0f);
    EXPECT_FLOAT_EQ(bar->Health, 30.0f);
    EXPECT_FLOAT_EQ(first->GetComponent<vehicle::AiCarController>()->maximumSpeed, 80.0f - 5 * 18);
    EXPECT_FLOAT_EQ(second->GetComponent<vehicle::AiCarController>()->maximumSpeed, 80.0f - 5 * 17);
}

TEST_F(AiVehicleDamagableTest, WithoutAHealthBarHitsStillSlowTheCar) {
    // The bar must be gone at once, before the component is added and looks for one.
    engine::Object::DestroyImmediate(bar->gameObject());
    vehicle::AiCarController* ai = AiCar(60.0f);
    auto* damagable = ai->gameObject()->AddComponent<AiVehicleDamagable>();
    EXPECT_FALSE(damagable->healthBar);
    damagable->SetDamage(0.5f);
    EXPECT_FLOAT_EQ(ai->maximumSpeed, 57.5f);
}

}  // namespace
