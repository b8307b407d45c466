/*
 * Checks how pointer events find their handlers and which event system is current.
 * SendPointerEvent offers an event to the components of one object and returns how many handled
 * it, while BubblePointerEvent climbs from an object through its parents and returns the first one
 * that handled it. The test components implement different handler interfaces and write to a
 * shared journal, so its content and order show who was called.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTest.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/EventSystem.h"

using ui::EventSystem;
using ui::PointerEventData;
using ui::PointerEventType;

namespace {

// Global because the components are made by AddComponent without arguments and have no link to the
// fixture. SetUp clears it, since it outlives each test.
std::vector<std::string> journal;

// A turntable: takes the drag events and the press.
class Turntable : public engine::Component,
                  public ui::IBeginDragHandler,
                  public ui::IDragHandler,
                  public ui::IEndDragHandler,
                  public ui::IPointerDownHandler {
public:
    float turned = 0.0f;
    void OnBeginDrag(PointerEventData&) override { journal.push_back(name() + " begin"); }
    void OnDrag(PointerEventData& e) override {
        // Adds up only the sideways part of the delta, so the total tells how many drags arrived:
        // 25 means one.
        turned += e.delta.x;
        journal.push_back(name() + " drag");
    }
    void OnEndDrag(PointerEventData&) override { journal.push_back(name() + " end"); }
    void OnPointerDown(PointerEventData&) override { journal.push_back(name() + " down"); }
};

class ClickCounter : public engine::Component, public ui::IPointerClickHandler {
public:
    void OnPointerClick(PointerEventData& e) override {
        // The pointer id goes into the entry to show that the event's data arrives with it.
        journal.push_back(name() + " click " + std::to_string(e.pointerId));
    }
};

// Implements no handler interface, so events have to pass it by.
class Bystander : public engine::Component {};

class SelfDestroyer : public engine::Component, public ui::IPointerClickHandler {
public:
    void OnPointerClick(PointerEventData&) override {
        journal.push_back("destroying");
        // Destroys the component itself in the middle of its own call, so nothing of the object
        // may be touched after this line.
        DestroyImmediate(gameObject());
    }
};

class EventSystemTest : public UiTest {
protected:
    void SetUp() override { journal.clear(); }
    PointerEventData drag{.position = {10, 0}, .delta = {25, 3}, .pointerId = 0};
};

TEST_F(EventSystemTest, EventsReachOnlyEnabledComponentsThatImplementTheHandler) {
    auto* car = Make("car");
    car->AddComponent<Bystander>();
    car->AddComponent<Turntable>();
    car->AddComponent<ClickCounter>();
    // A second handler of the same kind on the same object. If disabled components were called,
    // the counts below would be 2.
    auto* off = car->AddComponent<Turntable>();
    off->SetEnabled(false);
    // Shows that an event sent to an object doesn't go down to its children.
    auto* child = Make("wheel", car->transform())->AddComponent<Turntable>();

    EXPECT_EQ(EventSystem::SendPointerEvent(car, PointerEventType::BeginDrag, drag), 1);
    EXPECT_EQ(EventSystem::SendPointerEvent(car, PointerEventType::Drag, drag), 1);
    EXPECT_EQ(EventSystem::SendPointerEvent(car, PointerEventType::EndDrag, drag), 1);
    EXPECT_EQ(EventSystem::SendPointerEvent(car, PointerEventType::PointerClick, drag), 1);
    // No component on the car implements a handler for this event, so the count is 0.
    EXPECT_EQ(EventSystem::SendPointerEvent(car, PointerEventType::PointerUp, drag), 0);
    EXPECT_EQ(journal, (std::vector<std::string>{"car begin", "car drag", "car end", "car click 0"}));
    EXPECT_EQ(car->GetComponent<Turntable>()->turned, 25.0f);
    EXPECT_EQ(off->turned, 0.0f);
    EXPECT_EQ(child->turned, 0.0f);

    car->SetActive(false);
    // The handlers are still enabled themselves, but an inactive object receives nothing.
    EXPECT_EQ(EventSystem::SendPointerEvent(car, PointerEventType::Drag, drag), 0);
    // A null target is allowed and counts as no handler.
    EXPECT_EQ(EventSystem::SendPointerEvent(nullptr, PointerEventType::Drag, drag), 0);
}

TEST_F(EventSystemTest, BubblingFindsTheNearestObjectWithAHandler) {
    auto* button = Make("button");
    button->AddComponent<ClickCounter>();
    auto* label = Make("label", button->transform());
    label->AddComponent<Turntable>();  // handles drags, not clicks
    // The label has a handler, but not for clicks, so the search goes on to its parent.
    EXPECT_EQ(EventSystem::BubblePointerEvent(label, PointerEventType::PointerClick, drag), button);
    EXPECT_EQ(EventSystem::BubblePointerEvent(label, PointerEventType::Drag, drag), label);
    // Neither object handles this event, so the climb ends at the top with null.
    EXPECT_EQ(EventSystem::BubblePointerEvent(label, PointerEventType::PointerUp, drag), nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"button click 0", "label drag"}));
}

TEST_F(EventSystemTest, AHandlerMayDestroyTheObjectItIsOn) {
    auto* ad = Make("ad");
    ad->AddComponent<SelfDestroyer>();
    ad->AddComponent<ClickCounter>();
    // The count is 1 because the ClickCounter goes with its object before its turn comes, and
    // delivery must stop there without touching it.
    EXPECT_EQ(EventSystem::SendPointerEvent(ad, PointerEventType::PointerClick, drag), 1);
    EXPECT_EQ(journal, (std::vector<std::string>{"destroying"}));
}

TEST_F(EventSystemTest, APressAndReleaseOnAButtonSelectsItAndClicks) {
    auto buy = ui::Widgets::MakeButton(root, "Buy", "BUY");
    int clicks = 0;
    buy.button->onClick.AddListener([&] { ++clicks; });
    PointerEventData press{.position = {5, 5}, .pointerId = -1};
    // Sent to the label, as a pointer over the caption would do; it climbs to the button. The
    // press alone already selects, before any click.
    EventSystem::BubblePointerEvent(buy.label->gameObject(), PointerEventType::PointerDown, press);
    EXPECT_EQ(selected(), buy.button->gameObject());
    EventSystem::BubblePointerEvent(buy.label->gameObject(), PointerEventType::PointerClick, press);
    EXPECT_EQ(clicks, 1);

    PointerEventData rightClick{.button = ui::PointerButton::Right};
    // Cleared first so that a right press which selected the button would show.
    events->SetSelectedGameObject(nullptr);
    EventSystem::SendPointerEvent(buy.button->gameObject(), PointerEventType::PointerDown, rightClick);
    EventSystem::SendPointerEvent(buy.button->gameObject(), PointerEventType::PointerClick, rightClick);
    EXPECT_EQ(selected(), nullptr);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, TheFirstEnabledEventSystemIsCurrent) {
    EXPECT_EQ(EventSystem::current(), events);
    EventSystem* second = ui::Widgets::MakeEventSystem();
    // A newer event system doesn't take over while the first is enabled.
    EXPECT_EQ(EventSystem::current(), events);
    events->SetEnabled(false);
    EXPECT_EQ(EventSystem::current(), second);
    engine::Object::DestroyImmediate(second->gameObject());
    // The first one still exists but is disabled, so none is left to be current.
    EXPECT_EQ(EventSystem::current(), nullptr);
}

}  // namespace
