/*
 * Checks that an image's fill amount starts at 1 and is held between 0 and 1 for whatever is set,
 * with infinities going to the nearer end and NaN to 0.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "UiTest.h"
#include "platform/ui/Image.h"

namespace {

class ImageTest : public UiTest {};

TEST_F(ImageTest, FillAmountIsClampedToZeroToOne) {
    ui::Image* gauge = ui::Widgets::MakeImage(root, "fuelInfo");
    EXPECT_EQ(gauge->fillAmount(), 1.0f);
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float set, expected;
    };
    const Case cases[] = {
        {0.075f, 0.075f},
        {0.0f, 0.0f},
        {1.0f, 1.0f},
        {-0.5f, 0.0f},
        {1.1f, 1.0f},
        {40.0f, 1.0f},
        {inf, 1.0f},
        {-inf, 0.0f},
        // A tank of capacity 0 gives 0 × (100 / 0) / 100: an empty gauge, not a broken one.
        {std::nanf(""), 0.0f},
    };
    for (const Case& c : cases) {
        // None of the cases expects 0.5, so a call that ignored its input would fail instead of
        // passing on the last case's value.
        gauge->SetFillAmount(0.5f);
        gauge->SetFillAmount(c.set);
        EXPECT_EQ(gauge->fillAmount(), c.expected) << c.set;
    }
}

}  // namespace
