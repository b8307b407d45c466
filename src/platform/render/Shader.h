#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Color.h"

namespace render {

// A shader as the game sees it: a name and the properties it declares with their defaults. A
// new material starts with those defaults. The drawing itself is the front end's.
class Shader {
public:
    enum class PropertyType { Color, Float, Texture };
    struct Property {
        std::string name;
        PropertyType type = PropertyType::Float;
        engine::Color color;  // default of a colour property
        float value = 0.0f;   // default of a float property
    };
    static Property ColorProperty(std::string name, engine::Color defaultColor);
    static Property FloatProperty(std::string name, float defaultValue);
    static Property TextureProperty(std::string name);

    explicit Shader(std::string name, std::vector<Property> properties = {});

    const std::string& name() const { return name_; }
    const std::vector<Property>& properties() const { return properties_; }

    // A built-in shader ("Standard", "Unlit/Color", "Unlit/Texture", "FX/MirrorReflection", "UI/Default") or one that
    // content registered; nullptr for a name nobody knows.
    static std::shared_ptr<Shader> Find(const std::string& name);
    // Makes a content shader findable by its name; replaces one of the same name.
    static void Register(std::shared_ptr<Shader> shader);

private:
    std::string name_;
    std::vector<Property> properties_;
};

}  // namespace render
