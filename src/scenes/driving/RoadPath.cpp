/*
 * Divides a closed curve into short straight pieces once, in the constructor, and answers every
 * later question from that table. points_ and distance_ run in parallel: distance_[i] is the way
 * from the start to points_[i], and the piece after the last point leads back to the first. A
 * query wraps its distance into one lap, finds the piece by binary search and interpolates along
 * it.
 */
#include "scenes/driving/RoadPath.h"

#include <algorithm>
#include <cmath>

namespace scenes {

using engine::Vector3;

namespace {

// Pieces per metre of a control span: fine enough that the chords follow the curve closely.
constexpr float kPiecesPerMetre = 0.5f;

// Centripetal Catmull-Rom: no loops or cusps, even where control points are unevenly spaced.
Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    // The square root of the distance is what makes the spacing centripetal. The floor keeps the
    // divisions below from dividing by zero when two control points coincide.
    auto knot = [](Vector3 a, Vector3 b) { return std::max(std::sqrt(Vector3::Distance(a, b)), 1e-3f); };
    const float t0 = 0.0f, t1 = t0 + knot(p0, p1), t2 = t1 + knot(p1, p2), t3 = t2 + knot(p2, p3);
    // Only the middle span is drawn: t = 0 gives p1 and t = 1 gives p2, while p0 and p3 just shape
    // the bend.
    const float u = t1 + (t2 - t1) * t;
    const Vector3 a1 = p0 * ((t1 - u) / (t1 - t0)) + p1 * ((u - t0) / (t1 - t0));
    const Vector3 a2 = p1 * ((t2 - u) / (t2 - t1)) + p2 * ((u - t1) / (t2 - t1));
    const Vector3 a3 = p2 * ((t3 - u) / (t3 - t2)) + p3 * ((u - t2) / (t3 - t2));
    const Vector3 b1 = a1 * ((t2 - u) / (t2 - t0)) + a2 * ((u - t0) / (t2 - t0));
    const Vector3 b2 = a2 * ((t3 - u) / (t3 - t1)) + a3 * ((u - t1) / (t3 - t1));
    return b1 * ((t2 - u) / (t2 - t1)) + b2 * ((u - t1) / (t2 - t1));
}

}  // namespace

RoadPath::RoadPath(const std::vector<engine::Vector2>& controlPoints) {
    const size_t n = controlPoints.size();
    // One point makes a road of zero length and none an empty one; the queries handle both.
    if (n < 2) {
        if (n == 1) points_.push_back({controlPoints[0].x, 0.0f, controlPoints[0].y});
        distance_.assign(points_.size(), 0.0f);
        return;
    }
    auto at = [&](size_t i) {
        const engine::Vector2 p = controlPoints[i % n];
        return Vector3{p.x, 0.0f, p.y};
    };
    for (size_t i = 0; i < n; ++i) {
        // Adding n before stepping back keeps the unsigned index from going below zero at the
        // first point.
        const Vector3 p0 = at(i + n - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
        // A 30 m span gets 15 pieces; a 5 m span would get 2 and is raised to 4, so short bends
        // stay round.
        const int pieces = std::max(4, static_cast<int>(Vector3::Distance(p1, p2) * kPiecesPerMetre));
        // The span's end is left out because the next span starts with it; otherwise each control
        // point would appear twice.
        for (int k = 0; k < pieces; ++k) points_.push_back(CatmullRom(p0, p1, p2, p3, static_cast<float>(k) / pieces));
    }
    distance_.reserve(points_.size());
    for (size_t i = 0; i < points_.size(); ++i) {
        // Stored before the piece is added, so the first entry is 0 and length_ ends up including
        // the closing piece.
        distance_.push_back(length_);
        length_ += Vector3::Distance(points_[i], points_[(i + 1) % points_.size()]);
    }
}

float RoadPath::Wrap(float along) const {
    if (!(length_ > 0.0f)) return 0.0f;
    // fmod keeps the sign of its input: on a 100 m loop -10 stays -10 and becomes 90 below.
    float w = std::fmod(along, length_);
    if (w < 0.0f) w += length_;
    return w;
}

size_t RoadPath::SegmentAt(float along) const {
    // The first start beyond `along` is one past the wanted piece: with starts 0, 2, 4 both 2 and
    // 3 give piece 1.
    auto it = std::upper_bound(distance_.begin(), distance_.end(), along);
    return it == distance_.begin() ? 0 : static_cast<size_t>(it - distance_.begin()) - 1;
}

Vector3 RoadPath::PointAt(float along) const {
    if (points_.empty()) return Vector3::zero();
    if (points_.size() == 1) return points_[0];
    const float w = Wrap(along);
    const size_t i = SegmentAt(w);
    const Vector3 a = points_[i], b = points_[(i + 1) % points_.size()];
    const float span = Vector3::Distance(a, b);
    return span > 0.0f ? Vector3::Lerp(a, b, (w - distance_[i]) / span) : a;
}

Vector3 RoadPath::DirectionAt(float along) const {
    if (points_.size() < 2) return Vector3::forward();
    const size_t i = SegmentAt(Wrap(along));
    // The direction is constant within a piece and changes at its ends.
    const Vector3 d = points_[(i + 1) % points_.size()] - points_[i];
    const Vector3 level = Vector3{d.x, 0.0f, d.z}.normalized();
    return level.sqrMagnitude() > 0.0f ? level : Vector3::forward();
}

Vector3 RoadPath::Place(float along, float side) const {
    const Vector3 d = DirectionAt(along);
    // A quarter turn on the ground: driving along +z gives +x as right, so a negative side lies to
    // the left.
    const Vector3 right{d.z, 0.0f, -d.x};
    return PointAt(along) + right * side;
}

std::vector<Vector3> RoadPath::Sample(float spacing) const {
    std::vector<Vector3> out;
    if (!(length_ > 0.0f) || !(spacing > 0.0f)) return out;
    // Rounding up shortens the step: 100 m at a spacing of 30 gives 4 points 25 m apart. The last
    // stands one step before the start, which is not repeated.
    const int count = std::max(3, static_cast<int>(std::ceil(length_ / spacing)));
    const float step = length_ / static_cast<float>(count);
    out.reserve(count);
    for (int i = 0; i < count; ++i) out.push_back(PointAt(step * static_cast<float>(i)));
    return out;
}

}  // namespace scenes
