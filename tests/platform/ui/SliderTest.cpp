/*
 * Checks how a slider turns what it is given into a stored value, and when it tells its listeners.
 * The fixture's slider logs each raised value in a list, so a test can compare both the final
 * value and the exact sequence of notifications. No frames are run: values and notifications are
 * expected as soon as a setter returns.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "UiTest.h"
#include "platform/ui/Slider.h"

using ui::Slider;

namespace {

class SliderTest : public UiTest {
protected:
    Slider* slider = ui::Widgets::MakeSlider(root, "MetallicSlider");
    std::vector<float> raised;
    void SetUp() override {
        // The listener is added once the slider exists, so the list starts empty whatever happened
        // while it was built.
        slider->onValueChanged.AddListener([this](float v) { raised.push_back(v); });
    }
};

TEST_F(SliderTest, ValuesAreClampedToTheBoundsAndRoundedForWholeNumbers) {
    struct Case {
        float min, max;
        bool whole;
        float set, expected;
    };
    // Clamping alone is not enough with fractional bounds: in 0.5 to 2.5, 0.1 clamps to 0.5, which
    // rounds to the even 0 and would leave the range, so 1 is expected.
    const Case cases[] = {
        {0, 1, false, 0.25f, 0.25f}, {0, 1, false, -3, 0},        {0, 1, false, 7, 1},
        {0, 10, true, 2.4f, 2},      {0, 10, true, 2.5f, 2},      {0, 10, true, 3.5f, 4},  // halves to even
        {0, 10, true, 12.7f, 10},    {2, 8, true, -1, 2},         {5, 1, false, 0, 1},     // bounds given reversed
        {0.5f, 2.5f, true, 2.6f, 2}, {0.5f, 2.5f, true, 0.1f, 1},                          // stays within
    };
    for (const Case& c : cases) {
        Slider* s = ui::Widgets::MakeSlider(root, "s", c.min, c.max, c.min);
        s->SetWholeNumbers(c.whole);
        s->SetValue(c.set);
        EXPECT_EQ(s->value(), c.expected) << c.min << ".." << c.max << (c.whole ? " whole " : " ") << c.set;
    }
}

TEST_F(SliderTest, OnlyARealChangeIsRaisedAndNeverFromSetValueWithoutNotify) {
    slider->SetValueWithoutNotify(0.5f);
    EXPECT_EQ(slider->value(), 0.5f);
    EXPECT_TRUE(raised.empty());
    slider->SetValue(0.5f);
    EXPECT_TRUE(raised.empty());
    slider->SetValue(0.75f);
    // 5 is clamped to 1, a change from 0.75, and is raised as 1. The 9 below clamps to the same 1
    // and raises nothing.
    slider->SetValue(5.0f);
    slider->SetValue(9.0f);  // already at the maximum
    EXPECT_EQ(raised, (std::vector<float>{0.75f, 1.0f}));
}

TEST_F(SliderTest, NarrowingTheBoundsPullsTheValueBackAndSaysSo) {
    slider->SetMaxValue(100);
    slider->SetValue(80);
    raised.clear();
    slider->SetMaxValue(50);
    EXPECT_EQ(slider->value(), 50);
    slider->SetMinValue(60);  // now 60..50, i.e. 50..60: 50 still fits
    EXPECT_EQ(slider->value(), 50);
    EXPECT_EQ(raised, (std::vector<float>{50}));
}

TEST_F(SliderTest, NaNIsIgnored) {
    slider->SetValue(0.3f);
    slider->SetValue(std::nanf(""));
    slider->SetNormalizedValue(std::nanf(""));
    slider->SetMinValue(std::nanf(""));
    EXPECT_EQ(slider->value(), 0.3f);
    EXPECT_EQ(slider->minValue(), 0.0f);
}

TEST_F(SliderTest, NormalizedValueIsTheFractionOfTheRange) {
    slider->SetMinValue(10);
    slider->SetMaxValue(20);
    slider->SetNormalizedValue(0.25f);
    EXPECT_FLOAT_EQ(slider->value(), 12.5f);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.25f);
    // Both bounds are now 10, so the range has no width; the fraction is defined as 0 there and
    // not the result of dividing by zero.
    slider->SetMaxValue(10);
    EXPECT_EQ(slider->normalizedValue(), 0.0f);
}

}  // namespace
