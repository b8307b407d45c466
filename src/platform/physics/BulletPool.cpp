#include "platform/physics/BulletPool.h"

#include <LinearMath/btAlignedAllocator.h>

#include <algorithm>
#include <array>
#include <mutex>
#include <new>

namespace physics {

namespace {

// Every block starts with a header this long, so the block handed out keeps the 16-byte
// alignment Bullet's vector maths needs, and Free knows the block's class without being told
// its size.
constexpr size_t kHeader = 16;
constexpr size_t kAlignment = 16;
// What a class block holds, header excluded: fine steps where Bullet's small objects lie
// (algorithms, manifolds' arrays, pair entries), coarser above.
constexpr std::array<size_t, 16> kClassSizes = {16,  32,  48,  64,   96,   128,  192,  256,
                                                384, 512, 768, 1024, 1536, 2048, 3072, BulletPool::kLargestClass};
constexpr uint32_t kHeapClass = 0xFFFFFFFFu;
// A slab holds at least this many blocks of its class and is at least this large.
constexpr size_t kMinBlocksPerSlab = 8;
constexpr size_t kMinSlabBytes = 16 * 1024;

struct Header {
    uint32_t sizeClass;
    uint32_t alignment;  // of a heap block: how far before the block its allocation starts
};
static_assert(sizeof(Header) <= kHeader);

struct FreeBlock {
    FreeBlock* next;
};

struct Slab {
    Slab* next;
};

// Constant-initialised: usable whatever order the program's static objects are made in.
struct PoolState {
    std::mutex mutex;
    std::array<FreeBlock*, kClassSizes.size()> free{};
    Slab* slabs = nullptr;  // every slab, so the memory stays reachable until the process ends
    BulletPool::Stats stats;
    bool installed = false;
};
constinit PoolState pool;

Header* HeaderOf(void* block) { return reinterpret_cast<Header*>(static_cast<char*>(block) - kHeader); }

size_t ClassFor(size_t size) {
    return static_cast<size_t>(std::lower_bound(kClassSizes.begin(), kClassSizes.end(), size) - kClassSizes.begin());
}

// Under the lock. The slab's first bytes link it to the others; its blocks follow, each a header
// and the class's size, and all go on the class's free list.
void Refill(size_t sizeClass) {
    const size_t blockBytes = kHeader + kClassSizes[sizeClass];
    const size_t blocks = std::max(kMinBlocksPerSlab, kMinSlabBytes / blockBytes);
    const size_t bytes = kAlignment + blocks * blockBytes;
    char* raw = static_cast<char*>(::operator new(bytes));
    auto* slab = reinterpret_cast<Slab*>(raw);
    slab->next = pool.slabs;
    pool.slabs = slab;
    char* first = raw + kAlignment;
    for (size_t i = blocks; i-- > 0;) {
        char* at = first + i * blockBytes;
        reinterpret_cast<Header*>(at)->sizeClass = static_cast<uint32_t>(sizeClass);
        auto* block = reinterpret_cast<FreeBlock*>(at + kHeader);
        block->next = pool.free[sizeClass];
        pool.free[sizeClass] = block;
    }
    pool.stats.refills++;
    pool.stats.bytesReserved += bytes;
}

void* HeapBlock(size_t size, size_t alignment) {
    // The header sits just before the block, inside the space kept in front for the alignment.
    const size_t lead = std::max(kHeader, alignment);
    char* raw = static_cast<char*>(::operator new(lead + size, std::align_val_t(lead)));
    void* block = raw + lead;
    *HeaderOf(block) = Header{kHeapClass, static_cast<uint32_t>(lead)};
    return block;
}

void* AllocateForBullet(size_t size, int alignment) { return BulletPool::Allocate(size, alignment); }
void* AllocateUnaligned(size_t size) { return BulletPool::Allocate(size, static_cast<int>(kAlignment)); }
void FreeForBullet(void* block) { BulletPool::Free(block); }

// Before main: Bullet objects made by anyone, at any time, come from the pool.
const bool installedAtStart = (BulletPool::Install(), true);

}  // namespace

void BulletPool::Install() {
    std::lock_guard lock(pool.mutex);
    if (pool.installed) return;
    btAlignedAllocSetCustomAligned(&AllocateForBullet, &FreeForBullet);
    // Used in place of the aligned hook by Bullet builds that track their allocations.
    btAlignedAllocSetCustom(&AllocateUnaligned, &FreeForBullet);
    pool.installed = true;
}

bool BulletPool::installed() {
    (void)installedAtStart;
    std::lock_guard lock(pool.mutex);
    return pool.installed;
}

void* BulletPool::Allocate(size_t size, int alignment) {
    const size_t align = alignment > 0 ? static_cast<size_t>(alignment) : kAlignment;
    const size_t sizeClass = ClassFor(size);
    std::lock_guard lock(pool.mutex);
    pool.stats.blocksInUse++;
    if (sizeClass == kClassSizes.size() || align > kAlignment) {
        pool.stats.heapBlocks++;
        return HeapBlock(size, align);
    }
    if (!pool.free[sizeClass]) Refill(sizeClass);
    FreeBlock* block = pool.free[sizeClass];
    pool.free[sizeClass] = block->next;
    return block;
}

void BulletPool::Free(void* block) {
    if (!block) return;
    const Header header = *HeaderOf(block);
    std::lock_guard lock(pool.mutex);
    pool.stats.blocksInUse--;
    if (header.sizeClass == kHeapClass) {
        ::operator delete(static_cast<char*>(block) - header.alignment, std::align_val_t(header.alignment));
        return;
    }
    auto* freed = static_cast<FreeBlock*>(block);
    freed->next = pool.free[header.sizeClass];
    pool.free[header.sizeClass] = freed;
}

BulletPool::Stats BulletPool::stats() {
    std::lock_guard lock(pool.mutex);
    return pool.stats;
}

}  // namespace physics
