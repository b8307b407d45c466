#pragma once
#include <string>

namespace render {

// Anything a material or an interface image can sample: decoded images today, render targets
// when the mirror and the rear-view cameras get them.
class Texture {
public:
    virtual ~Texture() = default;

    std::string name;
    // What lies past the edges: the edge itself, or the picture again (a ground's tiles).
    enum class WrapMode { Clamp, Repeat };
    WrapMode wrapMode = WrapMode::Clamp;

    virtual int width() const = 0;
    virtual int height() const = 0;
};

}  // namespace render
