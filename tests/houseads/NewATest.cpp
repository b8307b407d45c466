/*
 * Tests how a NewA presenter picks records from its list, rotates them, fills a banner's slots and
 * opens the store link on a tap. Some tests hand it a list directly, through Banner or
 * SetAdDetails; others let it ask a NewAd registry until records arrive. A frame has to run after
 * the setup, because the presenter finds its image in its Start. The checks then read LinkIndex,
 * the images and the addresses the application was asked to open.
 */
#include "houseads/NewA.h"

#include <gtest/gtest.h>

#include <set>

#include "houseads/HouseAdFixture.h"
#include "houseads/NewASlave.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace {

using Kind = NewAd::AdTypes;

class NewATest : public HouseAdFixture {
protected:
    // The opened addresses are kept in static state, so links from an earlier test would otherwise
    // be counted in this one.
    NewATest() { engine::Application::ResetState(); }

    // A banner with `slots` slots, started and given `records` directly.
    NewA* Banner(int slots, int records, int priority = -1) {
        NewA* banner = Presenter(Kind::Banner250x350, "Banner");
        for (int i = 0; i < slots; ++i) {
            engine::GameObject* slot = Make("Slot" + std::to_string(i), banner->transform());
            // Hidden at first, so that finding the image enabled later proves the slot was filled.
            slot->AddComponent<ui::Image>()->SetEnabled(false);
            banner->slaves.emplace_back(slot->AddComponent<NewASlave>());
        }
        // The default of -1 turns the priority pick off; 0 or more names the record to show first.
        banner->UseAdsPriority = priority >= 0;
        banner->PriorityIndex = priority;
        // Slots, priority and list are in place before the first frame, so the presenter's first
        // pick already works with them.
        banner->ads = AdList::Of(Records(records));
        RunFrames(1);
        return banner;
    }

    static const std::vector<std::string>& Opened() { return engine::Application::openedURLs(); }
    static std::string Link(int record) { return NewAd::LoadUrl("com.example.app" + std::to_string(record)); }
};

TEST_F(NewATest, APriorityRecordIsShownOnceAndATapOpensIt) {
    NewA* banner = Banner(0, 5, 2);
    EXPECT_EQ(banner->LinkIndex, 2);
    // The first pick uses up the priority. If the flag stayed set, the rotation below would keep
    // coming back to record 2.
    EXPECT_FALSE(banner->UseAdsPriority);
    EXPECT_EQ(banner->UiImage->sprite, (*banner->ads)[2].adImage);
    banner->UiImage->GetComponent<ui::Button>()->Click();
    EXPECT_EQ(Opened(), std::vector<std::string>{Link(2)});

    // From then on the picks are random: over many rotations every record shows.
    banner->refreshRate = 0.5f;
    std::set<int> shown;
    // With even random picks, the chance that 80 turns miss one of the five records is about 5 ×
    // 0.8^80, less than one in ten million.
    for (int i = 0; i < 80; ++i) {
        RunFor(0.5);
        shown.insert(banner->LinkIndex);
    }
    EXPECT_EQ(shown.size(), 5u);
}

TEST_F(NewATest, BannerSlotsShowTheRecordsAfterTheMainOneWrappingAround) {
    NewA* banner = Banner(3, 5, 4);
    // Slot i shows record (4 + 1 + i) mod 5, which gives 0, 1 and 2.
    const std::size_t expected[] = {0, 1, 2};
    for (int i = 0; i < 3; ++i) {
        NewASlave* slot = banner->slaves[i].get();
        ASSERT_TRUE(slot->adObject.has_value()) << i;
        EXPECT_EQ(slot->adObject->bundleId, (*banner->ads)[expected[i]].bundleId) << i;
        EXPECT_EQ(slot->image->sprite, (*banner->ads)[expected[i]].adImage) << i;
        EXPECT_TRUE(slot->image->enabled());
    }
    // More slots than records: they go round again.
    NewA* small = Banner(4, 2, 0);
    // With main record 0 of two, slot 0 gets 1 mod 2 = 1, slot 1 gets 2 mod 2 = 0 and slot 3 gets
    // 4 mod 2 = 0. The main record therefore turns up in the slots as well.
    EXPECT_EQ(small->slaves[0]->adObject->bundleId, "com.example.app1");
    EXPECT_EQ(small->slaves[1]->adObject->bundleId, "com.example.app0");
    EXPECT_EQ(small->slaves[3]->adObject->bundleId, "com.example.app0");
}

TEST_F(NewATest, ATapOnASlotOpensTheRecordItShowsAndAnEmptySlotDoesNothing) {
    NewA* banner = Banner(2, 3, 0);
    // The main record is 0, so slot 1 shows (0 + 1 + 1) mod 3 = 2, and the tap must open that
    // link, not the banner's own.
    banner->slaves[1]->GetComponent<ui::Button>()->Click();
    EXPECT_EQ(Opened(), std::vector<std::string>{Link(2)});

    engine::GameObject* lone = Make("LoneSlot");
    lone->AddComponent<ui::Image>();
    auto* empty = lone->AddComponent<NewASlave>();
    // This slot belongs to no banner and was given no record, so the count of opened links must
    // stay at the one from above.
    empty->OnClickListener();
    EXPECT_EQ(Opened().size(), 1u);
}

TEST_F(NewATest, WithoutRandomAdsTheFixedRecordIsShownAndNeverRotated) {
    NewA* icon = Presenter(Kind::Icon200x200);
    icon->RandomAds = false;
    icon->adindex = 1;
    icon->refreshRate = 0.5f;
    icon->SetAdDetails(AdList::Of(Records(3)));
    RunFrames(1);
    // Counted once the presenter has started and again after five seconds. The steady index alone
    // would not show a rotation that runs but keeps picking the same record.
    const std::size_t routines = engine.Routines().Count();
    for (int i = 0; i < 10; ++i) {
        RunFor(0.5);
        EXPECT_EQ(icon->LinkIndex, 1);
        EXPECT_EQ(icon->UiImage->sprite, (*icon->ads)[1].adImage);
    }
    EXPECT_EQ(engine.Routines().Count(), routines);
    icon->OnClickListener();
    EXPECT_EQ(Opened(), std::vector<std::string>{Link(1)});
}

TEST_F(NewATest, APresenterFedAgainKeepsOneRotation) {
    NewA* banner = Banner(0, 3);
    // The count already includes the banner's one rotation. If SetUi added another, the picture
    // would change more than once in a refresh period.
    const std::size_t routines = engine.Routines().Count();
    banner->SetUi();
    banner->SetUi();
    EXPECT_EQ(engine.Routines().Count(), routines);
}

TEST_F(NewATest, APresenterAsksUntilTheFeedHasRecordsAndThenStopsAsking) {
    NewAd* registry = Registry();  // nothing served: no records yet
    NewA* icon = Presenter(Kind::Icon200x200);
    icon->refreshRate = 1.0f;
    RunFor(2.5);
    EXPECT_FALSE(icon->isRegistered);
    EXPECT_TRUE(icon->IsInvoking(&NewA::RegisterThis));
    EXPECT_FALSE(icon->UiImage->enabled());

    // The feed has one banner and one icon, so this presenter's list must hold a single record,
    // the one of its own kind.
    registry->DecryptAndProceed(Stripped(Feed({Entry("#BN", "com.example.bn"), Entry("#IC", "com.example.ic")})));
    RunFor(1.0);
    EXPECT_TRUE(icon->isRegistered);
    ASSERT_EQ(icon->ads->size(), 1u);
    EXPECT_TRUE(icon->UiImage->enabled());
    // The repeated asking gets another second to end; it need not stop in the same turn as the
    // registration.
    RunFor(1.0);
    EXPECT_FALSE(icon->IsInvoking(&NewA::RegisterThis));

    // The list is live: icons parsed later show up in it.
    registry->DecryptAndProceed(Stripped(Feed({Entry("#IC", "com.example.ic2")})));
    // No frame runs between the parsing and this check, so the presenter's list has to refer to
    // the registry's records and not to a copy made at registration.
    EXPECT_EQ(icon->ads->size(), 2u);
    EXPECT_EQ((*icon->ads)[1].bundleId, "com.example.ic2");
}

TEST_F(NewATest, APresenterRegisteredWhileHiddenRotatesOnceShown) {
    NewAd* registry = Registry();
    NewA* icon = Presenter(Kind::Icon200x200);
    icon->refreshRate = 0.5f;
    // One frame while the object is active lets the presenter start; after that its asking has to
    // go on although the object is hidden.
    RunFrames(1);
    icon->gameObject()->SetActive(false);  // the main menu gives way to the garage screen
    registry->DecryptAndProceed(Stripped(Feed({Entry("#IC", "com.example.a"), Entry("#IC", "com.example.b")})));
    RunFor(1.0);
    EXPECT_TRUE(icon->isRegistered);
    // The records arrive while the object is inactive, when a routine cannot be started. The
    // rotation has to wait until the object is shown, as the loop below checks.
    EXPECT_FALSE(log.Contains("couldn't be started"));

    icon->gameObject()->SetActive(true);
    std::set<int> shown;
    for (int i = 0; i < 40; ++i) {
        RunFor(0.5);
        shown.insert(icon->LinkIndex);
    }
    EXPECT_EQ(shown.size(), 2u);
}

TEST_F(NewATest, APresenterWithoutRecordsShowsNothingAndATapDoesNothing) {
    NewA* icon = Presenter(Kind::Icon200x200);
    // The list exists but is empty, which is not the same as having no list yet: a pick must not
    // index into it.
    icon->SetAdDetails(AdList::Of({}));
    RunFrames(2);
    EXPECT_FALSE(icon->UiImage->enabled());
    icon->UiImage->GetComponent<ui::Button>()->Click();
    EXPECT_TRUE(Opened().empty());
}

TEST_F(NewATest, AChildImageIsUsedAndItsObjectActivatedWhenAsked) {
    engine::GameObject* root = Make("IconRoot");
    engine::GameObject* child = Make("Picture", root->transform());
    child->AddComponent<ui::Image>();
    child->SetActive(false);
    auto* presenter = root->AddComponent<NewA>();
    // The root has no image of its own and the child is inactive, so the search has to go into the
    // children and include inactive ones.
    presenter->UserChild = true;
    presenter->SetAdDetails(AdList::Of(Records(1)));
    RunFrames(1);
    EXPECT_TRUE(child->activeSelf());
    ASSERT_TRUE(presenter->UiImage);
    EXPECT_EQ(presenter->UiImage->gameObject(), child);
    // The test adds no button itself. The presenter has to put one on the image's object, where
    // the taps arrive.
    EXPECT_NE(child->GetComponent<ui::Button>(), nullptr);
}

}  // namespace
