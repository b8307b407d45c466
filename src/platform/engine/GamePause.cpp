/*
 * Keeps one bit per pause source in a shared byte, and the game counts as paused while that byte
 * is not zero. Holds do not nest: two Holds by Menu are undone by one Release.
 */
#include "platform/engine/GamePause.h"

namespace engine {

namespace {
std::uint8_t held = 0;

std::uint8_t Bit(GamePause::Source source) { return static_cast<std::uint8_t>(source); }
}  // namespace

void GamePause::Hold(Source source) { held |= Bit(source); }
void GamePause::Release(Source source) { held &= static_cast<std::uint8_t>(~Bit(source)); }
bool GamePause::IsPaused() { return held != 0; }
bool GamePause::IsHeldBy(Source source) { return (held & Bit(source)) != 0; }

std::string GamePause::Holders() {
    std::string out;
    auto add = [&](Source s, const char* word) {
        if (!IsHeldBy(s)) return;
        // The separator goes in only after a first word, so a single holder reads without a comma.
        if (!out.empty()) out += ", ";
        out += word;
    };
    add(Source::Menu, "menu");
    add(Source::WindowFocus, "window focus");
    add(Source::WindowMinimised, "window minimised");
    return out;
}

void GamePause::ResetState() { held = 0; }

}  // namespace engine
