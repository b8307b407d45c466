#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/BoundHandler.h"
#include "platform/engine/ScratchList.h"

namespace engine {

// An event list as a scene configures it: listeners run in the order they were added. A
// listener bound to an object is skipped once that object is destroyed.
template <class... Args>
class Event {
public:
    using ListenerId = uint64_t;

    ListenerId AddListener(std::function<void(Args...)> fn) {
        listeners_.push_back(std::make_shared<const Listener>(Listener::Free(nextId_, std::move(fn))));
        return nextId_++;
    }

    template <class T>
    void AddListener(T* object, void (T::*method)(Args...)) {
        listeners_.push_back(std::make_shared<const Listener>(Listener::Member(nextId_++, object, method)));
    }

    void RemoveListener(ListenerId id) {
        std::erase_if(listeners_, [id](const Entry& l) { return l->id == id; });
    }

    // Removes one listener made with the same object and member function.
    template <class T>
    void RemoveListener(T* object, void (T::*method)(Args...)) {
        auto it = std::find_if(listeners_.begin(), listeners_.end(),
                               [&](const Entry& l) { return l->IsMember(object, method); });
        if (it != listeners_.end()) listeners_.erase(it);
    }

    void RemoveAllListeners() { listeners_.clear(); }
    size_t GetListenerCount() const { return listeners_.size(); }

    void Invoke(Args... args) {
        if (listeners_.empty()) return;
        // Listeners may add or remove listeners; this call runs the ones present when it began,
        // each kept alive by the snapshot while it runs. The snapshot holds handles only and
        // comes from a scratch pool, so an event raised again and again allocates nothing.
        ScratchList<Entry> snapshot;
        snapshot.list.assign(listeners_.begin(), listeners_.end());
        for (const Entry& l : snapshot.list)
            if (l->IsLive()) l->Invoke(args...);
    }

private:
    using Listener = BoundHandler<Args...>;
    using Entry = std::shared_ptr<const Listener>;
    std::vector<Entry> listeners_;
    ListenerId nextId_ = 1;
};

}  // namespace engine
