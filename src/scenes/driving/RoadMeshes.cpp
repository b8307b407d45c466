#include "scenes/driving/RoadMeshes.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Mesh.h"
#include "scenes/driving/RoadPath.h"

namespace scenes {

namespace {

using engine::Vector2;
using engine::Vector3;

constexpr float kStep = 2.0f;          // metres between the bands' cross-sections
constexpr float kLineWidth = 0.15f;
constexpr float kEdgeLineInset = 0.35f;
constexpr float kDash = 3.0f, kDashEvery = 9.0f;
constexpr float kKerbBlock = 2.0f;     // metres of one colour
constexpr float kKerbHeight = 0.08f;
constexpr float kMarkingLift = 0.012f;  // over the asphalt
constexpr float kVergeHeight = 0.012f;  // over the ground
constexpr float kBendDegrees = 7.0f;   // of turn over 10 m that makes a stretch a bend

}  // namespace

RoadMeshes::RoadMeshes(const RoadPath& path, float width) : path_(path), half_(width * 0.5f) {
    steps_ = std::max(8, static_cast<int>(std::ceil(path.length() / kStep)));
    step_ = path.length() / static_cast<float>(steps_);
}

void RoadMeshes::Band(Lists& l, int subMesh, float sideA, float sideB, float from, float to, float height, float uvMetres) const {
    const int first = static_cast<int>(std::floor(from / step_)), last = static_cast<int>(std::ceil(to / step_));
    int previous = -1;
    for (int i = first; i <= last; ++i) {
        const float along = std::clamp(static_cast<float>(i) * step_, from, to);
        const Vector3 lift{0, height, 0};
        const int base = static_cast<int>(l.vertices.size());
        for (const float side : {sideA, sideB}) {
            l.vertices.push_back(path_.Place(along, side) + lift);
            l.normals.push_back(Vector3::up());
            l.uv.push_back({side == sideA ? 0.0f : 1.0f, along / uvMetres});
        }
        if (previous >= 0) {
            std::vector<int>& t = l.subMeshes[static_cast<size_t>(subMesh)];
            // Clockwise seen from above whichever side is which: the normals say which way is up.
            const bool leftFirst = sideA < sideB;
            if (leftFirst)
                t.insert(t.end(), {previous, base, previous + 1, previous + 1, base, base + 1});
            else
                t.insert(t.end(), {previous, previous + 1, base, previous + 1, base + 1, base});
        }
        previous = base;
        if (along >= to) break;
    }
}

void RoadMeshes::Riser(Lists& l, int subMesh, float side, float from, float to) const {
    const float out = side > 0.0f ? -1.0f : 1.0f;  // faces the road
    int previous = -1;
    for (float along = from;; along = std::min(along + step_, to)) {
        const Vector3 at = path_.Place(along, side);
        const Vector3 right = path_.Place(along, side + 1.0f) - at;
        const int base = static_cast<int>(l.vertices.size());
        for (const float h : {kRoadLift, kRoadLift + kKerbHeight}) {
            l.vertices.push_back(at + Vector3{0, h, 0});
            l.normals.push_back(right * out);
            l.uv.push_back({0.0f, along});
        }
        if (previous >= 0) {
            std::vector<int>& t = l.subMeshes[static_cast<size_t>(subMesh)];
            t.insert(t.end(), {previous, previous + 1, base + 1, previous, base + 1, base});
        }
        previous = base;
        if (along >= to) break;
    }
}

bool RoadMeshes::Bend(float along) const {
    const Vector3 a = path_.DirectionAt(along - 5.0f), b = path_.DirectionAt(along + 5.0f);
    return Vector3::Angle(a, b) > kBendDegrees;
}

void RoadMeshes::Lines(Lists& l, float from, float to) const {
    const float h = kRoadLift + kMarkingLift, edge = half_ - kEdgeLineInset;
    for (float side : {-edge, edge}) Band(l, kLines, side - kLineWidth * 0.5f, side + kLineWidth * 0.5f, from, to, h, 1.0f);
    for (float along = std::ceil(from / kDashEvery) * kDashEvery; along < to; along += kDashEvery)
        Band(l, kLines, -kLineWidth * 0.5f, kLineWidth * 0.5f, along, std::min(along + kDash, to), h, 1.0f);
}

void RoadMeshes::Kerbs(Lists& l, float from, float to) const {
    const float top = kRoadLift + kKerbHeight;
    // Blocks of red and white round the bends; one grey run along each straight.
    float run = from;
    auto kerb = [&](int part, float a, float b) {
        for (float side : {-1.0f, 1.0f}) {
            Band(l, part, side * half_, side * (half_ + kKerbWidth), a, b, top, kKerbBlock);
            Riser(l, part, side * half_, a, b);
        }
    };
    int block = static_cast<int>(std::floor(from / kKerbBlock));
    for (float along = from; along < to; along += kKerbBlock, ++block) {
        const float end = std::min(along + kKerbBlock, to);
        if (!Bend(along + kKerbBlock * 0.5f)) continue;
        if (run < along) kerb(kGreyKerb, run, along);
        kerb(block % 2 ? kRedKerb : kWhiteKerb, along, end);
        run = end;
    }
    if (run < to) kerb(kGreyKerb, run, to);
}

std::shared_ptr<render::Mesh> RoadMeshes::Stretch(float from, float to) const {
    Lists l;
    Band(l, kAsphalt, -half_, half_, from, to, kRoadLift, 10.0f);
    Lines(l, from, to);
    Kerbs(l, from, to);
    for (float side : {-1.0f, 1.0f})
        Band(l, kVerge, side * (half_ + kKerbWidth), side * (half_ + kKerbWidth + kVergeWidth), from, to, kVergeHeight, 4.0f);
    auto mesh = std::make_shared<render::Mesh>();
    mesh->name = "Road " + std::to_string(static_cast<int>(from));
    mesh->SetVertices(std::move(l.vertices));
    mesh->SetSubMeshes(l.subMeshes);
    mesh->SetNormals(std::move(l.normals));
    mesh->SetUV(std::move(l.uv));
    return mesh;
}

}  // namespace scenes
