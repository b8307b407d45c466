#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Signal.h"
#include "support/EngineTest.h"

using engine::Component;

namespace {

engine::Signal<int> changed;

class Listener : public Component {
public:
    std::vector<int> got;
    void OnChanged(int v) { got.push_back(v); }
    void Other(int v) { got.push_back(-v); }
};

class SignalTest : public EngineTest {
protected:
    // The signal outlives each test, while some handlers refer to the test's local variables.
    // Clearing drops them before another test raises the signal.
    void TearDown() override { changed.Clear(); }
    Listener* listener = Make()->AddComponent<Listener>();
};

TEST_F(SignalTest, DelegateSemanticsTwiceSubscribedRunsTwiceOneUnsubscribeRemovesOne) {
    changed.Subscribe(listener, &Listener::OnChanged);
    changed.Subscribe(listener, &Listener::OnChanged);
    changed.Subscribe(listener, &Listener::Other);
    changed.Raise(1);
    EXPECT_EQ(listener->got, (std::vector<int>{1, 1, -1}));
    // Removes one of the two equal entries, so the next raise gives 2 once, followed by -2 from
    // Other.
    changed.Unsubscribe(listener, &Listener::OnChanged);
    changed.Raise(2);
    EXPECT_EQ(listener->got, (std::vector<int>{1, 1, -1, 2, -2}));
}

TEST_F(SignalTest, UnsubscribingSomethingNeverSubscribedChangesNothing) {
    changed.Subscribe(listener, &Listener::OnChanged);
    auto* other = Make()->AddComponent<Listener>();
    changed.Unsubscribe(other, &Listener::OnChanged);
    changed.Unsubscribe(listener, &Listener::Other);
    // Neither call matched: the first names the right method on another object, the second the
    // right object with another method. Both parts must agree.
    EXPECT_EQ(changed.HandlerCount(), 1u);
}

TEST_F(SignalTest, ADestroyedSubscriberIsNeverCalled) {
    changed.Subscribe(listener, &Listener::OnChanged);
    int free = 0;
    auto id = changed.Subscribe([&free](int) { ++free; });
    engine::Object::DestroyImmediate(listener->gameObject());
    changed.Raise(3);  // would crash if the dead subscriber were called
    EXPECT_EQ(free, 1);
    changed.Unsubscribe(id);
    // The destroyed listener was never unsubscribed, yet it no longer counts as a handler.
    EXPECT_FALSE(changed.HasHandlers());
}

// A raise runs the list as it began, whatever its handlers change (the list is copied for
// them then); edits made while nothing is raised change the list in place, and both kinds hold.
TEST_F(SignalTest, ChangesDuringARaiseWaitForTheNextOneAndChangesBetweenRaisesHold) {
    auto* other = Make()->AddComponent<Listener>();
    int free = 0;
    engine::Signal<int>::SubscriptionId id = 0;
    id = changed.Subscribe([&](int v) {
        ++free;
        changed.Unsubscribe(id);
        changed.Subscribe(other, &Listener::OnChanged);
        if (v < 2) changed.Raise(v + 1);  // nested: runs the list as it is now
    });
    changed.Subscribe(listener, &Listener::OnChanged);
    changed.Raise(1);
    EXPECT_EQ(free, 1);
    EXPECT_EQ(listener->got, (std::vector<int>{2, 1}));  // the nested raise ran first
    EXPECT_EQ(other->got, (std::vector<int>{2}));
    changed.Unsubscribe(listener, &Listener::OnChanged);
    changed.Reserve(8);
    changed.Subscribe(listener, &Listener::Other);
    changed.Raise(3);
    EXPECT_EQ(listener->got, (std::vector<int>{2, 1, -3}));
    EXPECT_EQ(other->got, (std::vector<int>{2, 3}));
}

TEST_F(SignalTest, SubscriptionsFromManyThreadsAreAllKept) {
    std::atomic<int> calls{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 100; ++i) changed.Subscribe([&calls](int) { ++calls; });
        });
    for (int i = 0; i < 50; ++i) changed.Raise(0);  // raising while others subscribe is safe
    for (auto& th : threads) th.join();
    // The raises made during subscribing reached a number of handlers that depends on timing.
    // After the joins the list is fixed, so one raise from zero must count 8 x 100 = 800.
    calls = 0;
    changed.Raise(0);
    EXPECT_EQ(calls.load(), 800);
}

TEST(Event, ListenersRunInOrderAndMayChangeTheListDuringInvoke) {
    engine::Engine engine;
    engine::Event<> onClick;
    std::vector<int> order;
    engine::Event<>::ListenerId second = 0;
    onClick.AddListener([&] {
        order.push_back(1);
        onClick.RemoveListener(second);
        onClick.AddListener([&] { order.push_back(3); });
    });
    second = onClick.AddListener([&] { order.push_back(2); });
    onClick.Invoke();
    // A running Invoke keeps to the list it started with: the listener removed on the way still
    // runs, and the one added does not.
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    order.clear();
    onClick.Invoke();
    // Listener 1 removes the same id again, without effect, and adds a second 3 that would first
    // run in a later call.
    EXPECT_EQ(order, (std::vector<int>{1, 3}));
}

// The listener that runs is kept alive by the call, and a call from inside a call sees the
// list as it is at that moment.
TEST(Event, AListenerMayRemoveItselfAndRaiseTheEventAgainWhileItRuns) {
    engine::Event<int> event;
    std::vector<std::string> ran;
    engine::Event<int>::ListenerId self = 0;
    self = event.AddListener([&, tag = std::string("a listener with a long enough name to live on the heap")](int n) {
        event.RemoveListener(self);
        event.AddListener([&](int m) { ran.push_back("late " + std::to_string(m)); });
        // The inner call finds only the late listener, since this one has just been removed, so
        // "late 1" is recorded before "a listener 0".
        if (n == 0) event.Invoke(1);
        ran.push_back(tag.substr(0, 10) + " " + std::to_string(n));
    });
    event.Invoke(0);
    EXPECT_EQ(ran, (std::vector<std::string>{"late 1", "a listener 0"}));
    EXPECT_EQ(event.GetListenerCount(), 1u);  // the one it added; it ran once, in the outer call
}

TEST(Event, BoundListenersAreRemovedByMemberAndSkippedOnceTheirObjectIsGone) {
    engine::Engine engine;
    auto* a = engine::GameObject::Create()->AddComponent<Listener>();
    auto* b = engine::GameObject::Create()->AddComponent<Listener>();
    engine::Event<int> e;
    e.AddListener(a, &Listener::OnChanged);
    e.AddListener(b, &Listener::OnChanged);
    e.AddListener(a, &Listener::OnChanged);
    e.RemoveListener(a, &Listener::OnChanged);
    e.Invoke(5);
    // Listener a was added twice and removed once, so 5 arrives once.
    EXPECT_EQ(a->got, (std::vector<int>{5}));
    engine::Object::DestroyImmediate(b->gameObject());
    e.Invoke(6);
    EXPECT_EQ(a->got, (std::vector<int>{5, 6}));
}

}  // namespace
