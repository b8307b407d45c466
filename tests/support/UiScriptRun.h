#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "autoplay/UiScript.h"
#include "autoplay/UiScriptPlayer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "support/EngineHands.h"

namespace test_support {

// Plays a player-action script (see autoplay/UiScript.h and the README) against the scene the
// test has built, headless, through the engine's simulated input, as `--ui-script` would; runs
// frames until the script ends or `maxSeconds` of game time pass. A scene test writes a player's
// steps as a script and checks the outcome:
//
//   const auto run = test_support::RunUiScript(engine, R"(
//       press "GARAGE"
//       expect-visible "SHOWROOM"
//   )");
//   EXPECT_TRUE(run.ok) << run.Describe();   // "line 3: press \"PLAY\": ..." when it failed
//
// A script that does not parse comes back failed at the line the parser names.
inline autoplay::UiScriptPlayer::Outcome RunUiScript(engine::Engine& engine, std::string_view text,
                                                     double maxSeconds = 600.0) {
    std::string error;
    std::optional<autoplay::UiScript> script = autoplay::UiScript::Parse(text, error);
    if (!script) {
        autoplay::UiScriptPlayer::Outcome refused;
        refused.finished = true;
        refused.line = error.starts_with("line ") ? std::stoi(error.substr(5)) : 0;
        refused.reason = "the script does not parse: " + error;
        return refused;
    }
    autoplay::UiScriptPlayer* player = autoplay::UiScriptPlayer::Play(std::move(*script), EngineHands());
    player->quitAtEnd = false;
    const auto outcome = player->sharedOutcome();
    engine.RunUntil([&] { return outcome->finished; }, maxSeconds);
    engine::Object::DestroyImmediate(player->gameObject());
    return *outcome;
}

}  // namespace test_support
