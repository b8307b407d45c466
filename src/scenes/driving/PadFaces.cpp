#include "scenes/driving/PadFaces.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "platform/render/Sprite.h"
#include "platform/ui/Widgets.h"
#include "scenes/layout/UiLayout.h"
#include "scenes/shared/PaintedSprite.h"

namespace scenes {

namespace {

using engine::Color;
using engine::Vector2;

// Faces are white, a little see-through like their pads, over whatever the road shows.
constexpr Color kFace{1.0f, 1.0f, 1.0f, 0.9f};

// How much of a pixel a shape covers, from the signed distance of the pixel's centre to the
// shape's edge (negative inside): a one-pixel ramp keeps painted edges from looking jagged.
float Cover(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

Color Coverage(float distance) { return {1.0f, 1.0f, 1.0f, Cover(distance)}; }

float Length(float x, float y) { return std::sqrt(x * x + y * y); }

// Distance from (px, py) to the segment from (ax, ay) to (bx, by).
float ToSegment(float px, float py, float ax, float ay, float bx, float by) {
    const float dx = bx - ax, dy = by - ay;
    const float t = std::clamp(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
    return Length(px - ax - t * dx, py - ay - t * dy);
}

// A triangle pointing right (or left), its tip at the middle of one side.
std::shared_ptr<render::Sprite> Triangle(bool right) {
    constexpr int kSide = 64;
    return PaintedSprite::Make(right ? "Steer right" : "Steer left", kSide, kSide, [right](int x, int y) {
        const float px = right ? x + 0.5f : kSide - (x + 0.5f);
        const float py = y + 0.5f - kSide / 2.0f;
        // Back edge at 16, tip at 52, half height 24 at the back: the slanted edges' normals.
        constexpr float kBack = 16.0f, kTip = 52.0f, kHalf = 24.0f;
        const float slant = Length(kTip - kBack, kHalf);
        const float back = kBack - px;
        const float edge = ((px - kTip) * kHalf + std::fabs(py) * (kTip - kBack)) / slant;
        return Coverage(std::max(back, edge));
    });
}

// A steering wheel seen from the driver's seat: rim, hub and three spokes.
std::shared_ptr<render::Sprite> Wheel() {
    constexpr int kSide = 128;
    constexpr float kCentre = kSide / 2.0f, kRim = 56.0f, kRimHalfWidth = 6.0f, kHub = 13.0f, kSpokeHalfWidth = 5.0f;
    return PaintedSprite::Make("Steering wheel", kSide, kSide, [](int x, int y) {
        const float px = x + 0.5f - kCentre, py = y + 0.5f - kCentre;
        const float r = Length(px, py);
        float d = std::min(std::fabs(r - kRim) - kRimHalfWidth, r - kHub);
        d = std::min(d, ToSegment(px, py, 0, 0, -kRim, 0) - kSpokeHalfWidth);
        d = std::min(d, ToSegment(px, py, 0, 0, kRim, 0) - kSpokeHalfWidth);
        d = std::min(d, ToSegment(px, py, 0, 0, 0, -kRim) - kSpokeHalfWidth);
        return Coverage(d);
    });
}

// The ring round the hand brake's "P".
std::shared_ptr<render::Sprite> Ring() {
    constexpr int kSide = 64;
    constexpr float kCentre = kSide / 2.0f, kRadius = 27.0f, kHalfWidth = 2.5f;
    return PaintedSprite::Make("Hand brake ring", kSide, kSide, [](int x, int y) {
        return Coverage(std::fabs(Length(x + 0.5f - kCentre, y + 0.5f - kCentre) - kRadius) - kHalfWidth);
    });
}

void Picture(ui::RectTransform* pad, std::shared_ptr<render::Sprite> sprite, Vector2 size) {
    ui::Image* picture = ui::Widgets::MakeImage(pad->transform(), "Picture", std::move(sprite));
    picture->color = kFace;
    picture->raycastTarget = false;
    UiLayout::Place(picture, {0.5f, 0.5f}, {0, 0}, size);
}

void Label(ui::RectTransform* pad, const std::string& text, int fontSize) {
    ui::Text* label = ui::Widgets::MakeText(pad->transform(), "Label", text);
    label->color = kFace;
    label->fontSize = fontSize;
    label->fontStyle = ui::FontStyle::Bold;
    label->alignment = ui::TextAnchor::MiddleCenter;
    label->raycastTarget = false;
    UiLayout::Fill(label);
}

}  // namespace

void PadFaces::Paint(const vehicle::PlayerDriveInput::Pads& pads) {
    if (pads.left) Picture(pads.left.get(), Triangle(false), {56, 56});
    if (pads.right) Picture(pads.right.get(), Triangle(true), {56, 56});
    if (pads.steeringWheel) Picture(pads.steeringWheel.get(), Wheel(), {150, 150});
    if (pads.brake) Label(pads.brake.get(), "BRAKE", 22);
    if (pads.gas) Label(pads.gas.get(), "GAS", 26);
    if (pads.nitro) Label(pads.nitro.get(), "NOS", 26);
    if (pads.handBrake) {
        Picture(pads.handBrake.get(), Ring(), {64, 64});
        Label(pads.handBrake.get(), "P", 32);
    }
}

}  // namespace scenes
