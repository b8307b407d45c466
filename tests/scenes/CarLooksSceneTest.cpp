/*
 * Opens the driving scene with a chosen car and checks what can be seen of it: body and materials,
 * tyres and rims, lamps and wing mirror. Each test starts with Open, then walks the car's
 * transform tree by path, so the object names in those paths are part of what is tested. Tyre
 * directions are turned into the car's own space, which keeps the car's travel and heading out of
 * the comparison. Pedals and steering are set on the shared player DriveInput, and the fixture's
 * destructor releases it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "core/CarObject.h"
#include "core/PrefKeys.h"
#include "core/PrefsStore.h"
#include "driving/MirrorReflection.h"
#include "garage/RingParent.h"
#include "platform/engine/Find.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/VirtualClock.h"
#include "platform/model/ModelLibrary.h"
#include "platform/physics/WheelCollider.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/vehicle/CarController.h"
#include "platform/vehicle/DriveInput.h"
#include "platform/vehicle/VehicleSceneManager.h"
#include "scenes/GameScenes.h"
#include "scenes/content/CarModels.h"
#include "support/GameTest.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// The front pair comes first: the steering test takes indices 0 and 1 as steered and 2 and 3 as
// fixed, so the order matters.
constexpr const char* kWheels[] = {"Wheel FL", "Wheel FR", "Wheel RL", "Wheel RR"};

// The driving scene with the chosen car on the road, as a player finds it.
class CarLooksSceneTest : public GameTest {
protected:
    // A fixed step ties the drives below to simulated time, not to the speed of the machine.
    CarLooksSceneTest() { engine.virtualClock()->SetFrameStep(0.02); }
    // The player's input is reached through a static accessor and would outlive the fixture.
    // Releasing it here also covers a test that an ASSERT ended with the throttle down.
    ~CarLooksSceneTest() override { vehicle::DriveInput::Player().Release(); }

    // Returns null both when the scene never arrives and when it has no vehicle manager, so
    // callers assert on the result before using it.
    vehicle::CarController* Open(int car) {
        // The choice has to be stored before the load starts, since nothing else tells the scene
        // which car to put on the road.
        PrefsStore::SetInt(PrefKeys::CURRENT_CAR_KEY, car);
        scenes::GameScenes::Register({});
        engine::SceneManager::LoadSceneAsync(scenes::GameScenes::kDriving);
        if (!RunFramesUntil([] { return engine::SceneManager::GetActiveScene().name() == "Driving"; })) return nullptr;
        // The car is switched on after the scene arrives and its parts start a frame later, so it
        // is not ready at once.
        RunFrames(3);
        vehicle::VehicleSceneManager* m = vehicle::VehicleSceneManager::Instance();
        return m ? m->activePlayerVehicle() : nullptr;
    }
    // The tyre's own axes in the car's space.
    static Vector3 InCar(const vehicle::CarController& car, const engine::Transform& part, Vector3 axis) {
        // The part's rotation gives the axis in the world, and the inverse transform brings it
        // into the car's space. A car that has turned right round still gives the same answer.
        return car.transform()->InverseTransformDirection(part.rotation() * axis);
    }
};

// Degrees between the tyre's axle and the car's own across, seen from above.
float Toe(const vehicle::CarController& car, const engine::Transform& tyre) {
    // Rolling turns the tyre about this axle and leaves the axle where it was, so only steering
    // changes the result.
    const Vector3 axle = car.transform()->InverseTransformDirection(tyre.rotation() * Vector3::right());
    // The absolute values fold the angle into 0 to 90 degrees, so left and right steer read alike,
    // as do wheels whose axles point opposite ways. An axle of (0.94, 0, -0.34) gives about 20.
    return std::atan2(std::fabs(axle.z), std::fabs(axle.x)) * 57.29578f;
}

TEST_F(CarLooksSceneTest, TheCarOnTheRoadWearsItsModelWithTyresAndShowsTheRimItsWheelsAreSetTo) {
    vehicle::CarController* car = Open(6);
    ASSERT_NE(car, nullptr);
    engine::Transform* root = car->transform();
    engine::Transform* body = root->Find("Shell/Body");
    ASSERT_NE(body, nullptr) << "the model's body under the car";
    const render::Mesh& mesh = *body->gameObject()->GetComponent<render::MeshFilter>()->sharedMesh;
    // Normals and texture coordinates run parallel to the vertices, one for each, so a shorter
    // list would leave part of the body without them.
    EXPECT_EQ(mesh.normals().size(), mesh.vertices().size());
    EXPECT_EQ(mesh.uv().size(), mesh.vertices().size());
    auto* renderer = body->gameObject()->GetComponent<render::MeshRenderer>();
    ASSERT_GE(renderer->sharedMaterials().size(), 3u) << "paint, glass, trim and the lamps";
    EXPECT_EQ(renderer->sharedMaterial(), root->gameObject()->GetComponent<CarObject>()->Skins.front())
        << "the paint is the car's own material, which the garage paints and skins";
    for (const char* name : kWheels) {
        SCOPED_TRACE(name);
        engine::Transform* wheel = root->Find(std::string(name) + "/Model/Wheel");
        ASSERT_NE(wheel, nullptr);
        EXPECT_NE(wheel->Find("Tyre"), nullptr);
        // A missing Rims node becomes a null here, so the assertion below reports it before
        // anything is dereferenced.
        auto* rims = wheel->Find("Rims") ? wheel->Find("Rims")->gameObject()->GetComponent<RingParent>() : nullptr;
        ASSERT_NE(rims, nullptr);
        rims->SetRing(3);
        for (int i = 0; i < 6; ++i) {
            engine::Transform* rim = wheel->Find("Rims/Rim" + std::to_string(i));
            ASSERT_NE(rim, nullptr);
            // Exactly one of the six may show. activeInHierarchy also catches a chosen rim that is
            // on itself but sits under a parent that is off.
            EXPECT_EQ(rim->gameObject()->activeInHierarchy(), i == 3) << "rim " << i;
        }
        // An active rim with nothing to draw would pass the loop above, so the chosen one must
        // also hold a renderer.
        EXPECT_NE(wheel->Find("Rims/Rim3")->gameObject()->GetComponentInChildren<render::MeshRenderer>(), nullptr);
    }
}

// At rest on its springs each wheel stands where the model puts it, the tyre on the road.
TEST_F(CarLooksSceneTest, TheBodyRestsOnItsWheelsWhereItsModelHasThem) {
    vehicle::CarController* car = Open(15);
    ASSERT_NE(car, nullptr);
    // Gives the springs time to settle; measured earlier, the body could still be moving against
    // its wheels.
    RunFor(2);
    const std::string name = car->gameObject()->GetComponent<CarObject>()->CarName;
    // The expected places are read from the model file that belongs to this car's name, so a
    // remodelled car needs no new numbers here.
    const auto look = model::ModelLibrary::Get(scenes::CarModels::FileOf(name));
    ASSERT_NE(look, nullptr);
    engine::Transform* shell = car->transform()->Find("Shell");
    for (const char* wheel : kWheels) {
        SCOPED_TRACE(wheel);
        // The node's position is taken through the shell, so it moves with the body as it settles.
        // A body riding too high or too low parts from its wheels and fails the distance check.
        const Vector3 modelled = shell->TransformPoint(look->NodePosition(look->FindNode(wheel)));
        engine::Transform* tyre = car->transform()->Find(std::string(wheel) + "/Model/Wheel/Tyre");
        EXPECT_LT(Vector3::Distance(tyre->position(), modelled), 0.04f);
        const float bottom = tyre->gameObject()->GetComponent<render::MeshRenderer>()->bounds().min().y;
        EXPECT_NEAR(bottom, 0.0f, 0.05f) << "the tyre on the ground";
    }
}

// Driven in a circle: every tyre rolls with its collider, the front ones steer and the rear
// ones do not.
TEST_F(CarLooksSceneTest, WheelsRollWithTheirCollidersAndTheFrontOnesSteer) {
    vehicle::CarController* car = Open(0);
    ASSERT_NE(car, nullptr);
    car->StartEngine();
    RunFor(0.5);
    // Filled in the order of kWheels, so that upBefore[i] belongs to kWheels[i] in the loop after
    // the drive.
    std::vector<Vector3> upBefore;
    for (const char* wheel : kWheels)
        upBefore.push_back(
            InCar(*car, *car->transform()->Find(std::string(wheel) + "/Model/Wheel/Tyre"), Vector3::up()));
    for (const char* wheel : kWheels)
        EXPECT_LT(Toe(*car, *car->transform()->Find(std::string(wheel) + "/Model/Wheel/Tyre")), 1.0f)
            << wheel << " straight";

    vehicle::DriveInput::Player().throttle = 0.7f;
    vehicle::DriveInput::Player().steering = 1.0f;
    RunFor(1.3);
    ASSERT_GT(car->speed(), 10.0f);
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(kWheels[i]);
        engine::Transform* tyre = car->transform()->Find(std::string(kWheels[i]) + "/Model/Wheel/Tyre");
        const Vector3 up = InCar(*car, *tyre, Vector3::up());
        // The angle between two directions lies within 0 to 180, so 350 degrees of rolling reads
        // as 10 and a full turn as 0. Changing the throttle or the run time moves the point where
        // each tyre is caught.
        EXPECT_GT(Vector3::Angle(up, upBefore[i]), 10.0f) << "rolled";
        const float steer =
            car->transform()->Find(kWheels[i])->gameObject()->GetComponent<physics::WheelCollider>()->steerAngle;
        if (i < 2) {
            EXPECT_GT(steer, 5.0f);
            // Toe has no sign, so this comparison holds only for a positive steerAngle, which the
            // line above has made sure of.
            EXPECT_NEAR(Toe(*car, *tyre), steer, 2.0f) << "turned with its collider";
        } else {
            EXPECT_LT(Toe(*car, *tyre), 1.0f) << "the rear wheels do not steer";
        }
    }
}

TEST_F(CarLooksSceneTest, TheBrakeLampsLightWhileTheDriverBrakesAndTheIndicatorsBlinkOnTheCar) {
    vehicle::CarController* car = Open(2);
    ASSERT_NE(car, nullptr);
    // The search from the car's transform finds the lamps even while they are switched off, as the
    // first expectation needs.
    GameObject* brake = car->transform()->Find("Shell/BrakeLights")->gameObject();
    GameObject* indicators = car->transform()->Find("Shell/Indicators")->gameObject();
    EXPECT_FALSE(brake->activeSelf());
    car->StartEngine();
    vehicle::DriveInput::Player().throttle = 1.0f;
    RunFor(1);
    EXPECT_FALSE(brake->activeSelf());
    // Braking while it rolls (held at a standstill the brake pedal reverses the car).
    vehicle::DriveInput::Player().Release();
    vehicle::DriveInput::Player().brake = 1.0f;
    RunFrames(3);
    EXPECT_TRUE(brake->activeSelf());
    vehicle::DriveInput::Player().Release();
    RunFrames(3);
    EXPECT_FALSE(brake->activeSelf());

    // The set keeps each state once, so it reaches two entries only if the indicators were seen
    // both on and off in the 30 samples, 0.1 s apart.
    std::set<bool> seen;
    for (int i = 0; i < 30; ++i) {
        RunFor(0.1);
        seen.insert(indicators->activeSelf());
    }
    EXPECT_EQ(seen.size(), 2u) << "on and off by turns";
    EXPECT_EQ(GameObject::Find("DrivingCanvas")->transform()->Find("Indicators"), nullptr)
        << "no squares on the screen";
}

// Every car's mirror is the glass of its driver's wing mirror: beside the body below its roof,
// ahead of the middle, facing back towards the chase camera (it once hung in the air over the
// roof).
TEST_F(CarLooksSceneTest, EachCarsMirrorIsTheGlassOfItsDriversWingMirrorFacingBack) {
    // Which car is chosen does not matter here: the search below passes true to take in the
    // inactive cars as well.
    ASSERT_NE(Open(0), nullptr);
    const auto cars = engine::FindObjectsOfType<vehicle::CarController>(true);
    // The exact count keeps the loop from passing quietly over a car that is no longer found.
    ASSERT_EQ(cars.size(), 30u);
    for (vehicle::CarController* car : cars) {
        SCOPED_TRACE(car->gameObject()->name());
        engine::Transform* shell = car->transform()->Find("Shell");
        ASSERT_NE(shell, nullptr);
        const render::Bounds body =
            shell->Find("Body")->gameObject()->GetComponent<render::MeshFilter>()->sharedMesh->bounds();
        const auto mirrors = car->gameObject()->GetComponentsInChildren<MirrorReflection>(true);
        ASSERT_EQ(mirrors.size(), 1u);
        // Taken into the shell's space, so the position can be held against the body mesh's bounds
        // wherever the car stands.
        const Vector3 at = shell->InverseTransformPoint(mirrors.front()->transform()->position());
        EXPECT_LT(at.y, body.max().y - 0.2f) << "below the roof";
        // The driver sits on the left, at negative x. With a half width of 1.0 the mirror has to
        // lie beyond -0.9.
        EXPECT_LT(at.x, -body.extents.x * 0.9f) << "beside the body, on the driver's side";
        EXPECT_GT(at.z, 0.0f) << "by the windscreen";
        // The mirror's up axis is the way its glass faces. A dot product of -1 is straight back,
        // and -0.95 allows about 18 degrees either way.
        EXPECT_LT(Vector3::Dot(mirrors.front()->transform()->up(), car->transform()->forward()), -0.95f)
            << "facing back";
    }
}

}  // namespace
