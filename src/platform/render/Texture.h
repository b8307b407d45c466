#pragma once
#include <string>

namespace render {

// Anything a material or an interface image can sample: decoded images today, render targets
// when the mirror and the rear-view cameras get them.
class Texture {
public:
    virtual ~Texture() = default;

    std::string name;

    virtual int width() const = 0;
    virtual int height() const = 0;
};

}  // namespace render
