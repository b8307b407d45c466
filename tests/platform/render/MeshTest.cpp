/*
 * Checks that a mesh keeps its bounds in step with its vertices and refuses data that would leave
 * a triangle without its corners. Vertices go in before the triangles that index them, and a
 * refused call changes nothing and logs a line.
 */
#include <gtest/gtest.h>

#include "platform/engine/Debug.h"
#include "platform/render/Mesh.h"

using engine::Vector3;
using render::Mesh;

namespace {

TEST(MeshTest, BoundsFollowTheVertices) {
    Mesh m;
    ASSERT_TRUE(m.SetVertices({{-1, 0, 0}, {3, 2, 0}, {0, 0, -4}}));
    EXPECT_EQ(m.bounds().min(), (Vector3{-1, 0, -4}));
    EXPECT_EQ(m.bounds().max(), (Vector3{3, 2, 0}));
    // This box reaches 50 on each axis, so the recalculation has to replace it, not grow it.
    m.SetBounds(render::Bounds({0, 0, 0}, {100, 100, 100}));
    m.RecalculateBounds();
    EXPECT_EQ(m.bounds().max(), (Vector3{3, 2, 0}));
}

TEST(MeshTest, TrianglesMustNameExistingVertices) {
    engine::LogCapture log;
    Mesh m;
    m.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    // With three vertices the valid indices are 0 to 2. The calls fail for an index past the end,
    // a negative one and an incomplete triangle.
    EXPECT_FALSE(m.SetTriangles({0, 1, 3}));
    EXPECT_FALSE(m.SetTriangles({0, 1, -1}));
    EXPECT_FALSE(m.SetTriangles({0, 1}));
    EXPECT_TRUE(m.triangles().empty());
    ASSERT_TRUE(m.SetTriangles({0, 1, 2}));
    // Shrinking the vertices under the triangles would leave them pointing at nothing.
    EXPECT_FALSE(m.SetVertices({{0, 0, 0}}));
    EXPECT_EQ(m.vertices().size(), 3u);
    EXPECT_EQ(log.Lines().size(), 4u);
}

TEST(MeshTest, PrimitivesHaveTheirSizeAndValidTriangles) {
    auto box = Mesh::CreateBox({2, 4, 6});
    EXPECT_EQ(box->bounds().size(), (Vector3{2, 4, 6}));
    EXPECT_EQ(box->bounds().center, Vector3::zero());
    // Six faces of two triangles with three indices each make 36, and the single face of the quad
    // makes 6.
    EXPECT_EQ(box->triangles().size(), 36u);
    auto quad = Mesh::CreateQuad({3, 1});
    EXPECT_EQ(quad->bounds().size(), (Vector3{3, 1, 0}));
    EXPECT_EQ(quad->triangles().size(), 6u);
}

}  // namespace
