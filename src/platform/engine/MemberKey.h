#pragma once
#include <array>
#include <cstring>
#include <typeindex>

namespace engine {

// Identifies a member function, so timed calls and signal subscriptions can be cancelled "by
// name" (by the same member function they were made with).
class MemberKey {
public:
    MemberKey() : type_(typeid(void)) {}

    template <class M>
    static MemberKey Of(M member) {
        static_assert(sizeof(M) <= sizeof(Bytes), "member pointer larger than expected");
        MemberKey key;
        key.type_ = std::type_index(typeid(M));
        std::memcpy(key.bytes_.data(), &member, sizeof(M));
        return key;
    }

    // The member pointer back, as the type it was made from.
    template <class M>
    M As() const {
        M member;
        std::memcpy(&member, bytes_.data(), sizeof(M));
        return member;
    }

    bool operator==(const MemberKey& o) const { return type_ == o.type_ && bytes_ == o.bytes_; }
    bool empty() const { return type_ == std::type_index(typeid(void)); }

private:
    using Bytes = std::array<unsigned char, 16>;
    std::type_index type_;
    Bytes bytes_{};
};

}  // namespace engine
