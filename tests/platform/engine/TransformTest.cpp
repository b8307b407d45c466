/*
 * Checks how object transforms combine down a parent chain and how they stay current when
 * something above them changes. Small trees are built with the fixture's Make, local or world
 * values are set, and the derived position, forward direction, matrix and version number are
 * compared with hand-worked results. Matrices are also compared with a product rebuilt from local
 * values. The remaining tests cover re-parenting, child order and lookup, refusal of cycles, and
 * the active state inherited from a parent.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "platform/engine/Transform.h"
#include "support/EngineTest.h"

using engine::Quaternion;
using engine::Vector3;

namespace {

// Compares each component within 0.0001, since poses built from Euler turns carry float rounding.
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

// The matrices multiplied all the way up, as the kept matrix must come out, bit for bit.
engine::Matrix4x4 ChainProduct(const engine::Transform* t) {
    // Reads local values only, so a stale kept matrix cannot slip into the expected result. The
    // recursion groups the product from the top, (root * mid) * leaf; float products grouped
    // otherwise may differ in their last bits and fail the exact comparison.
    const engine::Matrix4x4 local = engine::Matrix4x4::TRS(t->localPosition(), t->localRotation(), t->localScale());
    return t->parent() ? ChainProduct(t->parent()) * local : local;
}

void ExpectSameMatrix(const engine::Matrix4x4& a, const engine::Matrix4x4& b) {
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_EQ(a(r, c), b(r, c)) << "row " << r << " column " << c;
}

class TransformTest : public EngineTest {};

TEST_F(TransformTest, WorldPoseComposesParentScaleRotationAndPosition) {
    auto* parent = Make("p")->transform();
    parent->SetLocalPosition({10, 0, 0});
    parent->SetLocalRotation(Quaternion::Euler(0, 90, 0));
    parent->SetLocalScale({2, 2, 2});
    auto* child = Make("c", parent)->transform();
    child->SetLocalPosition({0, 0, 1});
    // The child's (0, 0, 1) is scaled by 2 to (0, 0, 2), turned 90 degrees about y to (2, 0, 0),
    // then moved by the parent's 10 to (12, 0, 0).
    ExpectNear(child->position(), {12, 0, 0});
    ExpectNear(child->forward(), Vector3::right());
    ExpectNear(parent->InverseTransformPoint(child->position()), {0, 0, 1});

    child->SetPosition({10, 4, 0});
    // The world offset from the parent is (0, 4, 0); the turn about y leaves it alone and the
    // scale of 2 halves it to (0, 2, 0).
    ExpectNear(child->localPosition(), {0, 2, 0});
}

// World poses are kept between reads: every change that moves an object in the world (its own
// or an ancestor's pose or scale, a new parent) must show at the next read, down the subtree.
TEST_F(TransformTest, KeptWorldPosesFollowEveryChangeAboveThem) {
    auto* root = Make("root")->transform();
    auto* mid = Make("mid", root)->transform();
    auto* leaf = Make("leaf", mid)->transform();
    mid->SetLocalPosition({0, 0, 1});
    leaf->SetLocalPosition({0, 0, 1});
    ExpectNear(leaf->position(), {0, 0, 2});  // read once, so the whole chain is kept

    // Steps build on one another: each expected pose holds only after the earlier changes, so
    // reordering or inserting a step means working out the later ones again.
    struct Step {
        const char* change;
        std::function<void()> apply;
        Vector3 leafPosition;
        Vector3 leafForward;
    };
    auto* other = Make("other")->transform();
    other->SetLocalPosition({0, 10, 0});
    const Step steps[] = {
        {"root moved",
         [&] {
             root->SetLocalPosition({5, 0, 0});
         },
         {5, 0, 2},
         Vector3::forward()},
        {"root turned", [&] { root->SetLocalRotation(Quaternion::Euler(0, 90, 0)); }, {7, 0, 0}, Vector3::right()},
        {"mid scaled",
         [&] {
             // Only the leaf's offset from mid is stretched: 5 for root, 1 for mid and 1 * 3 for
             // the leaf give x = 9.
             mid->SetLocalScale({1, 1, 3});
         },
         {9, 0, 0},
         Vector3::right()},
        {"root placed in the world",
         [&] {
             root->SetPosition({0, 0, 0});
         },
         {4, 0, 0},
         Vector3::right()},
        {"mid re-parented keeping its local pose",
         [&] { mid->SetParent(other, false); },
         {0, 10, 4},
         Vector3::forward()},
        {"other turned back and forth",
         [&] {
             // Two half turns end in the pose they began with, so the expected values repeat those
             // of the step before, yet the version must still differ.
             other->SetEulerAngles({0, 180, 0});
             other->Rotate({0, 180, 0});
         },
         {0, 10, 4},
         Vector3::forward()},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.change);
        // Reading mid here leaves its world pose freshly kept before the change, so the step has
        // to outdate the middle of the chain as well as the leaf.
        ExpectNear(mid->position(), mid->parent()->TransformPoint(mid->localPosition()));
        const uint64_t before = leaf->hierarchyVersion();
        leaf->localToWorldMatrix();  // kept too, and must not hide the change either
        step.apply();
        EXPECT_NE(leaf->hierarchyVersion(), before);
        ExpectNear(leaf->position(), step.leafPosition);
        ExpectNear(leaf->forward(), step.leafForward);
        ExpectSameMatrix(leaf->localToWorldMatrix(), ChainProduct(leaf));
    }
}

// The pose, the matrix and the version are kept apart: whichever one alone was read since the
// last change, the next change of an ancestor shows in all three.
TEST_F(TransformTest, AKeptMatrixOrVersionReadAloneSeesTheNextChangeAbove) {
    auto* root = Make("root")->transform();
    auto* leaf = Make("leaf", Make("mid", root)->transform())->transform();
    leaf->SetLocalPosition({0, 0, 1});
    struct Read {
        const char* what;
        std::function<void()> read;
    };
    const Read reads[] = {
        {"the matrix", [&] { leaf->localToWorldMatrix(); }},
        {"the version", [&] { leaf->hierarchyVersion(); }},
        {"the pose", [&] { leaf->position(); }},
        {"nothing", [] {}},
    };
    float x = 0.0f;
    for (const Read& r : reads) {
        SCOPED_TRACE(r.what);
        const uint64_t before = leaf->hierarchyVersion();
        r.read();
        // x grows by 1 on each pass, so root really moves each time; mid stays at root's origin,
        // which puts the leaf at (x, 0, 1).
        root->SetLocalPosition({x += 1.0f, 0, 0});
        EXPECT_NE(leaf->hierarchyVersion(), before);
        ExpectSameMatrix(leaf->localToWorldMatrix(), ChainProduct(leaf));
        ExpectNear(leaf->position(), {x, 0, 1});
    }
    const uint64_t still = leaf->hierarchyVersion();
    leaf->position();
    leaf->localToWorldMatrix();
    EXPECT_EQ(leaf->hierarchyVersion(), still) << "reading changes nothing";
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPoseOrTheLocalValues) {
    auto* a = Make("a")->transform();
    a->SetLocalPosition({5, 0, 0});
    auto* b = Make("b")->transform();
    b->SetLocalPosition({1, 1, 1});
    // With no second argument the world pose is kept, so the local position becomes 1 - 5 = -4 in
    // x. Passing false below keeps those local values, and (-4, 1, 1) becomes the world position.
    b->SetParent(a);
    ExpectNear(b->position(), {1, 1, 1});
    ExpectNear(b->localPosition(), {-4, 1, 1});
    b->SetParent(nullptr, false);
    ExpectNear(b->position(), {-4, 1, 1});
}

TEST_F(TransformTest, ChildrenKeepTheirOrderAndCanBeFoundByNameOrPath) {
    auto* root = Make("root")->transform();
    for (const char* n : {"first", "second", "third"}) Make(n, root);
    // A grandchild: it is reached by the path "second/deep" but does not add to root's count of 3.
    Make("deep", root->Find("second"));
    EXPECT_EQ(root->childCount(), 3);
    EXPECT_EQ(root->GetChild(1)->gameObject()->name(), "second");
    EXPECT_EQ(root->Find("second/deep")->gameObject()->name(), "deep");
    EXPECT_EQ(root->Find("missing"), nullptr);
    // Moving the last child to the front shifts the others back, giving third, first, second; an
    // index equal to the count yields null.
    root->Find("third")->SetSiblingIndex(0);
    EXPECT_EQ(root->GetChild(0)->gameObject()->name(), "third");
    EXPECT_EQ(root->Find("second")->GetSiblingIndex(), 2);
    EXPECT_EQ(root->GetChild(3), nullptr);
}

TEST_F(TransformTest, ParentingUnderADescendantIsRefused) {
    auto* a = Make("a")->transform();
    auto* b = Make("b", a)->transform();
    // Accepting this would close a loop, and a walk up the parents such as ChainProduct would
    // never end. Both links must stay as they were.
    a->SetParent(b);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(b->parent(), a);
}

TEST_F(TransformTest, MovingUnderAnInactiveParentDeactivatesInHierarchy) {
    auto* off = Make("off");
    off->SetActive(false);
    auto* go = Make("go");
    // go is never switched off itself, so its state in the hierarchy follows the parent and
    // returns once it is detached.
    go->transform()->SetParent(off->transform());
    EXPECT_FALSE(go->activeInHierarchy());
    go->transform()->SetParent(nullptr);
    EXPECT_TRUE(go->activeInHierarchy());
}

}  // namespace
