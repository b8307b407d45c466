/*
 * Carries out a parsed script one command after another, through the Hand for input and
 * ScreenSearch for what is on the screen. Play sets up the player object, Run steps through the
 * commands and Do sends each to its own method. Press, Hold and Drag first run Find, which leaves
 * its result in found_ and at_. Progress and result are kept in outcome_: Fail and the end of Run
 * both go through Finish, and once finished is set no further command starts.
 */
#include "autoplay/UiScriptPlayer.h"

#include <cmath>

#include "autoplay/Presses.h"
#include "autoplay/ScreenSearch.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"

namespace autoplay {

namespace {

using Kind = UiScript::Kind;
using engine::Debug;
using engine::Time;

// Frames for what was sent to arrive: pressed in the next one, released and clicked in the one
// after, and one more for what the click opened to settle (layouts are placed in LateUpdate).
constexpr int kSettleFrames = 3;
// A drag takes this many frames, one step in each.
constexpr int kDragSteps = 12;
constexpr float kFloatTolerance = 1e-4f;

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

// What the saved value reads as, in the script's own terms; nothing when it holds none of the type.
std::optional<std::string> Saved(const UiScript::Command& c) {
    // Every case reads the value twice with different defaults. A stored 1000 reads as 1000 both
    // times; a key that holds another type would read as 0 and then 1, and the difference gives it
    // away.
    const std::string& key = c.words;
    if (!prefs::PlayerPrefs::HasKey(key)) return std::nullopt;
    switch (c.type) {
        case UiScript::ValueType::Int: {
            const int32_t a = prefs::PlayerPrefs::GetInt(key, 0), b = prefs::PlayerPrefs::GetInt(key, 1);
            if (a != b) return std::nullopt;  // another type is stored
            return std::to_string(a);
        }
        case UiScript::ValueType::Float: {
            const float a = prefs::PlayerPrefs::GetFloat(key, 0.0f), b = prefs::PlayerPrefs::GetFloat(key, 1.0f);
            if (a != b) return std::nullopt;
            return std::to_string(a);
        }
        case UiScript::ValueType::String: {
            const std::string a = prefs::PlayerPrefs::GetString(key, "a"), b = prefs::PlayerPrefs::GetString(key, "b");
            if (a != b) return std::nullopt;
            return Quoted(a);
        }
    }
    return std::nullopt;
}

// Relies on Saved having found a value of this type first; otherwise the defaults 0 and "" would
// pass for saved values.
bool Holds(const UiScript::Command& c) {
    switch (c.type) {
        case UiScript::ValueType::Int: return prefs::PlayerPrefs::GetInt(c.words, 0) == c.intValue;
        case UiScript::ValueType::Float: {
            const float v = prefs::PlayerPrefs::GetFloat(c.words, 0.0f);
            // The tolerance is relative above 1 and fixed below it: an expected 1000 may be off by
            // 0.1, an expected 0.5 by 0.0001.
            return std::fabs(v - c.floatValue) <= kFloatTolerance * std::fmax(1.0f, std::fabs(c.floatValue));
        }
        case UiScript::ValueType::String: return prefs::PlayerPrefs::GetString(c.words, "") == c.stringValue;
    }
    return false;
}

// The edges may touch the window's border. Something without a RectTransform has no rectangle to
// check and counts as not inside.
bool InsideTheWindow(const engine::GameObject& shown) {
    const auto* rect = shown.GetComponent<ui::RectTransform>();
    if (!rect) return false;
    const render::Rect r = rect->screenRect();
    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    return r.xMin() >= 0.0f && r.yMin() >= 0.0f && r.xMax() <= w && r.yMax() <= h;
}

}  // namespace

// line means the command under way or the one that failed; after a full run it is 0 and not shown.
std::string UiScriptPlayer::Outcome::Describe() const {
    if (!finished) return "still at line " + std::to_string(line) + " when the time ran out";
    if (ok) return "done";
    return "line " + std::to_string(line) + ": " + reason;
}

UiScriptPlayer* UiScriptPlayer::Play(UiScript script, std::shared_ptr<Hand> hand) {
    engine::GameObject* holder = engine::GameObject::Create("UiScript");
    // Scripts walk from scene to scene, and without this the player would go away with the scene
    // it was created in.
    engine::Engine::DontDestroyOnLoad(holder);
    auto* player = holder->AddComponent<UiScriptPlayer>();
    // Set only after AddComponent; Run lets a frame pass before it reads either of them.
    player->script = std::move(script);
    player->hand = std::move(hand);
    return player;
}

void UiScriptPlayer::Start() { StartRoutine(Run()); }

// The commands are handed by reference to routines that stay suspended over many frames, so
// script.commands must not change while this runs. An empty script ends as a success.
engine::Routine UiScriptPlayer::Run() {
    co_await engine::NextFrame();  // the scene's first frame has laid it out
    for (const UiScript::Command& command : script.commands) {
        // Written before the command starts, so that an outcome read in the middle of a long wait
        // names the right line.
        outcome_->line = command.line;
        Debug::Log("Script: line " + std::to_string(command.line) + ": " + UiScript::Describe(command));
        co_await Do(command);
        // Fail cannot stop this loop by itself; it sets finished, and this check ends the run at
        // the first failure.
        if (outcome_->finished) co_return;
    }
    outcome_->ok = true;
    outcome_->line = 0;
    Debug::Log("Script: done, " + std::to_string(script.commands.size()) + " commands");
    Finish();
}

// The checks and Type are plain calls that finish at once; the others are awaited, so the next
// command starts only when they are through.
engine::Routine UiScriptPlayer::Do(const UiScript::Command& c) {
    switch (c.kind) {
        case Kind::Press: co_await Press(c); break;
        case Kind::Key: co_await KeyTap(c); break;
        case Kind::Type:
            Type(c);
            co_await Presses::Frames(kSettleFrames);
            break;
        case Kind::Hold: co_await Hold(c); break;
        case Kind::Drag: co_await Drag(c); break;
        case Kind::Wait: co_await engine::WaitForSecondsRealtime(static_cast<float>(c.seconds)); break;
        case Kind::ExpectPref: ExpectPref(c); break;
        case Kind::ExpectVisible:
        case Kind::ExpectOnscreen: ExpectShown(c); break;
        case Kind::Screenshot: co_await Screenshot(c); break;
    }
}

// On success found_ and at_ hold the control and the point to press. On failure they keep their
// older values, so callers must check finished before using them.
engine::Routine UiScriptPlayer::Find(const UiScript::Command& c) {
    float deadline = Time::realtimeSinceStartup() + findSeconds;
    engine::Ref<engine::GameObject> seen;
    std::optional<engine::Vector2> seenAt;
    while (true) {
        // A scene on its way is not a control missing: the time to look starts once it is there.
        if (engine::SceneManager::IsLoading()) deadline = Time::realtimeSinceStartup() + findSeconds;
        // The first look can never succeed, as nothing has been seen yet. A button sliding through
        // x = 300, 310, 320, 320 is accepted on the fourth look.
        const ScreenSearch::Found found = ScreenSearch::Control(c.words);
        // Pressed where it stood still for a frame: a screen still fading in, sliding or being
        // laid out for the window's size would carry the press elsewhere.
        if (found.pressAt && !engine::SceneManager::IsLoading() && seen == found.object && seenAt == found.pressAt) {
            at_ = *found.pressAt;
            found_ = found.object;
            co_return;
        }
        seen = found.object;
        seenAt = found.pressAt;
        // Tested after the search, so there is at least one look however short findSeconds is.
        if (Time::realtimeSinceStartup() >= deadline) {
            Fail(c, found.why);
            co_return;
        }
        co_await engine::NextFrame();
    }
}

engine::Routine UiScriptPlayer::Press(const UiScript::Command& c) {
    co_await Find(c);
    if (outcome_->finished) co_return;
    // Kept as a Ref because the click may destroy the control, for instance by loading another
    // scene.
    const engine::Ref<engine::GameObject> target = found_;
    const std::uint64_t sent = Time::frameCount();
    hand->Click(at_);
    co_await Presses::Frames(kSettleFrames);
    // A control that takes clicks must have taken this one: something that came over it between
    // the press and the release (an ad) took it instead.
    const ui::EventSystem* events = ui::EventSystem::current();
    engine::GameObject* control = target.get();
    // No verdict is possible for a control that is gone or hidden after its click, or for one
    // whose clicks another object handles; these count as pressed.
    if (!control || !control->activeInHierarchy() || !events ||
        ui::EventSystem::FindHandler(control, ui::PointerEventType::PointerClick) != control)
        co_return;
    // The frame matters as much as the object: a second press on the same button would find it in
    // lastClicked from the first. With sent = 100, a click recorded in frame 100 or earlier is an
    // old one.
    if (events->lastClicked() != control || events->lastClickFrame() <= sent)
        Fail(c, "the click did not reach \"" + c.words + "\": " + ScreenSearch::WhatIsAt(at_) + " took it");
}

engine::Routine UiScriptPlayer::Hold(const UiScript::Command& c) {
    co_await Find(c);
    if (outcome_->finished) co_return;
    // at_ is where the control stood when found; the pointer stays there for the whole hold, even
    // if the control moves.
    hand->PressAt(at_);
    co_await engine::WaitForSecondsRealtime(static_cast<float>(c.seconds));
    hand->Release();
    co_await Presses::Frames(kSettleFrames);
}

engine::Routine UiScriptPlayer::Drag(const UiScript::Command& c) {
    co_await Find(c);
    if (outcome_->finished) co_return;
    const engine::Vector2 from = at_;
    hand->PressAt(from);
    // Gives the press a frame of its own at the starting point before the pointer moves away.
    co_await engine::NextFrame();
    for (int step = 1; step <= kDragSteps; ++step) {
        // Each step is counted from the start, so rounding does not add up, and the last has t = 1
        // and lands on the full distance. A drag of 120 pixels from x = 400 goes 410, 420 and so
        // on to 520.
        const float t = static_cast<float>(step) / kDragSteps;
        hand->MoveTo({from.x + c.by.x * t, from.y + c.by.y * t});
        co_await engine::NextFrame();
    }
    hand->Release();
    co_await Presses::Frames(kSettleFrames);
}

engine::Routine UiScriptPlayer::KeyTap(const UiScript::Command& c) {
    // The keys before the last are held while it is tapped (LeftShift+Tab).
    for (size_t i = 0; i + 1 < c.keys.size(); ++i) hand->HoldKey(c.keys[i], true);
    // back() needs at least one key, which the parser guarantees. The loops compare i + 1 with the
    // size, so a single key holds nothing.
    hand->Tap(c.keys.back());
    for (size_t i = 0; i + 1 < c.keys.size(); ++i) hand->HoldKey(c.keys[i], false);
    co_await Presses::Frames(kSettleFrames);
}

// Does not select a field itself: an earlier command has to have done so, usually a press on it.
void UiScriptPlayer::Type(const UiScript::Command& c) {
    ui::EventSystem* events = ui::EventSystem::current();
    engine::GameObject* selected = events ? events->currentSelectedGameObject() : nullptr;
    const ui::InputField* field = selected ? selected->GetComponent<ui::InputField>() : nullptr;
    if (!field || !field->isFocused()) return Fail(c, "no text field is selected to type into");
    hand->Type(c.words);
}

void UiScriptPlayer::ExpectPref(const UiScript::Command& c) {
    // Asked first so that a missing value or one of another type gets its own message, apart from
    // a wrong value.
    const std::optional<std::string> saved = Saved(c);
    if (!saved) return Fail(c, c.words + " holds no saved " + UiScript::TypeName(c.type));
    if (!Holds(c)) return Fail(c, c.words + " is " + *saved);
}

// Looks once, in the current frame, unlike Find. A script that expects something slow to appear
// needs a wait before this line.
void UiScriptPlayer::ExpectShown(const UiScript::Command& c) {
    engine::GameObject* shown = ScreenSearch::Shown(c.words);
    if (!shown) return Fail(c, "nothing shown is called " + Quoted(c.words));
    if (c.kind == Kind::ExpectOnscreen && !InsideTheWindow(*shown))
        return Fail(c, Quoted(c.words) + " reaches outside the window");
}

engine::Routine UiScriptPlayer::Screenshot(const UiScript::Command& c) {
    if (!capture) {
        Fail(c, "a screenshot needs the window (--window)");
        co_return;
    }
    // Reset before the call, not after, since capture may report back before it returns.
    captured_ = false;
    // The picture may be finished after this player is destroyed; the Ref then reads as null and
    // the callback leaves the members alone.
    engine::Ref<UiScriptPlayer> self = this;
    // The script's file name is relative, which matters here: joining an absolute one would
    // replace pictures altogether.
    capture(pictures / c.words, [self](std::string error) {
        if (!self) return;
        self->captureError_ = std::move(error);
        self->captured_ = true;
    });
    // There is no time limit, so capture has to call back on failure too, with the error text; an
    // empty text means success.
    co_await engine::WaitUntil([this] { return captured_; });
    if (!captureError_.empty()) Fail(c, captureError_);
}

// Only records the failure. The calling method goes on unless it returns, which is why callers
// return right after it.
void UiScriptPlayer::Fail(const UiScript::Command& c, std::string reason) {
    outcome_->line = c.line;
    outcome_->reason = UiScript::Describe(c) + ": " + std::move(reason);
    Debug::LogError("Script: line " + std::to_string(c.line) + ": " + outcome_->reason);
    Finish();
}

// Comes last, when line, reason and ok are already filled in, so whoever sees finished set can
// read the rest.
void UiScriptPlayer::Finish() {
    outcome_->finished = true;
    if (quitAtEnd) engine::Application::Quit();
}

}  // namespace autoplay
