#include "platform/gl/LitProgram.h"

#include <epoxy/gl.h>

#include <string>

namespace gl {

namespace {

const char* kVertex = R"(layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
uniform mat4 u_model;
uniform mat4 u_normalMatrix;
uniform mat4 u_viewProjection;
uniform mat4 u_worldToMap;
uniform vec4 u_uvTransform;
uniform vec3 u_toSun;
uniform float u_normalOffset;
out vec3 v_world;
out vec3 v_normal;
out vec2 v_uv;
out vec3 v_map;
void main() {
    vec4 world = u_model * vec4(a_position, 1.0);
    v_world = world.xyz;
    v_normal = mat3(u_normalMatrix) * a_normal;
    v_uv = a_uv * u_uvTransform.xy + u_uvTransform.zw;
#if SHADOWS > 0
    // Looked up a little off the surface, towards the sun's side of it, so that a face does not
    // shade itself in the map's coarse steps.
    vec3 n = normalize(v_normal);
    n *= dot(n, u_toSun) >= 0.0 ? 1.0 : -1.0;
    v_map = (u_worldToMap * vec4(world.xyz + n * u_normalOffset, 1.0)).xyz;
#else
    v_map = vec3(0.5);
#endif
    gl_Position = u_viewProjection * world;
})";

const char* kFragment = R"(in vec3 v_world;
in vec3 v_normal;
in vec2 v_uv;
in vec3 v_map;
uniform vec4 u_color;
uniform float u_metallic;
uniform float u_smoothness;
uniform vec3 u_emission;  // linear
uniform sampler2D u_texture;
uniform vec2 u_viewport;
uniform vec3 u_eye;
uniform vec3 u_toSun;
uniform vec3 u_sunColor;      // linear
uniform vec3 u_ambientAbove;  // linear, the ambient strength in it
uniform vec3 u_ambientBelow;
uniform vec3 u_skyTop;
uniform vec3 u_skyHorizon;
uniform vec3 u_ground;
uniform float u_ambient;
uniform vec3 u_fog;  // start, 1 / (end - start), 1 when on
uniform sampler2DShadow u_shadowMap;
uniform float u_shadowTexel;
uniform float u_shadowDistance;
out vec4 o_color;

vec3 Linear(vec3 c) { return c * c; }

vec3 SkyToward(vec3 d) {
    return d.y >= 0.0 ? mix(u_skyHorizon, u_skyTop, sqrt(d.y)) : mix(u_skyHorizon, u_ground, min(1.0, -d.y * 4.0));
}

float Sunlight(float distance) {
#if SHADOWS == 0
    return 1.0;
#else
    // One filtered lookup blends four texels' answers: an edge a texel wide. Soft shadows take
    // four such lookups, an edge a texel and a half wide. Past the map's edge the border is lit.
#if SHADOWS == 1
    float lit = texture(u_shadowMap, v_map);
#else
    float o = u_shadowTexel * 0.75;
    float lit = 0.25 * (texture(u_shadowMap, v_map + vec3(-o, -o, 0.0)) + texture(u_shadowMap, v_map + vec3(o, -o, 0.0)) +
                        texture(u_shadowMap, v_map + vec3(-o, o, 0.0)) + texture(u_shadowMap, v_map + vec3(o, o, 0.0)));
#endif
    // Shadows fade out before the map ends rather than stopping at a line.
    return mix(lit, 1.0, clamp((distance - 0.8 * u_shadowDistance) / (0.2 * u_shadowDistance), 0.0, 1.0));
#endif
}

vec3 Fogged(vec3 color, float distance) {
    float f = clamp((distance - u_fog.x) * u_fog.y, 0.0, 1.0) * u_fog.z;
    return mix(color, u_skyHorizon, f * (2.0 - f));
}

void main() {
#if SCREEN_SPACE
    vec4 albedo = texture(u_texture, gl_FragCoord.xy / u_viewport) * u_color;
#elif TEXTURED
    vec4 albedo = texture(u_texture, v_uv) * u_color;
#else
    vec4 albedo = u_color;
#endif
    vec3 toEye = u_eye - v_world;
    float distance = length(toEye);
#if !LIT
    o_color = vec4(Fogged(albedo.rgb, distance), albedo.a);
#else
    vec3 base = Linear(albedo.rgb);
#if GLOSSY
    vec3 n = normalize(v_normal);
#else
    // Matte light changes slowly across a face: the interpolated normal, a little short of unit
    // length between vertices whose normals differ, serves as it is.
    vec3 n = v_normal;
#endif
    // Both sides of a face light alike, as if it faced the eye.
    n *= dot(n, toEye) < 0.0 ? -1.0 : 1.0;
    float sun = max(dot(n, u_toSun), 0.0) * Sunlight(distance);
    vec3 sunColor = u_sunColor;
    vec3 ambient = mix(u_ambientBelow, u_ambientAbove, n.y * 0.5 + 0.5);
#if GLOSSY
    vec3 view = toEye / max(distance, 1e-4);
    vec3 f0 = mix(vec3(0.04), base, u_metallic);
    float grazing = pow(1.0 - max(dot(n, view), 0.0), 5.0);
    vec3 fresnel = f0 + (vec3(1.0) - f0) * grazing * u_smoothness;
    float shininess = exp2(1.0 + 11.0 * u_smoothness);
    float highlight = pow(max(dot(n, normalize(u_toSun + view)), 0.0), shininess) * (shininess + 8.0) / 25.0;
    // A smooth surface mirrors the sky; a rough one only scatters the light around it.
    vec3 reflected = mix(ambient, Linear(SkyToward(reflect(-view, n))) * u_ambient, u_smoothness * u_smoothness);
    vec3 color = base * (1.0 - u_metallic) * (ambient + sunColor * sun) + fresnel * (sunColor * sun * highlight + reflected) +
                 u_emission;
#else
    vec3 color = base * (ambient + sunColor * sun) + u_emission;
#endif
    o_color = vec4(Fogged(sqrt(color), distance), albedo.a);
#endif
})";

// Into the shader's linear light (a gamma of 2).
engine::Color Squared(engine::Color c) { return {c.r * c.r, c.g * c.g, c.b * c.b, c.a}; }

std::string Source(const char* body, const LitProgram::Features& f) {
    return "#version 330 core\n#define LIT " + std::to_string(f.lit) + "\n#define TEXTURED " + std::to_string(f.textured) +
           "\n#define SCREEN_SPACE " + std::to_string(f.screenSpace) + "\n#define GLOSSY " + std::to_string(f.glossy) +
           "\n#define SHADOWS " + std::to_string(f.shadows) + "\n" + body;
}

}  // namespace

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
        program.Use();
        glUniform1i(program.Uniform("u_texture"), 0);
        glUniform1i(program.Uniform("u_shadowMap"), kShadowUnit);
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

int LitProgram::Features::Key() const {
    return (lit ? 1 : 0) | (textured ? 2 : 0) | (screenSpace ? 4 : 0) | (glossy ? 8 : 0) | (shadows << 4);
}

bool LitProgram::Glossy(float metallic, float smoothness) { return metallic > 0.05f || smoothness > 0.35f; }

LitProgram::LitProgram() { Select({}); }

LitProgram::~LitProgram() = default;

void LitProgram::Select(const Features& features) {
    std::unique_ptr<Stage>& stage = stages_[features.Key()];
    if (!stage) stage = std::make_unique<Stage>(features);
    current_ = stage.get();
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
        glUniform3f(s.uAmbientAbove, above.r * sky_.ambient, above.g * sky_.ambient, above.b * sky_.ambient);
        glUniform3f(s.uAmbientBelow, below.r * sky_.ambient, below.g * sky_.ambient, below.b * sky_.ambient);
        glUniform3f(s.uSkyTop, sky_.top.r, sky_.top.g, sky_.top.b);
        glUniform3f(s.uSkyHorizon, sky_.horizon.r, sky_.horizon.g, sky_.horizon.b);
        glUniform3f(s.uGround, sky_.ground.r, sky_.ground.g, sky_.ground.b);
        glUniform1f(s.uAmbient, sky_.ambient);
        glUniform3f(s.uFog, sky_.fogStart, range > 0.0f ? 1.0f / range : 0.0f, sky_.fog ? 1.0f : 0.0f);
        glUniformMatrix4fv(s.uWorldToMap, 1, GL_FALSE, shadows_.worldToMap.data());
        glUniform1f(s.uShadowTexel, shadows_.texel);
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

void LitProgram::SetSurface(const Surface& s) const {
    const Stage& c = *current_;
    glUniform4f(c.uColor, s.color.r, s.color.g, s.color.b, s.color.a);
    glUniform1f(c.uMetallic, s.metallic);
    glUniform1f(c.uSmoothness, s.smoothness);
    const engine::Color glow = Squared(s.emission);
    glUniform3f(c.uEmission, glow.r, glow.g, glow.b);
}

void LitProgram::SetUvTransform(float scaleU, float scaleV, float offsetU, float offsetV) const {
    glUniform4f(current_->uUvTransform, scaleU, scaleV, offsetU, offsetV);
}

}  // namespace gl
