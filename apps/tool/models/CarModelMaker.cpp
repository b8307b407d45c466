/*
 * Turns a car's measurements and livery into a model of nodes, meshes and materials. The materials
 * come first, because their numbers serve as the mesh builders' slots. An outline derived from the
 * shape is cut into stations along z, each station becomes a ring of points, and neighbouring
 * rings are joined into the painted and glazed shell. Lamps, trim and mirrors are placed from the
 * same outline, so they move with the body when the shape changes. The root node has to exist
 * before the others, which hang from its index.
 */
#include "CarModelMaker.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "MeshBuilder.h"
#include "ModelAssembly.h"
#include "scenes/content/CarModels.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using scenes::CarModels;

// Material slots of a car's body.
struct Slots {
    int paint, glass, trim, chrome, headLight, tailLight, lens, plate, brakeGlow, indicatorGlow, barRed, barBlue;
};

// The numbers handed back by Material are kept for selecting slots later. The two light bar slots
// stay 0 without a light bar; Make calls LightBar only under the same flag, so those zeros aren't
// read as materials.
Slots MakeMaterials(ModelAssembly& a, const CarModelMaker::Livery& livery) {
    Slots s{};
    // Black is spelled out only because the picture comes after it in the positional list.
    s.paint =
        a.Material("Paint", {livery.paint, livery.metallic, livery.smoothness, engine::Color::black(), livery.picture});
    s.glass = a.Material("Glass", {{0.09f, 0.11f, 0.13f, 1.0f}, 0.3f, 0.95f});
    s.trim = a.Material("Trim", {{0.07f, 0.07f, 0.08f, 1.0f}, 0.0f, 0.35f});
    s.chrome = a.Material("Chrome", {{0.85f, 0.86f, 0.88f, 1.0f}, 1.0f, 0.85f});
    s.headLight = a.Material("HeadLight", {{0.95f, 0.95f, 0.9f, 1.0f}, 0.2f, 0.9f, {0.55f, 0.55f, 0.5f, 1.0f}});
    s.tailLight = a.Material("TailLight", {{0.5f, 0.04f, 0.04f, 1.0f}, 0.1f, 0.85f, {0.22f, 0.02f, 0.02f, 1.0f}});
    s.lens = a.Material("IndicatorLens", {{0.85f, 0.45f, 0.05f, 1.0f}, 0.1f, 0.85f});
    s.plate = a.Material("Plate", {{0.92f, 0.92f, 0.88f, 1.0f}, 0.0f, 0.4f});
    s.brakeGlow = a.Material("BrakeGlow", {{1.0f, 0.12f, 0.1f, 1.0f}, 0.0f, 0.5f, {1.0f, 0.1f, 0.08f, 1.0f}});
    s.indicatorGlow = a.Material("IndicatorGlow", {{1.0f, 0.65f, 0.1f, 1.0f}, 0.0f, 0.5f, {1.0f, 0.6f, 0.05f, 1.0f}});
    if (livery.lightBar) {
        s.barRed = a.Material("LightBarRed", {{1.0f, 0.1f, 0.1f, 1.0f}, 0.0f, 0.6f, {1.0f, 0.1f, 0.1f, 1.0f}});
        s.barBlue = a.Material("LightBarBlue", {{0.15f, 0.3f, 1.0f, 1.0f}, 0.0f, 0.6f, {0.1f, 0.3f, 1.0f, 1.0f}});
    }
    return s;
}

// The body's outline along its length: for each station (z), its top, the belt line, its bottom
// (higher over the wheels) and its half width.
struct Station {
    float z, top, belt, bottom, half;
    bool cabin;  // the roof, not the hood or the deck, is its top
};

// Works out the side view's corners once, in the constructor, and samples the body at a given z
// through At. z is 0 midway between the axles and grows towards the nose. The shape is held by
// reference, so it must outlive the outline.
class Outline {
public:
    explicit Outline(const CarShape& s) : s_(s) {
        front_ = s.wheelbase * 0.5f + s.frontOverhang();
        rear_ = -(s.wheelbase * 0.5f + s.rearOverhang());
        // The corners are counted back from the nose. With length 3.85, wheelbase 2.45, hood 0.8,
        // windscreen 0.62 and roof 1.3, the front is at 1.225 + 0.77 = 1.995, the windscreen's
        // foot at 1.195, and the roof runs from 0.575 back to -0.725.
        screenBase_ = front_ - s.hood;
        roofFront_ = screenBase_ - s.windscreen;
        roofRear_ = roofFront_ - s.roof;
        // The limit of 0.12 keeps a hatch's window base ahead of the corner at rear_ + 0.1, so the
        // corners in At stay in order.
        windowBase_ = s.rear == CarShape::Rear::Hatch ? std::max(rear_ + 0.12f, roofRear_ - s.rearWindow)
                                                      : roofRear_ - s.rearWindow;
        // The arch is 5 cm wider in radius than the wheel, which is the gap left round the tyre.
        arch_ = s.wheelRadius + 0.05f;
    }

    float front() const { return front_; }
    float rear() const { return rear_; }
    float screenBase() const { return screenBase_; }
    float roofFront() const { return roofFront_; }
    float roofRear() const { return roofRear_; }
    float windowBase() const { return windowBase_; }
    float pillar() const { return (roofFront_ + roofRear_) * 0.5f; }

    // Every station, rear to front: the outline's corners, the wheel arches' curves, the pillar.
    std::vector<Station> Stations() const {
        std::vector<float> zs = {rear_,
                                 rear_ + 0.1f,
                                 windowBase_,
                                 roofRear_,
                                 pillar() - 0.05f,
                                 pillar() + 0.05f,
                                 roofFront_,
                                 screenBase_,
                                 (screenBase_ + front_) * 0.5f,
                                 front_ - 0.14f,
                                 front_};
        const float axles[2] = {-s_.wheelbase * 0.5f, s_.wheelbase * 0.5f};
        for (float axle : axles) {
            // At an arch's edge the bottom jumps from the clearance to about the wheel centre's
            // height. A station 2 mm outside confines that jump to a near vertical step; without
            // it the sill would slope up from the next station along. The 2 mm must stay above the
            // 1 mm merging distance below.
            zs.push_back(axle - arch_ - 0.002f);
            zs.push_back(axle + arch_ + 0.002f);
            // Nine samples from edge to edge, so the arch is drawn as eight straight pieces.
            for (int k = -4; k <= 4; ++k) zs.push_back(axle + arch_ * static_cast<float>(k) / 4.0f);
        }
        // Sorting is needed because the merging below compares a position only with the last one
        // kept, and the strips join each station to the next.
        std::sort(zs.begin(), zs.end());
        std::vector<Station> out;
        for (float z : zs) {
            if (z < rear_ - 1e-4f || z > front_ + 1e-4f) continue;
            // Of two positions closer than 1 mm the one nearer the tail stays, which avoids
            // slivers with unreliable normals.
            if (!out.empty() && z - out.back().z < 1e-3f) continue;
            out.push_back(At(z));
        }
        return out;
    }

private:
    Station At(float z) const {
        const float belt = s_.belt + 0.04f * (front_ - z) / s_.length;  // a slight wedge, higher at the back
        const float cowl = belt + 0.05f;
        // The top line through its corners, rear to front.
        const float deck = s_.rear == CarShape::Rear::Hatch ? s_.tail : std::max(belt + 0.06f, s_.tail);
        // The corners must run in rising z, since the search below takes the first segment that
        // ends at or beyond z. A deck that isn't a hatch's is held at least 6 cm above the belt.
        const std::vector<Vector2> top = {{rear_, s_.tail - 0.05f},  {rear_ + 0.1f, s_.tail},  {windowBase_, deck},
                                          {roofRear_, s_.height},    {roofFront_, s_.height},  {screenBase_, cowl},
                                          {front_ - 0.14f, s_.nose}, {front_, s_.nose - 0.08f}};
        float height = top.back().y;
        for (size_t i = 0; i + 1 < top.size(); ++i)
            if (z <= top[i + 1].x) {
                const float span = top[i + 1].x - top[i].x;
                // A segment of almost no length would divide by nearly zero, so its far end is
                // used. Halfway up a windscreen t is 0.5, which gives the mean of the cowl's and
                // the roof's heights.
                const float t = span > 1e-5f ? std::clamp((z - top[i].x) / span, 0.0f, 1.0f) : 1.0f;
                height = top[i].y + (top[i + 1].y - top[i].y) * t;
                break;
            }
        float bottom = s_.clearance;
        for (float axle : {-s_.wheelbase * 0.5f, s_.wheelbase * 0.5f}) {
            const float d = std::fabs(z - axle);
            // A half circle round the wheel's centre. A wheel of radius 0.31 has an arch of 0.36,
            // so right over the axle the bottom is 0.31 + 0.36 = 0.67, 5 cm above the tyre's top
            // at 0.62.
            if (d <= arch_) bottom = std::max(bottom, s_.wheelRadius + std::sqrt(arch_ * arch_ - d * d));
        }
        // Narrower towards the nose and the tail.
        const float ends = std::max(0.0f, std::fabs(z) - s_.length * 0.3f) / (s_.length * 0.2f);
        // The middle 60% of the length keeps its full width. From there the loss grows with the
        // square of the distance, reaching 7% at half a length from the origin.
        const float half = s_.width * 0.5f * (1.0f - 0.07f * ends * ends);
        // Strictly between the two glass bases: the stations on them belong to the hood and the
        // deck, so the body narrows to the roof only from the next station inwards.
        const bool cabin = z > windowBase_ + 1e-3f && z < screenBase_ - 1e-3f;
        // The limits keep bottom, belt and top in rising order, with room for the points Ring puts
        // between them. Without them a high arch or a low top line could fold the side over
        // itself.
        return {z, std::max(height, belt + 0.02f), belt, std::min(bottom, belt - 0.08f), half, cabin};
    }

    const CarShape& s_;
    float front_, rear_, screenBase_, roofFront_, roofRear_, windowBase_, arch_;
};

// The ring of a station, left bottom round the top to right bottom (x negative is the left).
std::vector<Vector3> Ring(const Station& st, float roofWidth) {
    const float w = st.half;
    const float topHalf = st.cabin ? w * roofWidth : w - 0.06f;
    // The sill's upper edge is 10 cm above the bottom, but stays 4 cm under the belt where an arch
    // lifts the bottom close to it.
    const float lower = std::min(st.bottom + 0.1f, st.belt - 0.04f);
    const float shoulder = st.belt + (st.top - st.belt) * 0.15f;
    const float shoulderHalf = st.cabin ? w - 0.04f : w - 0.02f;
    // Five points a side, from the bottom up. The count must be the same for every station, as
    // strips join points of equal index, and SlotOf finds the glass by position in this list.
    const std::vector<Vector2> half = {
        {w - 0.07f, st.bottom}, {w, lower}, {w, st.belt}, {shoulderHalf, shoulder}, {topHalf, st.top}};
    std::vector<Vector3> ring;
    for (const Vector2& p : half) ring.push_back({-p.x, p.y, st.z});
    // The right side is added in reverse, so the two top points are neighbours and the strip
    // between them closes the roof or hood.
    for (auto it = half.rbegin(); it != half.rend(); ++it) ring.push_back({it->x, it->y, st.z});
    return ring;
}

class BodyBuilder {
public:
    BodyBuilder(const CarShape& shape, const Slots& slots) : shape_(shape), slots_(slots), outline_(shape) {}

    void Shell(MeshBuilder& m) const {
        const std::vector<Station> stations = outline_.Stations();
        std::vector<std::vector<Vector3>> rings;
        // All rings are made before any surface, because a strip needs the same pair of points
        // from each of them.
        for (const Station& st : stations) rings.push_back(Ring(st, shape_.roofWidth));
        const size_t points = rings.front().size();
        // The strips between neighbouring points of the rings, each in runs of one material.
        for (size_t k = 0; k + 1 < points; ++k) Strip(m, stations, rings, k);
        Underside(m, stations, rings);
        // The caps close the two open ends; the facing is the sign of z their normals point to.
        Cap(m, rings.front(), stations.front(), -1.0f);
        Cap(m, rings.back(), stations.back(), 1.0f);
    }

    const Outline& outline() const { return outline_; }

private:
    int SlotOf(size_t strip, size_t points, const Station& a, const Station& b) const {
        // With ten points this is 10 / 2 - 1 = 4, the strip between the left and right top points.
        // Strips 3 and 5, on either side of it, then hold the side windows.
        const size_t top = points / 2 - 1;  // the strip across the top
        const float mid = (a.z + b.z) * 0.5f;
        const bool sideWindow = strip == top - 1 || strip == top + 1;
        if (strip == top) {
            // The midpoint is tested, not the ends, so a strip that merely touches a corner of the
            // glass isn't counted as glass.
            const bool screen = mid > outline_.roofFront() && mid < outline_.screenBase();
            const bool back = mid > outline_.windowBase() && mid < outline_.roofRear();
            return screen || back ? slots_.glass : slots_.paint;
        }
        // Both ends must be in the cabin. The piece that widens from the cabin to the hood or deck
        // stays painted and frames the window.
        if (sideWindow && a.cabin && b.cabin) {
            // Stations adds positions 5 cm either side of the pillar; the pieces between them have
            // their middle within 6 cm and become trim.
            const bool pillar = std::fabs(mid - outline_.pillar()) < 0.06f;
            return pillar ? slots_.trim : slots_.glass;
        }
        return slots_.paint;
    }

    // u runs round the ring (0 at the left bottom, 1 at the right), v along the car (0 at the tail).
    Vector2 Uv(const std::vector<Vector3>& ring, size_t k) const {
        // u is measured by length along the ring rather than by point number, so a picture isn't
        // squeezed where points lie close together.
        float total = 0.0f, upTo = 0.0f;
        for (size_t i = 0; i + 1 < ring.size(); ++i) {
            const float d = (ring[i + 1] - ring[i]).magnitude();
            if (i < k) upTo += d;
            total += d;
        }
        const float v = (ring[0].z - outline_.rear()) / (outline_.front() - outline_.rear());
        return {total > 0.0f ? upTo / total : 0.0f, v};
    }

    void Strip(MeshBuilder& m, const std::vector<Station>& stations, const std::vector<std::vector<Vector3>>& rings,
               size_t k) const {
        const size_t points = rings.front().size();
        size_t start = 0;
        while (start + 1 < stations.size()) {
            const int slot = SlotOf(k, points, stations[start], stations[start + 1]);
            // The run grows while the material stays the same. Each run is a grid with vertices of
            // its own, so shading is smooth along a run but breaks at a change of material and
            // between strips.
            size_t end = start + 1;
            while (end + 1 < stations.size() && SlotOf(k, points, stations[end], stations[end + 1]) == slot) ++end;
            std::vector<std::vector<Vector3>> grid;
            std::vector<std::vector<Vector2>> uv;
            for (size_t i = start; i <= end; ++i) {
                grid.push_back({rings[i][k], rings[i][k + 1]});
                uv.push_back({Uv(rings[i], k), Uv(rings[i], k + 1)});
            }
            m.Slot(slot);
            const float middle = (shape_.belt + shape_.clearance) * 0.5f;
            // The inside point is on the centre line at the point's own height, so sides face
            // outwards. It is capped so that roof and hood lie above it and face up: with belt
            // 0.86 and clearance 0.16 the cap is 0.51 + 0.3 = 0.81.
            m.Grid(grid, uv, [middle](Vector3 p) { return Vector3{0.0f, std::min(p.y, middle + 0.3f), p.z}; });
            // The next run starts at this one's last station, so no gap opens between them.
            start = end;
        }
    }

    void Underside(MeshBuilder& m, const std::vector<Station>& stations,
                   const std::vector<std::vector<Vector3>>& rings) const {
        std::vector<std::vector<Vector3>> grid;
        std::vector<std::vector<Vector2>> uv;
        for (size_t i = 0; i < stations.size(); ++i) {
            // Joins each ring's two ends. They follow the wheel arches, so this surface also forms
            // the ceiling over the wheels.
            grid.push_back({rings[i].back(), rings[i].front()});
            uv.push_back({{0, 0}, {1, 0}});
        }
        m.Slot(slots_.trim);
        // A point 1 m above counts as inside, which turns the normals down.
        m.Grid(grid, uv, [](Vector3 p) { return Vector3{0.0f, p.y + 1.0f, p.z}; });
    }

    // The nose or the tail: the end ring closed with a fan from its middle.
    void Cap(MeshBuilder& m, const std::vector<Vector3>& ring, const Station& st, float facing) const {
        m.Slot(slots_.paint);
        const Vector3 normal{0, 0, facing};
        Vector3 centre{0, (st.bottom + st.top) * 0.5f, st.z};
        const int c = m.Vertex(centre, normal, {0.5f, facing > 0 ? 1.0f : 0.0f});
        std::vector<int> rim;
        for (const Vector3& p : ring)
            rim.push_back(m.Vertex(p, normal, {p.x / shape_.width + 0.5f, facing > 0 ? 1.0f : 0.0f}));
        // The remainder joins the last rim point to the first, closing the bottom edge. The
        // winding needs no care here, as Triangle takes it from the normals.
        for (size_t i = 0; i < rim.size(); ++i) m.Triangle(c, rim[i], rim[(i + 1) % rim.size()]);
    }

    const CarShape& shape_;
    const Slots& slots_;
    Outline outline_;
};

// A wing mirror beside the windscreen's foot: its housing's centre and the middle of its glass,
// which faces back where the housing ends.
struct WingMirror {
    static constexpr Vector3 kGlass{0.1f, 0.07f, 0.0f};
    // The housing is 0.14 deep, so its back face, where the glass goes, is 0.07 behind its centre.
    WingMirror(const CarShape& s, const Outline& o, float side)
        : housing{side * (s.width * 0.5f + 0.07f), s.belt + 0.1f, o.screenBase() - 0.12f},
          glass{housing.x, housing.y, housing.z - 0.07f} {}
    // The housing must stay declared before the glass: members are initialised in this order, and
    // the glass reads the housing.
    Vector3 housing, glass;
};

// Lamps, plates, grille, bumpers, mirrors, exhaust and what the class carries on top.
void Details(MeshBuilder& m, const CarShape& s, const Outline& o, const Slots& slots) {
    // 0.93 matches the 7% narrowing in Outline::At, so the lamps follow the body's width at its
    // ends.
    const float w = s.width * 0.5f * 0.93f, front = o.front(), rear = o.rear();
    m.Slot(slots.trim);
    m.Box({0, s.clearance + 0.08f, front - 0.02f}, {s.width * 0.9f, 0.12f, 0.1f});  // front lip
    m.Box({0, s.clearance + 0.08f, rear + 0.02f}, {s.width * 0.9f, 0.12f, 0.1f});   // rear bumper
    m.Box({0, s.nose - 0.3f, front + 0.005f}, {s.width * 0.42f, 0.16f, 0.04f});     // grille
    m.Slot(slots.chrome);
    m.Box({0, s.nose - 0.21f, front + 0.01f}, {s.width * 0.44f, 0.025f, 0.04f});              // its frame
    // Starts inside the body and runs back to 7 cm behind the tail, 4 cm past the bumper's rear
    // face.
    m.Cylinder({w - 0.3f, s.clearance + 0.06f, rear + 0.05f}, {0, 0, -1}, 0.04f, 0.12f, 10);  // exhaust
    for (float side : {-1.0f, 1.0f}) {
        m.Slot(slots.headLight);
        m.Box({side * (w - 0.2f), s.nose - 0.16f, front - 0.035f}, {0.34f, 0.11f, 0.1f});
        m.Slot(slots.lens);
        m.Box({side * (w - 0.02f), s.nose - 0.17f, front - 0.06f}, {0.06f, 0.08f, 0.1f});
        m.Box({side * (w - 0.04f), s.tail - 0.2f, rear + 0.04f}, {0.08f, 0.08f, 0.1f});
        m.Slot(slots.tailLight);
        m.Box({side * (w - 0.24f), s.tail - 0.16f, rear + 0.035f}, {0.32f, 0.1f, 0.1f});
        m.Slot(slots.paint);
        const WingMirror mirror(s, o, side);
        m.Box(mirror.housing, {0.12f, 0.09f, 0.14f});
        m.Slot(slots.chrome);
        // The chrome is 12 mm thick and shifted 4 mm back, so its face stands 10 mm behind the
        // housing.
        m.Box(mirror.glass - Vector3{0, 0, 0.004f}, {WingMirror::kGlass.x, WingMirror::kGlass.y, 0.012f});
        m.Slot(slots.trim);
        m.Box({side * (s.width * 0.5f + 0.01f), s.belt + 0.06f, mirror.housing.z}, {0.08f, 0.03f, 0.06f});
    }
    m.Slot(slots.plate);
    m.Box({0, s.clearance + 0.24f, front + 0.01f}, {0.46f, 0.11f, 0.02f});
    m.Box({0, s.tail - 0.36f, rear - 0.01f}, {0.46f, 0.11f, 0.02f});
    m.Slot(slots.trim);
    if (s.spoiler) {
        // Only a car lower than 1.2 m gets the high wing. The S class stays under that in all its
        // variants, at most 1.16 * 1.02 = 1.183; the posts below fill whatever height is chosen.
        const float z = rear + 0.18f, y = s.tail + (s.height < 1.2f ? 0.22f : 0.08f);
        m.Box({0, y, z}, {s.width * 0.86f, 0.035f, 0.24f});
        for (float side : {-1.0f, 1.0f})
            m.Box({side * s.width * 0.3f, (y + s.tail) * 0.5f, z}, {0.04f, y - s.tail, 0.1f});
    }
    if (s.roofRails)
        for (float side : {-1.0f, 1.0f})
            m.Box(
                {side * s.width * 0.5f * s.roofWidth * 0.85f, s.height + 0.04f, (o.roofFront() + o.roofRear()) * 0.5f},
                {0.04f, 0.05f, (o.roofFront() - o.roofRear()) * 0.95f});
}

// The glowing lamps, a little outside the lenses they light.
void BrakeGlow(MeshBuilder& m, const CarShape& s, const Outline& o) {
    const float w = s.width * 0.5f * 0.93f;
    // Each box shares its lens's centre across and in height but is 1 cm larger, and its rear face
    // is 5 mm further back. Moving a lens in Details means moving its glow too, or the lens would
    // cover it.
    for (float side : {-1.0f, 1.0f})
        m.Box({side * (w - 0.24f), s.tail - 0.16f, o.rear() + 0.02f}, {0.33f, 0.11f, 0.08f});
    m.Box({0, s.height - 0.04f, o.roofRear() - 0.02f}, {0.3f, 0.04f, 0.04f});  // the high third lamp
}

void IndicatorGlow(MeshBuilder& m, const CarShape& s, const Outline& o) {
    const float w = s.width * 0.5f * 0.93f;
    for (float side : {-1.0f, 1.0f}) {
        m.Box({side * (w - 0.02f), s.nose - 0.17f, o.front() - 0.04f}, {0.07f, 0.09f, 0.1f});
        m.Box({side * (w - 0.04f), s.tail - 0.2f, o.rear() + 0.02f}, {0.09f, 0.09f, 0.08f});
        // Centred on the mirror's housing with the same sums as WingMirror, and 5 mm wider, so it
        // shows 2.5 mm at each side.
        m.Box({side * (s.width * 0.5f + 0.07f), s.belt + 0.1f, o.screenBase() - 0.12f}, {0.125f, 0.03f, 0.1f});
    }
}

void LightBar(ModelAssembly& a, int root, const CarShape& s, const Outline& o, const Slots& slots) {
    const float z = (o.roofFront() + o.roofRear()) * 0.5f, y = s.height + 0.05f;
    MeshBuilder base;
    base.Slot(slots.trim);
    base.Box({0, y, z}, {s.width * 0.62f, 0.06f, 0.26f});
    a.Node("LightBar", root, &base);
    MeshBuilder red, blue;
    red.Slot(slots.barRed);
    // The lamps sink 5 mm into the base so no gap shows. Each covers 0.02 to 0.30 of the width on
    // its side, leaving a slit in the middle and staying within the base's 0.31.
    red.Box({-s.width * 0.16f, y + 0.07f, z}, {s.width * 0.28f, 0.09f, 0.22f});
    blue.Slot(slots.barBlue);
    blue.Box({s.width * 0.16f, y + 0.07f, z}, {s.width * 0.28f, 0.09f, 0.22f});
    a.Node(CarModels::kLightBarRed, root, &red);
    a.Node(CarModels::kLightBarBlue, root, &blue);
}

}  // namespace

model::Model CarModelMaker::Make(const std::string& name, const CarShape& shape, const Livery& livery) {
    ModelAssembly a;
    const Slots slots = MakeMaterials(a, livery);
    const int root = a.Node(name, -1);
    BodyBuilder body(shape, slots);
    MeshBuilder shell;
    body.Shell(shell);
    // Goes into the shell's builder, so body and details form one mesh in one node.
    Details(shell, shape, body.outline(), slots);
    a.Node(CarModels::kBody, root, &shell);
    MeshBuilder brake, indicators;
    brake.Slot(slots.brakeGlow);
    BrakeGlow(brake, shape, body.outline());
    indicators.Slot(slots.indicatorGlow);
    IndicatorGlow(indicators, shape, body.outline());
    a.Node(CarModels::kBrakeLights, root, &brake);
    a.Node(CarModels::kIndicators, root, &indicators);
    if (livery.lightBar) LightBar(a, root, shape, body.outline(), slots);
    // The driver's mirror (on the left), a hair behind the chrome of its glass, facing back.
    const WingMirror driver(shape, body.outline(), -1.0f);
    // The chrome's face is 10 mm behind the housing and the node 16 mm, so 6 mm keep them from
    // flickering into each other. The turn about x points local up backwards and local z upwards,
    // which is why the glass's height is the z scale.
    a.Node(CarModels::kMirror, root, nullptr, driver.glass - Vector3{0, 0, 0.016f},
           engine::Quaternion::Euler(-90, 0, 0), {WingMirror::kGlass.x, 1.0f, WingMirror::kGlass.y});
    // The wheels' centres at rest; the tyre's outer face just inside the body's side.
    const float scale = shape.wheelRadius / CarModels::kTyreRadius;
    const float track = shape.width - 0.26f * scale - 0.06f;
    const float axle[2] = {shape.wheelbase * 0.5f, -shape.wheelbase * 0.5f};
    // Even numbers are on the left and the first two in front: front left, front right, rear left,
    // rear right. The names in kWheels have to keep that order. A centre at the wheel's radius
    // puts the tyre's foot at y = 0.
    for (int i = 0; i < 4; ++i) {
        const float side = i % 2 == 0 ? -1.0f : 1.0f;
        a.Node(CarModels::kWheels[i], root, nullptr, {side * track * 0.5f, shape.wheelRadius, axle[i / 2]},
               engine::Quaternion::identity(), {scale, scale, scale});
    }
    return a.model();
}
