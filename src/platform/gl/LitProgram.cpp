#include "platform/gl/LitProgram.h"

#include <epoxy/gl.h>

namespace gl {

namespace {

const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 a_position;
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
    // Looked up a little off the surface, towards the sun's side of it, so that a face does not
    // shade itself in the map's coarse steps.
    vec3 n = normalize(v_normal);
    n *= dot(n, u_toSun) >= 0.0 ? 1.0 : -1.0;
    v_map = (u_worldToMap * vec4(world.xyz + n * u_normalOffset, 1.0)).xyz;
    gl_Position = u_viewProjection * world;
})";

const char* kFragment = R"(#version 330 core
in vec3 v_world;
in vec3 v_normal;
in vec2 v_uv;
in vec3 v_map;
uniform vec4 u_color;
uniform float u_metallic;
uniform float u_smoothness;
uniform vec3 u_emission;
uniform bool u_lit;
uniform sampler2D u_texture;
uniform bool u_textured;
uniform bool u_screenSpace;
uniform vec2 u_viewport;
uniform vec3 u_eye;
uniform vec3 u_toSun;
uniform vec3 u_sunColor;
uniform vec3 u_skyTop;
uniform vec3 u_skyHorizon;
uniform vec3 u_ground;
uniform float u_ambient;
uniform vec3 u_fog;  // start, 1 / (end - start), on
uniform sampler2DShadow u_shadowMap;
uniform int u_shadowMode;  // 0 none, 1 hard, 2 soft
uniform float u_shadowTexel;
uniform float u_shadowDistance;
out vec4 o_color;

vec3 Linear(vec3 c) { return c * c; }

vec3 SkyToward(vec3 d) {
    return d.y >= 0.0 ? mix(u_skyHorizon, u_skyTop, sqrt(d.y)) : mix(u_skyHorizon, u_ground, min(1.0, -d.y * 4.0));
}

float Sunlight(float distance) {
    if (u_shadowMode == 0 || any(lessThan(v_map, vec3(0.0))) || any(greaterThan(v_map, vec3(1.0)))) return 1.0;
    float lit;
    if (u_shadowMode == 1) {
        lit = texture(u_shadowMap, v_map);
    } else {
        // Four filtered taps: a soft edge a texel and a half wide.
        float o = u_shadowTexel * 0.75;
        lit = 0.25 * (texture(u_shadowMap, v_map + vec3(-o, -o, 0.0)) + texture(u_shadowMap, v_map + vec3(o, -o, 0.0)) +
                      texture(u_shadowMap, v_map + vec3(-o, o, 0.0)) + texture(u_shadowMap, v_map + vec3(o, o, 0.0)));
    }
    // Shadows fade out before the map ends rather than stopping at a line.
    float fade = clamp((distance - 0.8 * u_shadowDistance) / (0.2 * u_shadowDistance), 0.0, 1.0);
    return mix(lit, 1.0, fade);
}

vec3 Fogged(vec3 color, float distance) {
    if (u_fog.z == 0.0) return color;
    float f = clamp((distance - u_fog.x) * u_fog.y, 0.0, 1.0);
    return mix(color, u_skyHorizon, f * (2.0 - f));
}

void main() {
    vec2 uv = u_screenSpace ? gl_FragCoord.xy / u_viewport : v_uv;
    vec4 albedo = u_textured ? texture(u_texture, uv) * u_color : u_color;
    vec3 toEye = u_eye - v_world;
    float distance = length(toEye);
    if (!u_lit) {
        o_color = vec4(Fogged(albedo.rgb, distance), albedo.a);
        return;
    }
    vec3 base = Linear(albedo.rgb);
    vec3 view = toEye / max(distance, 1e-4);
    vec3 n = normalize(v_normal);
    // Both sides of a face light alike, as if it faced the eye.
    if (dot(n, view) < 0.0) n = -n;
    float facing = max(dot(n, u_toSun), 0.0);
    float sun = facing > 0.0 ? facing * Sunlight(distance) : 0.0;
    vec3 sunColor = Linear(u_sunColor);
    vec3 ambient = Linear(mix(u_ground, u_skyTop, n.y * 0.5 + 0.5)) * u_ambient;

    vec3 f0 = mix(vec3(0.04), base, u_metallic);
    float grazing = pow(1.0 - max(dot(n, view), 0.0), 5.0);
    vec3 fresnel = f0 + (vec3(1.0) - f0) * grazing * u_smoothness;
    float shininess = exp2(1.0 + 11.0 * u_smoothness);
    float highlight = pow(max(dot(n, normalize(u_toSun + view)), 0.0), shininess) * (shininess + 8.0) / 25.0;
    // A smooth surface mirrors the sky; a rough one only scatters the light around it.
    vec3 reflected = mix(ambient, Linear(SkyToward(reflect(-view, n))) * u_ambient, u_smoothness * u_smoothness);

    vec3 color = base * (1.0 - u_metallic) * (ambient + sunColor * sun) + fresnel * (sunColor * sun * highlight + reflected) +
                 Linear(u_emission);
    o_color = vec4(Fogged(sqrt(color), distance), albedo.a);
})";

}  // namespace

LitProgram::LitProgram()
    : program_(kVertex, kFragment),
      uModel_(program_.Uniform("u_model")),
      uNormal_(program_.Uniform("u_normalMatrix")),
      uViewProjection_(program_.Uniform("u_viewProjection")),
      uEye_(program_.Uniform("u_eye")),
      uViewport_(program_.Uniform("u_viewport")),
      uColor_(program_.Uniform("u_color")),
      uMetallic_(program_.Uniform("u_metallic")),
      uSmoothness_(program_.Uniform("u_smoothness")),
      uEmission_(program_.Uniform("u_emission")),
      uLit_(program_.Uniform("u_lit")),
      uTextured_(program_.Uniform("u_textured")),
      uScreenSpace_(program_.Uniform("u_screenSpace")),
      uUvTransform_(program_.Uniform("u_uvTransform")),
      uToSun_(program_.Uniform("u_toSun")),
      uSunColor_(program_.Uniform("u_sunColor")),
      uSkyTop_(program_.Uniform("u_skyTop")),
      uSkyHorizon_(program_.Uniform("u_skyHorizon")),
      uGround_(program_.Uniform("u_ground")),
      uAmbient_(program_.Uniform("u_ambient")),
      uFog_(program_.Uniform("u_fog")),
      uShadowMode_(program_.Uniform("u_shadowMode")),
      uWorldToMap_(program_.Uniform("u_worldToMap")),
      uShadowTexel_(program_.Uniform("u_shadowTexel")),
      uShadowDistance_(program_.Uniform("u_shadowDistance")),
      uNormalOffset_(program_.Uniform("u_normalOffset")) {
    program_.Use();
    glUniform1i(program_.Uniform("u_texture"), 0);
    glUniform1i(program_.Uniform("u_shadowMap"), kShadowUnit);
    glUniform4f(uUvTransform_, 1, 1, 0, 0);
}

void LitProgram::SetLight(const Sky& sky, const Sun& sun, const Shadows& shadows) {
    program_.Use();
    glUniform3f(uToSun_, sun.toSun.x, sun.toSun.y, sun.toSun.z);
    glUniform3f(uSunColor_, sun.color.r, sun.color.g, sun.color.b);
    glUniform3f(uSkyTop_, sky.top.r, sky.top.g, sky.top.b);
    glUniform3f(uSkyHorizon_, sky.horizon.r, sky.horizon.g, sky.horizon.b);
    glUniform3f(uGround_, sky.ground.r, sky.ground.g, sky.ground.b);
    glUniform1f(uAmbient_, sky.ambient);
    const float range = sky.fogEnd - sky.fogStart;
    glUniform3f(uFog_, sky.fogStart, range > 0.0f ? 1.0f / range : 0.0f, sky.fog ? 1.0f : 0.0f);
    shadowMode_ = !shadows.on ? 0 : shadows.soft ? 2 : 1;
    glUniform1i(uShadowMode_, shadowMode_);
    glUniformMatrix4fv(uWorldToMap_, 1, GL_FALSE, shadows.worldToMap.data());
    glUniform1f(uShadowTexel_, shadows.texel);
    glUniform1f(uShadowDistance_, shadows.distance > 0.0f ? shadows.distance : 1.0f);
    glUniform1f(uNormalOffset_, shadows.normalOffset);
}

void LitProgram::SetView(const Mat4& viewProjection, engine::Vector3 eye, float viewportWidth, float viewportHeight) const {
    glUniformMatrix4fv(uViewProjection_, 1, GL_FALSE, viewProjection.data());
    glUniform3f(uEye_, eye.x, eye.y, eye.z);
    glUniform2f(uViewport_, viewportWidth, viewportHeight);
}

void LitProgram::SetObject(const Mat4& model, const Mat4& normalMatrix) const {
    glUniformMatrix4fv(uModel_, 1, GL_FALSE, model.data());
    glUniformMatrix4fv(uNormal_, 1, GL_FALSE, normalMatrix.data());
}

void LitProgram::SetShadowsReceived(bool received) const { glUniform1i(uShadowMode_, received ? shadowMode_ : 0); }

void LitProgram::SetSurface(const Surface& s) const {
    glUniform4f(uColor_, s.color.r, s.color.g, s.color.b, s.color.a);
    glUniform1f(uMetallic_, s.metallic);
    glUniform1f(uSmoothness_, s.smoothness);
    glUniform3f(uEmission_, s.emission.r, s.emission.g, s.emission.b);
    glUniform1i(uLit_, s.lit ? 1 : 0);
}

void LitProgram::SetTexturing(bool textured, bool screenSpace, float scaleU, float scaleV, float offsetU,
                              float offsetV) const {
    glUniform1i(uTextured_, textured ? 1 : 0);
    glUniform1i(uScreenSpace_, screenSpace ? 1 : 0);
    if (textured && !screenSpace) glUniform4f(uUvTransform_, scaleU, scaleV, offsetU, offsetV);
}

}  // namespace gl
