#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Color.h"
#include "platform/engine/Vector2.h"
#include "platform/render/Shader.h"
#include "platform/render/Texture.h"

namespace render {

// A shader with values for its properties. Materials are shared by every renderer that uses
// them (so an edit shows everywhere); a renderer's material() is its own copy.
class Material {
public:
    static constexpr std::string_view kColor = "_Color";
    static constexpr std::string_view kMainTex = "_MainTex";

    // Starts with the defaults the shader declares; a null shader declares nothing.
    explicit Material(std::shared_ptr<Shader> shader);
    // A copy with the same shader, values and textures (textures are shared, not copied).
    Material(const Material& source) = default;
    Material& operator=(const Material&) = delete;

    std::string name;

    const std::shared_ptr<Shader>& shader() const { return shader_; }
    // Values already set stay; properties the new shader declares and this material lacks get
    // their defaults.
    void SetShader(std::shared_ptr<Shader> shader);

    // Declared by the shader or set on this material.
    bool HasProperty(std::string_view property) const;

    // A missing property reads as transparent black, 0, or no texture with offset (0, 0) and
    // scale (1, 1). Setting a missing property adds it.
    engine::Color GetColor(std::string_view property) const;
    void SetColor(std::string_view property, engine::Color c);
    float GetFloat(std::string_view property) const;
    void SetFloat(std::string_view property, float value);
    std::shared_ptr<Texture> GetTexture(std::string_view property) const;
    void SetTexture(std::string_view property, std::shared_ptr<Texture> texture);
    engine::Vector2 GetTextureOffset(std::string_view property) const;
    void SetTextureOffset(std::string_view property, engine::Vector2 offset);
    engine::Vector2 GetTextureScale(std::string_view property) const;
    void SetTextureScale(std::string_view property, engine::Vector2 scale);

    // Matte: so little metal ("_Metallic") and gloss ("_Glossiness") that no highlight or
    // mirrored sky shows; the window lights such surfaces without either.
    bool IsMatte() const {
        return IsMatte(GetFloat("_Metallic"), HasProperty("_Glossiness") ? GetFloat("_Glossiness") : 0.5f);
    }
    static bool IsMatte(float metallic, float smoothness) { return metallic <= 0.05f && smoothness <= 0.35f; }

    // The main colour "_Color" and the main texture "_MainTex".
    engine::Color color() const { return GetColor(kColor); }
    void SetColor(engine::Color c) { SetColor(kColor, c); }
    std::shared_ptr<Texture> mainTexture() const { return GetTexture(kMainTex); }
    void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture(kMainTex, std::move(texture)); }
    engine::Vector2 mainTextureOffset() const { return GetTextureOffset(kMainTex); }
    void SetMainTextureOffset(engine::Vector2 offset) { SetTextureOffset(kMainTex, offset); }
    engine::Vector2 mainTextureScale() const { return GetTextureScale(kMainTex); }
    void SetMainTextureScale(engine::Vector2 scale) { SetTextureScale(kMainTex, scale); }

private:
    struct TextureSlot {
        std::shared_ptr<Texture> texture;
        engine::Vector2 offset{0.0f, 0.0f};
        engine::Vector2 scale{1.0f, 1.0f};
    };
    template <class T>
    using Table = std::map<std::string, T, std::less<>>;

    void AddShaderDefaults();
    TextureSlot& Slot(std::string_view property);
    const TextureSlot* FindSlot(std::string_view property) const;

    std::shared_ptr<Shader> shader_;
    Table<engine::Color> colors_;
    Table<float> floats_;
    Table<TextureSlot> textures_;
};

}  // namespace render
