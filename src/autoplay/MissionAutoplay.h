#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Vector3.h"
#include "scenes/driving/DrivingControls.h"
#include "scenes/missions/MissionsGuide.h"

class DirectionalArrow;
class HealthBar;
namespace ui {
class Selectable;
}

namespace autoplay {

class AutoDriver;
class Hand;

// The scripted player of the missions: waits for the new-mission notice, follows the guidance
// arrow to the meeting point, accepts, drives to the start, plays the mission by its kind (races
// the course, drives through the breakable props, outruns the patrols, rams the chase target),
// reads the result screen and continues to the next mission. Every step is a plain log line;
// each mission ends with its kind, result, coins and the saved mission number. `progress` hears
// each mission offered and started.
class MissionAutoplay : public engine::Component {
public:
    scenes::MissionsGuide guide;
    engine::Ref<AutoDriver> driver;
    scenes::DrivingControls controls;
    std::shared_ptr<Hand> hand;
    engine::Ref<DirectionalArrow> arrow;
    engine::Ref<HealthBar> healthBar;
    std::function<void(const std::string&)> progress;
    // Game seconds between seeing a screen and pressing its button, as a player would.
    float pause = 1.0f;
    // Game seconds to reach a meeting point or a start point before the log says it is taking long.
    float reachTimeLimit = 240.0f;

    static constexpr int kKinds = 5;
    // Missions played and won, by kind.
    std::array<int, kKinds> played{};
    std::array<int, kKinds> won{};

    void Start() override;

private:
    engine::Routine Play();
    engine::Routine PlayOne();
    engine::Routine Reach(std::string what, std::function<bool()> done);
    engine::Routine Race(const scenes::MissionsGuide::Route& route);
    engine::Routine Smash(const scenes::MissionsGuide::Route& route);
    engine::Routine Escape(const scenes::MissionsGuide::Route& route);
    engine::Routine Chase(const scenes::MissionsGuide::Route& route);
    // Round the road until the mission is judged (a race or a patrol's finish comes round again).
    engine::Routine KeepDriving();
    // Brings the car to rest and switches the engine off, as a player waiting for a screen would.
    engine::Routine Park();
    // Parks until the mission is judged.
    engine::Routine WaitOut();
    // The car cannot be got free: back to the garage, to start again from there.
    engine::Routine GiveUp();
    void OnStranded();
    engine::Routine Press(engine::Ref<ui::Selectable> button, std::string what, bool* pressed = nullptr);
    bool Judged() const;
    bool MissionRunning() const;
    void Report(int number, MissionsManager::MissionsTypes type, bool success, int coinsBefore);
    engine::GameObject* ChaseTarget(const scenes::MissionsGuide::Route& route) const;
    engine::Vector3 CarPosition() const;
    // The way to a point along the road (the shorter way round the loop, then off it to the
    // point), as a player follows the arrow without driving through what stands beside the road.
    std::vector<engine::Vector3> RoadTo(engine::Vector3 target) const;
    void DriveAs(float cruise, float bend, float lookAhead);
    void RestoreDriving();

    float cruise_ = 90.0f;
    float bend_ = 45.0f;
    float lookAhead_ = 14.0f;
    float bendLookAhead_ = 45.0f;
    bool stranded_ = false;  // the car cannot be got free
};

}  // namespace autoplay
