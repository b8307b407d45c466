#pragma once
#include <memory>
#include <string>
#include <vector>

#include "driving/MissionsController.h"
#include "platform/engine/Component.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Signal.h"

namespace resources {
class TextAsset;
}
namespace ui {
class Text;
}
class DirectionalArrow;
class HealthBar;
class Mission;

// Runs the driving scene's sequence of missions: after a pause it offers the mission whose number
// is saved, guides the player to a meeting point, shows the mission's description, and once the
// player accepts, to the start point (or straight onto it). It runs the mission's countdown, its
// earnings counter and the target's health bar, judges the result by the mission's kind, and on a
// win moves the saved mission number on and pays the player.
class MissionsManager : public MissionsController {
public:
    enum class MissionsTypes : int { Race = 0, Stunt = 1, BreakObjects = 2, ChaseAndDamage = 3, Police = 4 };

    // Coins paid for a won mission.
    static constexpr int kMissionReward = 50;
    // Coins for one direct enough hit on a breakable object.
    static constexpr int kBreakableHitCoins = 10;

    MissionsManager();
    ~MissionsManager() override;

    // Raised once a mission is judged: won or lost.
    static inline engine::Signal<bool> OnMissionEnded;
    // Raised for every hit on a breakable prop that paid coins.
    static inline engine::Signal<> OnBreakablePaid;

    // Line i (split at line feeds) describes mission i; the "missions" resource when left unset.
    std::shared_ptr<const resources::TextAsset> MissionsText;
    // Index = mission number.
    std::vector<Mission> missions;
    // Its children are the meeting points, all inactive until one is chosen.
    engine::Ref<engine::GameObject> MissionPointsParent;
    int CurrentPoint = 0;
    engine::Prefab ParticalsTemplate;
    engine::Ref<engine::GameObject> newMissionNotification;
    engine::Ref<engine::GameObject> MissionsDetailsPopup;
    engine::Ref<engine::GameObject> MissionsCompletePopup;
    engine::Ref<engine::GameObject> MissionsFailedPopup;
    // Shown, in place of an offer, once every mission of the table is won.
    engine::Ref<engine::GameObject> AllMissionsCompletedUI;
    engine::Ref<engine::GameObject> TimerUI;
    engine::Ref<ui::Text> TimerText;
    engine::Ref<engine::GameObject> EarningsUI;
    engine::Ref<ui::Text> EarningsText;
    engine::Ref<ui::Text> CountingText;
    engine::Ref<ui::Text> MissionDetailsText;
    float MinWaitNextMission = 3.0f;
    float MaxWaitNextMission = 15.0f;
    float RemindLaterTime = 20.0f;
    engine::Ref<engine::GameObject> LastParticals;
    engine::Ref<engine::GameObject> LastPoint;
    int CurrentMission = 0;
    engine::Ref<DirectionalArrow> arrow;
    engine::Ref<HealthBar> healthBar;
    float TimerSeconds = 0.0f;
    float TimerEndTime = 0.0f;
    int earnings = 0;
    int counting = 0;

    // Called by the driving scene's start in missions mode.
    void StartMissionsManager() override;
    // Offers the next mission after a random pause.
    void ProceedToNext();
    // Shows a meeting point and guides the player to it.
    void StartFollow();
    // Stops guiding and offers the mission again later.
    void StopFollow();
    void RemindMeLater();
    // The notice that a mission is available, with a vibration.
    void ShowNewMission();
    // The meeting point's trigger: the player has arrived.
    void OnArrivedToPoint();
    // The player accepts the mission.
    void LetsGo();
    // The start point's trigger: the mission begins.
    void OnArrivedAtStartPoint();
    void StartTimer();
    // Ends and judges the mission in play; a countdown still running stops, so a mission is
    // judged and paid once.
    void MissionCompleted();
    // An AI car reached the finish.
    void CountAiRaceEnd();
    // A car hit a breakable object; hitPressure is the hit's directness, 0 to 1.
    void CollectPointsOfBreakable(float hitPressure);
    // Puts the player's car back on the current mission's start point.
    void MoveCarToMissionStartPoint();

    // The mission in play (missions[CurrentMission]), or nullptr once the saved number is past
    // the end of the table.
    Mission* CurrentMissionRecord();
    // Whether a mission is left to offer for the saved mission number.
    bool HasMissionToOffer() const;
    // The description of mission `index`, empty when the text has no such line.
    std::string MissionDescription(int index) const;

private:
    engine::Routine WaitForNext(float time);
    void SetMission();
    void StartMission();
    void Tick();
    void TimerEnd();
    void StopTimer();
    bool Judge(Mission& mission);
    void ShowTimer();
    void ShowEarnings();
    void DestroyLastParticals();

    bool loggedAllDone_ = false;
};
