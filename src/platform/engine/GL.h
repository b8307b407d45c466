#pragma once

namespace engine {

// Global drawing switches shared by every camera.
class GL {
public:
    // Draw back faces instead of front faces: a reflection mirrors the scene, which turns every
    // triangle's winding round.
    static bool invertCulling() { return invertCulling_; }
    static void SetInvertCulling(bool invert) { invertCulling_ = invert; }

private:
    static inline bool invertCulling_ = false;
};

}  // namespace engine
