/*
 * Checks that damage lowers a bar's health within 0 to 100 and draws it as a share of 100, that an
 * empty bar stays empty until it is reset, and that the panel follows show and hide requests.
 */
#include <gtest/gtest.h>

#include "driving/HealthBarFixture.h"

namespace {

using HealthBarTest = HealthBarFixture;

TEST_F(HealthBarTest, DamageFillsTheBarToTheHealthLeftAndNeverBelowEmpty) {
    struct Case {
        float health, damage, after;
    };
    // 5 - 100 stops at 0, and 99 - (-5) would be 104 but stops at 100. A health of -3 counts as
    // empty already and is not raised to 0.
    for (Case c : {Case{100, 2, 98}, Case{0.3f, 0.2f, 0.1f}, Case{0.3f, 0.5f, 0}, Case{5, 100, 0}, Case{0, 1, 0},
                   Case{-3, 1, -3}, Case{99, -5, 100}}) {
        SCOPED_TRACE(testing::Message() << c.health << " - " << c.damage);
        // No case draws 0.77, so finding it afterwards means that the image was not touched.
        image->SetFillAmount(0.77f);
        bar->Health = c.health;
        bar->Damage(c.damage);
        EXPECT_FLOAT_EQ(bar->Health, c.after);
        // An empty bar takes no more damage and is left as it was drawn.
        EXPECT_FLOAT_EQ(image->fillAmount(), c.health <= 0 ? 0.77f : c.after / 100.0f);
    }
}

TEST_F(HealthBarTest, AnEmptyBarStaysEmptyUntilItIsResetToFull) {
    bar->Damage(99.8f);
    // In float, 100 - 99.8 comes out just under 0.2, so this hit would end slightly below 0
    // without the lower limit.
    bar->Damage(0.2f);
    bar->Damage(0.2f);
    EXPECT_FLOAT_EQ(bar->Health, 0.0f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.0f);
    bar->ResetHealth();
    EXPECT_FLOAT_EQ(bar->Health, 100.0f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 1.0f);
}

TEST_F(HealthBarTest, ThePanelShowsAndHidesOnRequest) {
    bar->ShowUI();
    EXPECT_TRUE(panel->activeSelf());
    bar->HideUI();
    EXPECT_FALSE(panel->activeSelf());

    // A bar built without its panel or image still keeps count.
    auto* bare = Make("Bare")->AddComponent<HealthBar>();
    bare->ShowUI();
    bare->Damage(30);
    EXPECT_FLOAT_EQ(bare->Health, 70.0f);
}

}  // namespace
