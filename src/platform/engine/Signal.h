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
// Subscribing is safe from any thread: a change copies the list and swaps the new one in under a
// mutex, and a raise takes the current list under the same mutex and runs it outside, so handlers
// may subscribe and unsubscribe while it runs. Raising happens on the main thread. A destroyed
// subscriber is never called.
template <class... Args>
class Signal {
public:
    using SubscriptionId = uint64_t;

    Signal() : handlers_(std::make_shared<const List>()) {}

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

    bool HasHandlers() const { return HandlerCount() > 0; }
    // Live handlers: those of destroyed objects no longer count.
    size_t HandlerCount() const {
        std::shared_ptr<const List> list = Load();
        return std::count_if(list->begin(), list->end(), [](const Handler& h) { return h.IsLive(); });
    }

    void Raise(Args... args) const {
        std::shared_ptr<const List> list = Load();
        for (const Handler& h : *list)
            if (h.IsLive()) h.fn(args...);
    }
    void operator()(Args... args) const { Raise(args...); }

    void Clear() { Swap(std::make_shared<const List>()); }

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
        std::lock_guard edit(editMutex_);
        auto next = std::make_shared<List>(*Load());
        // Handlers of destroyed objects are dropped whenever the list is rewritten.
        std::erase_if(*next, [](const Handler& x) { return !x.IsLive(); });
        next->push_back(std::move(h));
        Swap(std::move(next));
    }

    template <class Pred>
    void Remove(Pred pred) {
        std::lock_guard edit(editMutex_);
        auto next = std::make_shared<List>(*Load());
        auto it = std::find_if(next->begin(), next->end(), pred);
        if (it == next->end()) return;
        next->erase(it);
        Swap(std::move(next));
    }

    // editMutex_ makes edits one at a time (each copies the current list); mutex_ guards only the
    // pointer, so a raise never waits for an edit's copy.
    std::mutex editMutex_;
    mutable std::mutex mutex_;
    std::shared_ptr<const List> handlers_;
    std::atomic<SubscriptionId> nextId_{1};
};

}  // namespace engine
