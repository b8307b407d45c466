/*
 * Builds a small model in memory and takes written GLB bytes apart so that a test can change them
 * and join them again. SmallModel fills meshes, materials and nodes that refer to one another by
 * index. GlbParts::Of splits a byte array into parsed JSON and raw binary, and Pack or PackText
 * writes both back with freshly computed lengths, so an edit to either part needs no change to the
 * header.
 */
#pragma once
#include <cstdint>
#include <cstring>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/model/GlbWriter.h"
#include "platform/model/Model.h"
#include "platform/render/Shader.h"
#include "platform/render/Texture2D.h"

// A small model of two nodes: a root with a two-part mesh (a painted quad and a glowing
// triangle, the quad's material with a 2 × 2 picture) and a turned, scaled child without one.
inline model::Model SmallModel() {
    model::Model m;
    auto mesh = std::make_shared<render::Mesh>();
    mesh->name = "Panel";
    mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {2, 0, 0}, {3, 0, 0}, {2, 1, 0}});
    mesh->SetNormals(std::vector<engine::Vector3>(7, engine::Vector3{0, 0, -1}));
    mesh->SetUV({{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}, {1, 0}, {0, 1}});
    // Vertices 0 to 3 belong to the quad and 4 to 6 to the triangle, so the two parts share none.
    // The normals and UVs above hold seven entries each, one for each vertex.
    mesh->SetSubMeshes({{0, 3, 2, 0, 2, 1}, {4, 6, 5}});
    m.meshes.push_back({mesh, {0, 1}});
    auto paint = std::make_shared<render::Material>(render::Shader::Find("Standard"));
    paint->name = "Paint";
    paint->SetColor({0.8f, 0.2f, 0.1f, 1.0f});
    paint->SetFloat("_Metallic", 0.7f);
    paint->SetFloat("_Glossiness", 0.9f);
    auto picture = std::make_shared<render::Texture2D>(2, 2);
    picture->name = "Checks";
    picture->SetPixel32(0, 0, {255, 0, 0, 255});
    picture->SetPixel32(1, 0, {0, 255, 0, 255});
    picture->SetPixel32(0, 1, {0, 0, 255, 255});
    picture->SetPixel32(1, 1, {255, 255, 255, 255});
    paint->SetMainTexture(picture);
    auto glow = std::make_shared<render::Material>(render::Shader::Find("Standard"));
    glow->name = "Glow";
    glow->SetColor({1.0f, 0.9f, 0.2f, 0.5f});
    glow->SetColor("_EmissionColor", {1.0f, 0.6f, 0.0f, 1.0f});
    m.materials = {paint, glow};
    m.nodes.push_back({"Root", -1, {1, 2, 3}, engine::Quaternion::identity(), {1, 1, 1}, 0});
    m.nodes.push_back({"Child", 0, {0, 0.5f, 0}, engine::Quaternion::Euler(0, 30, 0), {2, 2, 2}, -1});
    return m;
}

// A written model taken apart, to be changed and put together again: its JSON and its binary chunk.
struct GlbParts {
    // Pack writes this out again, so a changed field reaches the new bytes without further work.
    nlohmann::json json;
    std::vector<uint8_t> binary;

    static GlbParts Of(const std::vector<uint8_t>& glb) {
        auto word = [&glb](size_t at) {
            uint32_t v;
            std::memcpy(&v, glb.data() + at, 4);
            return v;
        };
        const uint32_t jsonLength = word(12);
        GlbParts parts;
        parts.json = nlohmann::json::parse(std::string(glb.begin() + 20, glb.begin() + 20 + jsonLength));
        const size_t bin = 20 + jsonLength;
        // The binary chunk is optional: the test for eight more bytes keeps word(bin) from reading
        // past the end when the JSON comes last.
        if (bin + 8 <= glb.size()) parts.binary.assign(glb.begin() + bin + 8, glb.begin() + bin + 8 + word(bin));
        return parts;
    }

    std::vector<uint8_t> Pack() const { return PackText(json.dump()); }

    // Takes the text as it is, so a caller can also pack text that is not valid JSON. Spaces pad
    // it to a multiple of four: 5 characters become 8, and without binary the total is 12 + 8 + 8
    // = 28.
    std::vector<uint8_t> PackText(std::string text) const {
        while (text.size() % 4) text += ' ';
        std::vector<uint8_t> out;
        auto put = [&out](uint32_t v) {
            // Low byte first whatever the machine's byte order: 2 goes out as 2, 0, 0, 0.
            for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
        };
        const uint32_t total = 12 + 8 + uint32_t(text.size()) + (binary.empty() ? 0 : 8 + uint32_t(binary.size()));
        put(0x46546C67);
        put(2);
        put(total);
        put(uint32_t(text.size()));
        put(0x4E4F534A);
        out.insert(out.end(), text.begin(), text.end());
        if (!binary.empty()) {
            put(uint32_t(binary.size()));
            put(0x004E4942);
            out.insert(out.end(), binary.begin(), binary.end());
        }
        return out;
    }
};
