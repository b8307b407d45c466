// A player-action script (--ui-script): whatever the file holds, the parser either reads every
// command within its limits or refuses with the line it stopped at; what it read reads back as a
// script that parses to the same commands.
#include "FuzzSupport.h"
#include "autoplay/UiScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using autoplay::UiScript;
    std::string error;
    const auto script = UiScript::Parse(fuzz::Text(data, size), error);
    if (!script) {
        fuzz::Check(!error.empty() && error.size() < 200);
        return 0;
    }
    std::string again;
    int last = 0;
    for (const UiScript::Command& c : script->commands) {
        fuzz::Check(c.line > last && c.line <= UiScript::kMaxLines);
        fuzz::Check(c.words.size() <= UiScript::kMaxWords && c.seconds >= 0.0 && c.seconds <= UiScript::kMaxSeconds);
        last = c.line;
        again += UiScript::Describe(c) + "\n";
    }
    const auto reread = UiScript::Parse(again, error);
    fuzz::Check(reread && reread->commands.size() == script->commands.size());
    for (size_t i = 0; i < script->commands.size(); ++i)
        fuzz::Check(UiScript::Describe(reread->commands[i]) == UiScript::Describe(script->commands[i]));
    return 0;
}
