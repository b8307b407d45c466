#pragma once
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/engine/BoundHandler.h"

namespace engine {

// A class-wide handler list (a static member such as MenuManager::OnCarChange) with delegate
// semantics: the same handler subscribed twice runs twice, one Unsubscribe removes one.
// Subscribing is safe from any thread: a raise takes the current list under a mutex and runs it
// outside, so handlers may subscribe and unsubscribe while it runs; a change while a raise holds
// the list copies it and swaps the copy in under the mutex, and a change while nobody holds it
// edits it in place, under the same mutex (components subscribe and unsubscribe as panels come
// and go, and a copy each time took memory from the heap). Raising happens on the main thread. A
// destroyed subscriber is never called.
template <class... Args>
class Signal {
public:
    using SubscriptionId = uint64_t;

    Signal() : handlers_(std::make_shared<List>()) {}

    template <class T>
    void Subscribe(T* object, void (T::*method)(Args...)) {
        Add(Handler::Member(0, object, method));
    }

    template <class T>
    void Unsubscribe(T* object, void (T::*method)(Args...)) {
        Remove([&](const Handler& h) { return h.IsMember(object, method); });
    }

    // A handler not bound to an object (bridges, tests); remove it with its id.
    SubscriptionId Subscribe(std::function<void(Args...)> fn) {
        SubscriptionId id = nextId_.fetch_add(1);
        Add(Handler::Free(id, std::move(fn)));
        return id;
    }

    void Unsubscribe(SubscriptionId id) {
        Remove([id](const Handler& h) { return !h.bound && h.id == id; });
    }

    // Room for this many handlers in all, made now: a subscriber that comes and goes mid-game (a
    // button on a panel shown now and then) then takes nothing from the heap when it comes.
    void Reserve(size_t handlers) {
        Edit([handlers](List& list) {
            list.reserve(handlers);
            return true;
        });
    }

    bool HasHandlers() const { return HandlerCount() > 0; }
    // Live handlers: those of destroyed objects no longer count.
    size_t HandlerCount() const {
        std::shared_ptr<const List> list = Load();
        return std::count_if(list->begin(), list->end(), [](const Handler& h) { return h.IsLive(); });
    }

    void Raise(Args... args) const {
        std::shared_ptr<const List> list = Load();
        for (const Handler& h : *list)
            if (h.IsLive()) h.Invoke(args...);
    }
    void operator()(Args... args) const { Raise(args...); }

    void Clear() { Swap(std::make_shared<List>()); }

private:
    using Handler = BoundHandler<Args...>;
    using List = std::vector<Handler>;

    std::shared_ptr<const List> Load() const {
        std::lock_guard lock(mutex_);
        return handlers_;
    }

    void Swap(std::shared_ptr<const List> next) {
        std::shared_ptr<const List> old;
        {
            std::lock_guard lock(mutex_);
            old = std::exchange(handlers_, std::move(next));
        }
        // The old list (and the handlers only it holds) is released outside the lock.
    }

    void Add(Handler h) {
        Edit([&h](List& list) {
            // Handlers of destroyed objects are dropped whenever the list is rewritten.
            std::erase_if(list, [](const Handler& x) { return !x.IsLive(); });
            list.push_back(std::move(h));
            return true;
        });
    }

    template <class Pred>
    void Remove(Pred pred) {
        Handler removed;  // let go of after the locks: a free function's captures may do anything
        Edit([&pred, &removed](List& list) {
            auto it = std::find_if(list.begin(), list.end(), pred);
            if (it == list.end()) return false;
            removed = std::move(*it);
            list.erase(it);
            return true;
        });
    }

    // `change` returns whether it changed anything. Only this signal makes new references to the
    // list, under mutex_, so a list only it holds there is no raise's: editing it in place is safe
    // (the list was made as a List and is only shared as const).
    template <class Change>
    void Edit(Change change) {
        std::lock_guard edit(editMutex_);
        {
            std::lock_guard lock(mutex_);
            if (handlers_.use_count() == 1) {
                change(const_cast<List&>(*handlers_));
                return;
            }
        }
        auto next = std::make_shared<List>(*Load());
        if (change(*next)) Swap(std::move(next));
    }

    // editMutex_ makes edits one at a time (each copies the current list); mutex_ guards only the
    // pointer, so a raise never waits for an edit's copy.
    std::mutex editMutex_;
    mutable std::mutex mutex_;
    std::shared_ptr<const List> handlers_;
    std::atomic<SubscriptionId> nextId_{1};
};

}  // namespace engine
