/*
 * Checks how a renderer shares or copies its materials and how it works out its bounds in the
 * world. The shared accessors hand out the very object that was assigned, so an edit reaches its
 * other users, while the plain accessors swap in a private copy on first use and return that copy
 * from then on. Bounds come from the mesh of the object's filter, carried through the transform,
 * and are read directly, without a frame in between.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/Quaternion.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "support/EngineTest.h"

using engine::Color;
using engine::Quaternion;
using engine::Vector3;
using render::Material;
using render::MeshRenderer;
using render::Shader;

namespace {

// Allows a small error, since rotating a box goes through rounded trigonometry.
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

class RendererTest : public EngineTest {
protected:
    // Builds an object with a box 2 wide, 1 high and 4 long. The uneven sides make a swapped axis
    // visible. The material may be null, which leaves the renderer without one.
    MeshRenderer* MakeBody(const std::string& name, std::shared_ptr<Material> material) {
        auto* go = Make(name);
        go->AddComponent<render::MeshFilter>()->sharedMesh = render::Mesh::CreateBox({2, 1, 4});
        auto* r = go->AddComponent<MeshRenderer>();
        r->SetSharedMaterial(std::move(material));
        return r;
    }
    std::shared_ptr<Material> paint = std::make_shared<Material>(Shader::Find("Standard"));
};

TEST_F(RendererTest, AnEditOfTheSharedMaterialShowsOnEveryRendererThatUsesIt) {
    paint->name = "CarPaint";
    MeshRenderer* garageCar = MakeBody("garage", paint);
    MeshRenderer* drivingCar = MakeBody("driving", paint);
    // The edit goes in through one renderer and is read through the other, which works because
    // both hold the same paint object.
    garageCar->sharedMaterial()->SetColor(Color::red());
    garageCar->sharedMaterial()->SetFloat("_Metallic", 0.7f);
    EXPECT_EQ(drivingCar->sharedMaterial()->color(), Color::red());
    EXPECT_FLOAT_EQ(drivingCar->sharedMaterial()->GetFloat("_Metallic"), 0.7f);
}

TEST_F(RendererTest, MaterialIsThisRenderersOwnCopyMadeOnFirstUse) {
    paint->name = "Arrows";
    MeshRenderer* a = MakeBody("a", paint);
    MeshRenderer* b = MakeBody("b", paint);

    std::shared_ptr<Material> own = a->material();
    ASSERT_TRUE(own);
    EXPECT_NE(own, paint);
    EXPECT_EQ(own->name, "Arrows (Instance)");
    EXPECT_EQ(a->material(), own);        // the same copy from then on
    EXPECT_EQ(a->sharedMaterial(), own);  // and it is what this renderer draws with
    own->SetMainTextureOffset({0, -0.167f});
    own->SetColor(Color::blue());
    EXPECT_EQ(paint->mainTextureOffset(), (engine::Vector2{0, 0}));
    // The other renderer still draws with paint, which kept its white default.
    EXPECT_EQ(b->sharedMaterial()->color(), Color::white());

    // Edits of the original no longer reach the copy.
    paint->SetFloat("_Glossiness", 0.9f);
    // Still the default of 0.5 that was copied when material() was first called.
    EXPECT_FLOAT_EQ(own->GetFloat("_Glossiness"), 0.5f);
}

TEST_F(RendererTest, AssigningAnotherMaterialStartsAFreshCopyOnNextUse) {
    MeshRenderer* r = MakeBody("r", paint);
    std::shared_ptr<Material> first = r->material();
    auto other = std::make_shared<Material>(Shader::Find("Unlit/Color"));
    r->SetSharedMaterial(other);
    std::shared_ptr<Material> second = r->material();
    // The second copy must come from the newly assigned material. Handing back the first would
    // keep drawing the old one, and handing back other itself would let edits leak into it.
    EXPECT_NE(second, first);
    EXPECT_NE(second, other);
    EXPECT_EQ(second->shader(), other->shader());
}

TEST_F(RendererTest, MaterialsCopiesEverySlotOnce) {
    auto glass = std::make_shared<Material>(Shader::Find("Standard"));
    MeshRenderer* r = MakeBody("r", nullptr);
    r->SetSharedMaterials({paint, glass, nullptr});
    auto own = r->materials();
    ASSERT_EQ(own.size(), 3u);
    EXPECT_NE(own[0], paint);
    EXPECT_NE(own[1], glass);
    // An empty slot stays empty and keeps its place, so the slot numbers still match.
    EXPECT_EQ(own[2], nullptr);
    // Compares pointers slot by slot, so a second round of copying would fail here.
    EXPECT_EQ(r->materials(), own);
    EXPECT_EQ(MakeBody("empty", nullptr)->material(), nullptr);
}

TEST_F(RendererTest, BoundsFollowTheTransform) {
    MeshRenderer* r = MakeBody("car", paint);
    ExpectNear(r->bounds().center, Vector3::zero());
    ExpectNear(r->bounds().size(), {2, 1, 4});

    auto* t = r->transform();
    t->SetPosition({10, 0, -5});
    t->SetRotation(Quaternion::Euler(0, 90, 0));  // the long side now runs along x
    // The quarter turn swaps the sides of 2 and 4, and the scale doubles the height of 1, which
    // gives (4, 2, 2).
    t->SetLocalScale({1, 2, 1});
    ExpectNear(r->bounds().center, {10, 0, -5});
    ExpectNear(r->bounds().size(), {4, 2, 2});

    // A parent moves the box along with it.
    auto* parent = Make("parent")->transform();
    // The parent is still at the origin here, so attaching moves nothing, and the later shift of 3
    // in y is the whole change.
    t->SetParent(parent);
    parent->SetPosition({0, 3, 0});
    ExpectNear(r->bounds().center, {10, 3, -5});
    // The box now spans 8 to 12 in x and 2 to 4 in y, so this point lies just inside a corner.
    EXPECT_TRUE(r->bounds().Contains({11.9f, 3.9f, -5}));
}

TEST_F(RendererTest, WithoutAMeshTheBoundsAreAPointAtTheObject) {
    auto* go = Make("bare");
    go->transform()->SetPosition({1, 2, 3});
    auto* r = go->AddComponent<MeshRenderer>();
    EXPECT_EQ(r->bounds().center, (Vector3{1, 2, 3}));
    EXPECT_EQ(r->bounds().size(), Vector3::zero());
}

// The renderer keeps the filter it found; a filter destroyed or added later still counts.
TEST_F(RendererTest, BoundsFollowTheFilterThatIsThereNow) {
    auto* go = Make("swapped");
    MeshRenderer* r = go->AddComponent<MeshRenderer>();
    // Asking before a filter exists must not fix the answer, because one is added next.
    EXPECT_EQ(r->bounds().size(), Vector3::zero());  // no filter yet
    auto* first = go->AddComponent<render::MeshFilter>();
    first->sharedMesh = render::Mesh::CreateBox({2, 2, 2});
    ExpectNear(r->bounds().size(), {2, 2, 2});
    auto* second = go->AddComponent<render::MeshFilter>();
    second->sharedMesh = render::Mesh::CreateBox({6, 6, 6});
    ExpectNear(r->bounds().size(), {2, 2, 2});  // the first filter is the one drawn
    engine::Object::Destroy(first);
    // Destroy is deferred, so a frame has to run before the second filter takes over.
    // DestroyImmediate below needs none.
    RunFrames(1);
    ExpectNear(r->bounds().size(), {6, 6, 6});
    engine::Object::DestroyImmediate(second);
    EXPECT_EQ(r->bounds().size(), Vector3::zero());
}

}  // namespace
