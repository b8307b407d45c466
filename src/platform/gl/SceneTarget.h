#pragma once

namespace gl {

// Where the cameras draw: the window itself, or with anti-aliasing a multisampled picture of the
// window's size that is resolved into the window afterwards (the interface then draws straight
// into the window, where it needs no smoothing). Made again when the size or the samples change,
// so a new anti-aliasing setting shows at once.
class SceneTarget {
public:
    SceneTarget() = default;
    ~SceneTarget();
    SceneTarget(const SceneTarget&) = delete;
    SceneTarget& operator=(const SceneTarget&) = delete;

    // Binds what the cameras draw into; `samples` 0 or 1 is the window.
    void Begin(int width, int height, int samples);
    // Binds it again (after a reflection or the shadow map drew elsewhere).
    void Rebind() const;
    // Into the window, which stays bound.
    void Resolve() const;
    int samples() const { return samples_; }

private:
    void Free();
    unsigned framebuffer_ = 0, color_ = 0, depth_ = 0;
    int width_ = 0, height_ = 0, samples_ = 0;
    bool offscreen_ = false;
};

}  // namespace gl
