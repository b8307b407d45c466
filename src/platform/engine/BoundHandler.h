#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "platform/engine/MemberKey.h"
#include "platform/engine/Object.h"

namespace engine {

// One entry of an event list or a signal: a member function of an object, which goes quiet once
// the object is destroyed, or a free function known by its id.
template <class... Args>
struct BoundHandler {
    uint64_t id = 0;
    std::weak_ptr<ObjectAnchor> anchor;
    MemberKey key;
    bool bound = false;
    std::function<void(Args...)> fn;

    template <class T>
    static BoundHandler Member(uint64_t id, T* object, void (T::*method)(Args...)) {
        return BoundHandler{id, static_cast<const Object*>(object)->anchor(), MemberKey::Of(method), true,
                            [object, method](Args... args) { (object->*method)(args...); }};
    }

    static BoundHandler Free(uint64_t id, std::function<void(Args...)> fn) {
        return BoundHandler{id, {}, {}, false, std::move(fn)};
    }

    // A free function always is; a member function while its object lives.
    bool IsLive() const {
        if (!bound) return true;
        auto a = anchor.lock();
        return a && a->object;
    }

    // Made with this object and member function (and the object still lives).
    template <class T>
    bool IsMember(T* object, void (T::*method)(Args...)) const {
        if (!bound || key != MemberKey::Of(method)) return false;
        auto a = anchor.lock();
        return a && a->object == static_cast<const Object*>(object);
    }
};

}  // namespace engine
