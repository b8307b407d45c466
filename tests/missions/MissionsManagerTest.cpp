#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MissionsFixture.h"
#include "driving/AiVehicleDamagable.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Quaternion.h"

using engine::GameObject;
using engine::Vector3;

namespace {

class MissionsManagerTest : public MissionsFixture {};

// Returns null when no point is active. The expectation does not stop the loop, so with two active
// points the test fails and the last one is returned.
GameObject* ShownPoint(GameObject* points) {
    GameObject* shown = nullptr;
    for (int i = 0; i < points->transform()->childCount(); ++i) {
        GameObject* p = points->transform()->GetChild(i)->gameObject();
        if (p->activeSelf()) {
            EXPECT_EQ(shown, nullptr) << "only one meeting point is shown";
            shown = p;
        }
    }
    return shown;
}

}  // namespace

TEST_F(MissionsManagerTest, TheFirstMissionIsOfferedThreeToFifteenSecondsAfterTheStartWithOneVibration) {
    AddMission(Types::Police);
    const int vibrations = engine::Handheld::vibrationCount();
    // Both references are cleared so that the checks at the end prove StartMissionsManager looks
    // them up itself and does not rely on the fixture's wiring.
    manager->arrow.reset();
    manager->healthBar.reset();
    manager->StartMissionsManager();
    // 2.95 seconds is just short of the shortest pause, and 12.1 more make 15.05, just past the
    // longest.
    RunFor(2.95);
    EXPECT_FALSE(notice->activeSelf());
    RunFor(12.1);
    EXPECT_TRUE(notice->activeSelf());
    EXPECT_EQ(engine::Handheld::vibrationCount(), vibrations + 1);
    EXPECT_EQ(manager->arrow.get(), arrow);  // found in the scene at the start
    EXPECT_EQ(manager->healthBar.get(), health);
}

TEST_F(MissionsManagerTest, ThePausesAreSpreadOverTheWholeRange) {
    AddMission(Types::Police);
    manager->MinWaitNextMission = 3.0f;
    manager->MaxWaitNextMission = 15.0f;
    // Twenty pauses pending at once: every one ends within the range, and they do not all end together.
    for (int i = 0; i < 20; ++i) manager->ProceedToNext();
    // The vibration count stands in for the number of offers made, since the notice screen can
    // show only that there was at least one. It is compared with a starting value because the
    // counter is not reset here.
    const int before = engine::Handheld::vibrationCount();
    RunFor(2.95);
    EXPECT_EQ(engine::Handheld::vibrationCount(), before);
    // This stops at 8.95 seconds, close to the middle of the range from 3 to 15. With even,
    // independent draws, all twenty pauses fall on one side of it only about twice in a million
    // runs.
    RunFor(6.0);
    const int early = engine::Handheld::vibrationCount() - before;
    RunFor(6.1);
    EXPECT_EQ(engine::Handheld::vibrationCount(), before + 20);
    EXPECT_GT(early, 0);
    EXPECT_LT(early, 20);
}

TEST_F(MissionsManagerTest, RemindMeLaterOffersAgainAfterTwentySecondsAndEachReminderCounts) {
    AddMission(Types::Police);
    // The two reminders are due at 20 and 20.5 seconds. The checks fall at 19.9, 20.1 and 20.6, so
    // they see none, one and then both. The second reminder neither replaces nor delays the first.
    manager->RemindMeLater();
    RunFor(0.5);
    manager->RemindMeLater();
    const int before = engine::Handheld::vibrationCount();
    RunFor(19.4);
    EXPECT_FALSE(notice->activeSelf());
    RunFor(0.2);
    EXPECT_TRUE(notice->activeSelf());
    EXPECT_EQ(engine::Handheld::vibrationCount(), before + 1);
    RunFor(0.5);
    EXPECT_EQ(engine::Handheld::vibrationCount(), before + 2);
}

TEST_F(MissionsManagerTest, FollowingShowsOnePointWithItsMarkerAndTheStoredMissionsDescription) {
    AddMission(Types::Police);
    AddMission(Types::Police);
    AddMission(Types::Police);
    SetStoredMission(2);
    manager->StartFollow();
    EXPECT_EQ(manager->CurrentMission, 2);
    EXPECT_EQ(detailsText->text, "Mission two");
    GameObject* point = ShownPoint(points);
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->transform()->GetSiblingIndex(), manager->CurrentPoint);
    EXPECT_EQ(manager->LastPoint.get(), point);
    ASSERT_TRUE(manager->LastParticals);
    GameObject* marker = manager->LastParticals.get();
    EXPECT_EQ(marker->transform()->parent(), point->transform());
    EXPECT_EQ(marker->transform()->localPosition(), Vector3(0, -1.5f, 0));
    EXPECT_LT(engine::Quaternion::Angle(marker->transform()->localRotation(), engine::Quaternion::Euler(-90, 0, 0)),
              0.01f);
    EXPECT_TRUE(arrow->Following);
    EXPECT_EQ(arrow->Point.get(), point);

    // Following again puts the old point and marker away first.
    const engine::Ref<GameObject> oldMarker = marker;
    for (int i = 0; i < 10; ++i) manager->StartFollow();
    RunFrames(1);
    EXPECT_FALSE(oldMarker);
    EXPECT_NE(ShownPoint(points), nullptr);
}

TEST_F(MissionsManagerTest, StopFollowPutsThePointAwayAndOffersAgainAfterTheReminderPause) {
    AddMission(Types::Police);
    manager->StartFollow();
    // The marker is remembered before StopFollow, since the manager may drop its own reference to
    // it.
    const engine::Ref<GameObject> marker = manager->LastParticals;
    manager->StopFollow();
    RunFrames(1);
    EXPECT_FALSE(arrow->Following);
    EXPECT_FALSE(arrow->ArrowUIParent->activeSelf());
    EXPECT_EQ(ShownPoint(points), nullptr);
    EXPECT_FALSE(marker);
    // The pause counts from StopFollow: 19.9 seconds is still too early, and 0.2 more passes the
    // twenty.
    RunFor(19.9);
    EXPECT_FALSE(notice->activeSelf());
    RunFor(0.2);
    EXPECT_TRUE(notice->activeSelf());
}

TEST_F(MissionsManagerTest, ArrivingAtThePointShowsTheDetails) {
    AddMission(Types::Police);
    manager->StartFollow();
    const engine::Ref<GameObject> marker = manager->LastParticals;
    manager->OnArrivedToPoint();
    RunFrames(1);
    EXPECT_FALSE(marker);
    // The manager's own reference must be empty as well, so that nothing later works on the
    // destroyed marker.
    EXPECT_FALSE(manager->LastParticals);
    EXPECT_EQ(ShownPoint(points), nullptr);
    EXPECT_TRUE(details->activeSelf());
}

TEST_F(MissionsManagerTest, AcceptingLeadsToTheStartPointWhoseTriggerStartsTheMission) {
    Mission& m = AddMission(Types::Police);
    m.isTimeBased = true;
    m.timeInSeconds = 60;
    manager->StartFollow();
    // Arrival at the meeting point is skipped here: LetsGo accepts the mission without it.
    manager->LetsGo();
    EXPECT_TRUE(manager->missions[0].MissionAlive);
    EXPECT_TRUE(manager->missions[0].StartPoint->GetComponent<physics::BoxCollider>()->enabled());
    EXPECT_EQ(arrow->Point.get(), manager->missions[0].StartPoint.get());
    EXPECT_TRUE(arrow->Following);
    RunFor(3);
    EXPECT_FALSE(timerUI->activeSelf());  // nothing runs until the player is there

    manager->OnArrivedAtStartPoint();
    RunFrames(1);
    EXPECT_TRUE(timerUI->activeSelf());
    EXPECT_FALSE(arrow->Following);
}

TEST_F(MissionsManagerTest, ASixtySecondCountdownShowsFiftyNineAtOnceAndIsJudgedAtZero) {
    Mission& m = AddMission(Types::Police);
    m.isTimeBased = true;
    m.timeInSeconds = 60;
    int ends = 0;
    // A listener can run twice for one mission when the countdown runs out, so whatever is
    // attached to OnEnd has to tolerate a repeat. The reward and the ad request below still happen
    // once.
    m.OnEnd.AddListener([&ends] { ++ends; });
    GameObject* shownAtEnd = Hidden("ShownAtEnd");
    m.ObjectsToEnableOnEnd.push_back(shownAtEnd);
    AcceptAndStart();
    RunFrames(1);
    // The first second is taken off before anything is displayed, so 60 shows as 59 at once. After
    // 58 more whole seconds the text is 00:01, and about 59 seconds after the start it reaches
    // 00:00 and the mission is judged.
    EXPECT_EQ(timerText->text, "00:59");
    EXPECT_FLOAT_EQ(manager->TimerEndTime, 60.0f);
    RunFor(58.5);
    EXPECT_EQ(timerText->text, "00:01");
    EXPECT_FALSE(complete->activeSelf());
    RunFor(0.6);
    EXPECT_EQ(timerText->text, "00:00");
    EXPECT_TRUE(complete->activeSelf());
    EXPECT_FALSE(timerUI->activeSelf());
    // The countdown's end ends the mission, and judging ends it again.
    EXPECT_EQ(ends, 2);
    EXPECT_TRUE(shownAtEnd->activeSelf());
    EXPECT_EQ(StoredMission(), 1);
    EXPECT_EQ(Coins(), 50);
    EXPECT_EQ(adRequests, 1);
}

TEST_F(MissionsManagerTest, CountdownDisplayTable) {
    Mission& m = AddMission(Types::Police);
    m.isTimeBased = true;
    struct Case {
        float length;
        const char* shown;
    };
    for (Case c :
         {Case{61, "01:00"}, Case{120.5f, "01:59"}, Case{3600, "59:59"}, Case{6001, "100:00"}, Case{1.5f, "00:00"}}) {
        SCOPED_TRACE(c.length);
        manager->missions[0].timeInSeconds = c.length;
        manager->StartTimer();
        RunFrames(1);
        EXPECT_EQ(timerText->text, c.shown);
    }
}

TEST_F(MissionsManagerTest, FinishingBeforeTheCountdownEndsStopsItSoTheMissionIsPaidOnce) {
    Mission& m = AddMission(Types::Race);
    m.isTimeBased = true;
    m.timeInSeconds = 60;
    int ends = 0;
    m.OnEnd.AddListener([&ends] { ++ends; });
    // With a second mission in the list, a countdown left running would still find a mission to
    // judge after the first is won, and could pay again.
    AddMission(Types::Race);  // (m is not to be used from here on)
    AcceptAndStart();
    RunFor(20.5);
    manager->MissionCompleted();  // the player crossed the finish line
    EXPECT_FALSE(timerUI->activeSelf());
    // Sixty more seconds run well past the moment when the countdown would have ended, so a second
    // verdict would show up in the coins, the stored number or the ad count.
    RunFor(60);
    EXPECT_EQ(StoredMission(), 1);
    EXPECT_EQ(Coins(), 50);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(adRequests, 1);
    // 59 is shown at the start and 20 whole seconds pass before the finish, which leaves 39.
    EXPECT_EQ(timerText->text, "00:39");  // it stood still where the player finished
}

TEST_F(MissionsManagerTest, StartingTheCountdownAgainReplacesIt) {
    Mission& m = AddMission(Types::Police);
    m.isTimeBased = true;
    m.timeInSeconds = 30;
    manager->StartTimer();
    RunFor(5);
    // The first countdown is still running here. If both kept going, the text would not match a
    // single count: 29 at the restart less 10 whole seconds gives 19.
    manager->StartTimer();
    RunFor(10.5);
    EXPECT_EQ(timerText->text, "00:19");  // one second per second, from 30 again
}

TEST_F(MissionsManagerTest, ARaceIsWonFromTheRequiredPositionOrBetter) {
    struct Case {
        int positionMustBe;
        int aiBeforePlayer;
        bool won;
    };
    // The player's place is one more than the number of AI cars already finished, and it must not
    // exceed PositionMustBe. With 2 required, one car ahead means second place and a win, while
    // two ahead means third and a loss.
    for (Case c : {Case{1, 0, true}, Case{1, 1, false}, Case{2, 1, true}, Case{2, 2, false}, Case{3, 2, true}}) {
        SCOPED_TRACE(testing::Message() << "must be " << c.positionMustBe << ", AI first " << c.aiBeforePlayer);
        manager->missions.clear();
        Mission& m = AddMission(Types::Race);
        m.PositionMustBe = c.positionMustBe;
        // A win in the previous case stored 1, which lies past the end of a list holding one
        // mission, so the number goes back to 0 before the next case.
        SetStoredMission(0);
        complete->SetActive(false);
        failed->SetActive(false);
        AcceptAndStart();
        for (int i = 0; i < c.aiBeforePlayer; ++i) manager->CountAiRaceEnd();
        EXPECT_EQ(manager->missions[0].GetPlayerPosition(), c.aiBeforePlayer + 1);
        manager->MissionCompleted();
        EXPECT_EQ(complete->activeSelf(), c.won);
        EXPECT_EQ(failed->activeSelf(), !c.won);
        EXPECT_EQ(StoredMission(), c.won ? 1 : 0);
    }
}

TEST_F(MissionsManagerTest, AiCarsFinishingOutsideTheMissionAreNotCounted) {
    AddMission(Types::Race);
    manager->CountAiRaceEnd();  // before acceptance
    AcceptAndStart();
    manager->MissionCompleted();
    manager->CountAiRaceEnd();  // after the end
    // Neither call leaves a trace, so a car that finishes before acceptance or after the verdict
    // cannot cost the player a place.
    EXPECT_EQ(manager->missions[0].AiCount, 0);
    EXPECT_TRUE(complete->activeSelf());
}

TEST_F(MissionsManagerTest, ALostRaceRetriedInTheSameRunIsWonByFinishingFirst) {
    Mission& race = AddMission(Types::Race);
    // Requiring first place makes a single leftover AI finish decisive.
    race.PositionMustBe = 1;
    AcceptAndStart();
    manager->CountAiRaceEnd();  // the rival gets there first
    manager->MissionCompleted();
    ASSERT_TRUE(failed->activeSelf());
    ASSERT_EQ(StoredMission(), 0);

    failed->SetActive(false);
    // The loss left the stored number at 0, so this runs the same Mission object again. Its count
    // of AI finishes has to start from zero, or the rival's earlier finish would put the player
    // second and lose the race once more.
    AcceptAndStart();  // the same mission again, this time the player is first over the line
    EXPECT_EQ(manager->missions[0].GetPlayerPosition(), 1);
    manager->MissionCompleted();
    manager->CountAiRaceEnd();  // the rival, after the end
    EXPECT_TRUE(complete->activeSelf());
    EXPECT_EQ(StoredMission(), 1);
    EXPECT_EQ(Coins(), 50);
}

TEST_F(MissionsManagerTest, AChaseIsWonWhenTheTargetLostAtLeastTheRequiredDamage) {
    struct Case {
        float healthLeft;
        bool won;
    };
    // The verdict looks at the health lost, with the threshold included: 30 left means 70 lost and
    // a win, while 30.5 left means 69.5 lost and a failure.
    for (Case c : {Case{30.0f, true}, Case{29.0f, true}, Case{0.0f, true}, Case{30.5f, false}, Case{100.0f, false}}) {
        SCOPED_TRACE(c.healthLeft);
        manager->missions.clear();
        AddMission(Types::ChaseAndDamage);  // the default threshold, 70
        SetStoredMission(0);
        complete->SetActive(false);
        failed->SetActive(false);
        AcceptAndStart();
        EXPECT_TRUE(health->HealthBarUI->activeSelf());
        EXPECT_FLOAT_EQ(health->Health, 100.0f);  // every chase starts at full health
        // The same health bar serves all the cases, so damage from one would add to the next if
        // the start did not refill it.
        health->Damage(100.0f - c.healthLeft);
        manager->MissionCompleted();
        EXPECT_FALSE(health->HealthBarUI->activeSelf());
        EXPECT_EQ(complete->activeSelf(), c.won);
        EXPECT_EQ(failed->activeSelf(), !c.won);
    }
}

TEST_F(MissionsManagerTest, AStuntAlwaysFailsWhileBreakingObjectsAndPoliceAlwaysWin) {
    struct Case {
        Types type;
        bool won;
    };
    // These types set no condition that the test has to meet: the verdict follows from the type
    // alone, even when it is asked for right after the start.
    for (Case c : {Case{Types::Stunt, false}, Case{Types::BreakObjects, true}, Case{Types::Police, true}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        manager->missions.clear();
        AddMission(c.type);
        SetStoredMission(0);
        complete->SetActive(false);
        failed->SetActive(false);
        AcceptAndStart();
        manager->MissionCompleted();
        EXPECT_EQ(complete->activeSelf(), c.won);
        EXPECT_EQ(failed->activeSelf(), !c.won);
    }
    EXPECT_EQ(adRequests, 3);  // won or lost, the ad show is asked for
}

TEST_F(MissionsManagerTest, AWinFromMissionFourStoresFiveAndPaysFiftyAndTheNextPointDescribesMissionFive) {
    // Six missions make number 5 a valid one after the win, so the next offer has something to
    // describe.
    for (int i = 0; i < 6; ++i) AddMission(Types::Police);
    SetStoredMission(4);
    PrefsStore::SetInt(PrefKeys::MONEY_KEY, 1000);
    AcceptAndStart();
    EXPECT_EQ(manager->CurrentMission, 4);
    manager->MissionCompleted();
    EXPECT_EQ(StoredMission(), 5);
    EXPECT_EQ(Coins(), 1050);
    manager->ProceedToNext();
    // 15.1 seconds is past the longest pause, so the offer has been made whatever length was
    // drawn.
    RunFor(15.1);
    EXPECT_TRUE(notice->activeSelf());
    manager->StartFollow();
    EXPECT_EQ(detailsText->text, "Mission five");
}

TEST_F(MissionsManagerTest, AFailureStoresNothingAndTheSameMissionComesAgain) {
    AddMission(Types::Stunt);
    AddMission(Types::Police);
    PrefsStore::SetInt(PrefKeys::MONEY_KEY, 1000);
    AcceptAndStart();
    manager->MissionCompleted();
    EXPECT_EQ(StoredMission(), 0);
    EXPECT_EQ(Coins(), 1000);
    // Following reads the stored number again. As the loss did not change it, mission 0 comes back
    // with its own description.
    manager->StartFollow();
    EXPECT_EQ(manager->CurrentMission, 0);
    EXPECT_EQ(detailsText->text, "Mission zero");
}

TEST_F(MissionsManagerTest, BreakableHitsPayTenForEachHitThatRoundsToOne) {
    AddMission(Types::BreakObjects);
    PrefsStore::SetInt(PrefKeys::MONEY_KEY, 1000);
    AcceptAndStart();
    EXPECT_TRUE(earningsUI->activeSelf());
    EXPECT_EQ(earningsText->text, "0");
    EXPECT_EQ(countingText->text, "0");
    struct Case {
        float pressure;
        int coins;
    };
    int expected = 1000;
    int hits = 0;
    // A pressure of exactly 0.5 rounds down to 0 and pays nothing, so a rounding that takes halves
    // upward would break this case. 0.51 rounds to 1 and pays 10.
    for (Case c : {Case{0.49f, 0}, Case{0.5f, 0}, Case{0.51f, 10}, Case{1.0f, 10}, Case{0.0f, 0}}) {
        SCOPED_TRACE(c.pressure);
        manager->CollectPointsOfBreakable(c.pressure);
        expected += c.coins;
        // Hits that pay nothing are counted too, so the hit counter reaches 5 while only two of
        // them earn coins.
        ++hits;
        EXPECT_EQ(Coins(), expected);
        EXPECT_EQ(manager->counting, hits);
        EXPECT_EQ(countingText->text, std::to_string(hits));
        // The earnings label shows what this mission has brought in, not the player's total of
        // 1000 and more.
        EXPECT_EQ(earningsText->text, std::to_string(expected - 1000));
    }
    manager->MissionCompleted();
    EXPECT_FALSE(earningsUI->activeSelf());
    // Hits are credited as they happen and the win adds its 50 on top: 1000 + 20 + 50 = 1070.
    EXPECT_EQ(Coins(), expected + 50);
}

TEST_F(MissionsManagerTest, BreakableHitsPayOutsideAMissionAndTheCountersStartAfreshWithEachOne) {
    AddMission(Types::BreakObjects);
    // 0.9 rounds to 1, so this pays 10 and leaves something in the counters for the start of the
    // mission to clear.
    manager->CollectPointsOfBreakable(0.9f);
    EXPECT_EQ(Coins(), 10);
    EXPECT_FALSE(earningsUI->activeSelf());
    AcceptAndStart();
    EXPECT_EQ(manager->earnings, 0);
    EXPECT_EQ(manager->counting, 0);
}

TEST_F(MissionsManagerTest, TheListsAreAppliedInTheirOrderAtEachMoment) {
    Mission& m = AddMission(Types::Police);
    // An object in both lists ends up in the state set by whichever list is applied last, so its
    // flag reveals the order.
    GameObject* both = Make("InBothLists");
    m.ObjectsToEnableOnAccepted = {both};
    m.ObjectsToDisableOnAccepted = {both};
    m.ObjectsToEnableOnStart = {both};
    m.ObjectsToDisableOnStart = {both};
    m.ObjectsToEnableOnEnd = {both};
    m.ObjectsToDisableOnEnd = {both};
    std::vector<std::string> events;
    m.OnAccepted.AddListener([&] { events.push_back(both->activeSelf() ? "accepted:on" : "accepted:off"); });
    m.OnStart.AddListener([&] { events.push_back(both->activeSelf() ? "start:on" : "start:off"); });
    m.OnEnd.AddListener([&] { events.push_back(both->activeSelf() ? "end:on" : "end:off"); });
    AcceptAndStart();
    manager->MissionCompleted();
    // On acceptance the enable list comes first and the disable list second, which leaves the
    // object off. At the start and the end it is the other way round, which leaves it on. The
    // listeners see these final states, so they run after the lists.
    EXPECT_EQ(events, (std::vector<std::string>{"accepted:off", "start:on", "end:on"}));
    EXPECT_FALSE(manager->missions[0].MissionAlive);
}

TEST_F(MissionsManagerTest, AiCarsAppearOnTheirSpawnPointsAndChaseTargetsTakeDamage) {
    for (Types type : {Types::Race, Types::ChaseAndDamage}) {
        SCOPED_TRACE(static_cast<int>(type));
        manager->missions.clear();
        Mission& m = AddMission(type);
        GameObject* spawns = Make("Spawns");
        for (int i = 0; i < 2; ++i) {
            GameObject* s = Make("Spawn", spawns->transform());
            s->transform()->SetPosition({5.0f * i, 0, 30});
            s->transform()->SetRotation(engine::Quaternion::Euler(0, 90, 0));
        }
        m.AiCarsSpawnPointsContainer = spawns;
        engine::Prefab rival("Rival",
                             [](engine::Transform* parent) { return engine::GameObject::Create("Rival", parent); });
        m.AiCars = {rival, rival, rival};  // one more car than spawn points: it stays out
        SetStoredMission(0);
        AcceptAndStart();
        ASSERT_EQ(spawns->transform()->childCount(), 4);
        for (int i = 0; i < 2; ++i) {
            GameObject* car = spawns->transform()->GetChild(2 + i)->gameObject();
            EXPECT_EQ(car->name(), "Rival(Clone)");
            EXPECT_EQ(car->transform()->position(), Vector3(5.0f * i, 0, 30));
            EXPECT_EQ(car->GetComponent<AiVehicleDamagable>() != nullptr, type == Types::ChaseAndDamage);
        }
    }
}

TEST_F(MissionsManagerTest, OnceEveryMissionIsWonNothingMoreIsOffered) {
    AddMission(Types::Police);
    // With one mission in the list, a stored 1 is one past the end, which is how a finished game
    // looks in the saved state.
    SetStoredMission(1);
    manager->AllMissionsCompletedUI = Hidden("AllMissionsCompleted");
    engine::LogCapture log;
    manager->StartMissionsManager();
    // 16 seconds is longer than the longest pause, so an offer wrongly scheduled would have
    // appeared by now.
    RunFor(16);
    EXPECT_FALSE(notice->activeSelf());
    EXPECT_TRUE(log.Contains("Every mission is completed"));
    EXPECT_TRUE(manager->AllMissionsCompletedUI->activeSelf()) << "the player is told on screen";
    // The buttons of a stale screen change nothing.
    manager->StartFollow();
    manager->LetsGo();
    manager->MissionCompleted();
    EXPECT_EQ(StoredMission(), 1);
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(adRequests, 0);
}

TEST_F(MissionsManagerTest, DescriptionsAreTheLinesOfTheTextAndMissingLinesAreEmpty) {
    manager->MissionsText = std::make_shared<resources::TextAsset>("missions", "a\n\nc\n");
    EXPECT_EQ(manager->MissionDescription(0), "a");
    EXPECT_EQ(manager->MissionDescription(1), "");
    EXPECT_EQ(manager->MissionDescription(2), "c");
    EXPECT_EQ(manager->MissionDescription(3), "");
    EXPECT_EQ(manager->MissionDescription(9), "");
    EXPECT_EQ(manager->MissionDescription(-1), "");
}
