/*
 * Checks how a material gets, keeps and copies its property values. A material starts from the
 * defaults its shader declares, setting a value adds the property if it was absent, and a change
 * of shader adds only what is missing. Shaders are looked up by name in a shared registry, so a
 * test's own shader must be registered before it can be found.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/render/Material.h"
#include "platform/render/Texture2D.h"

using engine::Color;
using engine::Vector2;
using render::Material;
using render::Shader;

namespace {

TEST(MaterialTest, StartsWithTheDefaultsItsShaderDeclares) {
    Material body(Shader::Find("Standard"));
    EXPECT_EQ(body.name, "Standard");
    EXPECT_EQ(body.color(), Color::white());
    EXPECT_FLOAT_EQ(body.GetFloat("_Metallic"), 0.0f);
    EXPECT_FLOAT_EQ(body.GetFloat("_Glossiness"), 0.5f);
    EXPECT_TRUE(body.HasProperty("_MainTex"));
    EXPECT_EQ(body.mainTexture(), nullptr);
    EXPECT_FALSE(body.HasProperty("_ReflectionTex"));
    EXPECT_EQ(Shader::Find("No/Such/Shader"), nullptr);
}

// Reading must not add the property: HasProperty is still false after the GetFloat. A missing
// scale reads as 1, not 0, so that it leaves texture coordinates unchanged.
TEST(MaterialTest, MissingPropertiesReadAsNeutralValuesAndSettingAddsThem) {
    Material m(Shader::Find("Unlit/Color"));
    EXPECT_EQ(m.GetColor("_Tint"), Color::clear());
    EXPECT_EQ(m.GetFloat("_Metallic"), 0.0f);
    EXPECT_EQ(m.GetTextureOffset("_MainTex"), (Vector2{0, 0}));
    EXPECT_EQ(m.GetTextureScale("_MainTex"), (Vector2{1, 1}));
    EXPECT_FALSE(m.HasProperty("_Metallic"));

    m.SetFloat("_Metallic", 0.8f);
    m.SetTextureOffset("_MainTex", {0, -0.167f});
    EXPECT_TRUE(m.HasProperty("_Metallic"));
    EXPECT_FLOAT_EQ(m.GetFloat("_Metallic"), 0.8f);
    EXPECT_EQ(m.mainTextureOffset(), (Vector2{0, -0.167f}));
    EXPECT_EQ(m.mainTexture(), nullptr);  // an offset alone sets no texture
}

TEST(MaterialTest, ACopyHasItsOwnValuesButSharesTextures) {
    auto skin = std::make_shared<render::Texture2D>(4, 4);
    Material shared(Shader::Find("Standard"));
    shared.SetMainTexture(skin);
    shared.SetColor(Color::red());

    Material copy(shared);
    copy.SetColor(Color::blue());
    copy.SetFloat("_Glossiness", 1.0f);
    copy.SetMainTextureScale({2, 2});
    // The original keeps its red, 0.5 and scale of 1, while the texture and shader are the same
    // objects in both.
    EXPECT_EQ(shared.color(), Color::red());
    EXPECT_FLOAT_EQ(shared.GetFloat("_Glossiness"), 0.5f);
    EXPECT_EQ(shared.mainTextureScale(), (Vector2{1, 1}));
    EXPECT_EQ(copy.mainTexture(), skin);
    EXPECT_EQ(copy.shader(), shared.shader());
}

TEST(MaterialTest, ChangingTheShaderKeepsValuesAndAddsTheNewDefaults) {
    auto mirror = std::make_shared<Shader>(
        "Test/Mirror", std::vector<Shader::Property>{Shader::TextureProperty("_ReflectionTex"),
                                                     Shader::ColorProperty("_Color", Color::black())});
    // The registry outlives this test, so the name must not clash with another shader's.
    Shader::Register(mirror);
    Material m(Shader::Find("Unlit/Color"));
    m.SetColor(Color::green());
    m.SetShader(Shader::Find("Test/Mirror"));
    EXPECT_EQ(m.shader(), mirror);
    EXPECT_TRUE(m.HasProperty("_ReflectionTex"));
    // The new shader's default is black, but the green set earlier wins; only _ReflectionTex is
    // new.
    EXPECT_EQ(m.color(), Color::green());
}

}  // namespace
