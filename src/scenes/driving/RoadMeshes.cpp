/*
 * Turns the road's centreline into meshes by sweeping flat strips along it. The constructor
 * chooses once where cross-sections fall, and Stations cuts that list to the range a strip covers.
 * Stretch passes one set of lists through the asphalt, lines, kerbs and verges, each adding its
 * strips through Band, with Riser closing the kerbs' inner sides. It then moves the lists into a
 * single mesh. The path is held by reference, so it must outlive this object.
 */
#include "scenes/driving/RoadMeshes.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Mesh.h"
#include "scenes/driving/RoadPath.h"

namespace scenes {

namespace {

using engine::Vector2;
using engine::Vector3;

constexpr float kStep = 2.0f;          // metres between the bands' cross-sections round a bend
constexpr float kStraightStep = 8.0f;  // and along a straight
constexpr float kLineWidth = 0.15f;
constexpr float kEdgeLineInset = 0.35f;
constexpr float kDash = 3.0f, kDashEvery = 9.0f;
constexpr float kKerbBlock = 2.0f;  // metres of one colour
constexpr float kKerbHeight = 0.08f;
constexpr float kMarkingLift = 0.012f;  // over the asphalt
constexpr float kVergeHeight = 0.012f;  // over the ground
constexpr float kBendDegrees = 7.0f;    // of turn over 10 m that makes a stretch a bend

constexpr engine::Color kAsphalt{0.29f, 0.29f, 0.31f, 1.0f};
constexpr engine::Color kWorn{0.22f, 0.22f, 0.235f, 1.0f};  // where the wheels roll
constexpr engine::Color kEdge{0.33f, 0.33f, 0.34f, 1.0f};   // dusty by the kerb
constexpr engine::Color kLine{0.92f, 0.92f, 0.88f, 1.0f};
constexpr engine::Color kRed{0.75f, 0.12f, 0.1f, 1.0f};
constexpr engine::Color kWhite{0.9f, 0.9f, 0.88f, 1.0f};
constexpr engine::Color kGrey{0.62f, 0.62f, 0.6f, 1.0f};
constexpr engine::Color kGravel{0.55f, 0.51f, 0.43f, 1.0f};
constexpr engine::Color kGrassEdge{0.42f, 0.5f, 0.3f, 1.0f};  // where the gravel gives way to grass

}  // namespace

RoadMeshes::RoadMeshes(const RoadPath& path, float width) : path_(path), half_(width * 0.5f) {
    // Each step's length depends on whether the road bends at the station being left. The loop
    // stops short of the path's end, which is added once afterwards.
    for (float along = 0.0f; along < path.length(); along += Bend(along) ? kStep : kStraightStep)
        stations_.push_back(along);
    stations_.push_back(path.length());
}

void RoadMeshes::Stations(float from, float to, std::vector<float>& out) const {
    out.clear();
    out.push_back(from);
    // Stations equal to either end are skipped, since both ends are added separately and a repeat
    // would make a quad of no length. With stations every 8 m, 5 to 20 gives 5, 8, 16, 20.
    for (auto it = std::upper_bound(stations_.begin(), stations_.end(), from); it != stations_.end() && *it < to; ++it)
        out.push_back(*it);
    out.push_back(to);
}

void RoadMeshes::Band(Lists& l, float sideA, float sideB, engine::Color a, engine::Color b, float from, float to,
                      float height) const {
    std::vector<float> at;
    Stations(from, to, at);
    int previous = -1;
    for (const float along : at) {
        const Vector3 lift{0, height, 0};
        // Each cross-section adds two vertices, base at the first side and base + 1 at the second.
        // Counting from the list's current size lets many strips share the same lists.
        const int base = static_cast<int>(l.vertices.size());
        for (const float side : {sideA, sideB}) {
            l.vertices.push_back(path_.Place(along, side) + lift);
            l.normals.push_back(Vector3::up());
            // The second coordinate is in metres from the start of the path, not of the stretch,
            // so it carries on from one stretch to the next.
            l.uv.push_back({side == sideA ? 0.0f : 1.0f, along});
            l.colors.push_back(side == sideA ? a : b);
        }
        // The first cross-section has nothing to join to, so n cross-sections make n - 1 quads.
        if (previous >= 0) {
            // Clockwise seen from above whichever side is which: the normals say which way is up.
            if (sideA < sideB)
                l.triangles.insert(l.triangles.end(), {previous, base, previous + 1, previous + 1, base, base + 1});
            else
                l.triangles.insert(l.triangles.end(), {previous, previous + 1, base, previous + 1, base + 1, base});
        }
        previous = base;
    }
}

void RoadMeshes::Riser(Lists& l, float side, engine::Color color, float from, float to) const {
    const float out = side > 0.0f ? -1.0f : 1.0f;  // faces the road
    std::vector<float> stations;
    Stations(from, to, stations);
    int previous = -1;
    for (const float along : stations) {
        const Vector3 at = path_.Place(along, side);
        // Two points a metre apart across the road give the sideways direction, which serves as
        // the normal once its sign is turned towards the road.
        const Vector3 right = path_.Place(along, side + 1.0f) - at;
        const int base = static_cast<int>(l.vertices.size());
        for (const float h : {kRoadLift, kRoadLift + kKerbHeight}) {
            l.vertices.push_back(at + Vector3{0, h, 0});
            l.normals.push_back(right * out);
            l.uv.push_back({0.0f, along});
            l.colors.push_back(color);
        }
        if (previous >= 0)
            l.triangles.insert(l.triangles.end(), {previous, previous + 1, base + 1, previous, base + 1, base});
        previous = base;
    }
}

bool RoadMeshes::Bend(float along) const {
    // Compares the headings 5 m behind and 5 m ahead. Seven degrees over 10 m is a radius of
    // roughly 82 m, so tighter curves count as bends.
    const Vector3 a = path_.DirectionAt(along - 5.0f), b = path_.DirectionAt(along + 5.0f);
    return Vector3::Angle(a, b) > kBendDegrees;
}

void RoadMeshes::Asphalt(Lists& l, float from, float to) const {
    // Across the road: dusty edges, a worn track under each lane's wheels, plain between.
    const float lane = half_ * 0.5f;
    // The stops must rise from left to right, which needs a road wider than 4.4 m. At 8 m wide,
    // the right lane's centre is at 2, its worn track runs from 1.3 to 2.7 and the colour fades
    // back to plain by 3.1.
    const float stops[] = {-half_,      -lane - 1.1f, -lane - 0.7f, -lane + 0.7f, -lane + 1.1f, 0.0f,
                           lane - 1.1f, lane - 0.7f,  lane + 0.7f,  lane + 1.1f,  half_};
    const engine::Color colors[] = {kEdge,    kAsphalt, kWorn, kWorn,    kAsphalt, kAsphalt,
                                    kAsphalt, kWorn,    kWorn, kAsphalt, kEdge};
    for (size_t i = 0; i + 1 < std::size(stops); ++i)
        Band(l, stops[i], stops[i + 1], colors[i], colors[i + 1], from, to, kRoadLift);
}

void RoadMeshes::Lines(Lists& l, float from, float to) const {
    const float h = kRoadLift + kMarkingLift, edge = half_ - kEdgeLineInset, w = kLineWidth * 0.5f;
    for (float side : {-edge, edge}) Band(l, side - w, side + w, kLine, kLine, from, to, h);
    // Starting at a multiple of 9 m along the whole path keeps the rhythm the same whatever the
    // stretch: one from 20 m has its first dash at 27.
    for (float along = std::ceil(from / kDashEvery) * kDashEvery; along < to; along += kDashEvery)
        Band(l, -w, w, kLine, kLine, along, std::min(along + kDash, to), h);
}

void RoadMeshes::Kerbs(Lists& l, float from, float to) const {
    const float top = kRoadLift + kKerbHeight;
    // Blocks of red and white round the bends; one grey run along each straight.
    float run = from;
    auto kerb = [&](engine::Color color, float a, float b) {
        for (float side : {-1.0f, 1.0f}) {
            // On the left the first side is the larger number, -half_ against -half_ - 0.6, which
            // is why Band handles both orders of sides.
            Band(l, side * half_, side * (half_ + kKerbWidth), color, color, a, b, top);
            Riser(l, side * half_, color, a, b);
        }
    };
    // The colour comes from the distance along the path, so it does not restart at white with each
    // stretch: from 10 m the block is 5, which is red.
    int block = static_cast<int>(std::floor(from / kKerbBlock));
    for (float along = from; along < to; along += kKerbBlock, ++block) {
        const float end = std::min(along + kKerbBlock, to);
        if (!Bend(along + kKerbBlock * 0.5f)) continue;
        // Everything from run up to here was straight and is laid as one grey piece before the
        // coloured block. For 0 to 10 m with a bend from 4 to 8: grey 0 to 4, white 4 to 6, red 6
        // to 8, and grey 8 to 10 after the loop.
        if (run < along) kerb(kGrey, run, along);
        kerb(block % 2 ? kRed : kWhite, along, end);
        run = end;
    }
    if (run < to) kerb(kGrey, run, to);
}

std::shared_ptr<render::Mesh> RoadMeshes::Stretch(float from, float to) const {
    Lists l;
    Asphalt(l, from, to);
    Lines(l, from, to);
    Kerbs(l, from, to);
    // Both limits are mirrored with the side, so the gravel colour stays against the kerb and the
    // grassy one outside on both edges.
    for (float side : {-1.0f, 1.0f})
        Band(l, side * (half_ + kKerbWidth), side * (half_ + kKerbWidth + kVergeWidth), kGravel, kGrassEdge, from, to,
             kVergeHeight);
    auto mesh = std::make_shared<render::Mesh>();
    mesh->name = "Road " + std::to_string(static_cast<int>(from));
    mesh->SetVertices(std::move(l.vertices));
    mesh->SetTriangles(std::move(l.triangles));
    mesh->SetNormals(std::move(l.normals));
    mesh->SetUV(std::move(l.uv));
    mesh->SetColors(std::move(l.colors));
    return mesh;
}

}  // namespace scenes
