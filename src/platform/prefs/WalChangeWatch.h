#pragma once
#include <array>
#include <atomic>
#include <cstdint>

struct sqlite3;

namespace prefs {

// Tells whether any connection, in this process or another, has committed to a WAL-mode
// database since an earlier look, without a transaction and without a system call: it reads
// the header of the shared wal-index, which every commit rewrites (commit counter, last frame,
// checksums) and which all SQLite versions share by the file format. A commit becomes visible
// to readers at the moment this header changes, so an unchanged header means unchanged data.
class WalChangeWatch {
public:
    // The 48-byte header as six words: looked at on every read, so compared a word at a time.
    using Stamp = std::array<std::uint64_t, 6>;

    // db must be open on a WAL-mode database and have read from it. When its file has no
    // shared wal-index to map, the watch is inactive.
    explicit WalChangeWatch(sqlite3* db);

    bool Active() const { return header_ != nullptr; }
    Stamp Current() const;
    // Whether the header still reads as `kept`. Inline and straight from the shared memory,
    // building no copy: it runs on every read of a kept value.
    bool Shows(const Stamp& kept) const {
        std::uint64_t differ = 0;
        for (std::size_t i = 0; i < kept.size(); ++i) differ |= Word(i) ^ kept[i];
        std::atomic_thread_fence(std::memory_order_acquire);
        return differ == 0;
    }

    // How many transactions were committed from one stamp to a later one, by the header's
    // commit counter (modulo 2^32; a WAL restart counts as one more).
    static std::uint32_t CommitsBetween(const Stamp& earlier, const Stamp& later);

private:
    // Loads that the compiler may neither merge nor skip (the mapping is page aligned). A load
    // torn by a commit in progress differs from every stamp kept, which only drops the cache.
    std::uint64_t Word(std::size_t i) const { return __atomic_load_n(header_ + i, __ATOMIC_RELAXED); }

    const std::uint64_t* header_ = nullptr;  // owned by SQLite while db stays open
};

}  // namespace prefs
