/*
 * Runs the settings screen against in-memory engine state: stored preferences, dropdowns, quality
 * levels, screen size and audio volume. MakeScreen builds the screen inactive and Open activates
 * it, so a test can prepare preferences or let time pass before the screen starts. From there a
 * choice in a dropdown calls the component, which stores the value and applies it, while
 * UpdateSettings applies a value that is already stored. Later tests cover displays too small for
 * the choice, bad stored values, the volume slider and the ambient sound loader.
 */
#include "settings/Settings.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/PrefsStore.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Debug.h"
#include "platform/engine/QualitySettings.h"
#include "platform/engine/Screen.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Text.h"
#include "settings/SettingsLoader.h"
#include "support/GameTest.h"

namespace {

using engine::QualitySettings;

class SettingsTest : public GameTest {
protected:
    Settings* settings = nullptr;

    // The screen as the scene builds it: five resolutions, six quality levels, four texture
    // details, the lists' change actions wired to the component.
    Settings* MakeScreen() {
        engine::GameObject* screen = Make("Settings");
        // The object stays inactive until Open, because the component needs its dropdowns, lists
        // and notice assigned before it starts.
        screen->SetActive(false);
        settings = screen->AddComponent<Settings>();
        // Makes one dropdown under the screen with options captioned "0", "1" and so on, and wires
        // its change event to the given Settings method.
        auto list = [&](const char* name, int options, void (Settings::*action)()) {
            auto* drop = Make(name, screen->transform())->AddComponent<ui::Dropdown>();
            for (int i = 0; i < options; ++i) drop->AddOptions(std::vector<std::string>{std::to_string(i)});
            // Through std::function: GCC 12 kept a captured pointer to member of the enclosing
            // lambda's frame, gone by the time a list fires (AddressSanitizer: stack-buffer-underflow).
            std::function<void(Settings&)> call = std::mem_fn(action);
            // The new index is dropped because the action takes no argument. The settings member
            // is read when the event fires, not when the listener is added.
            drop->onValueChanged.AddListener([this, call](int) { call(*settings); });
            return drop;
        };
        settings->qualityDrop = list("Quality", 6, &Settings::SetQualityLevel);
        settings->resolutionDrop = list("Resolution", 5, &Settings::SetResolution);
        settings->textureSampler = list("Texture", 4, &Settings::SetTextureSampler);
        // The two lists run in parallel: one index gives both sides of a size, so 2 means 1280 by
        // 720 and 4 means 1920 by 1080. They need equal lengths, matching the five options of the
        // dropdown.
        settings->resolutionListWidth = {640, 960, 1280, 1600, 1920};
        settings->resolutionListHeight = {360, 540, 720, 900, 1080};
        settings->QualityNotification = Make("Notice", screen->transform());
        settings->QualityNotification->SetActive(false);
        return settings;
    }

    void Open() {
        settings->gameObject()->SetActive(true);
        RunFrames(1);
    }
};

TEST_F(SettingsTest, AFirstStartSoonAfterLaunchWritesTheFirstRunValuesAndAppliesThem) {
    MakeScreen();
    Open();
    EXPECT_EQ(PrefsStore::GetInt("Quality"), 4);
    // Index 4 is the last listed size, which is why the screen below ends up at 1920 by 1080.
    EXPECT_EQ(PrefsStore::GetInt("Resolution"), 4);
    EXPECT_EQ(PrefsStore::GetInt("TextureSampler"), 0);
    EXPECT_EQ(settings->qualityDrop->value(), 4);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 4);
    EXPECT_EQ(engine::Screen::width(), 1920);
    EXPECT_EQ(engine::Screen::height(), 1080);
}

TEST_F(SettingsTest, EarlierChoicesSurviveAnOpeningWithinTheFirstThirtySeconds) {
    PrefsStore::SetInt("Quality", 1);
    PrefsStore::SetInt("Resolution", 2);
    PrefsStore::SetInt("TextureSampler", 3);
    MakeScreen();
    Open();
    EXPECT_EQ(PrefsStore::GetInt("Quality"), 1);
    EXPECT_EQ(settings->qualityDrop->value(), 1);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
    EXPECT_EQ(settings->resolutionDrop->value(), 2);
    EXPECT_EQ(engine::Screen::width(), 1280);
    // The stored texture detail is passed on unchanged as the mipmap limit, 3 here.
    EXPECT_EQ(QualitySettings::globalTextureMipmapLimit(), 3);
}

TEST_F(SettingsTest, AnOpeningAfterThirtySecondsWritesNothing) {
    // Just past the thirty seconds within which an opening writes the first-run values.
    RunFor(31.0);
    MakeScreen();
    Open();
    EXPECT_FALSE(PrefsStore::HasKey("Quality"));
    EXPECT_FALSE(PrefsStore::HasKey("Resolution"));
    // With nothing stored the list rests at its first entry instead of the first-run value 4.
    EXPECT_EQ(settings->qualityDrop->value(), 0);
}

TEST_F(SettingsTest, ChoosingAResolutionSwitchesToItFullScreenAndEveryCameraTo16By9) {
    auto* camera = Make("Cam")->AddComponent<engine::Camera>();
    // A square aspect differs from 16 by 9, so the change made by the screen can be seen.
    camera->SetAspect(1.0f);
    MakeScreen();
    Open();
    // Opening has already applied a resolution, so the screen is moved to a windowed size outside
    // the lists before the choice is made.
    engine::Screen::SetResolution(800, 600, false);
    settings->resolutionDrop->SetValue(2);
    EXPECT_EQ(PrefsStore::GetInt("Resolution"), 2);
    EXPECT_EQ(engine::Screen::width(), 1280);
    EXPECT_EQ(engine::Screen::height(), 720);
    EXPECT_TRUE(engine::Screen::fullScreen());
    EXPECT_FLOAT_EQ(camera->aspect(), 1.7777778f);
}

// No window opens bigger than its display: the chosen size where it fits, else the largest listed
// one that does (the smallest where none does); a headless run knows no display and takes the choice.
TEST_F(SettingsTest, AResolutionTheDisplayHasNoRoomForGivesWayToTheLargestThatFits) {
    struct Case {
        int displayWidth, displayHeight, chosen;
        int width, height;
    };
    // Both sides must fit, and an exact fit counts. On 1920 by 1050 the choice of 1920 by 1080 has
    // the width but not the height, so 1600 by 900 is taken. On 800 by 600 even 960 is too wide,
    // which leaves 640 by 360. On 500 by 300 nothing fits and the smallest is used, and 0 by 0
    // stands for an unknown display.
    const Case cases[] = {{1280, 720, 4, 1280, 720},  {800, 600, 4, 640, 360},   {2560, 1440, 4, 1920, 1080},
                          {1920, 1050, 4, 1600, 900}, {1920, 1080, 1, 960, 540}, {500, 300, 3, 640, 360},
                          {0, 0, 4, 1920, 1080}};
    MakeScreen();
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.displayWidth) + "x" + std::to_string(c.displayHeight));
        engine::Screen::SetDisplaySize(c.displayWidth, c.displayHeight);
        // Setting a list to the value it already has would be no change, so it is first moved to
        // 0. The second case, for example, picks 4 again right after the first, and goes from 4 to
        // 0 and back to 4.
        settings->resolutionDrop->SetValue(c.chosen == settings->resolutionDrop->value() ? 0 : c.chosen);
        settings->resolutionDrop->SetValue(c.chosen);
        EXPECT_EQ(PrefsStore::GetInt("Resolution"), c.chosen) << "the choice is kept for a bigger display";
        EXPECT_EQ(engine::Screen::width(), c.width);
        EXPECT_EQ(engine::Screen::height(), c.height);
    }
}

// The list says what the window really is: the listed size it has, or its own size when the
// player has dragged it to another.
TEST_F(SettingsTest, TheResolutionListShowsTheWindowsRealSize) {
    PrefsStore::SetInt("Resolution", 4);
    MakeScreen();
    Open();
    auto* caption = Make("Caption", settings->resolutionDrop->transform())->AddComponent<ui::Text>();
    settings->resolutionDrop->captionText = caption;
    // This size matches no listed pair, so the caption has to spell it out.
    engine::Screen::SetShownSize(1366, 768);
    RunFrames(1);
    EXPECT_EQ(caption->text, "1366 x 768");
    engine::Screen::SetShownSize(1280, 720);
    RunFrames(1);
    // 1280 by 720 is the listed pair at index 2, so the list moves there and shows that option's
    // own caption again.
    EXPECT_EQ(settings->resolutionDrop->value(), 2);
    EXPECT_EQ(caption->text, settings->resolutionDrop->options()[2].text);
    EXPECT_EQ(PrefsStore::GetInt("Resolution"), 4) << "showing is not choosing";
}

TEST_F(SettingsTest, ASavedResolutionOutsideTheListsIsLoggedAndLeavesTheScreenAlone) {
    MakeScreen();
    Open();
    // 800 by 600 is in neither list, so if either bad index below were applied the width would
    // change.
    engine::Screen::SetResolution(800, 600, false);
    // Valid indices run from 0 to 4. The value 9 lies beyond the end and -1 below the start, so
    // both bounds have to be checked before the lists are read.
    PrefsStore::SetInt("Resolution", 9);
    engine::LogCapture log;
    settings->UpdateSettings("Resolution");
    EXPECT_EQ(engine::Screen::width(), 800);
    EXPECT_TRUE(log.Contains("saved resolution 9"));
    PrefsStore::SetInt("Resolution", -1);
    settings->UpdateSettings("Resolution");
    EXPECT_EQ(engine::Screen::width(), 800);
}

TEST_F(SettingsTest, AntiAliasingAndVerticalSyncFollowTheirTablesAndIgnoreOtherValues) {
    MakeScreen();
    Open();
    struct Case {
        const char* key;
        int stored;
        int expected;  // -1: unchanged
    };
    // Anti-aliasing maps 0, 1, 2 and 3 to 0, 2, 4 and 8 samples. For vertical sync 0 turns it off
    // and 3 sets a count of 1, while the other values leave the setting as it was.
    const Case cases[] = {
        {"AntiAliasing", 0, 0},  {"AntiAliasing", 1, 2},   {"AntiAliasing", 2, 4}, {"AntiAliasing", 3, 8},
        {"AntiAliasing", 5, -1}, {"AntiAliasing", -1, -1}, {"vSync", 0, 0},        {"vSync", 3, 1},
        {"vSync", 1, -1},        {"vSync", 2, -1},         {"vSync", 7, -1},
    };
    for (const Case& c : cases) {
        const bool aa = std::string(c.key) == "AntiAliasing";
        // A value the tables never give, so "unchanged" is visible.
        if (aa) QualitySettings::ResetState();
        // Taken before the update, as the value an ignored entry must leave standing. The vertical
        // sync rows are not reset between cases, so each starts from what the row before it left.
        const int before = aa ? QualitySettings::antiAliasing() : QualitySettings::vSyncCount();
        PrefsStore::SetInt(c.key, c.stored);
        settings->UpdateSettings(c.key);
        const int after = aa ? QualitySettings::antiAliasing() : QualitySettings::vSyncCount();
        EXPECT_EQ(after, c.expected < 0 ? before : c.expected) << c.key << " " << c.stored;
    }
}

TEST_F(SettingsTest, TheVolumeSliderSetsTheListenerAtOnceAndTheNoticeComesAfterThreeSeconds) {
    MakeScreen();
    Open();
    settings->UpdateVolume(0.25f);
    EXPECT_FLOAT_EQ(audio::AudioListener::volume(), 0.25f);
    EXPECT_FLOAT_EQ(settings->musicVolume, 0.25f);
    // Moving the slider changes the volume heard and the component's field, but stores nothing
    // yet.
    EXPECT_FALSE(PrefsStore::HasKey("Volume"));
    // The two waits bracket the three seconds: at 2.9 the notice is still hidden, and at 3.1 in
    // total it is up.
    RunFor(2.9);
    EXPECT_FALSE(settings->QualityNotification->activeSelf());
    RunFor(0.2);
    EXPECT_TRUE(settings->QualityNotification->activeSelf());
}

TEST_F(SettingsTest, TheAmbientSoundPlaysOnlyWhenItsSettingIsThree) {
    // Here -1 means that no value is stored, so the missing setting is tested beside 0 and 3.
    for (int stored : {-1, 0, 3}) {
        // Fresh storage for each round keeps the value of the round before from being read in this
        // one.
        prefs::PlayerPrefs::Install(std::make_shared<prefs::MemoryStorage>());
        if (stored >= 0) PrefsStore::SetInt("AmbientSound", stored);
        engine::GameObject* holder = Make("Ambience");
        auto* source = holder->AddComponent<audio::AudioSource>();
        source->playOnAwake = false;
        source->loop = true;
        source->clip = audio::AudioClip::Create("wind", 8000, 1, 8000);
        // The looping source is already playing when the loader arrives and would not end by
        // itself, so silence after the frame is the loader's doing.
        source->Play();
        auto* loader = holder->AddComponent<SettingsLoader>();
        loader->AmbiantSound = source;
        RunFrames(1);
        EXPECT_EQ(source->isPlaying(), stored == 3) << stored;
        // Destroyed at once, so the next round does not run with this round's source and loader
        // still in the scene.
        engine::Object::DestroyImmediate(holder);
    }
}

}  // namespace
