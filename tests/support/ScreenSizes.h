#pragma once
#include <gtest/gtest.h>

#include <string>

#include "platform/render/Rect.h"

namespace test_support {

// Windows from 800 × 600 to 3840 × 2160 and from 4:3 to 21:9, for the layout tests that must
// hold on every screen the game may be shown on.
struct ScreenSize {
    int width, height;
    render::Rect rect() const { return {0, 0, static_cast<float>(width), static_cast<float>(height)}; }
};

inline const ScreenSize kScreenSizes[] = {{800, 600},   {1024, 768},  {1280, 720},  {1366, 768},  {1280, 800},
                                          {1920, 1080}, {2560, 1080}, {3440, 1440}, {2560, 1600}, {3840, 2160}};

// "1920x1080", for the names of parameterised tests.
inline std::string SizeName(const ::testing::TestParamInfo<ScreenSize>& info) {
    return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

// Scaled layouts land off whole pixels: a hundredth of one is no overlap.
inline bool Inside(const render::Rect& r, const render::Rect& outline) {
    constexpr float e = 0.01f;
    return r.xMin() >= outline.xMin() - e && r.xMax() <= outline.xMax() + e && r.yMin() >= outline.yMin() - e &&
           r.yMax() <= outline.yMax() + e;
}

inline bool Apart(const render::Rect& a, const render::Rect& b) {
    constexpr float e = 0.01f;
    return a.xMax() <= b.xMin() + e || b.xMax() <= a.xMin() + e || a.yMax() <= b.yMin() + e || b.yMax() <= a.yMin() + e;
}

}  // namespace test_support
