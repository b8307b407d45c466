/*
 * Checks how canvas groups pass alpha and locking down to the objects below them. Both are worked
 * out from the chain of groups above an object: alphas multiply, and one locked group is enough to
 * lock a control. A group with ignoreParentGroups ends the chain at itself.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UiTest.h"
#include "platform/ui/CanvasGroup.h"

using ui::CanvasGroup;

namespace {

class CanvasGroupTest : public UiTest {};

TEST_F(CanvasGroupTest, AlphaIsClampedAndMultipliesDownTheBranch) {
    auto* screen = ui::Widgets::MakeRect(root, "screen")->gameObject();
    auto* group = screen->AddComponent<CanvasGroup>();
    // NaN is among them because every comparison with it is false, so it can slip through a simple
    // clamp; it would fail both checks below.
    for (float bad : {-1.0f, 2.0f, std::nanf("")}) {
        group->SetAlpha(bad);
        EXPECT_GE(group->alpha(), 0.0f);
        EXPECT_LE(group->alpha(), 1.0f);
    }
    group->SetAlpha(0.5f);
    auto* inner = ui::Widgets::MakeRect(screen->transform(), "inner")->gameObject();
    inner->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    auto* leaf = ui::Widgets::MakeImage(inner->transform(), "leaf")->gameObject();
    // The leaf has no group of its own, so it gets 0.5 × 0.5 from the two above it.
    EXPECT_FLOAT_EQ(CanvasGroup::CombinedAlpha(leaf), 0.25f);
    inner->GetComponent<CanvasGroup>()->ignoreParentGroups = true;
    EXPECT_FLOAT_EQ(CanvasGroup::CombinedAlpha(leaf), 0.5f);
}

TEST_F(CanvasGroupTest, ALockedGroupLocksEveryControlBelowItUnlessCutOff) {
    auto* dialog = ui::Widgets::MakeRect(root, "dialog")->gameObject();
    auto* group = dialog->AddComponent<CanvasGroup>();
    auto* panel = ui::Widgets::MakeRect(dialog->transform(), "panel")->gameObject();
    auto accept = ui::Widgets::MakeButton(panel->transform(), "accept", "OK");
    group->interactable = false;
    EXPECT_FALSE(accept.button->IsInteractable());
    // The button's own flag is untouched by the lock; IsInteractable() combines it with the
    // groups.
    EXPECT_TRUE(accept.button->interactable());

    auto* own = panel->AddComponent<CanvasGroup>();
    own->ignoreParentGroups = true;
    EXPECT_TRUE(accept.button->IsInteractable());
    own->ignoreParentGroups = false;
    own->SetEnabled(false);
    // The group is still set to locked, but a disabled group doesn't count. The inner one no
    // longer cuts the chain, so it isn't what frees the button.
    group->SetEnabled(false);
    EXPECT_TRUE(accept.button->IsInteractable());
}

}  // namespace
