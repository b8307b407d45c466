#pragma once
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace prefs {

// Values by key for the storages' read path, which runs many times a frame: open addressing
// over one array with each slot's hash kept, a short-key hash done in a few instructions, and
// lookups by string_view that build no string. Keys are only ever added or all cleared at once
// (no storage forgets a single key), so probing needs no tombstones.
template <class V>
class KeyTable {
public:
    V* Find(std::string_view key) {
        if (slots_.empty()) return nullptr;
        const std::uint64_t hash = Hash(key);
        for (std::size_t i = hash & mask_;; i = (i + 1) & mask_) {
            Slot& slot = slots_[i];
            if (!slot.used) return nullptr;
            if (slot.hash == hash && SameKey(slot.key, key)) return &slot.value;
        }
    }
    const V* Find(std::string_view key) const { return const_cast<KeyTable*>(this)->Find(key); }

    // Inserts or replaces; the reference stays valid until the next Put or Clear.
    V& Put(std::string_view key, V value) {
        if (V* existing = Find(key)) return *existing = std::move(value);
        if (2 * (size_ + 1) > slots_.size()) Grow();
        const std::uint64_t hash = Hash(key);
        Slot& slot = FreeSlot(hash);
        slot.used = true;
        slot.hash = hash;
        slot.key.assign(key);
        slot.value = std::move(value);
        ++size_;
        return slot.value;
    }

    // Keeps the array, so a table refilled after a clear does not allocate its slots again.
    void Clear() {
        if (size_ == 0) return;
        for (Slot& slot : slots_) slot = Slot{};
        size_ = 0;
    }

    std::size_t size() const { return size_; }

    template <class F>
    void ForEach(F&& visit) const {
        for (const Slot& slot : slots_)
            if (slot.used) visit(slot.key, slot.value);
    }

    static std::uint64_t Hash(std::string_view key) {
        const auto* p = reinterpret_cast<const unsigned char*>(key.data());
        std::size_t n = key.size();
        std::uint64_t h = 0x9E3779B97F4A7C15ull ^ n;
        for (; n >= 8; p += 8, n -= 8) h = Mix(h ^ Load64(p));
        return Mix(h ^ Tail(p, n));
    }

private:
    struct Slot {
        std::uint64_t hash = 0;
        bool used = false;
        std::string key;
        V value{};
    };

    // The last n < 8 bytes as one word, from at most two overlapping loads.
    static std::uint64_t Tail(const unsigned char* p, std::size_t n) {
        if (n >= 4) return (std::uint64_t{Load32(p)} << 32) | Load32(p + n - 4);
        if (n > 0) return (std::uint64_t{p[0]} << 16) | (std::uint64_t{p[n / 2]} << 8) | p[n - 1];
        return 0;
    }

    // Keys are short: word compares inline beat a call to memcmp.
    static bool SameKey(const std::string& a, std::string_view b) {
        std::size_t n = a.size();
        if (n != b.size()) return false;
        const auto* p = reinterpret_cast<const unsigned char*>(a.data());
        const auto* q = reinterpret_cast<const unsigned char*>(b.data());
        for (; n >= 8; p += 8, q += 8, n -= 8)
            if (Load64(p) != Load64(q)) return false;
        return Tail(p, n) == Tail(q, n);
    }

    static std::uint64_t Mix(std::uint64_t h) {
        h = (h ^ (h >> 30)) * 0xBF58476D1CE4E5B9ull;
        h = (h ^ (h >> 27)) * 0x94D049BB133111EBull;
        return h ^ (h >> 31);
    }
    static std::uint64_t Load64(const unsigned char* p) {
        std::uint64_t v;
        std::memcpy(&v, p, sizeof v);
        return v;
    }
    static std::uint32_t Load32(const unsigned char* p) {
        std::uint32_t v;
        std::memcpy(&v, p, sizeof v);
        return v;
    }

    Slot& FreeSlot(std::uint64_t hash) {
        std::size_t i = hash & mask_;
        while (slots_[i].used) i = (i + 1) & mask_;
        return slots_[i];
    }

    void Grow() {
        std::vector<Slot> old = std::move(slots_);
        slots_ = std::vector<Slot>(std::max<std::size_t>(16, old.size() * 2));
        mask_ = slots_.size() - 1;
        for (Slot& slot : old) {
            if (!slot.used) continue;
            FreeSlot(slot.hash) = std::move(slot);
        }
    }

    std::vector<Slot> slots_;
    std::size_t mask_ = 0;
    std::size_t size_ = 0;
};

}  // namespace prefs
