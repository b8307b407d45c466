#pragma once

namespace adsdk {

// A banner's size in density-independent pixels. The smart banner spans the screen's width
// (Width() is 0) and is 50 high, as on a phone in landscape.
class AdSize {
public:
    static constexpr AdSize Smart() { return AdSize(0, 50, true); }
    static constexpr AdSize Banner() { return AdSize(320, 50); }            // standard 320x50
    static constexpr AdSize MediumRectangle() { return AdSize(300, 250); }  // IAB medium rectangle
    static constexpr AdSize FullBanner() { return AdSize(468, 60); }        // IAB full banner
    static constexpr AdSize Leaderboard() { return AdSize(728, 90); }       // IAB leaderboard

    constexpr AdSize(int width, int height) : AdSize(width, height, false) {}

    constexpr int Width() const { return width_; }
    constexpr int Height() const { return height_; }
    constexpr bool IsSmart() const { return smart_; }
    constexpr bool operator==(const AdSize&) const = default;

private:
    constexpr AdSize(int width, int height, bool smart) : width_(width), height_(height), smart_(smart) {}
    int width_;
    int height_;
    bool smart_;
};

}  // namespace adsdk
