/*
 * Builds the mesh shader in variants, one program per combination of features, and keeps each from
 * its first use. Light, view and object are stored by their setters, which also raise a stamp;
 * Select binds a program and uploads the groups whose stamp it has not seen, so a value set after
 * Select waits for the next one. Surface and texture placement carry no stamp: they go straight to
 * the selected program, and so must follow Select while that program is still in use.
 */
#include "platform/gl/LitProgram.h"

#include <epoxy/gl.h>

#include <string>

#include "platform/render/Material.h"

namespace gl {

namespace {

// Shared by both stages: the light, the fog and the shadow map.
const char* kCommon = R"(
uniform vec3 u_eye;
uniform vec3 u_toSun;
uniform vec3 u_sunColor;      // linear
uniform vec3 u_ambientAbove;  // linear, the ambient strength in it
uniform vec3 u_ambientBelow;
uniform vec3 u_fog;           // start, 1 / (end - start), 1 when on
uniform float u_shadowDistance;

vec3 Ambient(vec3 n) { return mix(u_ambientBelow, u_ambientAbove, n.y * 0.5 + 0.5); }
// Both sides of a face light alike, as if it faced the eye.
vec3 FacingEye(vec3 n, vec3 toEye) { return n * (dot(n, toEye) < 0.0 ? -1.0 : 1.0); }
float FogAt(float distance) {
    float f = clamp((distance - u_fog.x) * u_fog.y, 0.0, 1.0) * u_fog.z;
    return f * (2.0 - f);
}
// Shadows fade out before the map ends rather than stopping at a line.
float ShadowFadeAt(float distance) {
    return clamp((distance - 0.8 * u_shadowDistance) / (0.2 * u_shadowDistance), 0.0, 1.0);
}
)";

// Matte surfaces (the ground, the road, most scenery) take their light from the sky and the sun
// at their vertices, exactly so on the flat faces they mostly are, and their shadows, pictures
// and colours per pixel: on a software renderer the lighting per pixel of the whole screen would
// cost as much again as everything else. Glossy surfaces (paint, glass, metal) are lit per pixel:
// their highlights and mirrored sky change within a face.
const char* kVertex = R"(layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
uniform mat4 u_model;
uniform mat4 u_normalMatrix;
uniform mat4 u_viewProjection;
uniform mat4 u_worldToMap;
uniform vec4 u_uvTransform;
uniform float u_normalOffset;
out vec2 v_uv;
out vec3 v_map;
#if COLORED
out vec4 v_color;
#endif
#if GLOSSY
out vec3 v_world;
out vec3 v_normal;
#else
out vec3 v_ambient;  // the sky's light
out vec3 v_sun;      // the sun's, where nothing shades it
out vec2 v_fade;     // the fog, and how much of the shadow is faded out
#endif
void main() {
    vec4 world = u_model * vec4(a_position, 1.0);
    vec3 normal = mat3(u_normalMatrix) * a_normal;
    vec3 toEye = u_eye - world.xyz;
    v_uv = a_uv * u_uvTransform.xy + u_uvTransform.zw;
#if COLORED
    v_color = a_color;
#endif
#if SHADOWS > 0
    // Looked up a little off the surface, towards the sun's side of it, so that a face does not
    // shade itself in the map's coarse steps.
    vec3 off = normalize(normal);
    off *= dot(off, u_toSun) >= 0.0 ? 1.0 : -1.0;
    v_map = (u_worldToMap * vec4(world.xyz + off * u_normalOffset, 1.0)).xyz;
#else
    v_map = vec3(0.5);
#endif
#if GLOSSY
    v_world = world.xyz;
    v_normal = normal;
#else
    vec3 n = FacingEye(normalize(normal), toEye);
    v_ambient = Ambient(n);
    v_sun = u_sunColor * max(dot(n, u_toSun), 0.0);
    float distance = length(toEye);
    v_fade = vec2(FogAt(distance), ShadowFadeAt(distance));
#endif
    gl_Position = u_viewProjection * world;
})";

// The inputs must match kVertex's outputs under the same defines, or the link fails. Squaring
// takes albedo to linear light and the square root takes the sum back: albedo 0.5 becomes 0.25,
// and under a light of 1 returns as 0.5. Fog is mixed in after the root, so u_skyHorizon is used
// there as given. The glossy branch does not look at LIT. Its exponent runs from 2 at smoothness 0
// to 4096 at 1, and the factor (shininess + 8) / 25 brightens the highlight as it narrows. Full
// metallic removes the diffuse part and tints the reflection with the base colour.
const char* kFragment = R"(in vec2 v_uv;
in vec3 v_map;
#if COLORED
in vec4 v_color;
#endif
#if GLOSSY
in vec3 v_world;
in vec3 v_normal;
#else
in vec3 v_ambient;
in vec3 v_sun;
in vec2 v_fade;
#endif
uniform vec4 u_color;
uniform float u_metallic;
uniform float u_smoothness;
uniform vec3 u_emission;  // linear
uniform sampler2D u_texture;
uniform vec2 u_viewport;
uniform vec3 u_skyTop;
uniform vec3 u_skyHorizon;
uniform vec3 u_ground;
uniform float u_ambient;
uniform sampler2DShadow u_shadowMap;
uniform float u_shadowTexel;
out vec4 o_color;

vec3 Linear(vec3 c) { return c * c; }

vec3 SkyToward(vec3 d) {
    return d.y >= 0.0 ? mix(u_skyHorizon, u_skyTop, sqrt(d.y)) : mix(u_skyHorizon, u_ground, min(1.0, -d.y * 4.0));
}

// How much of the sun reaches the pixel, before the fade.
float Sunlit() {
#if SHADOWS == 0
    return 1.0;
#elif SHADOWS == 1
    // One filtered lookup blends four texels' answers: an edge a texel wide. Past the map's edge
    // its border is lit.
    return texture(u_shadowMap, v_map);
#else
    // Four filtered lookups: an edge a texel and a half wide.
    float o = u_shadowTexel * 0.75;
    return 0.25 * (texture(u_shadowMap, v_map + vec3(-o, -o, 0.0)) + texture(u_shadowMap, v_map + vec3(o, -o, 0.0)) +
                   texture(u_shadowMap, v_map + vec3(-o, o, 0.0)) + texture(u_shadowMap, v_map + vec3(o, o, 0.0)));
#endif
}

void main() {
#if SCREEN_SPACE
    vec4 albedo = texture(u_texture, gl_FragCoord.xy / u_viewport) * u_color;
#elif TEXTURED
    vec4 albedo = texture(u_texture, v_uv) * u_color;
#else
    vec4 albedo = u_color;
#endif
#if COLORED
    albedo *= v_color;
#endif
#if !GLOSSY
#if LIT
    float shade = mix(Sunlit(), 1.0, v_fade.y);
    vec3 color = sqrt(Linear(albedo.rgb) * (v_ambient + v_sun * shade) + u_emission);
#else
    vec3 color = albedo.rgb;
#endif
    o_color = vec4(mix(color, u_skyHorizon, v_fade.x), albedo.a);
#else
    vec3 toEye = u_eye - v_world;
    float distance = length(toEye);
    vec3 base = Linear(albedo.rgb);
    vec3 n = FacingEye(normalize(v_normal), toEye);
    float sun = max(dot(n, u_toSun), 0.0) * mix(Sunlit(), 1.0, ShadowFadeAt(distance));
    vec3 ambient = Ambient(n);
    vec3 view = toEye / max(distance, 1e-4);
    vec3 f0 = mix(vec3(0.04), base, u_metallic);
    float grazing = pow(1.0 - max(dot(n, view), 0.0), 5.0);
    vec3 fresnel = f0 + (vec3(1.0) - f0) * grazing * u_smoothness;
    float shininess = exp2(1.0 + 11.0 * u_smoothness);
    float highlight = pow(max(dot(n, normalize(u_toSun + view)), 0.0), shininess) * (shininess + 8.0) / 25.0;
    // A smooth surface mirrors the sky; a rough one only scatters the light around it.
    vec3 reflected = mix(ambient, Linear(SkyToward(reflect(-view, n))) * u_ambient, u_smoothness * u_smoothness);
    vec3 color = base * (1.0 - u_metallic) * (ambient + u_sunColor * sun) + fresnel * (u_sunColor * sun * highlight + reflected) +
                 u_emission;
    o_color = vec4(mix(sqrt(color), u_skyHorizon, FogAt(distance)), albedo.a);
#endif
})";

// Into the shader's linear light (a gamma of 2).
engine::Color Squared(engine::Color c) { return {c.r * c.r, c.g * c.g, c.b * c.b, c.a}; }

// The version line has to come first in GLSL, and the defines before the code that tests them.
// to_string turns a bool into 0 or 1, which is what the #if lines need. A new feature needs its
// define here and its bit in Key.
std::string Source(const char* body, const LitProgram::Features& f) {
    return "#version 330 core\n#define LIT " + std::to_string(f.lit) + "\n#define TEXTURED " +
           std::to_string(f.textured) + "\n#define SCREEN_SPACE " + std::to_string(f.screenSpace) +
           "\n#define GLOSSY " + std::to_string(f.glossy) + "\n#define SHADOWS " + std::to_string(f.shadows) +
           "\n#define COLORED " + std::to_string(f.colored) + "\n" + kCommon + body;
}

}  // namespace

// One compiled variant with its uniform locations. program is declared before the locations
// because they are looked up from it during initialisation. A variant may not use every uniform;
// GL gives those the location -1 and ignores writes to it, so Catch can upload without asking
// which features are on. The stamps start at the highest unsigned value while LitProgram's start
// at 0, so a new stage takes all three groups on its first Catch.
struct LitProgram::Stage {
    explicit Stage(const Features& f)
        : program(Source(kVertex, f).c_str(), Source(kFragment, f).c_str()),
          uModel(program.Uniform("u_model")),
          uNormal(program.Uniform("u_normalMatrix")),
          uViewProjection(program.Uniform("u_viewProjection")),
          uEye(program.Uniform("u_eye")),
          uViewport(program.Uniform("u_viewport")),
          uColor(program.Uniform("u_color")),
          uMetallic(program.Uniform("u_metallic")),
          uSmoothness(program.Uniform("u_smoothness")),
          uEmission(program.Uniform("u_emission")),
          uUvTransform(program.Uniform("u_uvTransform")),
          uToSun(program.Uniform("u_toSun")),
          uSunColor(program.Uniform("u_sunColor")),
          uAmbientAbove(program.Uniform("u_ambientAbove")),
          uAmbientBelow(program.Uniform("u_ambientBelow")),
          uSkyTop(program.Uniform("u_skyTop")),
          uSkyHorizon(program.Uniform("u_skyHorizon")),
          uGround(program.Uniform("u_ground")),
          uAmbient(program.Uniform("u_ambient")),
          uFog(program.Uniform("u_fog")),
          uWorldToMap(program.Uniform("u_worldToMap")),
          uShadowTexel(program.Uniform("u_shadowTexel")),
          uShadowDistance(program.Uniform("u_shadowDistance")),
          uNormalOffset(program.Uniform("u_normalOffset")) {
        // glUniform writes to the program in use, so this comes before the calls below.
        program.Use();
        glUniform1i(program.Uniform("u_texture"), 0);
        // Sampler units belong to the program and stay fixed, so once is enough. Left at the
        // default both samplers would share unit 0, and GL refuses to draw with two sampler types
        // on one unit.
        glUniform1i(program.Uniform("u_shadowMap"), kShadowUnit);
        // Scale 1 and offset 0. Uniforms start at zero, which would collapse the texture
        // coordinates to one point for a surface that never sets a placement.
        glUniform4f(uUvTransform, 1, 1, 0, 0);
    }
    GlProgram program;
    int uModel, uNormal, uViewProjection, uEye, uViewport;
    int uColor, uMetallic, uSmoothness, uEmission, uUvTransform;
    int uToSun, uSunColor, uAmbientAbove, uAmbientBelow, uSkyTop, uSkyHorizon, uGround, uAmbient, uFog;
    int uWorldToMap, uShadowTexel, uShadowDistance, uNormalOffset;
    // What it was given last: stamps of the light, the view and the object.
    unsigned light = ~0u, view = ~0u, object = ~0u;
};

// Packs five flags into the low bits and the shadow mode above them, so no two combinations share
// a program. Lit, textured and soft shadows give 1 + 2 + (2 << 5) = 67. A further flag has to move
// the shadows' shift up.
int LitProgram::Features::Key() const {
    return (lit ? 1 : 0) | (textured ? 2 : 0) | (screenSpace ? 4 : 0) | (glossy ? 8 : 0) | (colored ? 16 : 0) |
           (shadows << 5);
}

bool LitProgram::Glossy(float metallic, float smoothness) { return !render::Material::IsMatte(metallic, smoothness); }

// Compiles the default variant at once, so the context must already be current. It also leaves
// current_ set, which SetSurface and SetUvTransform dereference unchecked.
LitProgram::LitProgram() { Select({}); }

// Defined here because destroying the unique_ptrs needs the complete Stage, which the header only
// declares.
LitProgram::~LitProgram() = default;

void LitProgram::Select(const Features& features) {
    std::unique_ptr<Stage>& stage = stages_[features.Key()];
    // If compiling throws, the entry stays null and current_ still points at the previous program;
    // the next Select of these features tries again.
    if (!stage) stage = std::make_unique<Stage>(features);
    current_ = stage.get();
    // Bound even when the selection is unchanged, as another program may have been used in
    // between; Catch's uploads depend on it.
    current_->program.Use();
    Catch(*current_);
}

void LitProgram::Catch(Stage& s) {
    if (s.light != lightStamp_) {
        const float range = sky_.fogEnd - sky_.fogStart;
        glUniform3f(s.uToSun, sun_.toSun.x, sun_.toSun.y, sun_.toSun.z);
        // What the shader would work out for every pixel, once: the light's colours in linear light.
        const engine::Color sun = Squared(sun_.color), above = Squared(sky_.top), below = Squared(sky_.ground);
        glUniform3f(s.uSunColor, sun.r, sun.g, sun.b);
        // The strength is multiplied in here for the diffuse light; the mirrored sky takes it
        // separately from u_ambient.
        glUniform3f(s.uAmbientAbove, above.r * sky_.ambient, above.g * sky_.ambient, above.b * sky_.ambient);
        glUniform3f(s.uAmbientBelow, below.r * sky_.ambient, below.g * sky_.ambient, below.b * sky_.ambient);
        // The sky's colours go up unsquared: the shader blends them first and squares the blend,
        // and fog wants the horizon in screen gamma.
        glUniform3f(s.uSkyTop, sky_.top.r, sky_.top.g, sky_.top.b);
        glUniform3f(s.uSkyHorizon, sky_.horizon.r, sky_.horizon.g, sky_.horizon.b);
        glUniform3f(s.uGround, sky_.ground.r, sky_.ground.g, sky_.ground.b);
        glUniform1f(s.uAmbient, sky_.ambient);
        // Fog from 50 to 250 sends 1 / 200 = 0.005; at distance 150 that gives f = 0.5, which
        // FogAt eases to 0.75. An empty or reversed range sends 0, so no fog shows instead of a
        // division by zero.
        glUniform3f(s.uFog, sky_.fogStart, range > 0.0f ? 1.0f / range : 0.0f, sky_.fog ? 1.0f : 0.0f);
        glUniformMatrix4fv(s.uWorldToMap, 1, GL_FALSE, shadows_.worldToMap.data());
        glUniform1f(s.uShadowTexel, shadows_.texel);
        // ShadowFadeAt divides by this, so 0 is replaced by 1. With 100 the fade runs from 80 to
        // 100 and is half done at 90.
        glUniform1f(s.uShadowDistance, shadows_.distance > 0.0f ? shadows_.distance : 1.0f);
        glUniform1f(s.uNormalOffset, shadows_.normalOffset);
        s.light = lightStamp_;
    }
    if (s.view != viewStamp_) {
        glUniformMatrix4fv(s.uViewProjection, 1, GL_FALSE, viewProjection_.data());
        glUniform3f(s.uEye, eye_.x, eye_.y, eye_.z);
        glUniform2f(s.uViewport, viewport_[0], viewport_[1]);
        s.view = viewStamp_;
    }
    if (s.object != objectStamp_) {
        glUniformMatrix4fv(s.uModel, 1, GL_FALSE, model_.data());
        glUniformMatrix4fv(s.uNormal, 1, GL_FALSE, normal_.data());
        s.object = objectStamp_;
    }
}

void LitProgram::SetLight(const Sky& sky, const Sun& sun, const Shadows& shadows) {
    sky_ = sky;
    sun_ = sun;
    shadows_ = shadows;
    // The same 0, 1 and 2 that Features::shadows takes and the shader's SHADOWS tests.
    frameShadows_ = !shadows.on ? 0 : shadows.soft ? 2 : 1;
    ++lightStamp_;
}

void LitProgram::SetView(const Mat4& viewProjection, engine::Vector3 eye, float viewportWidth, float viewportHeight) {
    viewProjection_ = viewProjection;
    eye_ = eye;
    viewport_[0] = viewportWidth;
    viewport_[1] = viewportHeight;
    ++viewStamp_;
}

void LitProgram::SetObject(const Mat4& model, const Mat4& normalMatrix) {
    model_ = model;
    normal_ = normalMatrix;
    ++objectStamp_;
}

// Writes to the program in use at once and remembers nothing. Each variant keeps its own last
// values, so after switching programs the surface has to be set again.
void LitProgram::SetSurface(const Surface& s) const {
    const Stage& c = *current_;
    glUniform4f(c.uColor, s.color.r, s.color.g, s.color.b, s.color.a);
    glUniform1f(c.uMetallic, s.metallic);
    glUniform1f(c.uSmoothness, s.smoothness);
    // The glow is added in linear light, so it is squared here; the colour is not, since the
    // shader squares it after the texture is multiplied in.
    const engine::Color glow = Squared(s.emission);
    glUniform3f(c.uEmission, glow.r, glow.g, glow.b);
}

// Stays in this program until the next call, so a later surface with the same features inherits it
// unless it sets its own.
void LitProgram::SetUvTransform(float scaleU, float scaleV, float offsetU, float offsetV) const {
    glUniform4f(current_->uUvTransform, scaleU, scaleV, offsetU, offsetV);
}

}  // namespace gl
