/*
 * Plays the offered missions one after another, from the offer to the result screen, by pressing
 * the screens' buttons and steering through AutoDriver. Play checks the mode, saves the driver's
 * tuning and repeats PlayOne, which goes through the offer, the meeting point, the start, one
 * routine chosen by mission type, and the result. The routines share two stop signals: Judged,
 * when a result screen is up, and stranded_, set by the driver's event. Driving legs change the
 * driver's speeds and RestoreDriving puts the saved ones back, so Play must have saved them first.
 */
#include "autoplay/MissionAutoplay.h"

#include <algorithm>
#include <cmath>

#include "autoplay/AutoDriver.h"
#include "autoplay/Presses.h"
#include "core/SavedKeys.h"
#include "driving/GameManager.h"
#include "driving/HealthBar.h"
#include "missions/DirectionalArrow.h"
#include "missions/Mission.h"
#include "missions/MissionsManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Find.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Button.h"
#include "platform/vehicle/CarController.h"
#include "scenes/content/MissionContent.h"

namespace autoplay {

namespace {

using engine::Debug;
using engine::GameObject;
using engine::Vector3;
using Types = MissionsManager::MissionsTypes;
using scenes::MissionsGuide;

constexpr float kBackUpAfterHit = 1.2f;  // seconds of reversing before the next ram
constexpr float kRamThrough = 60.0f;     // metres past the target it aims at, so that it hits at speed
constexpr float kDetour = 30.0f;         // metres it drives off to come at a point again

bool IsShown(const engine::Ref<GameObject>& object) { return object && object->activeInHierarchy(); }

// Distance on the ground only: height is dropped, so a marker floating above the road or a slope
// does not make a point seem farther away.
float Flat(Vector3 a, Vector3 b) { return Vector3{a.x - b.x, 0.0f, a.z - b.z}.magnitude(); }

std::string Kind(Types type) { return std::string(scenes::MissionContent::TypeName(type)); }

int Coins() { return SavedKeys::Coins.Read(); }
int StoredMission() { return SavedKeys::NextMission.Read(); }

// The route's points from the one nearest `at` on, then round again if it loops.
std::vector<Vector3> From(const std::vector<Vector3>& points, Vector3 at) {
    if (points.empty()) return points;
    size_t nearest = 0;
    for (size_t i = 1; i < points.size(); ++i)
        if (Flat(points[i], at) < Flat(points[nearest], at)) nearest = i;
    std::vector<Vector3> out(points.begin() + static_cast<std::ptrdiff_t>(nearest), points.end());
    // With points A B C D and C nearest, the result is C D A B: every point once, in the same
    // order, so the route can still be looped.
    out.insert(out.end(), points.begin(), points.begin() + static_cast<std::ptrdiff_t>(nearest));
    return out;
}

}  // namespace

void MissionAutoplay::Start() { StartRoutine(Play()); }

engine::Routine MissionAutoplay::Play() {
    co_await engine::WaitForSeconds(pause);
    if (SavedKeys::PlayMode.Read() != GameManager::kMissionsMode) co_return;
    if (!guide.manager || !arrow || !driver) {
        Debug::LogError("Autoplay: this scene has no missions to play");
        co_return;
    }
    driver->OnStranded.AddListener(this, &MissionAutoplay::OnStranded);
    // The tuning is saved before any mission touches it; DriveAs overwrites these fields and
    // RestoreDriving returns to the values kept here.
    cruise_ = driver->cruiseSpeed;
    bend_ = driver->bendSpeed;
    lookAhead_ = driver->lookAhead;
    bendLookAhead_ = driver->bendLookAhead;
    Debug::Log("Autoplay: playing the missions from mission " + std::to_string(StoredMission() + 1) + " of " +
               std::to_string(guide.manager->missions.size()) + ", " + std::to_string(Coins()) + " coins");
    while (guide.manager && guide.manager->HasMissionToOffer() && !stranded_) co_await PlayOne();
    if (driver) driver->Halt();
    if (stranded_)
        co_await GiveUp();
    else
        Debug::Log("Autoplay: every mission is won");
}

// Only raises a flag. The loops and waits of the running mission poll it and return one after
// another, until Play sees it and calls GiveUp.
void MissionAutoplay::OnStranded() { stranded_ = true; }

engine::Routine MissionAutoplay::GiveUp() {
    Debug::Log("Autoplay: the car is stuck for good; the missions go on after a visit to the garage");
    co_await Presses::PressFolded(hand, controls.pauseMenuButton, controls.pauseMenu, controls.mainMenu, "menu");
}

engine::Routine MissionAutoplay::Press(engine::Ref<ui::Selectable> button, std::string what, bool* pressed) {
    co_await Presses::Press(hand, std::move(button), std::move(what), pressed);
}

// One mission from offer to result. Every early co_return leads back to the loop in Play, which
// either ends or starts over here with Park.
engine::Routine MissionAutoplay::PlayOne() {
    co_await Park();
    // Also wakes when the manager is gone or has nothing more to offer; otherwise the wait for a
    // notice that never comes would not end.
    co_await engine::WaitUntil(
        [this] { return IsShown(guide.controls.notice) || !guide.manager || !guide.manager->HasMissionToOffer(); });
    if (!IsShown(guide.controls.notice) || !driver) co_return;
    co_await engine::WaitForSeconds(pause);
    bool pressed = false;
    co_await Press(guide.controls.go, "show me", &pressed);
    if (!pressed || !guide.manager) co_return;
    const int number = guide.manager->CurrentMission;
    // CurrentMission is used as an index into the routes, so a negative number or one past the end
    // drops out here.
    if (number < 0 || number >= static_cast<int>(guide.routes.size())) co_return;
    // A reference into guide.routes that is held across all the waits below and passed on to the
    // mission routines, so the routes must not be replaced or resized while a mission runs.
    const MissionsGuide::Route& route = guide.routes[number];
    Debug::Log("Autoplay: mission " + std::to_string(number + 1) + " (" + Kind(route.type) +
               ") is offered; following the arrow");
    if (progress) progress("mission " + std::to_string(number + 1) + " offered");

    co_await Reach("the meeting point", [this] { return IsShown(guide.controls.details); });
    if (stranded_) co_return;
    co_await engine::WaitForSeconds(pause);
    if (!guide.manager) co_return;
    Debug::Log("Autoplay: " + guide.manager->MissionDescription(number));
    // Read before accepting, so that the difference in Report covers everything gained or lost
    // during the mission.
    const int coinsBefore = Coins();
    ++played[static_cast<int>(route.type)];
    co_await Press(guide.controls.accept, "accept", &pressed);
    if (!pressed) co_return;
    // A quick-jump mission needs no drive to its start point, so this leg is left out for it.
    if (!route.quickJump) co_await Reach("the start", [this] { return MissionRunning(); });
    if (stranded_) co_return;
    const Mission* record = guide.manager ? guide.manager->CurrentMissionRecord() : nullptr;
    Debug::Log("Autoplay: mission " + std::to_string(number + 1) + " started" +
               (record && record->isTimeBased
                    ? " with " + std::to_string(static_cast<int>(record->timeInSeconds)) + " s on the clock"
                    : ""));
    if (progress) progress("mission " + std::to_string(number + 1) + " started");
    switch (route.type) {
        case Types::Race: co_await Race(route); break;
        case Types::BreakObjects: co_await Smash(route); break;
        case Types::ChaseAndDamage: co_await Chase(route); break;
        case Types::Police:
        case Types::Stunt: co_await Escape(route); break;
    }
    RestoreDriving();
    // The result may be held back under a screen that came first (the out-of-fuel screen): the
    // player reads it once it shows.
    co_await engine::WaitUntil([this] { return Judged() || stranded_; });
    if (stranded_) co_return;
    // The wait ended without stranding, so one of the two result screens is up: if it is not the
    // complete one, the mission was lost.
    const bool success = IsShown(guide.controls.complete);
    Report(number, route.type, success, coinsBefore);
    co_await Park();
    co_await Press(success ? guide.controls.completeContinue : guide.controls.failedContinue, "continue");
}

// Gives a way along the road loop from the car to the target: the loop point nearest the car,
// those on the shorter side, then the target itself. With fewer than two loop points there is no
// road to follow, and the way is the target alone.
std::vector<Vector3> MissionAutoplay::RoadTo(Vector3 target) const {
    const std::vector<Vector3>& road = guide.loop;
    if (road.size() < 2) return {target};
    auto nearest = [&](Vector3 p) {
        size_t best = 0;
        for (size_t i = 1; i < road.size(); ++i)
            if (Flat(road[i], p) < Flat(road[best], p)) best = i;
        return best;
    };
    const size_t n = road.size(), from = nearest(CarPosition()), to = nearest(target);
    // The shorter way round the loop, either way: the road is two-way for a player.
    const size_t ahead = (to + n - from) % n, behind = (from + n - to) % n;
    // With 10 points, from 8 and to 1, ahead is (1 + 10 - 8) % 10 = 3 and behind is 7, so the way
    // is 8, 9, 0, 1 and the target. Adding n before subtracting keeps the unsigned indices from
    // wrapping below zero. A tie goes ahead.
    std::vector<Vector3> way;
    for (size_t k = 0; k <= std::min(ahead, behind); ++k)
        way.push_back(road[ahead <= behind ? (from + k) % n : (from + n - k) % n]);
    way.push_back(target);
    return way;
}

// Follows the arrow's point until done() holds, the driver is gone or the car is stranded. done is
// asked each frame, so the leg ends as soon as the game reacts, even with the route unfinished.
engine::Routine MissionAutoplay::Reach(std::string what, std::function<bool()> done) {
    const float started = engine::Time::time();
    // Kept so that the narrower radius set below lasts for this leg only.
    const float radius = driver->reachRadius;
    // The trigger is only a few metres deep: drive well into it. The car burns less per metre
    // at speed than crawling in low gears, so it goes there briskly.
    driver->reachRadius = 2.0f;
    DriveAs(110.0f, 50.0f, lookAhead_);
    bool detour = false;
    bool warned = false;
    while (!done() && driver && !stranded_) {
        // A new order is given only when the driver has finished or dropped the last one. Without
        // this test the route would be rebuilt each frame.
        if (arrow && arrow->Following && arrow->Point && driver->state() != AutoDriver::State::Driving) {
            const Vector3 target = arrow->Point->transform()->position();
            const Vector3 at = CarPosition();
            if (!detour && Flat(at, target) < 5.0f) {
                // At the point but nothing happened: go round and come at it again.
                vehicle::CarController* car = driver->Car();
                // Straight on by kDetour, so that the car leaves the point. When that drive ends,
                // detour is still true, so the next pass takes the other branch, routes back to
                // the point and clears the flag for another try.
                driver->DriveTo(at + (car ? car->transform()->forward() : Vector3::forward()) * kDetour);
                detour = true;
            } else {
                driver->FollowRoute(RoadTo(target), false);
                detour = false;
            }
        }
        // Passing the limit is logged once and stops nothing; the car keeps trying.
        if (!warned && engine::Time::time() - started > reachTimeLimit) {
            warned = true;
            Debug::Log("Autoplay: " + what + " is taking long to reach");
        }
        co_await engine::NextFrame();
    }
    if (driver) {
        driver->reachRadius = radius;
        driver->Halt();
    }
    RestoreDriving();
}

engine::Routine MissionAutoplay::Race(const MissionsGuide::Route& route) {
    DriveAs(140.0f, 50.0f, lookAhead_);
    driver->FollowRoute(route.course, false);
    co_await engine::WaitUntil(
        [this] { return Judged() || stranded_ || !driver || driver->state() != AutoDriver::State::Driving; });
    // The course has ended without a result, or the driver stopped early: driving on round the
    // loop gives the mission time to be decided.
    if (!Judged() && !stranded_) co_await KeepDriving();
}

// The props stand on the middle of the road: down the centreline, steady enough to keep the
// line after each hit, and on round the road until the clock runs out.
engine::Routine MissionAutoplay::Smash(const MissionsGuide::Route& route) {
    DriveAs(50.0f, 35.0f, lookAhead_);
    std::vector<Vector3> course = route.course;
    if (!route.finish && !route.breakables.empty()) {
        // Without a finish the course is the whole loop; the props are all on its first stretch.
        const Vector3 last = route.breakables.back();
        // Finds the course point nearest the last prop and keeps two points beyond it, so that the
        // car drives through the prop and does not stop on it. If the nearest has index 5 on a
        // long course, points 0 to 7 stay.
        const auto end = std::min_element(course.begin(), course.end(), [&](const Vector3& a, const Vector3& b) {
            return Flat(a, last) < Flat(b, last);
        });
        course.erase(std::min(end + 3, course.end()), course.end());
    }
    driver->FollowRoute(course, false);
    co_await engine::WaitUntil(
        [this] { return Judged() || stranded_ || !driver || driver->state() != AutoDriver::State::Driving; });
    Debug::Log("Autoplay: " + std::to_string(guide.manager ? guide.manager->counting : 0) + " props hit for " +
               std::to_string(guide.manager ? guide.manager->earnings : 0) + " coins");
    if (Judged() || stranded_) co_return;
    // Every prop is behind it: with a clock, it waits for the end with the engine off.
    if (route.timeBased)
        co_await WaitOut();
    else
        co_await KeepDriving();
}

// For missions where the driving is done and only the clock is left: parks, then waits for the
// result without giving the driver any new order.
engine::Routine MissionAutoplay::WaitOut() {
    Debug::Log("Autoplay: waiting for the clock with the engine off");
    co_await Park();
    co_await engine::WaitUntil([this] { return Judged() || stranded_; });
}

// With a finish, the course is driven first and the loop only if no result has come by its end.
// Without one, the car goes round the loop from the outset.
engine::Routine MissionAutoplay::Escape(const MissionsGuide::Route& route) {
    DriveAs(120.0f, 50.0f, lookAhead_);
    if (route.finish) {
        driver->FollowRoute(route.course, false);
        co_await engine::WaitUntil(
            [this] { return Judged() || stranded_ || !driver || driver->state() != AutoDriver::State::Driving; });
    }
    if (!Judged() && !stranded_) co_await KeepDriving();
}

// Rams the target again and again: each frame it either backs off from a hit, or aims afresh at
// where the target is now. A hit is recognised by the health bar dropping, not by the collision
// itself.
engine::Routine MissionAutoplay::Chase(const MissionsGuide::Route& route) {
    DriveAs(80.0f, 45.0f, lookAhead_);
    float backingUntil = -1.0f;
    float lastHealth = healthBar ? healthBar->Health : 0.0f;
    int hits = 0;
    const Mission* record = guide.manager ? guide.manager->CurrentMissionRecord() : nullptr;
    // Without a mission record the full 100 is asked for, which means the health bar has to reach
    // zero.
    const float needed = record ? record->DamageMustBeAbove : 100.0f;
    while (!Judged() && driver && !stranded_) {
        const float now = engine::Time::time();
        // Damage is what is missing from 100: if 60 is needed, a health of 40 is enough. This
        // comes before the target is looked up, so the chase also ends properly when the target
        // has already gone.
        if (healthBar && 100.0f - healthBar->Health >= needed) {
            Debug::Log("Autoplay: " + std::to_string(hits) + " rams; the target has taken enough damage");
            co_await WaitOut();
            break;
        }
        GameObject* target = ChaseTarget(route);
        // While reversing, no new order may be given, or it would cut the run-up short. Health
        // lost in that time is noticed afterwards, since lastHealth is not updated here.
        if (now < backingUntil || !target) {
            co_await engine::NextFrame();
            continue;
        }
        // The margin of 0.01 keeps tiny changes in the value from counting as a ram.
        if (healthBar && healthBar->Health < lastHealth - 0.01f) {
            // A hit: back off for the next run at it.
            lastHealth = healthBar->Health;
            ++hits;
            driver->Reverse(kBackUpAfterHit);
            backingUntil = now + kBackUpAfterHit;
            co_await engine::NextFrame();
            continue;
        }
        const Vector3 at = CarPosition();
        const Vector3 aim = target->transform()->position();
        // With the car at x = 0 and the target at x = 20, the goal is x = 80, so the driver has no
        // reason to brake for the target.
        driver->DriveTo(aim + (aim - at).normalized() * kRamThrough);
        co_await engine::NextFrame();
    }
    Debug::Log("Autoplay: " + std::to_string(hits) + " rams on the target, its health " +
               std::to_string(static_cast<int>(std::lround(healthBar ? healthBar->Health : 0.0f))));
}

engine::Routine MissionAutoplay::KeepDriving() {
    DriveAs(100.0f, 45.0f, lookAhead_);
    // Starting from the loop point nearest the car spares it a drive back to the loop's first
    // point. The route repeats, so only a result, stranding or a lost driver ends the wait.
    driver->FollowRoute(From(guide.loop, CarPosition()), true);
    co_await engine::WaitUntil([this] { return Judged() || stranded_ || !driver; });
}

// Brings the car to rest and switches its engine off, before a screen is dealt with or the clock
// is waited out.
engine::Routine MissionAutoplay::Park() {
    if (!driver) co_return;
    driver->Halt();
    const float started = engine::Time::time();
    co_await engine::WaitUntil([this, started] {
        vehicle::CarController* car = driver ? driver->Car() : nullptr;
        // Gives up waiting after 3 seconds, so a car that keeps rolling, on a slope for example,
        // cannot hold up the mission.
        return !car || std::fabs(car->speed()) < 1.0f || engine::Time::time() - started > 3.0f;
    });
    vehicle::CarController* car = driver ? driver->Car() : nullptr;
    // The button is pressed only if the engine runs and a press can reach it; otherwise the car
    // simply stays as it is.
    if (car && car->engineRunning && Presses::Reachable(controls.stopEngine))
        co_await Press(controls.stopEngine, "stop");
    co_await engine::WaitForSeconds(pause);
}

// The first child of aiCars that carries a CarController and is not being destroyed. The search is
// repeated each frame by Chase, so no pointer to a removed car is kept; null means there is
// nothing to ram now.
engine::GameObject* MissionAutoplay::ChaseTarget(const MissionsGuide::Route& route) const {
    if (!route.aiCars) return nullptr;
    engine::Transform* cars = route.aiCars->transform();
    for (int i = 0; i < cars->childCount(); ++i) {
        GameObject* go = cars->GetChild(i)->gameObject();
        if (!go->IsDestroying() && go->GetComponent<vehicle::CarController>()) return go;
    }
    return nullptr;
}

bool MissionAutoplay::Judged() const { return IsShown(guide.controls.complete) || IsShown(guide.controls.failed); }

bool MissionAutoplay::MissionRunning() const {
    // A result counts as running too, so that Reach stops looking for the start when the mission
    // was decided on the way there.
    if (Judged()) return true;
    MissionsManager* manager = guide.manager.get();
    Mission* mission = manager ? manager->CurrentMissionRecord() : nullptr;
    // Accepting switches the start point on and starting switches it off again.
    return mission && mission->MissionAlive && mission->StartPoint && !mission->StartPoint->activeSelf();
}

void MissionAutoplay::Report(int number, Types type, bool success, int coinsBefore) {
    if (success) ++won[static_cast<int>(type)];
    const int coins = Coins();
    // The plus sign is added by hand because a negative number brings its own minus: 500 to 450
    // coins reads -50, and no change reads +0. The mission number is logged counting from 1, the
    // saved one just as it is stored.
    Debug::Log("Autoplay: mission " + std::to_string(number + 1) + " (" + Kind(type) + ") " +
               (success ? "won" : "lost") + ", " + (coins >= coinsBefore ? "+" : "") +
               std::to_string(coins - coinsBefore) + " coins (" + std::to_string(coins) +
               " in all), saved mission number " + std::to_string(StoredMission()));
    std::string tally;
    for (int kind = 0; kind < kKinds; ++kind) {
        // Kinds not played yet are left out. A kind played three times and won twice shows as 2/3,
        // with the mission just reported already counted.
        if (played[kind] == 0) continue;
        tally += (tally.empty() ? "" : ", ") + Kind(static_cast<Types>(kind)) + " " + std::to_string(won[kind]) + "/" +
                 std::to_string(played[kind]);
    }
    Debug::Log("Autoplay: missions won so far: " + tally);
}

Vector3 MissionAutoplay::CarPosition() const {
    vehicle::CarController* car = driver ? driver->Car() : nullptr;
    // Without a car this is the origin, so callers that need a real position must know that the
    // car exists.
    return car ? car->transform()->position() : Vector3::zero();
}

// The driver must exist here; RestoreDriving checks that for its own call. Callers in this class
// pass the saved look-ahead, so in practice only the two speeds differ between missions.
void MissionAutoplay::DriveAs(float cruise, float bend, float lookAhead) {
    driver->cruiseSpeed = cruise;
    driver->bendSpeed = bend;
    driver->lookAhead = lookAhead;
    driver->bendLookAhead = bendLookAhead_;
}

void MissionAutoplay::RestoreDriving() {
    if (driver) DriveAs(cruise_, bend_, lookAhead_);
}

}  // namespace autoplay
