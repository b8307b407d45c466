#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "scenes/driving/ModalScreen.h"
#include "support/EngineTest.h"

using engine::GameObject;
using engine::Ref;
using scenes::ModalScreen;

namespace {

// Counts, after each frame was drawn, the frames in which a popup was on screen over the modal
// screen: what the player would have seen.
class AsDrawn : public engine::Component {
public:
    Ref<GameObject> screen;
    Ref<GameObject> popup;
    int drawnOver = 0;

    void Start() override { StartRoutine(Watch()); }

private:
    engine::Routine Watch() {
        for (;;) {
            co_await engine::EndOfFrame();
            if (screen && popup && screen->activeInHierarchy() && popup->activeInHierarchy()) ++drawnOver;
        }
    }
};

// Opens a popup on its own timing, the way the missions manager offers a mission after a pause.
class TimedOpener : public engine::Component {
public:
    Ref<GameObject> popup;
    float after = 0.0f;

    void Start() override { StartRoutine(Open()); }

private:
    engine::Routine Open() {
        co_await engine::WaitForSeconds(after);
        if (popup) popup->SetActive(true);
    }
};

// Counts into the test's own counter, which outlives the object.
class Enables : public engine::Component {
public:
    int* count = nullptr;
    void OnEnable() override {
        if (count) ++*count;
    }
};

class ModalScreenTest : public EngineTest {
protected:
    GameObject* canvas = Make("Canvas");
    GameObject* screen = Make("OutOfFuel", canvas->transform());
    ModalScreen* modal = screen->AddComponent<ModalScreen>();

    ModalScreenTest() { screen->SetActive(false); }

    GameObject* Popup(const char* name, bool shown, bool held = true) {
        GameObject* popup = Make(name, canvas->transform());
        popup->SetActive(shown);
        if (held) modal->held.emplace_back(popup);
        return popup;
    }
    AsDrawn* Watch(GameObject* popup) {
        auto* watch = Make("Watch")->AddComponent<AsDrawn>();
        watch->screen = screen;
        watch->popup = popup;
        return watch;
    }
};

TEST_F(ModalScreenTest, PopupsOpenBeforeOrWhileTheScreenIsUpWaitUnderItAndOnlyTheyComeBackWhenItCloses) {
    GameObject* early = Popup("Offer", true);
    GameObject* late = Popup("Details", false);
    GameObject* never = Popup("Result", false);
    GameObject* timer = Popup("Timer", true, false);
    auto* opener = Make("Opener")->AddComponent<TimedOpener>();
    opener->popup = late;
    opener->after = 0.5f;
    AsDrawn* earlyDrawn = Watch(early);
    AsDrawn* lateDrawn = Watch(late);
    RunFrames(2);

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        screen->SetActive(true);
        EXPECT_FALSE(early->activeSelf()) << "hidden as the screen opens, before it is drawn";
        RunFor(1.0);  // the first round, the late popup opens on its own meanwhile
        EXPECT_FALSE(early->activeSelf());
        EXPECT_FALSE(late->activeSelf());
        EXPECT_TRUE(timer->activeSelf()) << "what the screen does not hold stays";
        screen->SetActive(false);
        EXPECT_TRUE(early->activeSelf());
        EXPECT_TRUE(late->activeSelf());
        EXPECT_FALSE(never->activeSelf()) << "a popup that was not open is not opened";
        RunFrames(2);
    }
    EXPECT_EQ(earlyDrawn->drawnOver, 0);
    EXPECT_EQ(lateDrawn->drawnOver, 0);
}

TEST_F(ModalScreenTest, ThePopupsComeBackIfTheScreenGoesAloneButNotWhenTheyGoWithIt) {
    GameObject* offer = Popup("Offer", true);
    int enables = 0;
    offer->AddComponent<Enables>()->count = &enables;
    screen->SetActive(true);
    RunFrames(1);
    ASSERT_FALSE(offer->activeSelf());
    const int before = enables;

    // Both are taken down together, as when the scene closes from the screen: nothing wakes up.
    GameObject::DestroyImmediate(canvas);
    EXPECT_EQ(enables, before);

    canvas = Make("Canvas");
    screen = Make("OutOfFuel", canvas->transform());
    modal = screen->AddComponent<ModalScreen>();
    GameObject* details = Popup("Details", true);
    RunFrames(1);
    ASSERT_FALSE(details->activeSelf());
    GameObject::DestroyImmediate(screen);
    EXPECT_TRUE(details->activeSelf());
}

}  // namespace
