#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "PhysicsTestSupport.h"
#include "platform/physics/BulletPool.h"

using physics::BulletPool;

namespace {
bool AlignedTo(const void* p, size_t alignment) { return reinterpret_cast<uintptr_t>(p) % alignment == 0; }
}  // namespace

TEST(BulletPool, BlocksOfEverySizeAndAlignmentAreAlignedAndApart) {
    struct Case {
        size_t size;
        int alignment;
        bool fromHeap;  // beyond the largest class, or more aligned than a class block
    } cases[] = {
        {0, 16, false},    {1, 16, false},   {16, 16, false},    {17, 16, false}, {100, 8, false},
        {4096, 16, false}, {4097, 16, true}, {100000, 16, true}, {64, 64, true},  {300, 128, true},
    };
    std::vector<void*> blocks;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.size) + " bytes aligned to " + std::to_string(c.alignment));
        const uint64_t heapBefore = BulletPool::stats().heapBlocks;
        void* block = BulletPool::Allocate(c.size, c.alignment);
        ASSERT_NE(block, nullptr);
        EXPECT_TRUE(AlignedTo(block, std::max(c.alignment, 16)));
        EXPECT_EQ(BulletPool::stats().heapBlocks - heapBefore, c.fromHeap ? 1u : 0u);
        std::memset(block, static_cast<int>(blocks.size() + 1), c.size);
        blocks.push_back(block);
    }
    // Each block still holds what was written to it: none overlaps another or a header.
    for (size_t i = 0; i < blocks.size(); ++i) {
        const auto* bytes = static_cast<const unsigned char*>(blocks[i]);
        for (size_t b = 0; b < cases[i].size; ++b) ASSERT_EQ(bytes[b], i + 1) << "block " << i << " byte " << b;
    }
    for (void* block : blocks) BulletPool::Free(block);
    BulletPool::Free(nullptr);
}

TEST(BulletPool, AFreedBlockIsHandedOutAgainWithoutGoingToTheHeap) {
    void* first = BulletPool::Allocate(200, 16);
    BulletPool::Free(first);
    const BulletPool::Stats before = BulletPool::stats();
    void* again = BulletPool::Allocate(250, 16);  // the same class
    EXPECT_EQ(again, first);
    EXPECT_EQ(BulletPool::stats().refills, before.refills);
    BulletPool::Free(again);
}

class BulletPoolWorldTest : public PhysicsTest {};

TEST_F(BulletPoolWorldTest, BulletsObjectsComeFromThePool) {
    ASSERT_TRUE(BulletPool::installed());
    Steps(1);
    const uint64_t before = BulletPool::stats().blocksInUse;
    engine::GameObject* box = StaticBox("Box", {0, 0, 0}, {1, 1, 1});
    Steps(1);
    const uint64_t placed = BulletPool::stats().blocksInUse;
    EXPECT_GT(placed, before);  // its shape, its collision object, its broadphase entry
    engine::Object::DestroyImmediate(box);
    Steps(1);
    EXPECT_LT(BulletPool::stats().blocksInUse, placed);
}

// A collider switched on builds its Bullet objects and a new pair with the ball resting on it;
// switched off, they go. Once the pool holds enough blocks, doing that again reaches no heap.
TEST_F(BulletPoolWorldTest, PairsThatComeAndGoReuseThePoolsBlocks) {
    engine::GameObject* floor = StaticBox("Floor", {0, -0.5f, 0}, {10, 1, 10});
    Ball("Ball", {0, 0.5f, 0});
    Steps(50);
    auto cycle = [&] {
        floor->SetActive(false);
        Steps(2);
        floor->SetActive(true);
        Steps(2);
    };
    for (int i = 0; i < 5; ++i) cycle();
    const BulletPool::Stats warm = BulletPool::stats();
    for (int i = 0; i < 50; ++i) cycle();
    const BulletPool::Stats after = BulletPool::stats();
    EXPECT_EQ(after.refills, warm.refills);
    EXPECT_EQ(after.heapBlocks, warm.heapBlocks);
}
