#pragma once
#include <memory>

namespace render {

class RenderTexture;

// Someone who looks at what the cameras see: the window's drawing, a tool or a test that reads
// the passes. Headless nobody does, and a camera's pass then looks only at the renderers whose
// objects ask for OnWillRenderObject (their components must hear it, seen or not seen by
// anyone), and isVisible, RenderSystem::draws() and a render texture's draws are left alone.
// While an observer of everything exists every camera's whole pass runs; one of a texture makes
// the whole pass run for the cameras drawing into it (a reflection someone reads). Main thread.
class RenderObserver {
public:
    RenderObserver();                                                 // everything
    explicit RenderObserver(std::shared_ptr<RenderTexture> texture);  // the draws into one texture
    ~RenderObserver();
    RenderObserver(const RenderObserver&) = delete;
    RenderObserver& operator=(const RenderObserver&) = delete;

    // Whether an observer of everything exists.
    static bool Everything();
    // Whether anyone looks at what is drawn into `texture` (everything's observers included).
    static bool Reads(const RenderTexture* texture);

private:
    std::shared_ptr<RenderTexture> texture_;
};

}  // namespace render
