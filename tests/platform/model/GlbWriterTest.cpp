/*
 * Checks the way of a model out to GLB bytes, back into memory, and into the scene. The first test
 * writes a small model, reads the bytes again and compares nodes, mesh and materials with the
 * original or with known values. The second builds game objects straight from the same model, with
 * no file between. Numbers are compared with a small tolerance, while triangles, names and pixels
 * must match exactly.
 */
#include <gtest/gtest.h>

#include "ModelFixture.h"
#include "platform/model/GlbReader.h"
#include "platform/model/GlbWriter.h"
#include "platform/model/ModelInstance.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "support/EngineTest.h"

namespace {

using engine::Vector3;

void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-5f);
    EXPECT_NEAR(a.y, b.y, 1e-5f);
    EXPECT_NEAR(a.z, b.z, 1e-5f);
}

// The tolerance is just over half of one 8-bit colour step (1/255 is about 0.0039), so a channel
// that is off by a whole step fails.
void ExpectNear(engine::Color a, engine::Color b) {
    EXPECT_NEAR(a.r, b.r, 2e-3f);
    EXPECT_NEAR(a.g, b.g, 2e-3f);
    EXPECT_NEAR(a.b, b.b, 2e-3f);
    EXPECT_NEAR(a.a, b.a, 2e-3f);
}

// What is written is read back as it was: the tree and its placements, the sub-meshes with their
// vertices, normals and texture coordinates, and the materials with their picture.
TEST(GlbWriterTest, AWrittenModelReadsBackAsItWas) {
    const model::Model original = SmallModel();
    const std::vector<uint8_t> glb = model::GlbWriter::Write(original, "test");
    ASSERT_FALSE(glb.empty());
    const model::GlbReader::Result read = model::GlbReader::Read(glb, "small.glb");
    // Must stop the test on failure, because the model is dereferenced on the next line.
    ASSERT_TRUE(read.ok()) << read.error;
    const model::Model& m = *read.model;

    ASSERT_EQ(m.nodes.size(), 2u);
    EXPECT_EQ(m.nodes[1].name, "Child");
    EXPECT_EQ(m.nodes[1].parent, 0);
    ExpectNear(m.nodes[0].position, {1, 2, 3});
    // Compares where the rotation turns the forward vector, not the quaternion's parts, since a
    // quaternion and its negative stand for the same rotation.
    ExpectNear(m.nodes[1].rotation * Vector3::forward(), original.nodes[1].rotation * Vector3::forward());
    ExpectNear(m.nodes[1].scale, {2, 2, 2});
    // The position includes the parent's placement: the child stands half a unit above the root at
    // {1, 2, 3}.
    ExpectNear(m.NodePosition(1), {1, 2.5f, 3});

    ASSERT_EQ(m.meshes.size(), 1u);
    const render::Mesh& mesh = *m.meshes[0].mesh;
    const render::Mesh& was = *original.meshes[0].mesh;
    // The loop below indexes both meshes by the original's count, so a shorter result has to stop
    // the test here.
    ASSERT_EQ(mesh.vertices().size(), was.vertices().size());
    ASSERT_EQ(mesh.subMeshCount(), 2);
    for (size_t i = 0; i < was.vertices().size(); ++i) {
        ExpectNear(mesh.vertices()[i], was.vertices()[i]);
        ExpectNear(mesh.normals()[i], was.normals()[i]);
        EXPECT_NEAR(mesh.uv()[i].x, was.uv()[i].x, 1e-6f);
        EXPECT_NEAR(mesh.uv()[i].y, was.uv()[i].y, 1e-6f);
    }
    EXPECT_EQ(mesh.triangles(), was.triangles()) << "the same winding, in the same sub-meshes";
    // Three corners make one triangle in the second sub-mesh.
    EXPECT_EQ(mesh.SubMeshRange(1).count, 3u);
    // The list has one entry per sub-mesh, each an index into the model's materials: the first
    // sub-mesh wears material 0, the second material 1.
    EXPECT_EQ(m.meshes[0].materials, (std::vector<int>{0, 1}));

    ASSERT_EQ(m.materials.size(), 2u);
    const render::Material& paint = *m.materials[0];
    EXPECT_EQ(paint.name, "Paint");
    ExpectNear(paint.color(), {0.8f, 0.2f, 0.1f, 1.0f});
    EXPECT_NEAR(paint.GetFloat("_Metallic"), 0.7f, 1e-6f);
    EXPECT_NEAR(paint.GetFloat("_Glossiness"), 0.9f, 1e-6f);
    auto picture = std::dynamic_pointer_cast<render::Texture2D>(paint.mainTexture());
    ASSERT_NE(picture, nullptr);
    // Pixel rows count from the bottom. If the picture were flipped on the way out or back, the
    // pixels of rows 0 and 1 would change places and both checks would fail.
    EXPECT_EQ(picture->GetPixel32(1, 0), (render::Color32{0, 255, 0, 255})) << "row 0 stays the bottom row";
    EXPECT_EQ(picture->GetPixel32(0, 1), (render::Color32{0, 0, 255, 255}));
    ExpectNear(m.materials[1]->color(), {1.0f, 0.9f, 0.2f, 0.5f});
    ExpectNear(m.materials[1]->GetColor("_EmissionColor"), {1.0f, 0.6f, 0.0f, 1.0f});
}

class ModelInstanceTest : public EngineTest {};

// In the scene a model is its node tree, named and placed, with the meshes and materials shown.
TEST_F(ModelInstanceTest, AModelBecomesObjectsNamedAndPlacedAsItsNodes) {
    const model::Model m = SmallModel();
    engine::GameObject* root = model::ModelInstance::Create(m, "Small");
    // The root object carries its node's name; the "Small" passed to Create does not replace it.
    EXPECT_EQ(root->name(), "Root");
    engine::Transform* child = root->transform()->Find("Child");
    ASSERT_NE(child, nullptr);
    ExpectNear(child->position(), {1, 2.5f, 3});
    auto* renderer = root->GetComponent<render::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->sharedMaterials().size(), 2u);
    // The filter holds the model's own mesh, not a copy, as this compares pointers and not
    // contents.
    EXPECT_EQ(root->GetComponent<render::MeshFilter>()->sharedMesh, m.meshes[0].mesh);
    // The child's node shows no mesh, so it becomes a bare object that has a place in the tree but
    // no renderer.
    EXPECT_EQ(child->gameObject()->GetComponent<render::MeshRenderer>(), nullptr);
}

}  // namespace
