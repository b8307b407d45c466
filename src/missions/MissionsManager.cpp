/*
 * Moves a mission through its stages, driven by waits, UI calls and triggers. WaitForNext leads to
 * ShowNewMission; StartFollow fixes CurrentMission and guides to a meeting point; OnArrivedToPoint
 * opens the details; LetsGo accepts, and StartMission runs either at once or on arrival at the
 * start point. MissionCompleted judges the result and stores a win. CurrentMission is the shared
 * state the later stages work on, so StartFollow has to come before them. The next offer after a
 * finished mission needs a call to ProceedToNext.
 */
#include "missions/MissionsManager.h"

#include <cmath>

#include "ads/ConditionalAdRequest.h"
#include "core/MissionProgress.h"
#include "core/SavedKeys.h"
#include "driving/HealthBar.h"
#include "missions/DirectionalArrow.h"
#include "missions/Mission.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Find.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Mathf.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/resources/Resources.h"
#include "platform/rng/Streams.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/CarController.h"
#include "platform/vehicle/VehicleSceneManager.h"

using engine::GameObject;
using engine::Mathf;
using Types = MissionsManager::MissionsTypes;

namespace {

// Show and Write let a scene leave out any popup or label: an unset reference is skipped.
void Show(const engine::Ref<GameObject>& object, bool show) {
    if (object) object->SetActive(show);
}

void Write(const engine::Ref<ui::Text>& label, std::string text) {
    if (label) label->text = std::move(text);
}

// Null when the scene has no vehicle manager or no active player vehicle, so callers check before
// moving the car.
vehicle::CarController* PlayerCar() {
    vehicle::VehicleSceneManager* scene = vehicle::VehicleSceneManager::Instance();
    return scene ? scene->activePlayerVehicle() : nullptr;
}

// Places the car on `point`: through its rigid body when it has one, so the simulation jumps
// with it instead of pulling it back.
void PlaceCar(vehicle::CarController& car, const GameObject& point) {
    const engine::Vector3 position = point.transform()->position();
    const engine::Quaternion rotation = point.transform()->rotation();
    if (physics::RigidBody* body = car.rigidbody()) {
        body->SetPosition(position);
        body->SetRotation(rotation);
    } else {
        car.transform()->SetPositionAndRotation(position, rotation);
    }
}

}  // namespace

// Defined here because the header only forward-declares Mission, and the missions vector needs the
// complete type to be constructed and destroyed.
MissionsManager::MissionsManager() = default;
MissionsManager::~MissionsManager() = default;

// The arrow and health bar are looked up once here; when either is absent, the steps that use it
// are skipped, except that a chase cannot be won without a health bar.
void MissionsManager::StartMissionsManager() {
    arrow = engine::FindObjectOfType<DirectionalArrow>();
    healthBar = engine::FindObjectOfType<HealthBar>();
    if (!MissionsText) MissionsText = resources::Resources::LoadText("missions");
    ProceedToNext();
}

void MissionsManager::ProceedToNext() {
    // Ordering the two limits first keeps the range valid even if the designer entered them the
    // wrong way round.
    const float lo = std::min(MinWaitNextMission, MaxWaitNextMission);
    const float hi = std::max(MinWaitNextMission, MaxWaitNextMission);
    StartRoutine(WaitForNext(rng::Streams::Named("missions").Range(lo, hi)));
}

engine::Routine MissionsManager::WaitForNext(float time) {
    co_await engine::WaitForSeconds(time);
    ShowNewMission();
}

void MissionsManager::ShowNewMission() {
    if (!HasMissionToOffer()) {
        // The table has been played through: there is nothing left to offer.
        if (!loggedAllDone_) engine::Debug::Log("Every mission is completed");
        // The log line is written once, while the completed UI is shown again on every later call.
        loggedAllDone_ = true;
        Show(AllMissionsCompletedUI, true);
        return;
    }
    Show(newMissionNotification, true);
    engine::Handheld::Vibrate();
}

bool MissionsManager::HasMissionToOffer() const {
    const int number = MissionProgress::Next();
    // Mission numbers start at 0, so with five missions a saved 4 still has an offer and a saved 5
    // has none.
    return number < static_cast<int>(missions.size());
}

void MissionsManager::StartFollow() {
    if (LastPoint) LastPoint->SetActive(false);
    DestroyLastParticals();
    // Set before the check for meeting points, so the mission and its description are chosen even
    // in a scene that has none.
    SetMission();
    if (!MissionPointsParent || MissionPointsParent->transform()->childCount() == 0) return;
    engine::Transform* points = MissionPointsParent->transform();
    CurrentPoint = rng::Streams::Named("missions").Range(0, points->childCount() - 1);
    GameObject* point = points->GetChild(CurrentPoint)->gameObject();
    point->SetActive(true);
    LastPoint = point;
    if (ParticalsTemplate) {
        // The marker becomes a child of the point, so the angles and the offset below are relative
        // to it.
        if (GameObject* marker = ParticalsTemplate.Instantiate(point->transform())) {
            marker->transform()->SetLocalEulerAngles({-90.0f, 0.0f, 0.0f});
            marker->transform()->SetLocalPosition({0.0f, -1.5f, 0.0f});
            LastParticals = marker;
        }
    }
    if (arrow) arrow->StartFollow(point);
}

void MissionsManager::SetMission() {
    // A copy of the saved number: a win moves the saved one on, while this keeps naming the
    // mission just played until the next StartFollow.
    CurrentMission = MissionProgress::Next();
    Write(MissionDetailsText, MissionDescription(CurrentMission));
}

// Skips one line feed per index. For "A\nB\nC" and index 1, the search finds the feed at 1, begin
// becomes 2, the next feed is at 3, and "B" is returned. Index 3 runs out of feeds and gives an
// empty string.
std::string MissionsManager::MissionDescription(int index) const {
    if (!MissionsText || index < 0) return {};
    const std::string& all = MissionsText->text();
    size_t begin = 0;
    for (int line = 0; line < index; ++line) {
        begin = all.find('\n', begin);
        if (begin == std::string::npos) return {};
        ++begin;
    }
    const size_t end = all.find('\n', begin);
    return all.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
}

void MissionsManager::StopFollow() {
    if (arrow) arrow->StopFollow();
    if (LastPoint) LastPoint->SetActive(false);
    DestroyLastParticals();
    StartRoutine(WaitForNext(RemindLaterTime));
}

void MissionsManager::RemindMeLater() { StartRoutine(WaitForNext(RemindLaterTime)); }

void MissionsManager::OnArrivedToPoint() {
    DestroyLastParticals();
    if (MissionPointsParent) {
        engine::Transform* points = MissionPointsParent->transform();
        if (CurrentPoint >= 0 && CurrentPoint < points->childCount())
            points->GetChild(CurrentPoint)->gameObject()->SetActive(false);
    }
    Show(MissionsDetailsPopup, true);
}

void MissionsManager::DestroyLastParticals() {
    if (LastParticals) engine::Object::Destroy(LastParticals.get());
    // Cleared at once, so that a second call does not destroy the same marker again.
    LastParticals.reset();
}

// The pointer leads into the missions vector, so it must not be kept across a change to the size
// of that vector.
Mission* MissionsManager::CurrentMissionRecord() {
    if (CurrentMission < 0 || CurrentMission >= static_cast<int>(missions.size())) return nullptr;
    return &missions[CurrentMission];
}

// Accepting leads to one of two routes: a quick jump puts the car on the start point and begins at
// once, otherwise the arrow guides the player there and the trigger begins the mission.
void MissionsManager::LetsGo() {
    Mission* m = CurrentMissionRecord();
    if (!m) return;
    m->AcceptMission();
    physics::BoxCollider* trigger = m->StartPoint ? m->StartPoint->GetComponent<physics::BoxCollider>() : nullptr;
    if (m->QuickJumpToStartPoint) {
        // Switched off before the car is placed, since landing inside an active trigger could
        // begin the mission a second time through OnArrivedAtStartPoint.
        if (trigger) trigger->SetEnabled(false);
        vehicle::CarController* car = PlayerCar();
        if (car && m->StartPoint) PlaceCar(*car, *m->StartPoint);
        StartMission();
    } else {
        if (trigger) trigger->SetEnabled(true);
        if (arrow && m->StartPoint) arrow->StartFollow(m->StartPoint.get());
    }
}

void MissionsManager::OnArrivedAtStartPoint() { StartMission(); }

void MissionsManager::StartMission() {
    Mission* m = CurrentMissionRecord();
    if (!m) return;
    // Rivals who finished an earlier attempt are not ahead of the player in this one.
    m->AiCount = 0;
    if (m->isTimeBased) StartTimer();
    if (m->MissionType == Types::BreakObjects) {
        // Only the displayed counters restart; coins already paid for earlier hits stay in the
        // saved balance.
        earnings = 0;
        counting = 0;
        ShowEarnings();
        Show(EarningsUI, true);
    }
    if (m->MissionType == Types::ChaseAndDamage && healthBar) {
        // Reset before the cars are spawned, so damage to the new targets is measured from a fresh
        // bar.
        healthBar->ResetHealth();
        healthBar->ShowUI();
    }
    m->SpawnAiCars();
    if (arrow) arrow->StopFollow();
    // The mission's own switches and OnStart come last, when the countdown, counters and cars are
    // already set up.
    m->StartMission();
}

void MissionsManager::StartTimer() {
    Mission* m = CurrentMissionRecord();
    if (!m) return;
    // A countdown that is still running is replaced, never doubled.
    CancelInvoke(&MissionsManager::Tick);
    TimerSeconds = m->timeInSeconds;
    TimerEndTime = m->timeInSeconds;
    InvokeRepeating(&MissionsManager::Tick, 0.0f, 1.0f);
    Show(TimerUI, true);
}

void MissionsManager::Tick() {
    TimerSeconds -= 1.0f;
    const bool over = TimerSeconds <= 0.0f;
    // Clamped before the label is written, so the last text is 00:00 and not a negative time.
    if (over) TimerSeconds = 0.0f;
    ShowTimer();
    if (over) TimerEnd();
}

// Splits the remaining seconds: 125 gives 2 minutes and a remainder of 5, written as "02:05".
void MissionsManager::ShowTimer() {
    const long long minutes = static_cast<long long>(std::floor(TimerSeconds / 60.0f));
    const long long seconds = static_cast<long long>(std::floor(std::fmod(TimerSeconds, 60.0f)));
    Write(TimerText, text::NumberFormat::Compose("{0:00}:{1:00}", {minutes, seconds}));
}

void MissionsManager::TimerEnd() {
    StopTimer();
    if (Mission* m = CurrentMissionRecord()) m->EndMission();
    MissionCompleted();
}

// Also called for missions without a countdown, where it merely leaves the timer UI hidden.
void MissionsManager::StopTimer() {
    CancelInvoke(&MissionsManager::Tick);
    Show(TimerUI, false);
}

void MissionsManager::MissionCompleted() {
    Mission* m = CurrentMissionRecord();
    if (!m) return;
    // Finishing before the countdown runs out ends the countdown too, so that its end cannot
    // judge and pay the same mission again.
    StopTimer();
    const bool won = Judge(*m);
    Show(EarningsUI, false);
    m->EndMission();
    // A loss leaves the saved number alone, so the same mission is offered again. The number and
    // coins are saved before OnMissionEnded is raised, so its listeners read the new values.
    if (won) {
        SavedKeys::NextMission.Add(1);
        SavedKeys::Coins.Add(kMissionReward);
        Show(MissionsCompletePopup, true);
    } else {
        Show(MissionsFailedPopup, true);
    }
    OnMissionEnded.Raise(won);
    ConditionalAdRequest::Raise();
}

// Besides deciding, it hides the health bar after a chase. In a race, one AI finisher makes the
// player second, which loses when PositionMustBe is 1. In a chase, a health of 25 means 75 percent
// damage, which passes a threshold of 70.
bool MissionsManager::Judge(Mission& m) {
    switch (m.MissionType) {
        case Types::Race: return m.GetPlayerPosition() <= m.PositionMustBe;
        case Types::Stunt: return false;
        case Types::BreakObjects:
        case Types::Police: return true;
        case Types::ChaseAndDamage:
            if (!healthBar) return false;
            healthBar->HideUI();
            return 100.0f - healthBar->Health >= m.DamageMustBeAbove;
    }
    return false;
}

void MissionsManager::CountAiRaceEnd() {
    if (Mission* m = CurrentMissionRecord()) m->AddAiCar();
}

void MissionsManager::CollectPointsOfBreakable(float hitPressure) {
    // A NaN or infinite directness has no usable integer value, so it counts as a hit that pays
    // nothing.
    if (!std::isfinite(hitPressure)) hitPressure = 0.0f;
    // Halves round to even, so only a hit more direct than 0.5 pays.
    const int value = kBreakableHitCoins * Mathf::RoundToInt(hitPressure);
    // Paid hit by hit and not at the end, so the player keeps these coins even if the mission is
    // never completed.
    SavedKeys::Coins.Add(value);
    earnings += value;
    // Counts unpaid hits too: directness 0.4 adds one hit and no coins, 0.6 adds one hit and 10
    // coins.
    counting += 1;
    ShowEarnings();
    if (value > 0) OnBreakablePaid.Raise();
}

void MissionsManager::ShowEarnings() {
    Write(EarningsText, text::NumberFormat::Plain(static_cast<long long>(earnings)));
    Write(CountingText, text::NumberFormat::Plain(static_cast<long long>(counting)));
}

void MissionsManager::MoveCarToMissionStartPoint() {
    Mission* m = CurrentMissionRecord();
    vehicle::CarController* car = PlayerCar();
    if (!m || !m->StartPoint || !car) return;
    // Stopped before it is moved, or the car would leave the start point at the speed it had in
    // the dead area.
    if (physics::RigidBody* body = car->rigidbody()) body->SetVelocity(engine::Vector3::zero());
    PlaceCar(*car, *m->StartPoint);
}
