/*
 * Keeps a material's values in three tables, one each for colours, floats and textures, keyed by
 * property name. The shader's declared defaults fill them first and the setters then overwrite or
 * add entries. Getters never add an entry; for a missing name they return a neutral value. The
 * tables are independent, so one name can stand in more than one of them.
 */
#include "platform/render/Material.h"

namespace render {

namespace {
template <class Map, class T>
T Lookup(const Map& map, std::string_view property, T fallback) {
    auto it = map.find(property);
    return it == map.end() ? fallback : it->second;
}

// Finds by string_view first, so overwriting an existing property builds no std::string; only a
// new entry needs a key of its own.
template <class Map, class T>
void Store(Map& map, std::string_view property, T value) {
    auto it = map.find(property);
    if (it == map.end())
        map.emplace(std::string(property), std::move(value));
    else
        it->second = std::move(value);
}
}  // namespace

Material::Material(std::shared_ptr<Shader> shader) : shader_(std::move(shader)) {
    // Reads shader_, since the parameter has been moved from by now. SetShader leaves the name
    // alone.
    if (shader_) name = shader_->name();
    AddShaderDefaults();
}

void Material::SetShader(std::shared_ptr<Shader> shader) {
    shader_ = std::move(shader);
    AddShaderDefaults();
}

// try_emplace does nothing when the name is already present, which is how set values survive a
// change of shader. Entries that only the previous shader declared stay as well.
void Material::AddShaderDefaults() {
    if (!shader_) return;
    for (const Shader::Property& p : shader_->properties()) {
        switch (p.type) {
            case Shader::PropertyType::Color: colors_.try_emplace(p.name, p.color); break;
            case Shader::PropertyType::Float: floats_.try_emplace(p.name, p.value); break;
            case Shader::PropertyType::Texture: textures_.try_emplace(p.name); break;
        }
    }
}

bool Material::HasProperty(std::string_view property) const {
    return colors_.contains(property) || floats_.contains(property) || textures_.contains(property);
}

engine::Color Material::GetColor(std::string_view property) const {
    return Lookup(colors_, property, engine::Color::clear());
}

void Material::SetColor(std::string_view property, engine::Color c) { Store(colors_, property, c); }

float Material::GetFloat(std::string_view property) const { return Lookup(floats_, property, 0.0f); }

void Material::SetFloat(std::string_view property, float value) { Store(floats_, property, value); }

const Material::TextureSlot* Material::FindSlot(std::string_view property) const {
    auto it = textures_.find(property);
    return it == textures_.end() ? nullptr : &it->second;
}

// A new slot starts at offset (0, 0) and scale (1, 1), so setting one part leaves the others
// neutral. Even setting a null texture adds the slot, after which HasProperty is true.
Material::TextureSlot& Material::Slot(std::string_view property) {
    auto it = textures_.find(property);
    if (it == textures_.end()) it = textures_.emplace(std::string(property), TextureSlot{}).first;
    return it->second;
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view property) const {
    const TextureSlot* s = FindSlot(property);
    return s ? s->texture : nullptr;
}

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture> texture) {
    Slot(property).texture = std::move(texture);
}

engine::Vector2 Material::GetTextureOffset(std::string_view property) const {
    const TextureSlot* s = FindSlot(property);
    return s ? s->offset : engine::Vector2{0.0f, 0.0f};
}

void Material::SetTextureOffset(std::string_view property, engine::Vector2 offset) { Slot(property).offset = offset; }

engine::Vector2 Material::GetTextureScale(std::string_view property) const {
    const TextureSlot* s = FindSlot(property);
    return s ? s->scale : engine::Vector2{1.0f, 1.0f};
}

void Material::SetTextureScale(std::string_view property, engine::Vector2 scale) { Slot(property).scale = scale; }

}  // namespace render
