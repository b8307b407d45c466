#include "scenes/garage/MenuFrameBuilder.h"

#include <cmath>
#include <string>

#include "core/SavedKeys.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/QualitySettings.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Widgets.h"
#include "scenes/ads/NetworkAdOverlay.h"
#include "scenes/ads/NetworkAdOverlayBuilder.h"
#include "scenes/garage/ControlsPageBuilder.h"
#include "scenes/garage/DialogsWaitForScreens.h"
#include "scenes/layout/UiLayout.h"
#include "scenes/shared/ConnectivityOverlayBuilder.h"
#include "scenes/shared/MenuSounds.h"
#include "scenes/shared/PaintedSprite.h"
#include "settings/AvatarBorder.h"
#include "settings/ButtonTapSound.h"
#include "settings/MusicPlayer.h"
#include "settings/PrivacyPolicy.h"
#include "settings/RateUsButton.h"
#include "settings/RegistrationManager.h"
#include "settings/RgistrationUI.h"
#include "settings/Settings.h"
#include "settings/SettingsLoader.h"
#include "settings/ToggleButtonControl.h"
#include "settings/ToggleButtonsGroup.h"
#include "ui/OnStartEvent.h"
#include "ui/TabsController.h"
#include "ui/TypewriterText.h"
#include "ui/UIDropdownArrow.h"
#include "ui/UIScreenFader.h"
#include "ui/WaitsForDialogs.h"

namespace scenes {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::Transform;
using engine::Vector2;
using ui::Widgets;

// Opaque: these screens lie over the garage's own panels.
constexpr Color kPanel{0.11f, 0.12f, 0.16f, 1.0f};  // lighter than the dimmed menu round it
constexpr Color kOn{0.20f, 0.70f, 0.30f, 1.0f};
constexpr Color kOff{0.45f, 0.45f, 0.48f, 1.0f};
// Dims the menu behind an open screen and takes the presses meant for it.
constexpr Color kBackdrop{0.0f, 0.0f, 0.0f, 0.6f};
constexpr Color kAvatarColors[MenuFrameBuilder::kAvatarCount] = {
    {0.85f, 0.25f, 0.20f}, {0.20f, 0.45f, 0.85f}, {0.95f, 0.75f, 0.15f}, {0.30f, 0.70f, 0.35f}};
const std::vector<std::pair<int, int>> kResolutions = {{640, 360}, {960, 540}, {1280, 720}, {1600, 900}, {1920, 1080}};

GameObject* Panel(Transform* parent, const std::string& name, Vector2 size) {
    ui::Image* panel = Widgets::MakeImage(parent, name);
    panel->color = kPanel;
    UiLayout::Place(panel, {0.5f, 0.5f}, {0, 0}, size);
    return panel->gameObject();
}

ui::Text* Label(Transform* parent, const std::string& name, const std::string& text, Vector2 anchor, Vector2 offset,
                Vector2 size = {300, 32}) {
    ui::Text* label = UiLayout::Label(parent, name, text, anchor, offset, size);
    label->color = Color::white();
    return label;
}

// Covers the whole screen, so that while a frame screen is up nothing of the menu under it can
// be pressed (no PROFILE over SETTINGS) and its writing does not stick out round the panel.
GameObject* Backdrop(Transform* parent, const std::string& name) {
    ui::Image* backdrop = Widgets::MakeImage(parent, name);
    backdrop->color = kBackdrop;
    UiLayout::Fill(backdrop);
    return backdrop->gameObject();
}

// A screen that fades: the fader on a holder that covers the canvas, its first child the backdrop
// that fades with the screen on it.
UIScreenFader* FadingScreen(Transform* canvas, const std::string& name, Vector2 size, GameObject*& screen) {
    engine::GameObject* holder = Widgets::MakeRect(canvas, name)->gameObject();
    UiLayout::Fill(holder->GetComponent<ui::RectTransform>());
    GameObject* backdrop = Backdrop(holder->transform(), "Backdrop");
    screen = Panel(backdrop->transform(), "Screen", size);
    auto* fader = holder->AddComponent<UIScreenFader>();
    fader->disableAndEnableAfterFade = true;
    backdrop->SetActive(false);
    return fader;
}

// One avatar picture in the player's colour, made in code: a disc on a clear square.
std::shared_ptr<render::Sprite> AvatarSprite(int index) {
    constexpr int kSide = 64;
    const Color fill = kAvatarColors[index];
    return PaintedSprite::Make("Avatar " + std::to_string(index + 1), kSide, kSide, [fill](int x, int y) {
        const float dx = x - kSide / 2.0f + 0.5f, dy = y - kSide / 2.0f + 0.5f;
        const float r = std::sqrt(dx * dx + dy * dy) / (kSide / 2.0f);
        if (r > 1.0f) return Color{0, 0, 0, 0};
        return r > 0.85f ? Color::white() : fill;
    });
}

// The frame round the chosen avatar: a ring, as the pictures are discs.
std::shared_ptr<render::Sprite> RingSprite() {
    constexpr int kSide = 64;
    return PaintedSprite::Make("Avatar frame", kSide, kSide, [](int x, int y) {
        const float dx = x - kSide / 2.0f + 0.5f, dy = y - kSide / 2.0f + 0.5f;
        const float r = std::sqrt(dx * dx + dy * dy) / (kSide / 2.0f);
        return r > 0.86f && r <= 1.0f ? Color::white() : Color{0, 0, 0, 0};
    });
}

void BuildSound(engine::Camera& camera) {
    if (!camera.GetComponent<audio::AudioListener>()) camera.gameObject()->AddComponent<audio::AudioListener>();

    GameObject* music = GameObject::Create("MusicPlayer");
    music->SetActive(false);
    auto* source = music->AddComponent<audio::AudioSource>();
    source->clip = MenuSounds::MenuTheme();
    source->loop = true;
    source->playOnAwake = false;
    source->volume = 0.6f;
    music->AddComponent<MusicPlayer>();
    music->SetActive(true);

    GameObject* taps = GameObject::Create("ButtonTapSound");
    taps->SetActive(false);
    taps->AddComponent<ButtonTapSound>()->audioClip = MenuSounds::ButtonClick();
    taps->SetActive(true);
}

// A drop-down with a caption and the arrow that flips when the list is used.
ui::Dropdown* Choice(Transform* parent, const std::string& caption, const std::vector<std::string>& options, float y) {
    Label(parent, caption + "Label", caption, {0.3f, y}, {0, 0}, {240, 32});
    ui::Dropdown* list = Widgets::MakeDropdown(parent, caption, options);
    UiLayout::Place(list, {0.68f, y}, {0, 0}, {260, 36});
    auto* arrow = list->gameObject()->AddComponent<UIDropdownArrow>();
    for (const char* shape : {"v", "^"}) {
        ui::Text* glyph =
            Label(list->transform(), std::string("Arrow ") + shape, shape, {0.93f, 0.5f}, {0, 0}, {24, 24});
        arrow->Arrows.emplace_back(glyph->gameObject());
    }
    arrow->Arrows[1]->SetActive(false);
    list->onValueChanged.AddListener([arrow](int) { arrow->OnChange(); });
    return list;
}

ToggleButtonControl* Switch(Transform* parent, const std::string& name, const std::string& key, float y,
                            Ref<ui::Button>& button);

// Options whose values the game leaves to its own screens: anti-aliasing and vertical sync, the
// latter a switch that the window follows at once.
void ExtraGraphics(Transform* tab, Settings* settings, MenuFrameControls& controls) {
    ui::Dropdown* aa = Choice(tab, "ANTI-ALIASING", {"OFF", "2X", "4X", "8X"}, 0.30f);
    aa->SetValueWithoutNotify(std::max(0, std::min(3, SavedKeys::AntiAliasing.Read())));
    aa->onValueChanged.AddListener([settings](int value) {
        SavedKeys::AntiAliasing.Write(value);
        settings->UpdateSettings(SavedKeys::AntiAliasing.Key());
    });
    ToggleButtonControl* vsync = Switch(tab, "VERTICAL SYNC", "btnvsynctoggle", 0.18f, controls.verticalSync);
    vsync->SaveStatus = false;  // "vSync" (0 or 3) is the setting, not the switch's own key
    vsync->CurrentStatus = SavedKeys::VSync.Read() == 3;
    const Ref<Settings> target = settings;
    vsync->OnActive.AddListener([target] {
        SavedKeys::VSync.Write(3);
        if (target) target->UpdateSettings(SavedKeys::VSync.Key());
    });
    vsync->OnDeactive.AddListener([target] {
        SavedKeys::VSync.Write(0);
        if (target) target->UpdateSettings(SavedKeys::VSync.Key());
    });
}

void GraphicsTab(Transform* tab, Settings* settings, MenuFrameControls& controls) {
    std::vector<std::string> resolutions;
    for (auto [w, h] : kResolutions) {
        settings->resolutionListWidth.push_back(w);
        settings->resolutionListHeight.push_back(h);
        resolutions.push_back(std::to_string(w) + " x " + std::to_string(h));
    }
    settings->qualityDrop = controls.quality = Choice(tab, "QUALITY", engine::QualitySettings::names(), 0.78f);
    settings->resolutionDrop = controls.resolution = Choice(tab, "RESOLUTION", resolutions, 0.66f);
    settings->textureSampler = controls.textureDetail =
        Choice(tab, "TEXTURES", {"FULL", "HALF", "QUARTER", "EIGHTH"}, 0.54f);
    settings->qualityDrop->onValueChanged.AddListener([settings](int) { settings->SetQualityLevel(); });
    settings->resolutionDrop->onValueChanged.AddListener([settings](int) { settings->SetResolution(); });
    settings->textureSampler->onValueChanged.AddListener([settings](int) { settings->SetTextureSampler(); });
    ExtraGraphics(tab, settings, controls);
    ui::Text* notice =
        Label(tab, "QualityNotification", "Some changes show fully after a restart", {0.5f, 0.07f}, {0, 0}, {500, 28});
    notice->gameObject()->SetActive(false);
    settings->QualityNotification = notice->gameObject();
}

ToggleButtonControl* Switch(Transform* parent, const std::string& name, const std::string& key, float y,
                            Ref<ui::Button>& button) {
    Label(parent, name + "Label", name, {0.3f, y}, {0, 0}, {240, 32});
    Widgets::LabeledButton made = Widgets::MakeButton(parent, name, "ON / OFF");
    UiLayout::Place(made.button, {0.68f, y}, {0, 0}, {160, 40});
    made.button->gameObject()->SetActive(false);
    auto* toggle = made.button->gameObject()->AddComponent<ToggleButtonControl>();
    toggle->statusText = made.label;
    toggle->ActiveColor = kOn;
    toggle->DeactiveColor = kOff;
    toggle->prefsKey = key;
    toggle->SaveStatus = true;
    made.button->gameObject()->SetActive(true);
    button = made.button;
    return toggle;
}

void SoundTab(Transform* tab, Settings* settings, MenuFrameControls& controls) {
    Label(tab, "VolumeLabel", "VOLUME", {0.3f, 0.78f}, {0, 0}, {240, 32});
    ui::Slider* volume = Widgets::MakeSlider(tab, "Volume", 0.0f, 1.0f, audio::AudioListener::volume());
    UiLayout::Place(volume, {0.68f, 0.78f}, {0, 0}, {260, 24});
    volume->onValueChanged.AddListener([settings](float v) { settings->UpdateVolume(v); });
    controls.volume = volume;

    ToggleButtonControl* music = Switch(tab, "MUSIC", SavedKeys::MusicOn.Key(), 0.62f, controls.musicToggle);
    music->OnActive.AddListener([] { MusicPlayer::Instance()->SetMusic(true); });
    music->OnDeactive.AddListener([] { MusicPlayer::Instance()->SetMusic(false); });
    ToggleButtonControl* sound = Switch(tab, "SOUND", SavedKeys::SoundOn.Key(), 0.48f, controls.soundToggle);
    sound->OnActive.AddListener([] { MusicPlayer::Instance()->SetSFX(true); });
    sound->OnDeactive.AddListener([] { MusicPlayer::Instance()->SetSFX(false); });
    Ref<ui::Button> unused;
    ToggleButtonControl* ambience = Switch(tab, "AMBIENCE", "btnambiencetoggle", 0.34f, unused);
    // The driving scene's setting is the truth here, not the switch's own key.
    ambience->SaveStatus = false;
    ambience->CurrentStatus = SavedKeys::AmbientSound.Read() == SettingsLoader::kAmbientOn;
    ambience->OnActive.AddListener([] { SavedKeys::AmbientSound.Write(SettingsLoader::kAmbientOn); });
    ambience->OnDeactive.AddListener([] { SavedKeys::AmbientSound.Write(0); });
}

TabsController::TabsManager Tab(Transform* screen, Transform* pages, const std::string& name, float x) {
    ui::Button* button = UiLayout::Button(screen, name + "Tab", name, {x, 1.0f}, {0, -70}, {180, 44});
    GameObject* page = Widgets::MakeRect(pages, name)->gameObject();
    UiLayout::Fill(page->GetComponent<ui::RectTransform>());
    return {button, page, {}, 0};
}

// The saved music and sound switches decide whether the menu music and the effects play at all,
// from the first frame on.
void FollowStoredMusicSwitch(GameObject* host) {
    host->AddComponent<OnStartEvent>()->OnStart.AddListener([] {
        if (!SavedKeys::MusicOn.Read()) MusicPlayer::Instance()->SetMusic(false);
        MusicPlayer::Instance()->SetSFX(SavedKeys::SoundOn.Read());
    });
}

void BuildOptions(Transform* canvas, MenuFrameControls& controls) {
    // In the top bar, over every screen of the garage; made first, so that the open screens'
    // backdrops lie over it.
    ui::Button* open = UiLayout::Button(canvas, "SettingsButton", "SETTINGS", {0.0f, 1.0f}, {80, -24}, {140, 40});
    open->gameObject()->AddComponent<WaitsForDialogs>();
    controls.openOptions = open;
    GameObject* screen = nullptr;
    UIScreenFader* fader = FadingScreen(canvas, "OptionsScreen", {760, 560}, screen);
    open->onClick.AddListener(fader, &UIScreenFader::FadeIn);
    controls.optionsScreen = fader;
    Transform* root = screen->transform();
    // The title, the tab bar, the pages and CLOSE, one under the other.
    Label(root, "Title", "<b>SETTINGS</b>", {0.5f, 1.0f}, {0, -26}, {400, 36});
    GameObject* pages = Widgets::MakeRect(root, "Pages")->gameObject();
    UiLayout::Place(pages->GetComponent<ui::RectTransform>(), {0.5f, 1.0f}, {0, -300}, {740, 400});

    // The component lives on the canvas, which is always there: the music starts and the saved
    // choices apply when the garage opens, not only when the player looks at this screen.
    auto* settings = canvas->gameObject()->AddComponent<Settings>();
    if (GameObject* theme = GameObject::Find("MusicPlayer"))
        settings->Music = theme->GetComponent<audio::AudioSource>();
    controls.settings = settings;
    FollowStoredMusicSwitch(canvas->gameObject());

    auto* tabs = screen->AddComponent<TabsController>();
    tabs->ActiveColor = kOn;
    tabs->NormalColor = kOff;
    tabs->Tabs.push_back(Tab(root, pages->transform(), "GRAPHICS", 0.22f));
    tabs->Tabs.push_back(Tab(root, pages->transform(), "SOUND", 0.5f));
    tabs->Tabs.push_back(Tab(root, pages->transform(), "CONTROLS", 0.78f));
    controls.graphicsTab = tabs->Tabs[0].tabButton;
    controls.soundTab = tabs->Tabs[1].tabButton;
    controls.controlsTab = tabs->Tabs[2].tabButton;
    GraphicsTab(tabs->Tabs[0].tabPanel->transform(), settings, controls);
    SoundTab(tabs->Tabs[1].tabPanel->transform(), settings, controls);
    ControlsPageBuilder::Build(tabs->Tabs[2].tabPanel->transform(), controls);
    // Hidden until the bar shows the first one: a tab whose page already shows is left as it is.
    for (const auto& tab : tabs->Tabs) tab.tabPanel->SetActive(false);

    ui::Button* close =
        UiLayout::EscapePresses(UiLayout::Button(root, "Close", "CLOSE", {0.5f, 0.0f}, {0, 34}, {160, 44}));
    close->onClick.AddListener(fader, &UIScreenFader::FadeOut);
    controls.closeOptions = close;
}

void AvatarRow(Transform* root, RgistrationUI* registration, MenuFrameControls& controls) {
    // The frames first, so that the chosen avatar's frame shows round it, behind the picture.
    // Both rows are placed alike, so that each frame stands centred on its picture.
    ui::RectTransform* frames = Widgets::MakeRect(root, "Borders");
    UiLayout::Place(frames, {0.5f, 0.45f}, {0, 0}, {480, 96});
    auto* borders = frames->gameObject()->AddComponent<AvatarBorder>();
    GameObject* row = Widgets::MakeRect(root, "Avatars")->gameObject();
    UiLayout::Place(row->GetComponent<ui::RectTransform>(), {0.5f, 0.45f}, {0, 0}, {480, 96});
    auto* group = row->AddComponent<ToggleButtonsGroup>();
    borders->toggleButtonsGroup = group;
    for (int i = 0; i < MenuFrameBuilder::kAvatarCount; ++i) {
        registration->Avatars.push_back(AvatarSprite(i));
        const Vector2 offset{-180.0f + 120.0f * i, 0.0f};
        ui::Image* frame = Widgets::MakeImage(borders->transform(), "Border" + std::to_string(i), RingSprite());
        frame->color = borders->bordersColor;
        UiLayout::Place(frame, {0.5f, 0.5f}, offset, {96, 96});
        frame->gameObject()->SetActive(false);
        borders->objects.emplace_back(frame->gameObject());

        ui::Image* picture =
            Widgets::MakeImage(row->transform(), "Avatar" + std::to_string(i), registration->Avatars[i]);
        UiLayout::Place(picture, {0.5f, 0.5f}, offset, {80, 80});
        picture->gameObject()->SetActive(false);
        auto* button = picture->gameObject()->AddComponent<ui::Button>();
        auto* toggle = picture->gameObject()->AddComponent<ToggleButtonControl>();
        toggle->isGrouped = true;
        toggle->CurrentStatus = false;
        toggle->prefsKey = "btn_avatar" + std::to_string(i);
        picture->gameObject()->SetActive(true);
        controls.avatars.emplace_back(button);
    }
    registration->bordersObject = borders;
    registration->AvatarGroup = group;
}

GameObject* BuildRegistration(Transform* canvas, GameObject* mainMenu, MenuFrameControls& controls) {
    GameObject* screen = nullptr;
    UIScreenFader* fader = FadingScreen(canvas, "RegistrationScreen", {640, 440}, screen);
    Transform* root = screen->transform();
    GameObject* host = Widgets::MakeRect(canvas, "Registration")->gameObject();
    host->SetActive(false);  // fields first; the screen starts with the scene
    auto* registration = host->AddComponent<RgistrationUI>();
    registration->RegistrationUI = fader;
    controls.registration = registration;

    ui::Text* title = Label(root, "Title", "WHAT SHALL WE CALL YOU, DRIVER?", {0.5f, 0.9f}, {0, 0}, {560, 36});
    title->gameObject()->AddComponent<TypewriterText>()->audioClip = MenuSounds::KeyTap();
    ui::InputField* name = Widgets::MakeInputField(root, "Name", "Your name");
    name->SetCharacterLimit(16);
    UiLayout::Place(name, {0.5f, 0.72f}, {0, 0}, {360, 44});
    registration->nameInput = controls.name = name;
    ui::Text* error = Label(root, "Error", "", {0.5f, 0.62f}, {0, 0}, {400, 28});
    error->color = {1.0f, 0.35f, 0.3f, 1.0f};
    registration->errorText = error;
    AvatarRow(root, registration, controls);
    ui::Button* confirm = UiLayout::Button(root, "Confirm", "CONFIRM", {0.5f, 0.12f}, {0, 0}, {180, 48});
    confirm->onClick.AddListener(registration, &RgistrationUI::RegisterUser);
    controls.confirmName = confirm;
    // Shown to a registered player only, who may leave the profile as it is.
    ui::Button* close =
        UiLayout::EscapePresses(UiLayout::Button(root, "Close", "CLOSE", {0.5f, 0.12f}, {190, 0}, {160, 48}));
    close->onClick.AddListener(registration, &RgistrationUI::CloseRegistrationUI);
    registration->closeButton = close->gameObject();
    controls.closeProfile = close;

    // The profile on the main menu: the name, the picture and the button that opens the screen.
    ui::Image* avatar = Widgets::MakeImage(mainMenu->transform(), "ProfileAvatar");
    UiLayout::Place(avatar, {0.0f, 1.0f}, {60, -90}, {64, 64});
    ui::Text* player = Label(mainMenu->transform(), "ProfileName", "", {0.0f, 1.0f}, {200, -90}, {200, 32});
    registration->usernameText.emplace_back(player);
    registration->AvatarsImages.emplace_back(avatar);
    ui::Button* profile =
        UiLayout::Button(mainMenu->transform(), "ProfileButton", "PROFILE", {0.0f, 1.0f}, {200, -130}, {140, 36});
    profile->onClick.AddListener(registration, &RgistrationUI::ShowRegistrationUI);
    controls.openProfile = profile;
    return host;
}

// A new player answers the consent dialog first; the registration screen (which fades in by
// itself for a new player) waits until both are accepted.
void BuildConsent(Transform* canvas, GameObject* registration, MenuFrameControls& controls) {
    // The backdrop is the dialog: nothing of the menu can be pressed before the player answers.
    GameObject* dialog = Backdrop(canvas, "ConsentDialog");
    Transform* root = Panel(dialog->transform(), "Panel", {700, 360})->transform();
    dialog->SetActive(false);
    Label(root, "Title", "<b>BEFORE YOU DRIVE</b>", {0.5f, 0.88f}, {0, 0}, {500, 36});
    Label(root, "Text", "Please read and accept our privacy policy and our terms and conditions.", {0.5f, 0.7f}, {0, 0},
          {640, 60});
    auto* consent = dialog->AddComponent<PrivacyPolicy>();
    consent->privacyPolicyDialog = dialog;
    consent->privacyBtn = controls.acceptPrivacy =
        UiLayout::Button(root, "AcceptPrivacy", "ACCEPT PRIVACY POLICY", {0.27f, 0.3f}, {0, 0}, {300, 48});
    consent->termBtn = controls.acceptTerms =
        UiLayout::Button(root, "AcceptTerms", "ACCEPT TERMS", {0.73f, 0.3f}, {0, 0}, {300, 48});
    consent->privacyBtn->onClick.AddListener(consent, &PrivacyPolicy::AcceptPrivacy);
    consent->termBtn->onClick.AddListener(consent, &PrivacyPolicy::AcceptTerms);
    controls.consent = consent;
    Ref<GameObject> waiting = registration;
    auto startRegistration = [waiting] {
        if (!waiting || !PrivacyPolicy::PrivacyAccepted() || !PrivacyPolicy::TermsAccepted()) return;
        waiting->SetActive(true);
        // The screen starts to fade in with the answer, so what waits for the frame's screens
        // does not show for a frame between the dialog and it.
        RgistrationUI* screen = waiting->GetComponent<RgistrationUI>();
        if (screen && screen->RegistrationUI && !RegistrationManager::IsUserRegistered())
            screen->RegistrationUI->FadeIn();
    };
    consent->privacyBtn->onClick.AddListener(startRegistration);
    consent->termBtn->onClick.AddListener(startRegistration);
    startRegistration();
    dialog->SetActive(true);
}

void BuildRateUs(GameObject* mainMenu, MenuFrameControls& controls) {
    ui::Button* rate = UiLayout::Button(mainMenu->transform(), "RateUs", "RATE US", {0.5f, 0.2f}, {0, 0}, {160, 44});
    rate->gameObject()->AddComponent<RateUsButton>();
    controls.rateUs = rate;
}

}  // namespace

void MenuFrameBuilder::HoldUnderScreens(const MenuFrameControls& frame, std::vector<Ref<GameObject>> dialogs) {
    auto* order = GameObject::Create("DialogsWaitForScreens")->AddComponent<DialogsWaitForScreens>();
    if (frame.consent) order->screens.push_back(frame.consent->privacyPolicyDialog);
    if (frame.registration) order->fadingScreens.push_back(frame.registration->RegistrationUI);
    order->fadingScreens.push_back(frame.optionsScreen);
    order->held = std::move(dialogs);
}

MenuFrameControls MenuFrameBuilder::Build(Transform*, GameObject* mainMenu, engine::Camera& camera) {
    MenuFrameControls controls;
    BuildSound(camera);
    // The frame's screens lie over everything the garage's canvas shows (its panels included).
    ui::Canvas* overlay = UiLayout::ScreenCanvas("MenuOverlayCanvas");
    overlay->sortingOrder = kOverlaySortingOrder;
    Transform* frame = overlay->transform();
    BuildOptions(frame, controls);
    BuildRateUs(mainMenu, controls);
    GameObject* registration = BuildRegistration(frame, mainMenu, controls);
    // Last, so that it lies over the other screens until the player has answered it.
    BuildConsent(frame, registration, controls);
    ConnectivityOverlayBuilder::Build();
    controls.adOverlay = NetworkAdOverlayBuilder::Build();
    return controls;
}

}  // namespace scenes
