#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "platform/engine/MemberKey.h"
#include "platform/engine/Object.h"

namespace engine {

// One entry of an event list or a signal: a member function of an object, which goes quiet once
// the object is destroyed, or a free function known by its id. A member function is kept as its
// object and its key and called through a function made for its class, not wrapped in a
// std::function, which would take memory from the heap for every copy (a signal copies its
// entries whenever a component subscribes while a raise holds the list).
template <class... Args>
struct BoundHandler {
    uint64_t id = 0;
    std::weak_ptr<ObjectAnchor> anchor;
    MemberKey key;
    bool bound = false;
    std::function<void(Args...)> fn;  // a free function's
    void* object = nullptr;           // a member function's object, as the T* it was given
    void (*call)(void* object, const MemberKey& key, Args... args) = nullptr;

    template <class T>
    static BoundHandler Member(uint64_t id, T* target, void (T::*method)(Args...)) {
        BoundHandler h{id, static_cast<const Object*>(target)->anchor(), MemberKey::Of(method), true, {}};
        h.object = target;
        h.call = [](void* self, const MemberKey& member, Args... args) {
            (static_cast<T*>(self)->*member.As<void (T::*)(Args...)>())(args...);
        };
        return h;
    }

    static BoundHandler Free(uint64_t id, std::function<void(Args...)> fn) {
        return BoundHandler{id, {}, {}, false, std::move(fn)};
    }

    void Invoke(Args... args) const {
        if (bound)
            call(object, key, args...);
        else
            fn(args...);
    }

    // A free function always is; a member function while its object lives.
    bool IsLive() const {
        if (!bound) return true;
        auto a = anchor.lock();
        return a && a->object;
    }

    // Made with this object and member function (and the object still lives).
    template <class T>
    bool IsMember(T* target, void (T::*method)(Args...)) const {
        if (!bound || key != MemberKey::Of(method)) return false;
        auto a = anchor.lock();
        return a && a->object == static_cast<const Object*>(target);
    }
};

}  // namespace engine
