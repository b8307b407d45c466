#pragma once
#include <memory>
#include <string>

#include "ads/ConditionalAdRequest.h"
#include "core/PrefKeys.h"
#include "core/PrefsStore.h"
#include "driving/HealthBar.h"
#include "missions/DirectionalArrow.h"
#include "missions/Mission.h"
#include "missions/MissionsManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/physics/BoxCollider.h"
#include "platform/resources/TextAsset.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/GameTest.h"

// A missions manager with every screen it drives, three meeting points, a guidance arrow and a
// health bar, over fresh saved state. Missions are added per test.
class MissionsFixture : public GameTest {
protected:
    using Types = MissionsManager::MissionsTypes;

    MissionsManager* manager = nullptr;
    // These initializers call Make through Hidden and Label, which works because the GameTest base
    // is complete before any member here is initialized. The screens start inactive, so a test
    // that finds one active knows the manager showed it.
    engine::GameObject* notice = Hidden("Notice");
    engine::GameObject* details = Hidden("Details");
    engine::GameObject* complete = Hidden("Complete");
    engine::GameObject* failed = Hidden("Failed");
    engine::GameObject* timerUI = Hidden("TimerUI");
    engine::GameObject* earningsUI = Hidden("EarningsUI");
    ui::Text* timerText = Label("TimerText");
    ui::Text* earningsText = Label("EarningsText");
    ui::Text* countingText = Label("CountingText");
    ui::Text* detailsText = Label("DetailsText");
    engine::GameObject* points = Make("MissionPoints");
    DirectionalArrow* arrow = nullptr;
    HealthBar* health = nullptr;
    int adRequests = 0;

    MissionsFixture() {
        for (int i = 0; i < 3; ++i) {
            engine::GameObject* point = Make("Point" + std::to_string(i), points->transform());
            point->transform()->SetPosition({100.0f * i, 0, 50});
            point->SetActive(false);
        }
        engine::GameObject* arrowObject = Make("Arrow");
        engine::GameObject* graphic = Make("ArrowGraphic", arrowObject->transform());
        graphic->SetActive(false);
        arrow = arrowObject->AddComponent<DirectionalArrow>();
        arrow->ArrowUIParent = graphic;
        arrow->PlayerCar = Make("Car");

        engine::GameObject* bar = Make("HealthBar");
        health = bar->AddComponent<HealthBar>();
        health->HealthBarUI = Hidden("HealthBarUI");
        health->healthBarImage = Make("HealthImage")->AddComponent<ui::Image>();

        manager = Make("MissionsManager")->AddComponent<MissionsManager>();
        manager->MissionsText = std::make_shared<resources::TextAsset>("missions",
                                                                       "Mission zero\nMission one\nMission two\n"
                                                                       "Mission three\nMission four\nMission five");
        manager->MissionPointsParent = points;
        manager->ParticalsTemplate = engine::Prefab(
            "Particals", [](engine::Transform* parent) { return engine::GameObject::Create("Particals", parent); });
        manager->newMissionNotification = notice;
        manager->MissionsDetailsPopup = details;
        manager->MissionsCompletePopup = complete;
        manager->MissionsFailedPopup = failed;
        manager->TimerUI = timerUI;
        manager->TimerText = timerText;
        manager->EarningsUI = earningsUI;
        manager->EarningsText = earningsText;
        manager->CountingText = countingText;
        manager->MissionDetailsText = detailsText;
        // As the start of the missions finds them in the scene.
        manager->arrow = arrow;
        manager->healthBar = health;
        adSubscription_ = ConditionalAdRequest::OnRequested.Subscribe([this] { ++adRequests; });
    }
    ~MissionsFixture() override { ConditionalAdRequest::OnRequested.Unsubscribe(adSubscription_); }

    engine::GameObject* Hidden(const std::string& name) {
        engine::GameObject* go = Make(name);
        go->SetActive(false);
        return go;
    }
    ui::Text* Label(const std::string& name) { return Make(name)->AddComponent<ui::Text>(); }

    // A start point with its (disabled) box trigger.
    engine::GameObject* StartPoint(engine::Vector3 at = {10, 0, 20}) {
        engine::GameObject* go = Make("StartPoint");
        go->transform()->SetPosition(at);
        auto* box = go->AddComponent<physics::BoxCollider>();
        box->SetTrigger(true);
        box->SetSize({8, 4, 8});
        // The trigger starts disabled so that a test can see acceptance enable it.
        box->SetEnabled(false);
        return go;
    }
    // The returned reference points into the manager's own list. Adding another mission may move
    // the elements and clearing the list destroys them, so finish setting up one mission before
    // adding the next, or go through manager->missions afterwards.
    Mission& AddMission(Types type) {
        Mission m;
        m.MissionType = type;
        m.StartPoint = StartPoint();
        manager->missions.push_back(std::move(m));
        return manager->missions.back();
    }
    void SetStoredMission(int number) { PrefsStore::SetInt(PrefKeys::CURRENT_MISSION_KEY, number); }
    // A missing key reads as 0, so with fresh saved state the first mission is the current one.
    static int StoredMission() { return PrefsStore::GetInt(PrefKeys::CURRENT_MISSION_KEY, 0); }
    static int Coins() { return PrefsStore::GetInt(PrefKeys::MONEY_KEY, 0); }

    // From the meeting point to a running mission, as the player's buttons and triggers do it.
    void AcceptAndStart() {
        // The order matters: following picks the current mission from the stored number, arriving
        // swaps the point for the details screen, LetsGo accepts the mission and arms its start
        // trigger, and the last call starts it. The arrivals are called directly, so no car has to
        // be moved through a collider.
        manager->StartFollow();
        manager->OnArrivedToPoint();
        manager->LetsGo();
        manager->OnArrivedAtStartPoint();
    }

private:
    engine::Signal<>::SubscriptionId adSubscription_ = 0;
};
