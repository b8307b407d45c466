#pragma once
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/engine/MemberKey.h"
#include "platform/engine/Object.h"

namespace engine {

// A class-wide handler list (a static member such as MenuManager::OnCarChange) with delegate
// semantics: the same handler subscribed twice runs twice, one Unsubscribe removes one.
// Subscribing is safe from any thread (the list is copied and swapped); raising happens on the
// main thread. A destroyed subscriber is never called.
template <class... Args>
class Signal {
public:
    using SubscriptionId = uint64_t;

    Signal() : handlers_(std::make_shared<const List>()) {}

    template <class T>
    void Subscribe(T* object, void (T::*method)(Args...)) {
        Add(Handler{0, static_cast<const Object*>(object)->anchor(), MemberKey::Of(method), true,
                    [object, method](Args... args) { (object->*method)(args...); }});
    }

    template <class T>
    void Unsubscribe(T* object, void (T::*method)(Args...)) {
        MemberKey key = MemberKey::Of(method);
        const Object* o = static_cast<const Object*>(object);
        Remove([&](const Handler& h) {
            auto a = h.anchor.lock();
            return h.bound && h.key == key && a && a->object == o;
        });
    }

    // A handler not bound to an object (bridges, tests); remove it with its id.
    SubscriptionId Subscribe(std::function<void(Args...)> fn) {
        SubscriptionId id = nextId_.fetch_add(1);
        Add(Handler{id, {}, {}, false, std::move(fn)});
        return id;
    }

    void Unsubscribe(SubscriptionId id) {
        Remove([id](const Handler& h) { return !h.bound && h.id == id; });
    }

    bool HasHandlers() const { return HandlerCount() > 0; }
    // Live handlers: those of destroyed objects no longer count.
    size_t HandlerCount() const {
        std::shared_ptr<const List> list = Load();
        return std::count_if(list->begin(), list->end(), [](const Handler& h) { return IsLive(h); });
    }

    void Raise(Args... args) const {
        std::shared_ptr<const List> list = Load();
        for (const Handler& h : *list)
            if (IsLive(h)) h.fn(args...);
    }
    void operator()(Args... args) const { Raise(args...); }

    void Clear() {
        std::lock_guard lock(writeMutex_);
        std::atomic_store(&handlers_, std::make_shared<const List>());
    }

private:
    struct Handler {
        SubscriptionId id;
        std::weak_ptr<ObjectAnchor> anchor;
        MemberKey key;
        bool bound;
        std::function<void(Args...)> fn;
    };
    using List = std::vector<Handler>;

    std::shared_ptr<const List> Load() const { return std::atomic_load(&handlers_); }

    static bool IsLive(const Handler& h) {
        if (!h.bound) return true;
        auto a = h.anchor.lock();
        return a && a->object;
    }

    void Add(Handler h) {
        std::lock_guard lock(writeMutex_);
        auto next = std::make_shared<List>(*Load());
        // Handlers of destroyed objects are dropped whenever the list is rewritten.
        std::erase_if(*next, [](const Handler& x) { return !IsLive(x); });
        next->push_back(std::move(h));
        std::atomic_store(&handlers_, std::shared_ptr<const List>(std::move(next)));
    }

    template <class Pred>
    void Remove(Pred pred) {
        std::lock_guard lock(writeMutex_);
        auto next = std::make_shared<List>(*Load());
        for (auto it = next->begin(); it != next->end(); ++it) {
            if (pred(*it)) {
                next->erase(it);
                break;
            }
        }
        std::atomic_store(&handlers_, std::shared_ptr<const List>(std::move(next)));
    }

    std::shared_ptr<const List> handlers_;
    std::mutex writeMutex_;
    std::atomic<SubscriptionId> nextId_{1};
};

}  // namespace engine
