/*
 * Loads each menu sound on its first request and hands out the same shared clip after that. The
 * function-local statics run their initialiser once, even with several threads calling, and a
 * failed load is kept as nullptr, so it is not tried again.
 */
#include "scenes/shared/MenuSounds.h"

#include "platform/app/Assets.h"
#include "platform/audio/AudioClip.h"

namespace scenes {

namespace {

std::shared_ptr<audio::AudioClip> Load(const char* file) { return audio::AudioClip::LoadWav(app::Assets::Path(file)); }

}  // namespace

std::shared_ptr<audio::AudioClip> MenuSounds::MenuTheme() {
    static const auto clip = Load("audio/menu_theme.wav");
    return clip;
}

std::shared_ptr<audio::AudioClip> MenuSounds::RoadAmbience() {
    static const auto clip = Load("audio/road_ambience.wav");
    return clip;
}

std::shared_ptr<audio::AudioClip> MenuSounds::ButtonClick() {
    static const auto clip = Load("audio/button_click.wav");
    return clip;
}

std::shared_ptr<audio::AudioClip> MenuSounds::KeyTap() {
    static const auto clip = Load("audio/key_tap.wav");
    return clip;
}

}  // namespace scenes
