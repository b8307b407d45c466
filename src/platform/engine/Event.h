#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/MemberKey.h"
#include "platform/engine/Object.h"

namespace engine {

// An event list as a scene configures it: listeners run in the order they were added. A
// listener bound to an object is skipped once that object is destroyed.
template <class... Args>
class Event {
public:
    using ListenerId = uint64_t;

    ListenerId AddListener(std::function<void(Args...)> fn) {
        listeners_.push_back(Listener{nextId_, {}, {}, false, std::move(fn)});
        return nextId_++;
    }

    template <class T>
    void AddListener(T* object, void (T::*method)(Args...)) {
        listeners_.push_back(Listener{nextId_++, static_cast<const Object*>(object)->anchor(), MemberKey::Of(method), true,
                                      [object, method](Args... args) { (object->*method)(args...); }});
    }

    void RemoveListener(ListenerId id) {
        std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
    }

    // Removes one listener made with the same object and member function.
    template <class T>
    void RemoveListener(T* object, void (T::*method)(Args...)) {
        MemberKey key = MemberKey::Of(method);
        const Object* o = static_cast<const Object*>(object);
        for (auto it = listeners_.begin(); it != listeners_.end(); ++it) {
            if (it->bound && it->key == key && it->anchor.lock() && it->anchor.lock()->object == o) {
                listeners_.erase(it);
                return;
            }
        }
    }

    void RemoveAllListeners() { listeners_.clear(); }
    size_t GetListenerCount() const { return listeners_.size(); }

    void Invoke(Args... args) {
        // Listeners may add or remove listeners; this call runs the ones present when it began.
        std::vector<Listener> snapshot = listeners_;
        for (auto& l : snapshot) {
            if (l.bound) {
                auto anchor = l.anchor.lock();
                if (!anchor || !anchor->object) continue;
            }
            l.fn(args...);
        }
    }

private:
    struct Listener {
        ListenerId id;
        std::weak_ptr<ObjectAnchor> anchor;
        MemberKey key;
        bool bound;
        std::function<void(Args...)> fn;
    };
    std::vector<Listener> listeners_;
    ListenerId nextId_ = 1;
};

}  // namespace engine
