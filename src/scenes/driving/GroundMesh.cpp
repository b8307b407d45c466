/*
 * Builds one flat square of grass as a grid mesh whose colour is held in its vertices. Colours
 * come from world positions, not from the place within the tile, so neighbouring tiles agree along
 * a shared edge and show no seam.
 */
#include "scenes/driving/GroundMesh.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/render/Mesh.h"

namespace scenes {

namespace {

using engine::Vector3;

constexpr engine::Color kGrass{0.34f, 0.52f, 0.24f, 1.0f};

// Lighter and darker patches of grass, from waves across the ground in three directions.
engine::Color GrassAt(float x, float z) {
    // The weights add up to 1, so patches stays within -1 to 1 and light within about 0.8 to 1.0.
    const float patches = std::sin(x * 0.045f + z * 0.021f) * 0.5f + std::sin(x * -0.018f + z * 0.052f + 1.3f) * 0.3f +
                          std::sin(x * 0.11f - z * 0.07f + 2.1f) * 0.2f;
    const float light = std::clamp(0.9f + 0.1f * patches, 0.0f, 1.2f);
    // Drier, yellower where it is lightest.
    return {kGrass.r * light * (1.0f + 0.08f * patches), kGrass.g * light, kGrass.b * light * (1.0f - 0.1f * patches),
            1.0f};
}

}  // namespace

std::shared_ptr<render::Mesh> GroundMesh::Tile(float x0, float z0, float size, int cells) {
    // At least one cell, since the step and the UVs divide by it.
    cells = std::max(cells, 1);
    const float step = size / static_cast<float>(cells);
    std::vector<Vector3> vertices, normals;
    std::vector<engine::Vector2> uv;
    std::vector<engine::Color> colors;
    std::vector<int> triangles;
    for (int j = 0; j <= cells; ++j)
        for (int i = 0; i <= cells; ++i) {
            const float x = x0 + step * static_cast<float>(i), z = z0 + step * static_cast<float>(j);
            vertices.push_back({x, 0.0f, z});
            normals.push_back(Vector3::up());
            uv.push_back(
                {static_cast<float>(i) / static_cast<float>(cells), static_cast<float>(j) / static_cast<float>(cells)});
            colors.push_back(GrassAt(x, z));
        }
    // One more vertex than cells a side. With 8 cells a row holds 9, so the second square of the
    // first row has corners 1, 2, 10 and 11.
    const int row = cells + 1;
    for (int j = 0; j < cells; ++j)
        for (int i = 0; i < cells; ++i) {
            const int a = j * row + i, b = a + 1, c = a + row, d = c + 1;
            // Clockwise seen from above.
            triangles.insert(triangles.end(), {a, c, d, a, d, b});
        }
    auto mesh = std::make_shared<render::Mesh>();
    // The name carries the corner cut to whole metres.
    mesh->name = "Grass " + std::to_string(static_cast<int>(x0)) + "," + std::to_string(static_cast<int>(z0));
    mesh->SetVertices(std::move(vertices));
    mesh->SetTriangles(std::move(triangles));
    mesh->SetNormals(std::move(normals));
    mesh->SetUV(std::move(uv));
    mesh->SetColors(std::move(colors));
    return mesh;
}

}  // namespace scenes
