#pragma once

namespace engine {

// What a camera can draw into instead of the screen (a render texture of the render layer).
class RenderTarget {
public:
    virtual ~RenderTarget() = default;
    virtual int width() const = 0;
    virtual int height() const = 0;
};

}  // namespace engine
