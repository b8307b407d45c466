/*
 * Checks the consent dialog, the rate-us button and the connectivity overlay as components on live
 * game objects. The consent tests store flags first and then build the dialog, since its first
 * frame settles what is shown. The connectivity tests override the reported reachability and let
 * the repeating check run for an interval before looking at the canvas. That watch keeps itself in
 * static members, which its fixture clears after each test.
 */
#include <gtest/gtest.h>

#include "core/PrefKeys.h"
#include "core/PrefsStore.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Find.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "settings/InternetConnectivity.h"
#include "settings/PrivacyPolicy.h"
#include "settings/RateUsButton.h"
#include "support/GameTest.h"

namespace {

using engine::Application;
using engine::NetworkReachability;

class ConsentTest : public GameTest {
protected:
    PrivacyPolicy* policy = nullptr;
    // Call this after the stored flags are set: the frame run at the end is when the dialog takes
    // them up. Flags stored later would not be reflected in what the tests check straight after
    // it.
    void Build() {
        engine::GameObject* dialog = Make("Consent");
        policy = dialog->AddComponent<PrivacyPolicy>();
        // The component sits on the very dialog it controls, so closing the dialog deactivates its
        // own object too.
        policy->privacyPolicyDialog = dialog;
        policy->privacyBtn = Make("Privacy", dialog->transform())->AddComponent<ui::Button>();
        policy->termBtn = Make("Terms", dialog->transform())->AddComponent<ui::Button>();
        RunFrames(1);
    }
};

TEST_F(ConsentTest, TheDialogStaysUntilBothAreAcceptedEachButtonOnlyUntilItsOwnIs) {
    PrefsStore::SetBool(PrefKeys::PRIVACY_KEY, true);
    Build();
    EXPECT_TRUE(policy->privacyPolicyDialog->activeSelf());
    EXPECT_FALSE(policy->privacyBtn->interactable());
    EXPECT_TRUE(policy->termBtn->interactable());
    policy->termBtn->Click();  // a scene wires it; the action is what matters
    // Build wires no listener to the button, so the click alone accepts nothing and the action is
    // called directly. With privacy already stored as true, this was the last consent outstanding
    // and the dialog closes.
    policy->AcceptTerms();
    EXPECT_FALSE(policy->privacyPolicyDialog->activeSelf());
    EXPECT_EQ(PrefsStore::GetString(PrefKeys::TERMSNCONDITIONS_KEY), "true");
}

TEST_F(ConsentTest, AFlagThatIsNotABooleanCountsAsNotGiven) {
    // The other flag is given properly, so this unreadable one is the sole reason left for the
    // dialog to stay open.
    PrefsStore::SetString(PrefKeys::PRIVACY_KEY, "yes");
    PrefsStore::SetBool(PrefKeys::TERMSNCONDITIONS_KEY, true);
    Build();
    EXPECT_TRUE(policy->privacyPolicyDialog->activeSelf());
    EXPECT_TRUE(policy->privacyBtn->interactable());
}

TEST_F(ConsentTest, ARateUsObjectWithoutAButtonGetsOneThatOpensTheStorePage) {
    Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
    engine::LogCapture log;
    engine::GameObject* star = Make("RateUs");
    star->AddComponent<RateUsButton>();
    auto* button = star->GetComponent<ui::Button>();
    ASSERT_NE(button, nullptr);
    // The log already holds the address before any click, so it is written while the component is
    // being set up.
    EXPECT_TRUE(log.Contains("market://details?id=com.brimvale.drive"));
    button->Click();
    ASSERT_EQ(Application::openedURLs().size(), 1u);
    EXPECT_EQ(Application::openedURLs()[0], "market://details?id=" + Application::identifier());
    // Hiding and showing the object would reveal a listener added on each enable: the next click
    // would then open two pages, making three in all instead of two.
    star->SetActive(false);
    star->SetActive(true);
    button->Click();
    EXPECT_EQ(Application::openedURLs().size(), 2u);  // still one action after being shown again
}

class ConnectivityTest : public GameTest {
protected:
    // The holder is inactive while the component is added and its fields are filled, so the watch
    // starts up with its canvas and flags in place once it is activated. The canvas starts
    // disabled, so a test that finds it enabled knows the watch did it.
    InternetConnectivity* MakeWatch() {
        engine::GameObject* holder = Make("Connectivity");
        holder->SetActive(false);
        auto* watch = holder->AddComponent<InternetConnectivity>();
        watch->WorkInEditor = true;
        watch->showLog = true;
        watch->InternetConnectivityCanvas = Make("Offline", holder->transform())->AddComponent<ui::Canvas>();
        watch->InternetConnectivityCanvas->SetEnabled(false);
        holder->SetActive(true);
        return watch;
    }
    ~ConnectivityTest() override {
        // These statics outlast the scene. Left set, they would make the next test's watch look
        // like a second one, which destroys itself.
        InternetConnectivity::singleton = nullptr;
        InternetConnectivity::manager = nullptr;
    }
};

TEST_F(ConnectivityTest, TheOverlayFollowsANetworkLossAndReturnWithinTheInterval) {
    Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
    Application::OverrideInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    engine::LogCapture log;
    InternetConnectivity* watch = MakeWatch();
    RunFrames(1);
    EXPECT_TRUE(log.Contains("Internet Connectivity Checking Started"));
    EXPECT_FALSE(watch->InternetConnectivityCanvas->enabled());
    Application::OverrideInternetReachability(NetworkReachability::NotReachable);
    // One full interval is enough for the repeating check to come round once and notice the
    // change.
    RunFor(watch->TimeToRepeat);
    EXPECT_TRUE(watch->InternetConnectivityCanvas->enabled());
    EXPECT_TRUE(log.Contains("No Internet Connectivity!"));
    // Carrier data stands in for the local network here, so either kind of connection has to count
    // as being online.
    Application::OverrideInternetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
    RunFor(watch->TimeToRepeat);
    EXPECT_FALSE(watch->InternetConnectivityCanvas->enabled());
    EXPECT_TRUE(log.Contains("Currently Connected to The Internet"));
}

TEST_F(ConnectivityTest, OffAndroidNothingIsCheckedUnlessTheSceneAsks) {
    Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
    Application::OverrideInternetReachability(NetworkReachability::NotReachable);
    engine::GameObject* holder = Make("Connectivity");
    // WorkInEditor is left at its default, unlike in MakeWatch. With the network reported as lost,
    // a running check would have something to report, yet no repeating call is scheduled.
    auto* watch = holder->AddComponent<InternetConnectivity>();
    RunFor(5.0);
    EXPECT_FALSE(watch->IsInvoking());
}

TEST_F(ConnectivityTest, ASecondWatchDestroysItselfAndOnlyOneCheckRuns) {
    // The first watch is made before the log capture, so a start message counted below could come
    // just from the second.
    InternetConnectivity* first = MakeWatch();
    engine::LogCapture log;
    InternetConnectivity* second = MakeWatch();
    // The second object is destroyed during the frames below. A Ref turns false when that happens,
    // whereas the raw pointer would dangle.
    engine::Ref<engine::GameObject> secondObject = second->gameObject();
    RunFrames(2);
    EXPECT_FALSE(secondObject);
    EXPECT_EQ(InternetConnectivity::singleton.get(), first);
    EXPECT_EQ(engine::FindObjectsOfType<InternetConnectivity>(true).size(), 1u);
    EXPECT_EQ(log.Count("Internet Connectivity Checking Started"), 0);
}

}  // namespace
