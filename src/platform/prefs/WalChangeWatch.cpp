#include "platform/prefs/WalChangeWatch.h"

#include <sqlite3.h>

#include <cstring>

namespace prefs {

namespace {
constexpr int kWalIndexRegionSize = 32768;       // fixed by the wal-index format
constexpr std::size_t kCommitCounterOffset = 8;  // iChange, native byte order

std::uint32_t CommitCounter(const WalChangeWatch::Stamp& stamp) {
    std::uint32_t counter;
    std::memcpy(&counter, reinterpret_cast<const unsigned char*>(stamp.data()) + kCommitCounterOffset, sizeof counter);
    return counter;
}
}  // namespace

WalChangeWatch::WalChangeWatch(sqlite3* db) {
    sqlite3_file* file = nullptr;
    if (sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file || !file->pMethods)
        return;
    const sqlite3_io_methods* methods = file->pMethods;
    if (methods->iVersion < 2 || !methods->xShmMap) return;
    // Region 0 is already mapped for the connection's own reads; this only asks where it is.
    volatile void* region = nullptr;
    if (methods->xShmMap(file, 0, kWalIndexRegionSize, 0, &region) != SQLITE_OK || !region) return;
    header_ = static_cast<const std::uint64_t*>(const_cast<void*>(region));
}

WalChangeWatch::Stamp WalChangeWatch::Current() const {
    Stamp stamp;
    // The first of the two header copies: a writer updates it last, once the commit is complete.
    for (std::size_t i = 0; i < stamp.size(); ++i) stamp[i] = Word(i);
    std::atomic_thread_fence(std::memory_order_acquire);
    return stamp;
}

std::uint32_t WalChangeWatch::CommitsBetween(const Stamp& earlier, const Stamp& later) {
    return CommitCounter(later) - CommitCounter(earlier);
}

}  // namespace prefs
