/*
 * Coroutines that wait until a control can be pressed, send the press through the shared Hand,
 * then give it two frames to land. Press is the full path: it scrolls lists, retries lost presses
 * and checks them with Taken. PressFolded chains calls of Press, while PressAcross aims at a point
 * of its own and does not check the click. Their deadlines run on real time and move on while
 * another holder has the hand. Success comes back through the optional `pressed` flag.
 */
#include "autoplay/Presses.h"

#include <algorithm>
#include <cmath>

#include "autoplay/Hand.h"
#include "autoplay/ScreenSearch.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/PointerReach.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"

namespace autoplay {

engine::Routine Presses::Pause(float seconds) { co_await engine::WaitForSeconds(seconds); }

engine::Routine Presses::Frames(int n) {
    for (int i = 0; i < n; ++i) co_await engine::NextFrame();
}

bool Presses::Reachable(const engine::Ref<ui::Selectable>& control) {
    ui::Selectable* s = control.get();
    return s && s->isActiveAndEnabled() && s->IsInteractable() && ScreenSearch::PressPoint(*s->gameObject());
}

// Needs a list above the control whose content holds it, and an idle hand; otherwise it returns
// false and the caller just waits.
bool Presses::ScrollTowards(Hand& hand, const ui::Selectable& control) {
    const engine::Transform* parent = control.transform()->parent();
    ui::ScrollRect* list = parent ? parent->gameObject()->GetComponentInParent<ui::ScrollRect>() : nullptr;
    ui::RectTransform* view = list ? list->View() : nullptr;
    const ui::RectTransform* rect = control.GetComponent<ui::RectTransform>();
    if (!view || !rect || hand.Busy() || !list->content || !control.transform()->IsChildOf(list->content->transform()))
        return false;
    const render::Rect area = view->screenRect(), item = rect->screenRect();
    const engine::Vector2 c = item.center();
    // Only a list the player can reach: what is under its middle belongs to it.
    const engine::GameObject* middle = ui::PointerReach::TopHit(area.center());
    // The item's centre decides: an item half cut off with its middle inside the view is not
    // scrolled for.
    if (area.Contains(c) || !middle ||
        !(middle->transform()->IsChildOf(list->transform()) || middle->transform()->IsChildOf(view->transform())))
        return false;
    // A notch away from the player shows what lies left of (or above) the view.
    const float beyond = list->vertical ? (c.y > area.yMax() ? c.y - area.yMax() : -(area.yMin() - c.y))
                                        : (c.x < area.xMin() ? area.xMin() - c.x : -(c.x - area.xMax()));
    // The extra 1 keeps a small distance from truncating to no turn at all. With a sensitivity of
    // 20, an item 30 past yMax gives 30/20 + 1 = 2.5, so 2 notches; one 5 below yMin gives -1.25,
    // so -1. The clamp holds a single turn to 3 notches.
    const float notches = std::clamp(beyond / list->scrollSensitivity + (beyond > 0 ? 1.0f : -1.0f), -3.0f, 3.0f);
    hand.Scroll(area.center(), std::trunc(notches));
    return true;
}

engine::Routine Presses::Press(std::shared_ptr<Hand> hand, engine::Ref<ui::Selectable> control, std::string what,
                               bool* pressed, float patience) {
    // Cleared first, so that each early exit below reports failure.
    if (pressed) *pressed = false;
    for (int attempt = 1;; ++attempt) {
        // Each attempt starts with its full patience again.
        float deadline = engine::Time::realtimeSinceStartup() + patience;
        while (true) {
            // A screen being dealt with (an ad playing out) is waited for, however long it takes.
            if (hand->HeldByOther(nullptr)) deadline = engine::Time::realtimeSinceStartup() + patience;
            ui::Selectable* s = control.get();
            // The hand's Press stands last because it sends the press; the tests before it must
            // already have passed.
            if (s && s->isActiveAndEnabled() && s->IsInteractable() && hand->Press(*s->gameObject())) break;
            // A frame that turned the wheel skips the deadline test, so patience can run out only
            // on a frame without scrolling.
            if (s && s->isActiveAndEnabled() && !hand->HeldByOther(nullptr) && ScrollTowards(*hand, *s)) {
                co_await engine::NextFrame();
                continue;
            }
            if (!s || engine::Time::realtimeSinceStartup() >= deadline) {
                engine::Debug::Log("Autoplay: cannot press " + what + " (" +
                                   (s ? ScreenSearch::Blocking(*s->gameObject()) : std::string("it is gone")) + ")");
                co_return;
            }
            co_await engine::NextFrame();
        }
        // Noted before the wait: Taken accepts only a click from a later frame, so an earlier
        // click on the same control is not mistaken for this one.
        const std::uint64_t sent = engine::Time::frameCount();
        co_await Frames(2);  // the click lands in the second frame after it was sent
        // The third press ends the loop whether or not its click was seen, so a true `pressed`
        // means that the press was sent, not that its click was confirmed.
        if (Taken(control, sent) || attempt == kAttempts) break;
        // Something came over the control between the press and the release (an ad): again.
        engine::Debug::Log("Autoplay: the press on " + what + " was lost; pressing again");
    }
    if (pressed) *pressed = true;
}

bool Presses::Taken(const engine::Ref<ui::Selectable>& control, std::uint64_t sent) {
    ui::Selectable* s = control.get();
    const ui::EventSystem* events = ui::EventSystem::current();
    // Gone or hidden with its own click, or a control that takes no clicks (a slider): taken.
    if (!s || !s->isActiveAndEnabled() || !events ||
        ui::EventSystem::FindHandler(s->gameObject(), ui::PointerEventType::PointerClick) != s->gameObject())
        return true;
    // The event system remembers only its last click, so both the object and the frame have to
    // match.
    return events->lastClicked() == s->gameObject() && events->lastClickFrame() > sent;
}

engine::Routine Presses::PressAcross(std::shared_ptr<Hand> hand, engine::Ref<ui::Selectable> control, float alongX,
                                     std::string what, bool* pressed) {
    if (pressed) *pressed = false;
    float deadline = engine::Time::realtimeSinceStartup() + kPatience;
    while (true) {
        if (hand->HeldByOther(nullptr)) deadline = engine::Time::realtimeSinceStartup() + kPatience;
        ui::Selectable* s = control.get();
        const ui::RectTransform* rect = s ? s->GetComponent<ui::RectTransform>() : nullptr;
        if (rect && s->isActiveAndEnabled() && s->IsInteractable() && !hand->Busy() && !hand->HeldByOther(nullptr)) {
            const render::Rect r = rect->screenRect();
            // With r.x = 100, a width of 200 and alongX = 0.6 the press lands at x = 220, halfway
            // up the control.
            const engine::Vector2 at{r.x + r.width * alongX, r.y + r.height * 0.5f};
            // The exact point has to belong to this control; while something else would take the
            // press there, the loop waits for it to clear.
            if (ui::PointerReach::PressedAt(at) == s->gameObject()) {
                hand->Click(at);
                break;
            }
        }
        if (!s || engine::Time::realtimeSinceStartup() >= deadline) {
            engine::Debug::Log("Autoplay: cannot press " + what);
            co_return;
        }
        co_await engine::NextFrame();
    }
    co_await Frames(2);  // the click lands in the second frame after it was sent
    if (pressed) *pressed = true;
}

engine::Routine Presses::PressFolded(std::shared_ptr<Hand> hand, engine::Ref<ui::Button> opener,
                                     engine::Ref<engine::GameObject> menu, engine::Ref<ui::Button> button,
                                     std::string what, bool* pressed) {
    if (pressed) *pressed = false;
    // A menu already open is left alone, since its opener would fold it; without a menu the button
    // is pressed directly.
    if (menu && !menu->activeSelf()) {
        bool opened = false;
        co_await Press(hand, opener, "the menu", &opened);
        if (!opened) co_return;
    }
    // `pressed` reports this press alone; the one that folds the menu back passes no flag and
    // cannot change the result.
    co_await Press(hand, button, what, pressed);
    // The press may have left the scene; a menu still there folds back.
    if (menu && menu->activeSelf()) co_await Press(hand, opener, "the menu");
}

}  // namespace autoplay
