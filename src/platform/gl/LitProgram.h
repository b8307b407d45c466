#pragma once
#include "platform/engine/Color.h"
#include "platform/engine/Vector3.h"
#include "platform/gl/GlProgram.h"
#include "platform/gl/Mat4.h"

namespace gl {

// The shader every mesh is drawn with: per-pixel light from one sun (with its shadow map),
// ambient light from the sky above and the ground below, a highlight and a reflection of the sky
// that follow the surface's metallic and smoothness values, its own glow, and distance fog.
// Colours are lit in linear light and written back in the screen's gamma.
class LitProgram {
public:
    LitProgram();

    void Use() const { program_.Use(); }

    struct Sky {
        engine::Color top, horizon, ground;
        float ambient = 1.0f;
        bool fog = true;
        float fogStart = 0.0f, fogEnd = 1.0f;
    };
    struct Sun {
        engine::Vector3 toSun;  // unit, from a surface towards the sun
        engine::Color color;
    };
    struct Shadows {
        bool on = false;
        bool soft = true;
        Mat4 worldToMap;  // world to the shadow map's texture space, depth included (0..1)
        float texel = 0.0f;
        float distance = 0.0f;
        float normalOffset = 0.0f;
    };
    // Once per frame (the same light in every view).
    void SetLight(const Sky& sky, const Sun& sun, const Shadows& shadows);
    void SetView(const Mat4& viewProjection, engine::Vector3 eye, float viewportWidth, float viewportHeight) const;
    void SetObject(const Mat4& model, const Mat4& normalMatrix) const;
    // Whether the object shows the shadows that fall on it (when the frame has a shadow map).
    void SetShadowsReceived(bool received) const;

    struct Surface {
        engine::Color color;
        float metallic = 0.0f;
        float smoothness = 0.5f;
        engine::Color emission;
        bool lit = true;
    };
    void SetSurface(const Surface& surface) const;
    // Texture unit 0 through texture coordinates (scaled and offset), through the screen
    // position (a mirror's reflection), or none.
    void SetTexturing(bool textured, bool screenSpace, float scaleU = 1, float scaleV = 1, float offsetU = 0,
                      float offsetV = 0) const;

    static constexpr int kShadowUnit = 1;

private:
    GlProgram program_;
    int shadowMode_ = 0;  // the frame's: 0 none, 1 hard, 2 soft
    int uModel_, uNormal_, uViewProjection_, uEye_, uViewport_;
    int uColor_, uMetallic_, uSmoothness_, uEmission_, uLit_;
    int uTextured_, uScreenSpace_, uUvTransform_;
    int uToSun_, uSunColor_, uSkyTop_, uSkyHorizon_, uGround_, uAmbient_, uFog_;
    int uShadowMode_, uWorldToMap_, uShadowTexel_, uShadowDistance_, uNormalOffset_;
};

}  // namespace gl
