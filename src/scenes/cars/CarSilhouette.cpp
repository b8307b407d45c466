#include "scenes/cars/CarSilhouette.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "scenes/content/CarModels.h"

namespace scenes {

namespace {

using engine::Color;
using engine::Vector3;

constexpr int kSamples = 2;       // per side of a pixel
constexpr float kMargin = 0.06f;  // of the picture's width, on every side

// The side view's samples: the colour seen and how near it lies (the larger x, the nearer).
struct Canvas {
    int width, height;
    std::vector<Color> color;
    std::vector<float> depth;
    Canvas(int w, int h)
        : width(w),
          height(h),
          color(static_cast<size_t>(w * h)),
          depth(color.size(), -std::numeric_limits<float>::infinity()) {}
    void Put(int x, int y, float near, Color c) {
        const size_t i = static_cast<size_t>(y * width + x);
        if (near <= depth[i]) return;
        depth[i] = near;
        color[i] = c;
    }
};

// From the model's side (z along, y up) to sample positions.
struct Fit {
    float scale, left, bottom;
    float X(float z) const { return (z - left) * scale; }
    float Y(float y) const { return (y - bottom) * scale; }
};

Color Shade(Color c, Vector3 normal) {
    const Vector3 sun = Vector3{0.55f, 0.75f, 0.35f}.normalized();
    // The side facing the eye in its full colour, so the paint stands out from the plate as
    // brightly as the paint itself; faces turned away a little darker.
    const float light = std::min(1.0f, 0.7f + 0.55f * std::max(0.0f, Vector3::Dot(normal, sun)));
    return {c.r * light, c.g * light, c.b * light, 1.0f};
}

void Triangle(Canvas& canvas, const Fit& fit, Vector3 a, Vector3 b, Vector3 c, Color color) {
    const float ax = fit.X(a.z), ay = fit.Y(a.y), bx = fit.X(b.z), by = fit.Y(b.y), cx = fit.X(c.z), cy = fit.Y(c.y);
    const float area = (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
    if (std::fabs(area) < 1e-6f) return;  // edge-on to the eye
    const int x0 = std::max(0, static_cast<int>(std::floor(std::min({ax, bx, cx}))));
    const int x1 = std::min(canvas.width - 1, static_cast<int>(std::ceil(std::max({ax, bx, cx}))));
    const int y0 = std::max(0, static_cast<int>(std::floor(std::min({ay, by, cy}))));
    const int y1 = std::min(canvas.height - 1, static_cast<int>(std::ceil(std::max({ay, by, cy}))));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
            const float wa = ((bx - px) * (cy - py) - (by - py) * (cx - px)) / area;
            const float wb = ((cx - px) * (ay - py) - (cy - py) * (ax - px)) / area;
            const float wc = 1.0f - wa - wb;
            if (wa < 0.0f || wb < 0.0f || wc < 0.0f) continue;
            canvas.Put(x, y, wa * a.x + wb * b.x + wc * c.x, color);
        }
}

// A wheel seen from the side: the tyre's dark ring round a light rim with a darker hub.
void Wheel(Canvas& canvas, const Fit& fit, Vector3 centre, float radius) {
    const float cx = fit.X(centre.z), cy = fit.Y(centre.y), r = radius * fit.scale;
    for (int y = std::max(0, static_cast<int>(cy - r)); y <= std::min(canvas.height - 1, static_cast<int>(cy + r)); ++y)
        for (int x = std::max(0, static_cast<int>(cx - r)); x <= std::min(canvas.width - 1, static_cast<int>(cx + r));
             ++x) {
            const float d = std::hypot(static_cast<float>(x) + 0.5f - cx, static_cast<float>(y) + 0.5f - cy) / r;
            if (d > 1.0f) continue;
            const Color c = d > 0.62f   ? Color{0.07f, 0.07f, 0.08f}
                            : d > 0.22f ? Color{0.72f, 0.74f, 0.78f}
                                        : Color{0.35f, 0.36f, 0.4f};
            canvas.Put(x, y, centre.x, c);
        }
}

}  // namespace

std::vector<Color> CarSilhouette::Draw(const model::Model& car, Color paint, Color plate, int width, int height) {
    const int bodyNode = car.FindNode(CarModels::kBody);
    if (bodyNode < 0 || car.nodes[static_cast<size_t>(bodyNode)].mesh < 0) return {};
    const model::Model::MeshEntry& body =
        car.meshes[static_cast<size_t>(car.nodes[static_cast<size_t>(bodyNode)].mesh)];
    const render::Mesh& mesh = *body.mesh;
    const Vector3 offset = car.NodePosition(bodyNode);
    const render::Bounds box = mesh.bounds();

    // The body's length across the picture, or its height from the ground up it, whichever is
    // tighter; the wheels reach the ground below the body.
    const int w = width * kSamples, h = height * kSamples;
    const float ground = std::min(0.0f, box.min().y + offset.y), top = box.max().y + offset.y;
    const float room = 1.0f - 2.0f * kMargin;
    const float scale =
        std::min(static_cast<float>(w) * room / box.size().z, static_cast<float>(h) * room / (top - ground));
    const Fit fit{scale, box.center.z + offset.z - static_cast<float>(w) * 0.5f / scale,
                  ground - (static_cast<float>(h) / scale - (top - ground)) * 0.5f};

    Canvas canvas(w, h);
    for (int sub = 0; sub < mesh.subMeshCount(); ++sub) {
        const size_t material = static_cast<size_t>(
            body.materials[static_cast<size_t>(std::min(sub, static_cast<int>(body.materials.size()) - 1))]);
        const Color base = sub == 0 ? paint : car.materials[material]->color();
        const auto corners = mesh.SubMeshTriangles(sub);
        for (size_t i = 0; i + 2 < corners.size(); i += 3) {
            const Vector3 a = mesh.vertices()[static_cast<size_t>(corners[i])] + offset;
            const Vector3 b = mesh.vertices()[static_cast<size_t>(corners[i + 1])] + offset;
            const Vector3 c = mesh.vertices()[static_cast<size_t>(corners[i + 2])] + offset;
            Vector3 normal = Vector3::Cross(b - a, c - a).normalized();
            if (normal.x < 0.0f) normal = -normal;  // seen from the right, whichever way it is wound
            Triangle(canvas, fit, a, b, c, Shade(base, normal));
        }
    }
    for (const char* name : CarModels::kWheels) {
        const int node = car.FindNode(name);
        if (node < 0) continue;
        const Vector3 centre = car.NodePosition(node);
        if (centre.x < 0.0f) continue;  // the far side's wheels are hidden behind the near ones
        Wheel(canvas, fit, centre, CarModels::kTyreRadius * car.nodes[static_cast<size_t>(node)].scale.y);
    }

    std::vector<Color> picture(static_cast<size_t>(width * height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            Color sum{0, 0, 0, 0};
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx) {
                    const size_t i = static_cast<size_t>((y * kSamples + sy) * w + x * kSamples + sx);
                    const Color c = std::isinf(canvas.depth[i]) ? plate : canvas.color[i];
                    sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b, 1.0f};
                }
            constexpr float n = kSamples * kSamples;
            picture[static_cast<size_t>(y * width + x)] = {sum.r / n, sum.g / n, sum.b / n, 1.0f};
        }
    return picture;
}

}  // namespace scenes
