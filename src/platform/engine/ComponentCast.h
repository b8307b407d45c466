#pragma once
#include <atomic>
#include <cstddef>
#include <mutex>
#include <type_traits>
#include <typeinfo>

namespace engine {

// dynamic_cast<T*> for components, as the component lookups of every frame need it. The
// runtime's cast walks the class hierarchy and compares type names as strings on every miss;
// this asks it once per concrete class and keeps the answer (the offset of the T inside, or
// none), keyed by the object's type_info. The answer holds for every object of that class:
// nothing in the engine inherits virtually, so the offset is fixed per class.
// From takes any component pointer (a template only so that this header needs no Component).
template <class T>
class ComponentCast {
public:
    template <class C>
    static T* From(C* component) {
        static_assert(std::is_const_v<T> || !std::is_const_v<C>, "a const component casts to a const type");
        if (!component) return nullptr;
        const std::ptrdiff_t offset = Offset(*component);
        if (offset == kNone) return nullptr;
        using Byte = std::conditional_t<std::is_const_v<C>, const char, char>;
        return reinterpret_cast<T*>(reinterpret_cast<Byte*>(component) + offset);
    }

private:
    static constexpr std::ptrdiff_t kNone = PTRDIFF_MIN;
    static constexpr int kSlots = 48;  // concrete classes asked about T; more fall back to the cast
    struct Entry {
        const std::type_info* type;
        std::ptrdiff_t offset;
    };

    // Readers look without a lock: an entry is written before the count that shows it.
    template <class C>
    static std::ptrdiff_t Offset(C& component) {
        const std::type_info* type = &typeid(component);
        const int count = count_.load(std::memory_order_acquire);
        for (int i = 0; i < count; ++i)
            if (entries_[i].type == type) return entries_[i].offset;
        return Learn(component, type);
    }

    template <class C>
    static std::ptrdiff_t Learn(C& component, const std::type_info* type) {
        const auto* cast = dynamic_cast<const std::remove_const_t<T>*>(&component);
        const std::ptrdiff_t offset =
            cast ? reinterpret_cast<const char*>(cast) - reinterpret_cast<const char*>(&component) : kNone;
        std::lock_guard lock(mutex_);
        const int count = count_.load(std::memory_order_relaxed);
        for (int i = 0; i < count; ++i)
            if (entries_[i].type == type) return offset;
        if (count < kSlots) {
            entries_[count] = {type, offset};
            count_.store(count + 1, std::memory_order_release);
        }
        return offset;
    }

    static inline Entry entries_[kSlots] = {};
    static inline std::atomic<int> count_{0};
    static inline std::mutex mutex_;
};

}  // namespace engine
