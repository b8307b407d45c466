/*
 * Exercises the on/off switches, alone and in a group, then the button tap sound and the music
 * player. MakeToggle gives each switch an image, a button and listeners that append to a shared
 * event list, so tests can compare which events were raised and in what order. Clicks go through
 * the button, and the results are read from the status, the tint and the stored preference. The
 * tap sound test uses real mouse presses on a placed button instead, because it is about what lies
 * under the pointer.
 */
#include <gtest/gtest.h>

#include "core/PrefsStore.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widgets.h"
#include "settings/ButtonTapSound.h"
#include "settings/MusicPlayer.h"
#include "settings/ToggleButtonControl.h"
#include "settings/ToggleButtonsGroup.h"
#include "support/GameTest.h"
#include "support/MouseClick.h"
#include "support/PlacedElement.h"

namespace {

using engine::Color;

class ToggleButtonsTest : public GameTest {
protected:
    std::vector<std::string> events;

    // The options SaveStatus and isGrouped are left for the test to set before the first frame,
    // when the switch takes up its starting state. The preference key is "btn_" plus the name, so
    // switches with different names do not share a stored value.
    ToggleButtonControl* MakeToggle(const std::string& name, engine::Transform* parent = nullptr) {
        engine::GameObject* object = Make(name, parent);
        object->AddComponent<ui::Image>();
        object->AddComponent<ui::Button>();
        auto* toggle = object->AddComponent<ToggleButtonControl>();
        toggle->ActiveColor = Color::green();
        toggle->DeactiveColor = Color::red();
        toggle->prefsKey = "btn_" + name;
        // The name is copied into each listener, since the parameter is gone by the time an event
        // fires.
        toggle->OnActive.AddListener([this, name] { events.push_back(name + " on"); });
        toggle->OnDeactive.AddListener([this, name] { events.push_back(name + " off"); });
        return toggle;
    }
    static void Click(ToggleButtonControl* toggle) { toggle->GetComponent<ui::Button>()->Click(); }
    static Color Tint(ToggleButtonControl* toggle) { return toggle->GetComponent<ui::Image>()->color; }
};

TEST_F(ToggleButtonsTest, ASwitchThatIsOnTurnsOffOnAClickAfterItsEventAndStoresIt) {
    ToggleButtonControl* music = MakeToggle("music");
    RunFrames(1);
    EXPECT_TRUE(events.empty());  // nothing is raised at start
    EXPECT_EQ(Tint(music), Color::green());
    // This listener runs in the middle of the click. A handler that reads CurrentStatus therefore
    // still sees the old state, on, although the switch is about to go off.
    music->OnDeactive.AddListener([&] { EXPECT_TRUE(music->CurrentStatus) << "event before the change"; });
    Click(music);
    EXPECT_EQ(events, std::vector<std::string>{"music off"});
    EXPECT_FALSE(music->CurrentStatus);
    EXPECT_EQ(Tint(music), Color::red());
    // SaveStatus was not set on this switch, and the change is stored all the same, as text.
    EXPECT_EQ(PrefsStore::GetString("btn_music"), "false");
}

TEST_F(ToggleButtonsTest, ASwitchsWordSaysItsSavedStateFromTheStartAndFollowsEachFlip) {
    PrefsStore::SetBool("btn_sound", false);
    ToggleButtonControl* sound = MakeToggle("sound");
    sound->SaveStatus = true;
    sound->statusText = Make("Word", sound->transform())->AddComponent<ui::Text>();
    // The placeholder must be replaced in the first frame, before any click, or the player would
    // see a word that says nothing about the state.
    sound->statusText->text = "ON / OFF";
    RunFrames(1);
    EXPECT_EQ(sound->statusText->text, "OFF");
    Click(sound);
    EXPECT_EQ(sound->statusText->text, "ON");
    Click(sound);
    EXPECT_EQ(sound->statusText->text, "OFF");
}

TEST_F(ToggleButtonsTest, TheSavedStatusIsTakenOnlyWhenAskedButWrittenOnEveryChange) {
    PrefsStore::SetBool("btn_saved", false);
    PrefsStore::SetBool("btn_unsaved", false);
    ToggleButtonControl* saved = MakeToggle("saved");
    saved->SaveStatus = true;
    ToggleButtonControl* unsaved = MakeToggle("unsaved");
    RunFrames(1);
    EXPECT_FALSE(saved->CurrentStatus);
    EXPECT_TRUE(unsaved->CurrentStatus);
    // This switch ignored the stored false and was not clicked, so its own starting state, on, has
    // overwritten the preference during the first frame.
    EXPECT_EQ(PrefsStore::GetString("btn_unsaved"), "true");
}

TEST_F(ToggleButtonsTest, AGroupSwitchesTheOthersOffSilentlyAndAClickOnTheOneThatIsOnRaisesAgain) {
    engine::GameObject* row = Make("Avatars");
    auto* group = row->AddComponent<ToggleButtonsGroup>();
    std::vector<ToggleButtonControl*> buttons;
    for (int i = 0; i < 3; ++i) {
        // The buttons are children of the row that carries the group, and each gets its index from
        // its place there: "a1" is 1.
        buttons.push_back(MakeToggle("a" + std::to_string(i), row->transform()));
        buttons.back()->isGrouped = true;
    }
    std::vector<int> changes;
    group->OnChange.Subscribe([&](int index) { changes.push_back(index); });
    RunFrames(1);
    EXPECT_EQ(buttons[1]->myindex, 1);

    Click(buttons[1]);
    // A handler for "off" cannot be relied on within a group: the buttons that lose the selection
    // change their status without raising it.
    EXPECT_EQ(events, std::vector<std::string>{"a1 on"});  // no "off" events from the others
    EXPECT_EQ(group->CurrentIndex, 1);
    EXPECT_FALSE(buttons[0]->CurrentStatus);
    EXPECT_TRUE(buttons[1]->CurrentStatus);
    EXPECT_FALSE(buttons[2]->CurrentStatus);

    // A switch on its own would turn off here. A grouped one stays on and raises both its own
    // event and the group's change again, so handlers must cope with the same index twice.
    Click(buttons[1]);
    EXPECT_EQ(events, (std::vector<std::string>{"a1 on", "a1 on"}));
    EXPECT_EQ(changes, (std::vector<int>{1, 1}));
}

// What the press lands on decides, not the selection: the press that selects a button clicks,
// a press on nothing does not, whatever was selected before.
TEST_F(ToggleButtonsTest, TheTapSoundPlaysForAPressOnAButtonAndNotForAPressOnNothing) {
    Make("Listener")->AddComponent<audio::AudioListener>();
    ui::EventSystem* eventSystem = Make("EventSystem")->AddComponent<ui::EventSystem>();
    auto* tap = Make("Tap")->AddComponent<ButtonTapSound>();
    tap->audioClip = audio::AudioClip::Create("click", 100, 1, 8000);
    ui::Canvas* canvas = ui::Widgets::MakeCanvas("Canvas");
    ui::Image* face = Placed(ui::Widgets::MakeImage(canvas->transform(), "Play"), 100, 100, 200, 80);
    auto* button = face->gameObject()->AddComponent<ui::Button>();
    // The sound log belongs to the shared audio system, so the test counts from this starting
    // figure and not from zero.
    const size_t before = audio::AudioSystem::Get().log().CountOf("click");
    auto clicks = [before] { return audio::AudioSystem::Get().log().CountOf("click") - before; };
    test_support::MouseClick(engine, {800, 600});  // empty space, nothing selected
    EXPECT_EQ(clicks(), 0u);
    test_support::MouseClick(engine, {150, 140});
    EXPECT_EQ(clicks(), 1u) << "the press that selects the button";
    EXPECT_EQ(eventSystem->currentSelectedGameObject(), face->gameObject());
    test_support::MouseClick(engine, {800, 600});
    EXPECT_EQ(clicks(), 1u) << "the button stays selected, but nothing was pressed";
    button->SetInteractable(false);
    test_support::MouseClick(engine, {150, 140});
    EXPECT_EQ(clicks(), 1u) << "a greyed button takes no press";
}

TEST_F(ToggleButtonsTest, TheMusicPlayerSetsTheOverallVolumeByKindAndPausesItsMusic) {
    auto* player = Make("Music")->AddComponent<MusicPlayer>();
    // The player creates its own music source, so a caller need not supply one before using it.
    ASSERT_NE(player->BackgroundMusicPlayer(), nullptr);  // made when it was enabled
    // The order makes each step a real change, and ending on Full leaves the overall volume at 1
    // for the music checks that follow.
    const std::pair<MusicPlayer::VolumeTypes, float> kinds[] = {{MusicPlayer::VolumeTypes::Medium, 0.5f},
                                                                {MusicPlayer::VolumeTypes::Low, 0.3f},
                                                                {MusicPlayer::VolumeTypes::Full, 1.0f}};
    for (auto [kind, volume] : kinds) {
        player->SetVolume(kind);
        EXPECT_FLOAT_EQ(audio::AudioListener::volume(), volume);
    }
    audio::AudioSource* source = player->BackgroundMusicPlayer();
    // The clip holds 80000 samples at 8000 a second, so it lasts ten seconds and is far from its
    // end after the one second played below.
    source->clip = audio::AudioClip::Create("theme", 8000 * 10, 1, 8000);
    source->Play();
    RunFor(1.0);
    player->SetMusic(false);
    EXPECT_FALSE(source->isPlaying());
    player->SetMusic(true);
    EXPECT_TRUE(source->isPlaying());
    // About one second had played before the pause. A restart would put the time near 0, and the
    // limit of 0.9 leaves some room for frame steps.
    EXPECT_GT(source->time(), 0.9f);  // carries on rather than starting over
    EXPECT_TRUE(MusicPlayer::IsSfx());
    // The sound effects flag is set through the instance but read through a static method, so
    // other code can ask without holding the player.
    player->SetSFX(false);
    EXPECT_FALSE(MusicPlayer::IsSfx());
}

}  // namespace
