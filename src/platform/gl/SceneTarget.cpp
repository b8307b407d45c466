/*
 * Switches the cameras' drawing between the window and a multisampled framebuffer of the same
 * size. Begin comes first, as it sets the size and the mode that Rebind and Resolve rely on;
 * Resolve ends the frame's camera drawing.
 */
#include "platform/gl/SceneTarget.h"

#include <epoxy/gl.h>

#include <algorithm>

namespace gl {

SceneTarget::~SceneTarget() { Free(); }

void SceneTarget::Free() {
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (color_) glDeleteRenderbuffers(1, &color_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
    // Zeroed names let Free run again, from Begin or the destructor, and make the next
    // multisampled Begin rebuild.
    framebuffer_ = color_ = depth_ = 0;
}

void SceneTarget::Begin(int width, int height, int samples) {
    offscreen_ = samples > 1;
    if (!offscreen_) {
        // Turning anti-aliasing off gives the buffers back at once.
        Free();
        width_ = width;
        height_ = height;
        samples_ = 0;
        Rebind();
        return;
    }
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    // Clamped before the comparison: where 8 is asked and 4 is the limit, 4 is stored and
    // compared, otherwise the buffers would be rebuilt every frame.
    samples = std::min(samples, static_cast<int>(most));
    if (!framebuffer_ || width != width_ || height != height_ || samples != samples_) {
        Free();
        width_ = width;
        height_ = height;
        samples_ = samples;
        glGenRenderbuffers(1, &color_);
        glBindRenderbuffer(GL_RENDERBUFFER, color_);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
        glGenRenderbuffers(1, &depth_);
        glBindRenderbuffer(GL_RENDERBUFFER, depth_);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width, height);
        glGenFramebuffers(1, &framebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    }
    Rebind();
}

void SceneTarget::Rebind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, offscreen_ ? framebuffer_ : 0);
    glViewport(0, 0, width_, height_);
}

void SceneTarget::Resolve() const {
    if (!offscreen_) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Resolving multisamples needs source and target rectangles of equal size. Depth is not
    // copied.
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace gl
