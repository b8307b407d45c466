#pragma once
#include <array>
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
    using Stamp = std::array<unsigned char, 48>;

    // db must be open on a WAL-mode database and have read from it. When its file has no
    // shared wal-index to map, the watch is inactive.
    explicit WalChangeWatch(sqlite3* db);

    bool Active() const { return header_ != nullptr; }
    Stamp Current() const;

    // How many transactions were committed from one stamp to a later one, by the header's
    // commit counter (modulo 2^32; a WAL restart counts as one more).
    static std::uint32_t CommitsBetween(const Stamp& earlier, const Stamp& later);

private:
    const volatile unsigned char* header_ = nullptr;  // owned by SQLite while db stays open
};

}  // namespace prefs
