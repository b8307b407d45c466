#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace adsdk {

// A notification of an ad object that game handlers attach to and detach from. The SDK raises
// it on the main loop only. Handlers run in the order attached; the list is taken when raising
// starts, so a handler may detach handlers or destroy the ad object itself.
template <class... Args>
class AdEvent {
public:
    using Handler = std::function<void(const Args&...)>;

    // Returns the id to detach the handler with.
    int Add(Handler handler) {
        handlers_.emplace_back(++lastId_, std::move(handler));
        return lastId_;
    }
    template <class T>
    int Add(T* object, void (T::*method)(const Args&...)) {
        return Add([object, method](const Args&... args) { (object->*method)(args...); });
    }
    void Remove(int id) {
        std::erase_if(handlers_, [id](const auto& entry) { return entry.first == id; });
    }
    void Clear() { handlers_.clear(); }
    std::size_t Count() const { return handlers_.size(); }

    void Raise(const Args&... args) const {
        const auto snapshot = handlers_;
        for (const auto& entry : snapshot) entry.second(args...);
    }

private:
    std::vector<std::pair<int, Handler>> handlers_;
    int lastId_ = 0;
};

}  // namespace adsdk
