#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "autoplay/Hand.h"
#include "autoplay/UiScript.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace autoplay {

// Plays a player-action script through the player's own input (Hand): each line in turn, a
// press at the centre of the topmost shown control it names, keys, typing, holds and drags, and
// the checks. A press that finds no pressable control (a scene still loading, a screen fading in:
// it looks for up to `findSeconds`), or a check that fails, stops the script at its line; the
// last line done ends it well. Either way the game is asked to quit. It lives across scene loads.
class UiScriptPlayer : public engine::Component {
public:
    struct Outcome {
        bool finished = false;
        bool ok = false;
        int line = 0;        // the line that failed
        std::string reason;  // why
        // "line 7: press \"PLAY\": ..." or "done".
        std::string Describe() const;
    };
    // A picture of the window into `file`; `done` is told "" or what went wrong. Empty headless.
    using Capture = std::function<void(const std::filesystem::path& file, std::function<void(std::string)> done)>;

    UiScript script;
    std::shared_ptr<Hand> hand;
    Capture capture;
    std::filesystem::path pictures;  // where screenshots go: the script's folder
    // Unscaled seconds a press, hold or drag looks for its control.
    float findSeconds = 5.0f;
    // Ask the application to quit when the script ends (the game does; tests look at the outcome).
    bool quitAtEnd = true;

    // A player on a persistent object of its own, started at the next frame.
    static UiScriptPlayer* Play(UiScript script, std::shared_ptr<Hand> hand);

    const Outcome& outcome() const { return *outcome_; }
    // The same, kept by whoever asks for as long as it likes (past the player's end).
    std::shared_ptr<const Outcome> sharedOutcome() const { return outcome_; }

    void Start() override;

private:
    engine::Routine Run();
    engine::Routine Do(const UiScript::Command& command);
    engine::Routine Find(const UiScript::Command& command);
    engine::Routine Press(const UiScript::Command& command);
    engine::Routine Hold(const UiScript::Command& command);
    engine::Routine Drag(const UiScript::Command& command);
    engine::Routine KeyTap(const UiScript::Command& command);
    engine::Routine Screenshot(const UiScript::Command& command);
    void Type(const UiScript::Command& command);
    void ExpectPref(const UiScript::Command& command);
    void ExpectShown(const UiScript::Command& command);
    void Fail(const UiScript::Command& command, std::string reason);
    void Finish();

    std::shared_ptr<Outcome> outcome_ = std::make_shared<Outcome>();
    // The control the last Find settled on, and where to press it.
    engine::Ref<engine::GameObject> found_;
    engine::Vector2 at_;
    std::string captureError_;
    bool captured_ = false;
};

}  // namespace autoplay
