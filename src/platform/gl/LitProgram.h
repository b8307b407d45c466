#pragma once
#include <map>
#include <memory>

#include "platform/engine/Color.h"
#include "platform/engine/Vector3.h"
#include "platform/gl/GlProgram.h"
#include "platform/gl/Mat4.h"

namespace gl {

// The shader every mesh is drawn with: light from one sun (with its shadow map, per pixel),
// ambient light from the sky above and the ground below, for glossy surfaces a highlight and a
// reflection of the sky per pixel that follow the surface's metallic and smoothness values, its
// own glow, and distance fog. Matte surfaces take their light at their vertices (see the source).
// Colours are lit in linear light and written back in the screen's gamma.
//
// A software renderer runs both sides of every branch, so what a surface does not need is not
// branched round but left out: each combination of features is a program of its own, compiled
// the first time a surface needs it.
class LitProgram {
public:
    struct Features {
        bool lit = true;
        bool textured = false;
        bool screenSpace = false;  // the texture through the screen position (a mirror's reflection)
        bool glossy = false;       // the highlight and the mirrored sky
        int shadows = 0;           // 0 none, 1 one filtered lookup, 2 soft (four)
        bool colored = false;      // the vertices' own colours multiplied in
        int Key() const;
    };
    // Matte surfaces (the ground, the road, most of the scenery) skip the highlight and the sky.
    static bool Glossy(float metallic, float smoothness);

    LitProgram();
    ~LitProgram();
    LitProgram(const LitProgram&) = delete;
    LitProgram& operator=(const LitProgram&) = delete;

    // Uses the program of those features, with the object, light and view set last. The setters
    // below only remember their values (another program may be in use meanwhile: the sky's, the
    // shadows'); each program takes them up when it is selected.
    void Select(const Features& features);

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
    // The shadow lookups this frame's surfaces take (0 without a shadow map).
    int frameShadows() const { return frameShadows_; }
    void SetView(const Mat4& viewProjection, engine::Vector3 eye, float viewportWidth, float viewportHeight);
    // The object drawn next.
    void SetObject(const Mat4& model, const Mat4& normalMatrix);

    struct Surface {
        engine::Color color;
        float metallic = 0.0f;
        float smoothness = 0.5f;
        engine::Color emission;
    };
    void SetSurface(const Surface& surface) const;
    // Texture unit 0's placement through the texture coordinates.
    void SetUvTransform(float scaleU, float scaleV, float offsetU, float offsetV) const;

    static constexpr int kShadowUnit = 1;

private:
    struct Stage;
    // Brings the program in use up to the light, view and object it has not had yet.
    void Catch(Stage& stage);

    std::map<int, std::unique_ptr<Stage>> stages_;
    Stage* current_ = nullptr;
    Sky sky_;
    Sun sun_;
    Shadows shadows_;
    Mat4 viewProjection_, model_, normal_;
    engine::Vector3 eye_;
    float viewport_[2] = {1.0f, 1.0f};
    unsigned lightStamp_ = 0, viewStamp_ = 0, objectStamp_ = 0;
    int frameShadows_ = 0;
};

}  // namespace gl
