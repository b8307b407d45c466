/*
 * Keeps a process-wide table of shaders by name, and builds the property descriptions those
 * shaders declare. The table comes into being on the first call of Find or Register and starts
 * with the built-in shaders; Register then adds to it or replaces entries. Both calls hold the
 * table's one mutex for the whole lookup or change, and Find hands out shared ownership.
 */
#include "platform/render/Shader.h"

#include <map>
#include <mutex>

namespace render {

namespace {

using engine::Color;

struct Registry {
    std::mutex mutex;  // content may be prepared off the main thread
    std::map<std::string, std::shared_ptr<Shader>, std::less<>> shaders;

    // Runs while the function-local static in Shaders() is being initialised, when no other thread
    // can reach the table yet, so it calls Add without the mutex.
    Registry() {
        Add(std::make_shared<Shader>(
            "Standard", std::vector<Shader::Property>{
                            Shader::ColorProperty("_Color", Color::white()), Shader::TextureProperty("_MainTex"),
                            Shader::FloatProperty("_Metallic", 0.0f), Shader::FloatProperty("_Glossiness", 0.5f),
                            Shader::ColorProperty("_EmissionColor", Color::black())}));
        Add(std::make_shared<Shader>("Unlit/Color",
                                     std::vector<Shader::Property>{Shader::ColorProperty("_Color", Color::white())}));
        Add(std::make_shared<Shader>("Unlit/Texture",
                                     std::vector<Shader::Property>{Shader::TextureProperty("_MainTex")}));
        // A mirror's surface: its picture with the reflection, mapped in screen space, over it.
        Add(std::make_shared<Shader>("FX/MirrorReflection",
                                     std::vector<Shader::Property>{Shader::TextureProperty("_MainTex"),
                                                                   Shader::TextureProperty("_ReflectionTex")}));
        Add(std::make_shared<Shader>("UI/Default",
                                     std::vector<Shader::Property>{Shader::ColorProperty("_Color", Color::white()),
                                                                   Shader::TextureProperty("_MainTex")}));
    }
    // Takes no lock itself: std::mutex is not recursive and Register already holds it here.
    // Dereferences the shader, so it must not be null. Assigning through operator[] replaces an
    // earlier entry of the same name, while holders of the old pointer keep the old shader alive.
    void Add(std::shared_ptr<Shader> shader) {
        std::string key = shader->name();
        shaders[std::move(key)] = std::move(shader);
    }
};

Registry& Shaders() {
    // C++ initialises a local static once even when several threads arrive together, so the first
    // caller builds the table and the others wait for it.
    static Registry registry;
    return registry;
}

}  // namespace

Shader::Property Shader::ColorProperty(std::string name, engine::Color defaultColor) {
    return Property{std::move(name), PropertyType::Color, defaultColor, 0.0f};
}

Shader::Property Shader::FloatProperty(std::string name, float defaultValue) {
    return Property{std::move(name), PropertyType::Float, {}, defaultValue};
}

Shader::Property Shader::TextureProperty(std::string name) {
    return Property{std::move(name), PropertyType::Texture, {}, 0.0f};
}

Shader::Shader(std::string name, std::vector<Property> properties)
    : name_(std::move(name)), properties_(std::move(properties)) {}

// Returns a copy of the shared pointer made under the lock, so the shader outlives a later
// Register that replaces it.
std::shared_ptr<Shader> Shader::Find(const std::string& name) {
    Registry& r = Shaders();
    std::lock_guard lock(r.mutex);
    auto it = r.shaders.find(name);
    return it == r.shaders.end() ? nullptr : it->second;
}

void Shader::Register(std::shared_ptr<Shader> shader) {
    if (!shader) return;
    Registry& r = Shaders();
    std::lock_guard lock(r.mutex);
    r.Add(std::move(shader));
}

}  // namespace render
