#pragma once
#include <string>

namespace resources {

// A text the game ships as a named resource (mission descriptions and the like), read whole.
class TextAsset {
public:
    TextAsset(std::string name, std::string text) : name_(std::move(name)), text_(std::move(text)) {}

    // The resource name it was loaded by, without folder or extension.
    const std::string& name() const { return name_; }
    const std::string& text() const { return text_; }

private:
    std::string name_;
    std::string text_;
};

}  // namespace resources
