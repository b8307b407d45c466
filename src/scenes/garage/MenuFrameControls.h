#pragma once
#include <vector>

#include "platform/engine/Ref.h"

namespace ui {
class Button;
class Dropdown;
class InputField;
class Slider;
}  // namespace ui
class ControlsPage;
class PrivacyPolicy;
class RgistrationUI;
class Settings;
class UIScreenFader;

namespace scenes {

class NetworkAdOverlay;

// The menu frame's controls as the builder made them: consent, profile and settings, for
// whoever plays the menus the way a player does (the autoplay, tests).
struct MenuFrameControls {
    engine::Ref<PrivacyPolicy> consent;
    engine::Ref<ui::Button> acceptPrivacy;
    engine::Ref<ui::Button> acceptTerms;

    engine::Ref<RgistrationUI> registration;
    engine::Ref<ui::InputField> name;
    std::vector<engine::Ref<ui::Button>> avatars;
    engine::Ref<ui::Button> confirmName;
    engine::Ref<ui::Button> closeProfile;  // the profile screen's CLOSE, for a registered player
    engine::Ref<ui::Button> openProfile;

    engine::Ref<Settings> settings;
    engine::Ref<UIScreenFader> optionsScreen;
    engine::Ref<ui::Button> openOptions;
    engine::Ref<ui::Button> closeOptions;
    engine::Ref<ui::Button> graphicsTab;
    engine::Ref<ui::Button> soundTab;
    engine::Ref<ui::Button> controlsTab;
    engine::Ref<ControlsPage> controlsPage;
    std::vector<engine::Ref<ui::Button>> keyButtons;  // one per driving action, in the page's order
    engine::Ref<ui::Button> defaultKeys;
    engine::Ref<ui::Button> verticalSync;
    engine::Ref<ui::Dropdown> quality;
    engine::Ref<ui::Dropdown> resolution;
    engine::Ref<ui::Dropdown> textureDetail;
    engine::Ref<ui::Slider> volume;
    engine::Ref<ui::Button> musicToggle;
    engine::Ref<ui::Button> soundToggle;
    engine::Ref<ui::Button> rateUs;

    // The simulated ad networks' full-screen ads, drawn over every screen.
    engine::Ref<NetworkAdOverlay> adOverlay;
};

}  // namespace scenes
