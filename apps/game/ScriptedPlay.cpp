/*
 * Lets scripted players take a person's place for one run and turns how they fared into an exit
 * status. Load settles the script before anything starts, Start hands it to a player and makes the
 * simulated hands that the director and the script player share, and ExitStatus reads the results
 * once the run is over. Those results are shared pointers taken in Start, so reading them needs no
 * player.
 */
#include "ScriptedPlay.h"

#include <filesystem>
#include <iostream>

#include "WindowFrontEnd.h"
#include "autoplay/Director.h"
#include "autoplay/Hand.h"
#include "platform/input/InputSystem.h"
#include "platform/input/MergedInput.h"
#include "platform/input/SimulatedInput.h"

bool ScriptedPlay::Load(const GameOptions& options) {
    if (options.uiScript.empty()) return true;
    std::string error;
    script_ = autoplay::UiScript::Load(options.uiScript, error);
    if (!script_) {
        std::cerr << "brimvale-drive: " << options.uiScript << ": " << error << "\n";
        return false;
    }
    // Refused before any frame runs, because Start gives the player a capture function only when
    // there is a window.
    if (!options.window)
        for (const auto& command : script_->commands)
            if (command.kind == autoplay::UiScript::Kind::Screenshot) {
                std::cerr << "brimvale-drive: " << options.uiScript << ": line " << command.line
                          << ": a screenshot needs the window (--window)\n";
                return false;
            }
    return true;
}

scenes::GameScenes::Options ScriptedPlay::Start(const GameOptions& options) {
    scenes::GameScenes::Options scenes;
    if (!script_ && !options.autoplay) return scenes;
    hands_ = std::make_shared<input::SimulatedInput>();
    // Headless the hands are the game's only device; the window merges them with its own.
    if (!options.window)
        input::InputSystem::Get().SetDevice(
            std::make_unique<input::MergedInput>(std::vector<std::shared_ptr<input::InputDevice>>{hands_}));
    auto hand = std::make_shared<autoplay::Hand>(hands_);
    if (options.autoplay) directorStatus_ = autoplay::Director::Attach(scenes, hand)->exitStatus();
    if (!script_) return scenes;
    // The script is moved out here: script_ still tests true afterwards, but its commands must not
    // be read again.
    auto* player = autoplay::UiScriptPlayer::Play(std::move(*script_), hand);
    player->pictures = std::filesystem::path(options.uiScript).parent_path();
    if (options.window) player->capture = &WindowFrontEnd::CaptureNextFrame;
    outcome_ = player->sharedOutcome();
    return scenes;
}

std::shared_ptr<input::InputDevice> ScriptedPlay::device() const { return hands_; }

int ScriptedPlay::ExitStatus(const GameOptions& options) const {
    // A stalled director outranks the script: its status is returned even when the script finished
    // well.
    if (directorStatus_ && *directorStatus_ != 0) {
        std::cerr << "brimvale-drive: the scripted player stalled (see the log)\n";
        return *directorStatus_;
    }
    if (!outcome_) return 0;
    if (!outcome_->finished) {
        std::cerr << "brimvale-drive: " << options.uiScript << ": the run ended before the script did\n";
        return 1;
    }
    if (outcome_->ok) return 0;
    std::cerr << "brimvale-drive: " << options.uiScript << ": " << outcome_->Describe() << "\n";
    return 1;
}
