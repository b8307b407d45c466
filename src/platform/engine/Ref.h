#pragma once
#include <memory>
#include <type_traits>

#include "platform/engine/Object.h"

namespace engine {

// A weak handle to a scene object: reads as empty once the object is destroyed. This is how one
// object refers to another; raw pointers never outlive the call that produced them.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : ptr_(object) {
        if (object) anchor_ = static_cast<const Object*>(object)->anchor();
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : ptr_(other.ptr_), anchor_(other.anchor_) {}

    T* get() const { return anchor_ && anchor_->object ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    void reset() {
        ptr_ = nullptr;
        anchor_.reset();
    }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return get() == other.get();
    }
    bool operator==(const T* other) const { return get() == other; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

private:
    template <class U>
    friend class Ref;
    T* ptr_ = nullptr;
    std::shared_ptr<ObjectAnchor> anchor_;
};

}  // namespace engine
