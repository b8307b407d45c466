/*
 * Turns quads and triangles into coloured, textured vertices and groups them into runs, each drawn
 * with one call. A frame goes Begin or BeginInWorld, then SetTexture and shapes in painting order,
 * then End. Each shape is clipped and gathered in pending_ with its bounding box, and Place then
 * moves it into a run without changing what covers what. Vertices stay on the CPU until Flush, so
 * a texture's contents may still be updated until then.
 */
#include "platform/gl/UiBatcher.h"

#include <epoxy/gl.h>

#include <algorithm>

#include "platform/gl/Mat4.h"

namespace gl {

namespace {
const char* kVertex = R"(#version 330 core
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform mat4 u_projection;
out vec2 v_uv;
out vec4 v_color;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = u_projection * vec4(a_position, 0.0, 1.0);
})";

const char* kFragment = R"(#version 330 core
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_texture;
out vec4 o_color;
void main() { o_color = texture(u_texture, v_uv) * v_color; })";
}  // namespace

UiBatcher::UiBatcher()
    : program_(kVertex, kFragment), uProjection_(program_.Uniform("u_projection")), vertexArray_({2, 2, 4}) {}

void UiBatcher::Begin(int width, int height) {
    glDisable(GL_DEPTH_TEST);
    Start(Mat4::Ortho(static_cast<float>(width), static_cast<float>(height)));
}

void UiBatcher::BeginInWorld(const Mat4& projection) {
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    Start(projection);
}

// Begins a fresh count and an empty set of runs. Culling goes off because shapes arrive with
// either winding, as fans can be swept clockwise or counter-clockwise.
void UiBatcher::Start(const Mat4& projection) {
    calls_ = 0;
    texture_ = 0;
    used_ = 0;
    pending_.clear();
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    program_.Use();
    glUniformMatrix4fv(uProjection_, 1, GL_FALSE, projection.data());
    glUniform1i(program_.Uniform("u_texture"), 0);
    glActiveTexture(GL_TEXTURE0);
}

// The pieces already gathered belong to the old matrix, so they must be drawn before the uniform
// changes. The program has to be in use already, which Begin or BeginInWorld sees to.
void UiBatcher::SetProjection(const Mat4& projection) {
    Flush();
    glUniformMatrix4fv(uProjection_, 1, GL_FALSE, projection.data());
}

void UiBatcher::SetTexture(unsigned texture) { texture_ = texture; }

void UiBatcher::Quad(render::Rect r, render::Rect uv, engine::Color c, const std::optional<render::Rect>& clip) {
    float x0 = r.xMin(), y0 = r.yMin(), x1 = r.xMax(), y1 = r.yMax();
    float u0 = uv.xMin(), v0 = uv.yMin(), u1 = uv.xMax(), v1 = uv.yMax();
    if (clip) {
        // Trims one axis and moves the texture range by the same share. An edge from 0 to 10 with
        // texture 0 to 1, clipped to 2 to 8, keeps texture 0.2 to 0.8. dt is taken before tlo
        // changes, so both ends use the full range.
        auto cut = [](float& lo, float& hi, float& tlo, float& thi, float clipLo, float clipHi) {
            const float span = hi - lo;
            if (span <= 0.0f) return;
            const float nlo = std::max(lo, clipLo), nhi = std::min(hi, clipHi);
            const float dt = thi - tlo;
            tlo += dt * (nlo - lo) / span;
            thi -= dt * (hi - nhi) / span;
            lo = nlo;
            hi = nhi;
        };
        cut(x0, x1, u0, u1, clip->xMin(), clip->xMax());
        cut(y0, y1, v0, v1, clip->yMin(), clip->yMax());
    }
    // A clip that misses the rectangle leaves the high edge at or below the low one, so this test
    // drops it along with empty input.
    if (x1 <= x0 || y1 <= y0) return;
    const engine::Vector2 a[3] = {{x0, y0}, {x1, y0}, {x1, y1}}, ta[3] = {{u0, v0}, {u1, v0}, {u1, v1}};
    const engine::Vector2 b[3] = {{x0, y0}, {x1, y1}, {x0, y1}}, tb[3] = {{u0, v0}, {u1, v1}, {u0, v1}};
    // The corners are already cut, so Emit gets no clip. Place comes after both halves so that
    // they are sorted into a run as one piece.
    Emit(a, ta, c, std::nullopt);
    Emit(b, tb, c, std::nullopt);
    Place();
}

namespace {

struct Corner {
    engine::Vector2 p, uv;
};

// Keeps the part of a convex polygon where `inside` holds, given the signed distance to one
// edge of the clip (positive inside).
template <class Distance>
std::vector<Corner> ClipEdge(const std::vector<Corner>& in, Distance distance) {
    // Walks the edges in order, keeping inside corners and adding a point where an edge crosses.
    // An empty polygon passes through as empty.
    std::vector<Corner> out;
    for (size_t i = 0; i < in.size(); ++i) {
        const Corner& a = in[i];
        const Corner& b = in[(i + 1) % in.size()];
        const float da = distance(a.p), db = distance(b.p);
        if (da >= 0.0f) out.push_back(a);
        if ((da >= 0.0f) != (db >= 0.0f)) {
            // Distances of 3 and -1 give t = 0.75, three quarters of the way to b. The signs
            // differ here, so the divisor is not zero, and using the same t for uv keeps the
            // picture in place.
            const float t = da / (da - db);
            out.push_back({a.p + (b.p - a.p) * t, a.uv + (b.uv - a.uv) * t});
        }
    }
    return out;
}

}  // namespace

void UiBatcher::Triangle(const engine::Vector2 (&p)[3], const engine::Vector2 (&uv)[3], engine::Color c,
                         const std::optional<render::Rect>& clip) {
    Emit(p, uv, c, clip);
    Place();
}

void UiBatcher::Emit(const engine::Vector2 (&p)[3], const engine::Vector2 (&uv)[3], engine::Color c,
                     const std::optional<render::Rect>& clip) {
    if (!clip) {
        for (int i = 0; i < 3; ++i) Vertex(p[i], uv[i], c);
        return;
    }
    std::vector<Corner> poly{{p[0], uv[0]}, {p[1], uv[1]}, {p[2], uv[2]}};
    const render::Rect r = *clip;
    poly = ClipEdge(poly, [&](engine::Vector2 q) { return q.x - r.xMin(); });
    poly = ClipEdge(poly, [&](engine::Vector2 q) { return r.xMax() - q.x; });
    poly = ClipEdge(poly, [&](engine::Vector2 q) { return q.y - r.yMin(); });
    poly = ClipEdge(poly, [&](engine::Vector2 q) { return r.yMax() - q.y; });
    // Clipping a triangle by four sides leaves a convex polygon, so a fan from its first corner
    // covers it: five corners give three triangles. Fewer than three corners add nothing.
    for (size_t i = 2; i < poly.size(); ++i) {
        Vertex(poly[0].p, poly[0].uv, c);
        Vertex(poly[i - 1].p, poly[i - 1].uv, c);
        Vertex(poly[i].p, poly[i].uv, c);
    }
}

// Grows the piece's bounding box, restarting it at the first vertex. The eight floats must keep
// the order and sizes given to vertexArray_: position 2, uv 2, colour 4.
void UiBatcher::Vertex(engine::Vector2 p, engine::Vector2 uv, engine::Color c) {
    if (pending_.empty()) {
        pendingMin_[0] = pendingMax_[0] = p.x;
        pendingMin_[1] = pendingMax_[1] = p.y;
    } else {
        pendingMin_[0] = std::min(pendingMin_[0], p.x);
        pendingMax_[0] = std::max(pendingMax_[0], p.x);
        pendingMin_[1] = std::min(pendingMin_[1], p.y);
        pendingMax_[1] = std::max(pendingMax_[1], p.y);
    }
    pending_.insert(pending_.end(), {p.x, p.y, uv.x, uv.y, c.r, c.g, c.b, c.a});
}

namespace {

// The comparisons are strict, so boxes that only touch along an edge do not count as overlapping.
bool Meet(const render::Rect& a, const render::Rect& b) {
    return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

render::Rect Union(const render::Rect& a, const render::Rect& b) {
    const float x0 = std::min(a.xMin(), b.xMin()), y0 = std::min(a.yMin(), b.yMin());
    return {x0, y0, std::max(a.xMax(), b.xMax()) - x0, std::max(a.yMax(), b.yMax()) - y0};
}

float Area(const render::Rect& r) { return r.width * r.height; }

}  // namespace

bool UiBatcher::Run::Overlaps(const render::Rect& box) const {
    // The box around the whole run rejects most distant pieces without going through the list.
    if (!Meet(bounds, box)) return false;
    for (const render::Rect& b : boxes)
        if (Meet(b, box)) return true;
    return false;
}

void UiBatcher::Run::Cover(const render::Rect& box) {
    // With no boxes yet, bounds may still hold values from the run's earlier use, so it is
    // replaced rather than joined.
    bounds = boxes.empty() ? box : Union(bounds, box);
    // A label's letters, side by side, share one box: the test above stays short, and a box
    // that covers more than its pieces only keeps a few more pieces in order.
    if (!boxes.empty()) {
        const render::Rect joined = Union(boxes.back(), box);
        // Two 10 by 10 boxes with a gap of 2 join to 220, within 1.25 times 200, and merge; with a
        // gap of 6 the joined 260 exceeds 250 and they stay apart.
        if (Area(joined) <= 1.25f * (Area(boxes.back()) + Area(box))) {
            boxes.back() = joined;
            return;
        }
    }
    boxes.push_back(box);
}

void UiBatcher::Place() {
    if (pending_.empty()) return;
    const render::Rect box{pendingMin_[0], pendingMin_[1], pendingMax_[0] - pendingMin_[0],
                           pendingMax_[1] - pendingMin_[1]};
    Run* target = nullptr;
    // Searches from the newest run back. With runs A then B, a new piece of texture A may join A
    // only if it does not overlap B, since it will then be drawn before B. The texture is compared
    // first because a piece may overlap its own run: it is appended after what is there.
    for (size_t i = used_; i-- > 0;) {
        if (runs_[i].texture == texture_) {
            target = &runs_[i];
            break;
        }
        if (runs_[i].Overlaps(box)) break;  // it must be drawn over this run: a new one
    }
    if (!target) {
        // Runs past used_ are leftovers whose vectors keep their capacity, so their contents are
        // cleared here, at reuse.
        if (used_ == runs_.size()) runs_.emplace_back();
        target = &runs_[used_++];
        target->texture = texture_;
        target->vertices.clear();
        target->boxes.clear();
    }
    target->vertices.insert(target->vertices.end(), pending_.begin(), pending_.end());
    target->Cover(box);
    pending_.clear();
}

void UiBatcher::Flush() {
    for (size_t i = 0; i < used_; ++i) {
        Run& run = runs_[i];
        if (run.vertices.empty()) continue;
        glBindTexture(GL_TEXTURE_2D, run.texture);
        vertexArray_.Upload(run.vertices, true);
        vertexArray_.Draw();
        ++calls_;
    }
    // The call count is left alone, so draws forced by SetProjection still add to the total that
    // End returns.
    used_ = 0;
}

int UiBatcher::End() {
    Flush();
    glDisable(GL_BLEND);
    // The depth mask also governs glClear, so leaving it off after BeginInWorld would stop later
    // depth clears from working.
    glDepthMask(GL_TRUE);
    return calls_;
}

}  // namespace gl
