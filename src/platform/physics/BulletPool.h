#pragma once
#include <cstddef>
#include <cstdint>

namespace physics {

// Where all of Bullet's memory comes from: size classes, each with a free list that keeps the
// blocks given back, refilled from the heap a slab at a time. Bullet allocates when a new pair of
// objects starts to overlap (its collision algorithms, their child lists, the contact manifolds'
// arrays) and frees when the pair parts, so a car driving past kerbs, walls and triggers would
// otherwise go to the heap every few frames. With the pool only growth reaches the heap; a
// steady scene reuses what it has. Blocks larger than the biggest class, or asking for more than
// 16-byte alignment, go to the heap each time (Bullet asks for those when an array grows, which
// happens while a scene fills up, not while it runs). Nothing is given back to the heap before
// the process ends: the pool's size is the scene's high-water mark.
//
// Installed as Bullet's allocator by the physics module before main, so every Bullet object is
// the pool's. Thread-safe.
class BulletPool {
public:
    struct Stats {
        uint64_t refills = 0;        // slabs taken from the heap
        uint64_t heapBlocks = 0;     // blocks too large or too aligned for a class, taken from the heap
        uint64_t blocksInUse = 0;    // given out and not yet freed (both kinds)
        uint64_t bytesReserved = 0;  // in slabs
    };

    // Makes the pool Bullet's allocator (once; later calls do nothing).
    static void Install();
    static bool installed();

    static void* Allocate(size_t size, int alignment);
    static void Free(void* block);
    static Stats stats();

    static constexpr size_t kLargestClass = 4096;
};

}  // namespace physics
