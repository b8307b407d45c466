/*
 * Turns each frame's pointer, key, pad and text input into calls on interface components, and
 * keeps the selection that keys move. Update acts only on the current system: it reads input
 * first, then settles where the keyboard goes, whether the selection is still in reach, and the
 * outline. A press climbs from the topmost hit to the objects that handle it and stores them per
 * pointer; its moves and release go to those stored objects, whatever lies beneath by then.
 * Handlers may destroy objects or start new presses, so much of the state is held in Refs or
 * looked up again after a call. The enabled list, world raycaster and count of covering layers are
 * shared by all systems.
 */
#include "platform/ui/EventSystem.h"

#include <atomic>

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/engine/Find.h"
#include "platform/engine/GamePause.h"
#include "platform/engine/ScratchList.h"
#include "platform/engine/Time.h"
#include "platform/input/Input.h"
#include "platform/render/RenderObserver.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasWalk.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/KeyboardNavigation.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SelectionOutline.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

namespace ui {

namespace {

// Kept in the order of enabling, so when the front one is disabled the next oldest becomes
// current.
std::vector<EventSystem*>& Enabled() {
    static std::vector<EventSystem*> systems;
    return systems;
}

// Asked both when looking for a handler and right before each call, since an earlier handler may
// have disabled or destroyed a later one.
bool Receives(const engine::Component* c) { return c && !c->IsDestroying() && c->isActiveAndEnabled(); }

// `owner` is only compared as an identity here and is not dereferenced.
struct World {
    const void* owner = nullptr;
    EventSystem::WorldRaycaster raycaster;
};
World& WorldHits() {
    static World world;
    return world;
}

// Calling an empty std::function throws, hence the test. A nullptr result is fine for the callers:
// the climb through the parents then finds no handler.
engine::GameObject* WorldObjectAt(engine::Vector2 position) {
    const World& world = WorldHits();
    return world.raycaster ? world.raycaster(position) : nullptr;
}

template <class Handler>
bool HasHandler(const engine::GameObject* target) {
    for (const auto& c : target->components())
        if (engine::ComponentCast<Handler>::From(c.get()) && Receives(c.get())) return true;
    return false;
}

// Works in two passes, collecting first and calling afterwards. Disabled components are collected
// too, because Receives is asked just before each call: one that an earlier handler enables still
// gets the event, one that it disables does not.
template <class Handler>
int Deliver(engine::GameObject* target, PointerEventData& data, void (Handler::*method)(PointerEventData&)) {
    // Handlers may add or destroy components (or the object); the ones present when delivery
    // began are called while they live.
    engine::ScratchList<std::pair<engine::Ref<engine::Component>, Handler*>> handlers;
    for (const auto& c : target->components())
        if (auto* h = engine::ComponentCast<Handler>::From(c.get())) handlers.list.emplace_back(c.get(), h);
    int delivered = 0;
    for (auto& [component, handler] : handlers.list) {
        // The Ref reads as null once its component is destroyed, which keeps the raw `handler`
        // pointer beside it from being used after that.
        if (!Receives(component.get())) continue;
        (handler->*method)(data);
        ++delivered;
    }
    return delivered;
}

// Carries the interface as a type along with the method, so that a generic lambda can read
// `HandlerType` from its argument and search for that interface.
template <class Handler>
struct Route {
    using HandlerType = Handler;
    void (Handler::*method)(PointerEventData&);
};

// Calls `use` with the handler interface and method that serve `type`.
template <class Use>
auto WithRoute(PointerEventType type, Use use) {
    // Every case calls `use` with a different Route type, yet all must return the same type, as
    // WithRoute has a single deduced return type.
    switch (type) {
        case PointerEventType::PointerDown: return use(Route<IPointerDownHandler>{&IPointerDownHandler::OnPointerDown});
        case PointerEventType::PointerUp: return use(Route<IPointerUpHandler>{&IPointerUpHandler::OnPointerUp});
        case PointerEventType::PointerClick:
            return use(Route<IPointerClickHandler>{&IPointerClickHandler::OnPointerClick});
        case PointerEventType::BeginDrag: return use(Route<IBeginDragHandler>{&IBeginDragHandler::OnBeginDrag});
        case PointerEventType::Drag: return use(Route<IDragHandler>{&IDragHandler::OnDrag});
        case PointerEventType::EndDrag: return use(Route<IEndDragHandler>{&IEndDragHandler::OnEndDrag});
    }
    // Not a kind of event we know (a bad cast): nothing is delivered.
    return decltype(use(Route<IPointerDownHandler>{nullptr})){};
}

}  // namespace

EventSystem* EventSystem::current() { return Enabled().empty() ? nullptr : Enabled().front(); }

void EventSystem::OnEnable() { Enabled().push_back(this); }

// Navigation is switched off before ShowOutline, which then finds no target and makes an existing
// outline follow nothing.
void EventSystem::OnDisable() {
    std::erase(Enabled(), this);
    navigating_ = false;
    ShowOutline();
}

// All handlers get the same `eventData` by reference, so what one changes in it is seen by the
// next and by the caller.
int EventSystem::SendPointerEvent(engine::GameObject* target, PointerEventType type, PointerEventData& eventData) {
    if (!target) return 0;
    return WithRoute(type, [&](auto route) { return Deliver(target, eventData, route.method); });
}

engine::GameObject* EventSystem::FindHandler(engine::GameObject* target, PointerEventType type) {
    // The return type is spelled out because `go` and nullptr would otherwise deduce two different
    // types.
    return WithRoute(type, [&](auto route) -> engine::GameObject* {
        using Handler = typename decltype(route)::HandlerType;
        for (engine::GameObject* go = target; go;
             go = go->transform()->parent() ? go->transform()->parent()->gameObject() : nullptr)
            if (HasHandler<Handler>(go)) return go;
        return nullptr;
    });
}

engine::GameObject* EventSystem::BubblePointerEvent(engine::GameObject* target, PointerEventType type,
                                                    PointerEventData& eventData) {
    return WithRoute(type, [&](auto route) -> engine::GameObject* {
        using Handler = typename decltype(route)::HandlerType;
        for (engine::GameObject* go = target; go;
             go = go->transform()->parent() ? go->transform()->parent()->gameObject() : nullptr) {
            // The climb ends at the first object with an enabled handler, so a parent that handles
            // the same event is not called as well.
            if (!HasHandler<Handler>(go)) continue;
            Deliver(go, eventData, route.method);
            return go;
        }
        return nullptr;
    });
}

namespace {

// All conditions must hold: the graphic takes raycasts, the point is in its rectangle, it is
// inside the mask's clip where there is one, and the canvas groups block it. A graphic without a
// RectTransform can't be hit.
bool Hit(const Graphic& g, engine::Vector2 at) {
    if (!g.raycastTarget) return false;
    const RectTransform* rt = g.GetComponent<RectTransform>();
    if (!rt || !rt->ContainsScreenPoint(at)) return false;
    render::Rect clip;
    if (RectMask2D::ClipRectOf(g.gameObject(), clip) && !clip.Contains(at)) return false;
    return CanvasGroup::BlocksRaycasts(g.gameObject());
}

}  // namespace

std::vector<engine::GameObject*> EventSystem::RaycastAll(engine::Vector2 screenPoint) {
    std::vector<engine::GameObject*> hits;
    RaycastAll(screenPoint, hits);
    return hits;
}

void EventSystem::RaycastAll(engine::Vector2 screenPoint, std::vector<engine::GameObject*>& hits) {
    // Emptied first, so a caller can pass the same vector again and reuse its storage.
    hits.clear();
    engine::ScratchList<Graphic*> drawn;
    CanvasWalk::DrawnGraphics(drawn.list);
    // Walked backwards because what is drawn last lies on top; callers rely on the front of `hits`
    // being the topmost. An object appears once for each of its graphics that is hit.
    for (auto it = drawn.list.rbegin(); it != drawn.list.rend(); ++it)
        if (Hit(**it, screenPoint)) hits.push_back((*it)->gameObject());
}

bool EventSystem::IsPointerOverUi(engine::Vector2 screenPoint) {
    if (!current()) return false;
    engine::ScratchList<engine::GameObject*> hits;
    RaycastAll(screenPoint, hits.list);
    return !hits.list.empty();
}

// Compares objects, so pressing the field being edited keeps its edit. A null `pressed` ends the
// edit as well, while the selection itself stays. Must run before `selected_` changes, since it
// reads the old selection from there.
void EventSystem::LeaveFocusedField(engine::GameObject* pressed) {
    engine::GameObject* was = selected_.get();
    if (!was || was == pressed) return;
    if (InputField* field = was->GetComponent<InputField>()) field->DeactivateInputField();
}

void EventSystem::SetWorldRaycaster(const void* owner, WorldRaycaster raycaster) {
    // Replaces the earlier raycaster together with its owner.
    WorldHits() = World{owner, std::move(raycaster)};
}

void EventSystem::ClearWorldRaycaster(const void* owner) {
    // A late clear does no harm: if A sets, then B sets, then A clears, the owner is B and its
    // raycaster stays.
    if (WorldHits().owner == owner) WorldHits() = World{};
}

void EventSystem::PointerPressed(int pointerId, engine::Vector2 position) {
    navigating_ = false;  // the player went back to the pointer
    // A pointer pressed again without a release starts over; its earlier press gets no PointerUp.
    Pointer& p = StartPointer(pointerId);
    p.data = {.position = position, .pressPosition = position, .pointerId = pointerId, .clickCount = 1};
    engine::ScratchList<engine::GameObject*> hits;
    RaycastAll(position, hits.list);
    // The world is asked only when no interface element is hit, so a control always shields what
    // is behind it.
    engine::GameObject* top = hits.list.empty() ? WorldObjectAt(position) : hits.list.front();
    // The click and drag targets are found before PointerDown is delivered, as its handlers may
    // rearrange the objects. As Refs they turn empty if those handlers destroy them.
    engine::Ref<engine::GameObject> click = FindHandler(top, PointerEventType::PointerClick);
    engine::Ref<engine::GameObject> drag = FindHandler(top, PointerEventType::Drag);
    engine::GameObject* handled = FindHandler(top, PointerEventType::PointerDown);
    // Done before delivery, so the old field's edit has ended by the time the pressed control
    // reacts.
    LeaveFocusedField(handled ? handled : click.get());
    // A press on nothing keeps the selection: the tap sound and the menus read it.
    if (handled) BubblePointerEvent(top, PointerEventType::PointerDown, p.data);
    // The handler may have destroyed things or pressed again; look the pointer up afresh.
    auto found = pointers_.find(pointerId);
    if (found == pointers_.end()) return;
    found->second.press = handled ? handled : click.get();
    found->second.click = click;
    found->second.drag = drag;
}

// A pointer's entry goes back to a spare node when it lifts, so pressing again (a finger on a
// pad, the mouse on a button) takes no memory once each pointer has pressed once.
EventSystem::Pointer& EventSystem::StartPointer(int pointerId) {
    if (auto found = pointers_.find(pointerId); found != pointers_.end()) return found->second = Pointer{};
    if (spareNodes_.empty()) return pointers_[pointerId];
    auto node = std::move(spareNodes_.back());
    spareNodes_.pop_back();
    // A map key can be changed only while its node is outside the map, which is why nodes are
    // extracted and inserted again. The insertion can't meet a duplicate, since the search above
    // found no such id.
    node.key() = pointerId;
    node.mapped() = Pointer{};
    return pointers_.insert(std::move(node)).position->second;
}

void EventSystem::EndPointer(std::map<int, Pointer>::iterator at) {
    auto node = pointers_.extract(at);
    // Resets the parked entry so that a spare node holds no references to the controls of its last
    // press.
    node.mapped() = Pointer{};
    spareNodes_.push_back(std::move(node));
}

void EventSystem::PointerMoved(int pointerId, engine::Vector2 position) {
    auto found = pointers_.find(pointerId);
    // Entries exist only between press and release, so a mouse moving with no button down stops
    // here.
    if (found == pointers_.end()) return;
    Pointer& p = found->second;
    p.data.delta = position - p.data.position;
    p.data.position = position;
    // The position is already stored; a pointer that did not move sends no drag events.
    if (p.data.delta == engine::Vector2{}) return;
    engine::GameObject* drag = p.drag.get();
    if (!drag) return;
    if (!p.data.dragging) {
        // Measured straight from the press point, not along the path. With a threshold of 10, a
        // press at (100, 100) moved to (106, 108) is exactly 10 away, which is not less, so the
        // drag begins.
        if ((position - p.data.pressPosition).magnitude() < pixelDragThreshold) return;
        p.data.dragging = true;
        // A drag taken by something else (the scroll view behind a button) ends the press.
        if (engine::GameObject* press = p.press.get(); press && press != drag) {
            SendPointerEvent(press, PointerEventType::PointerUp, p.data);
            p.press = nullptr;
            // Only reached when another object takes the drag. When one object takes both press
            // and drag it stays eligible, so letting go over it still clicks.
            p.eligibleForClick = false;
        }
        // The handler gets a copy, so what it changes does not reach the stored pointer data.
        PointerEventData begin = p.data;
        SendPointerEvent(drag, PointerEventType::BeginDrag, begin);
    }
    // The BeginDrag handler may have released the pointer or destroyed the dragged object. If
    // neither happened, the move that starts a drag sends BeginDrag and then Drag.
    auto again = pointers_.find(pointerId);
    if (again == pointers_.end() || !again->second.drag) return;
    PointerEventData event = again->second.data;
    SendPointerEvent(again->second.drag.get(), PointerEventType::Drag, event);
}

void EventSystem::PointerReleased(int pointerId, engine::Vector2 position, bool canceled) {
    auto found = pointers_.find(pointerId);
    if (found == pointers_.end()) return;
    // The pointer is taken out of the map before any handler runs, so a handler that presses again
    // begins with a fresh entry and can't disturb this release. The order is PointerUp,
    // PointerClick, EndDrag.
    Pointer p = std::move(found->second);
    EndPointer(found);
    p.data.delta = position - p.data.position;
    p.data.position = position;
    if (engine::GameObject* press = p.press.get()) SendPointerEvent(press, PointerEventType::PointerUp, p.data);
    // `canceled` drops only the click; PointerUp and EndDrag are still sent, so a control is not
    // left pressed or dragging.
    if (!canceled && p.eligibleForClick && p.click) {
        engine::ScratchList<engine::GameObject*> hits;
        // Hit-tested again after PointerUp, as its handlers may have changed the screen. The world
        // raycaster is not asked here, so a world object gets the press, drag and release but no
        // PointerClick from this path.
        RaycastAll(position, hits.list);
        engine::GameObject* under =
            FindHandler(hits.list.empty() ? nullptr : hits.list.front(), PointerEventType::PointerClick);
        if (under == p.click.get()) {
            // Recorded before delivery, so the click's own handler already sees it.
            lastClicked_ = under;
            lastClickFrame_ = engine::Time::frameCount();
            SendPointerEvent(under, PointerEventType::PointerClick, p.data);
        }
    }
    // `drag` is tested again because the handlers above may have destroyed it.
    if (p.data.dragging && p.drag) SendPointerEvent(p.drag.get(), PointerEventType::EndDrag, p.data);
}

void EventSystem::TrackHover(engine::Vector2 mouse) {
    // The hover only lights a control up for the picture: with nobody looking (headless) the
    // mouse's hit tests are not made.
    if (!render::RenderObserver::Everything()) {
        hovered_ = nullptr;
        return;
    }
    const bool moved = mouse != lastMouse_;
    // Stays true from the first movement on; until then nothing counts as hovered.
    mouseMoved_ = mouseMoved_ || moved;
    if (!mouseMoved_) return;
    // A hit test costs about as much as the rest of the interface's frame: it is made when the
    // mouse moves, and a few times a second under a resting one (screens open and close under it).
    if (!moved && ++framesSinceHover_ < kHoverRefreshFrames) return;
    // With a refresh of 8, seven resting frames return above and the eighth tests again. A
    // movement also restarts the count.
    framesSinceHover_ = 0;
    std::vector<engine::GameObject*>& hits = hoverHits_;
    // The raw pointers in `hits` are used only in the next statement; between calls they may be
    // stale and just the storage matters.
    RaycastAll(mouse, hits);
    hovered_ = FindHandler(hits.empty() ? nullptr : hits.front(), PointerEventType::PointerDown);
}

void EventSystem::TextTyped(const std::string& typed) {
    engine::GameObject* go = selected_.get();
    InputField* field = go ? go->GetComponent<InputField>() : nullptr;
    if (field && field->isFocused()) field->ProcessTyped(typed);
}

void EventSystem::Update() {
    if (current() != this) return;
    // Input comes first because it moves the selection; the steps after it judge the result, and
    // the outline comes last so that it shows this frame's final state.
    ReadInput();
    KeepFollowing();
    KeepSelectionInReach();
    ShowOutline();
}

void EventSystem::ReadInput() {
    using input::Input;
    const engine::Vector3 m = Input::mousePosition();
    const engine::Vector2 mouse{m.x, m.y};
    // A press carries the position itself, so no move is sent with it. A button that goes down and
    // up within one frame still gives a press and then a release, hence a click.
    if (Input::GetMouseButtonDown(0))
        PointerPressed(-1, mouse);
    else if (mouse != lastMouse_)
        PointerMoved(-1, mouse);
    if (Input::GetMouseButtonUp(0)) PointerReleased(-1, mouse);
    // Must come before `lastMouse_` is updated, since TrackHover compares against it to tell
    // whether the mouse moved.
    TrackHover(mouse);
    lastMouse_ = mouse;
    for (int i = 0; i < Input::touchCount(); ++i) {
        const input::Touch t = Input::GetTouch(i);
        switch (t.phase) {
            case input::TouchPhase::Began: PointerPressed(t.fingerId, t.position); break;
            case input::TouchPhase::Moved: PointerMoved(t.fingerId, t.position); break;
            case input::TouchPhase::Stationary: break;
            case input::TouchPhase::Ended: PointerReleased(t.fingerId, t.position); break;
            case input::TouchPhase::Canceled: PointerReleased(t.fingerId, t.position, true); break;
        }
    }
    // Keys before text: the Enter that confirms a field's text must not open it again.
    ReadKeys();
    if (!Input::inputString().empty()) TextTyped(Input::inputString());
}

void EventSystem::ReadKeys() {
    using input::Input;
    using input::KeyCode;
    // A control waiting for a key to bind gets it, and the frame its wait ends in too.
    if (capturingKeys_ || engine::Time::frameCount() == captureEndedFrame_) return;
    // Placed after the capture test, so the pad is silenced along with the keys. Several keys
    // going down in one frame are each handled, in the order written here.
    ReadPad();
    if (Input::GetKeyDown(KeyCode::Tab)) {
        const bool shift = Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift);
        KeyPressed(shift ? NavigationKey::Previous : NavigationKey::Next);
    }
    if (Input::GetKeyDown(KeyCode::UpArrow)) KeyPressed(NavigationKey::Up);
    if (Input::GetKeyDown(KeyCode::DownArrow)) KeyPressed(NavigationKey::Down);
    if (Input::GetKeyDown(KeyCode::LeftArrow)) KeyPressed(NavigationKey::Left);
    if (Input::GetKeyDown(KeyCode::RightArrow)) KeyPressed(NavigationKey::Right);
    if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::Space)) KeyPressed(NavigationKey::Submit);
    if (Input::GetKeyDown(KeyCode::Escape)) KeyPressed(NavigationKey::Cancel);
}

namespace {
// A count rather than a flag: with two layers up and one going down, the game is still covered.
std::atomic<int> coveringLayers{0};
}

bool EventSystem::KeyboardTakenByInterface() {
    // Covering layers count even when no event system is enabled.
    if (coveringLayers.load() > 0) return true;
    const EventSystem* es = current();
    return es && es->navigating_;
}

void EventSystem::CoverGame(bool covering) {
    if (covering) {
        // Calls must come in pairs, one with true and later one with false. A surplus false is
        // ignored at zero, so the count can't go negative and swallow the next layer.
        ++coveringLayers;
    } else if (coveringLayers.load() > 0) {
        --coveringLayers;
    }
}

Selectable* EventSystem::SelectedSelectable() const {
    engine::GameObject* go = selected_.get();
    return go ? go->GetComponent<Selectable>() : nullptr;
}

namespace {

bool IsArrow(EventSystem::NavigationKey key) {
    using K = EventSystem::NavigationKey;
    return key == K::Up || key == K::Down || key == K::Left || key == K::Right;
}

engine::Vector2 DirectionOf(EventSystem::NavigationKey key) {
    using K = EventSystem::NavigationKey;
    switch (key) {
        case K::Up: return {0.0f, 1.0f};
        case K::Down: return {0.0f, -1.0f};
        case K::Left: return {-1.0f, 0.0f};
        // Right and every key that is no arrow end up here, so Pressed must deal with the other
        // keys before asking for a direction.
        default: return {1.0f, 0.0f};
    }
}

}  // namespace

// A game pad walks the interface as the keys do: the d-pad as the arrows, A presses, B goes back
// and Start is Escape (the pause menu while driving); Back selects as Tab does. The d-pad starts
// navigating where the arrows do, and also while the game is paused, since no car needs it then.
void EventSystem::ReadPad() {
    using input::Input;
    using input::PadButton;
    if (Input::GetPadButtonDown(PadButton::Back)) KeyPressed(NavigationKey::Next);
    const bool dpadStarts = arrowsStartNavigation || engine::GamePause::IsPaused();
    const std::pair<PadButton, NavigationKey> arrows[] = {{PadButton::DPadUp, NavigationKey::Up},
                                                          {PadButton::DPadDown, NavigationKey::Down},
                                                          {PadButton::DPadLeft, NavigationKey::Left},
                                                          {PadButton::DPadRight, NavigationKey::Right}};
    // Calls Pressed directly to pass `dpadStarts`; KeyPressed would pass `arrowsStartNavigation`
    // alone and miss the paused case.
    for (const auto& [button, key] : arrows)
        if (Input::GetPadButtonDown(button)) Pressed(key, dpadStarts);
    if (Input::GetPadButtonDown(PadButton::A)) KeyPressed(NavigationKey::Submit);
    if (Input::GetPadButtonDown(PadButton::B) || Input::GetPadButtonDown(PadButton::Start))
        KeyPressed(NavigationKey::Cancel);
}

void EventSystem::CaptureKeys(bool capturing) {
    // Noted only when a capture really ends. The bound key still reads as pressed in that frame,
    // and ReadKeys compares frames to avoid acting on it too. Repeated calls with false do not
    // prolong this.
    if (capturingKeys_ && !capturing) captureEndedFrame_ = engine::Time::frameCount();
    capturingKeys_ = capturing;
}

void EventSystem::KeyPressed(NavigationKey key) { Pressed(key, arrowsStartNavigation); }

void EventSystem::Pressed(NavigationKey key, bool arrowsStart) {
    // Handled first because it needs neither navigation nor a selection.
    if (key == NavigationKey::Cancel) return Cancel();
    Selectable* selected = SelectedSelectable();
    // A hidden or blocked selection counts as none, so Tab looks for its control without a
    // starting point.
    if (selected && !KeyboardNavigation::IsReachable(*selected)) selected = nullptr;
    auto* field = dynamic_cast<InputField*>(selected);
    const bool editing = field && field->isFocused();
    if (key == NavigationKey::Next || key == NavigationKey::Previous) {
        // Needed here although NavigateTo also leaves a field: with no other control to go to,
        // NavigateTo does nothing or returns to the same field.
        if (editing) field->DeactivateInputField();
        return NavigateTo(KeyboardNavigation::Next(selected, key == NavigationKey::Previous));
    }
    // Until navigation has started, Submit is ignored, so Space and Enter do not press a control
    // that was merely selected by the pointer.
    if (!navigating_) {
        // The first arrow only shows where the keyboard is.
        if (arrowsStart && IsArrow(key)) NavigateTo(selected ? selected : KeyboardNavigation::Next(nullptr, false));
        return;
    }
    if (editing || !selected) return;  // a field being edited takes its own keys as text
    if (key == NavigationKey::Submit) return Submit(*selected);
    // Only Left and Right are taken by a slider; Up and Down move on to another control.
    if (auto* slider = dynamic_cast<Slider*>(selected);
        slider && (key == NavigationKey::Left || key == NavigationKey::Right)) {
        return StepSlider(*slider, key == NavigationKey::Left ? -1 : 1);
    }
    NavigateTo(KeyboardNavigation::InDirection(*selected, DirectionOf(key)));
}

void EventSystem::NavigateTo(Selectable* to) {
    if (!to) return;
    // Set before ShowOutline, which shows nothing without it. LeaveFocusedField in turn must
    // precede the new selection, because it looks for the field in the old one.
    navigating_ = true;
    LeaveFocusedField(to->gameObject());
    SetSelectedGameObject(to->gameObject());
    KeyboardNavigation::Reveal(*to);
    // Reaching a field by keys starts its edit at once, after which arrows and Enter are left to
    // the field and Tab leads out.
    if (auto* field = dynamic_cast<InputField*>(to)) field->ActivateInputField();
    ShowOutline();
}

void EventSystem::Submit(Selectable& selected) {
    if (auto* dropdown = dynamic_cast<Dropdown*>(&selected)) {
        if (dropdown->isExpanded()) return dropdown->Hide();
        dropdown->Show();
        const std::vector<Button*> items = dropdown->shownItems();
        // Show may leave the list closed, for instance without options. This also protects the
        // clamp below, whose upper bound would be -1 with no items.
        if (items.empty()) return;
        // Remembered so that picking an item can bring the keyboard back to this drop-down.
        openedDropdown_ = dropdown;
        const int chosen = std::clamp(dropdown->value(), 0, static_cast<int>(items.size()) - 1);
        return NavigateTo(items[static_cast<size_t>(chosen)]);
    }
    if (auto* field = dynamic_cast<InputField*>(&selected)) return field->ActivateInputField();
    // Taken before the click: afterwards, controls it brought up could not be told from those
    // already there.
    const std::vector<Selectable*> before = KeyboardNavigation::Reachable();
    // The click may destroy the control, so from here on it is reached through the Ref and not
    // through `selected`.
    engine::Ref<Selectable> pressed = &selected;
    if (auto* toggle = dynamic_cast<Toggle*>(&selected))
        toggle->Click();
    else if (auto* button = dynamic_cast<Button*>(&selected))
        button->Click();
    FollowWhatOpened(pressed.get(), before);
    // An option picked: the list closes (it goes at the end of the frame), the keyboard goes
    // back to its drop-down.
    Selectable* list = openedDropdown_.get();
    if (auto* dropdown = dynamic_cast<Dropdown*>(list); dropdown && !dropdown->isExpanded()) {
        // Moving the selection away from the picked item also ends the wait begun by
        // FollowWhatOpened, as KeepFollowing requires the pressed control to stay selected.
        openedDropdown_ = nullptr;
        NavigateTo(dropdown);
    }
}

void EventSystem::FollowWhatOpened(Selectable* pressed, const std::vector<Selectable*>& before) {
    // A new press drops any earlier wait, even when its own control is already gone.
    follow_ = {};
    if (!pressed) return;
    follow_.pressed = pressed;
    for (Selectable* s : before) follow_.before.emplace_back(s);
    // Each look takes one off: 45 becomes 44 on the immediate look below, the 45th look leaves 0,
    // and the next call reaches -1 and gives up.
    follow_.framesLeft = kFollowFrames;
    KeepFollowing();
}

void EventSystem::KeepFollowing() {
    // An empty Ref doubles as the idle state, so this returns at once on frames with nothing to
    // follow.
    Selectable* pressed = follow_.pressed.get();
    if (!pressed) return;
    // A control that went away with its press (START turning into STOP, a dialog's own button)
    // leaves the keys to the game; one that stays and opened something (a car's card and its
    // BUY dialog) takes them into what it opened, also once it has faded in. Moving on first, or
    // nothing opening in time, ends the wait.
    if (!navigating_ || selected_.get() != pressed->gameObject() || !KeyboardNavigation::IsReachable(*pressed) ||
        --follow_.framesLeft < 0) {
        follow_ = {};
        return;
    }
    // What is reachable now minus what was reachable before the press is what the press opened.
    // When nothing is left, the wait goes on next frame.
    std::vector<Selectable*> opened = KeyboardNavigation::Reachable();
    std::erase_if(opened, [&](const Selectable* s) {
        return std::any_of(follow_.before.begin(), follow_.before.end(), [s](const auto& b) { return b == s; });
    });
    if (Selectable* into = KeyboardNavigation::NearestTheMiddle(opened)) {
        // Cleared before moving, so the wait is over once the keyboard has gone in.
        follow_ = {};
        NavigateTo(into);
    }
}

// One press undoes one thing, innermost first: a field's edit, then an open drop-down, then the
// topmost way out.
void EventSystem::Cancel() {
    Selectable* selected = SelectedSelectable();
    if (auto* field = dynamic_cast<InputField*>(selected); field && field->isFocused())
        return field->DeactivateInputField();
    for (Dropdown* dropdown : engine::FindObjectsOfType<Dropdown>()) {
        if (!dropdown->isExpanded()) continue;
        dropdown->Hide();
        openedDropdown_ = nullptr;
        // A list opened by the pointer just closes; the selection moves to the drop-down only if
        // the keys were already navigating.
        if (navigating_) NavigateTo(dropdown);
        return;
    }
    if (Button* back = KeyboardNavigation::TopmostEscapeButton()) back->Click();
}

void EventSystem::StepSlider(Slider& slider, int steps) {
    // With bounds 0 and 50 and a share of 0.1 the step is 5, so Left takes 20 to 15. The absolute
    // value keeps the step positive for reversed bounds.
    const float step = slider.wholeNumbers() ? 1.0f : std::fabs(slider.maxValue() - slider.minValue()) * sliderStep;
    // Left moves the handle left (towards minValue), whichever way round the bounds are given.
    const float sign = slider.maxValue() >= slider.minValue() ? 1.0f : -1.0f;
    slider.SetValue(slider.value() + sign * step * static_cast<float>(steps));
}

void EventSystem::KeepSelectionInReach() {
    if (!navigating_) return;
    Selectable* selected = SelectedSelectable();
    if (selected && KeyboardNavigation::IsReachable(*selected)) return;
    // Only navigation ends; the selected object is kept. The drop-down is forgotten so that a
    // later press can't pull the keyboard back to it.
    navigating_ = false;
    openedDropdown_ = nullptr;
}

void EventSystem::ShowOutline() {
    // Each step passes a null on, so a missing selection, RectTransform or canvas simply leaves
    // `root` null.
    Selectable* selected = navigating_ ? SelectedSelectable() : nullptr;
    RectTransform* target = selected ? selected->GetComponent<RectTransform>() : nullptr;
    Canvas* canvas = target ? target->GetComponentInParent<Canvas>() : nullptr;
    Canvas* root = canvas ? canvas->rootCanvas() : nullptr;
    SelectionOutline* outline = outline_.get();
    // An outline belongs to one root canvas. When the selection moves to another, the old outline
    // is destroyed and a new one is created there.
    if (outline && root && outline->transform()->parent() != root->transform()) {
        Destroy(outline->gameObject());
        outline = nullptr;
    }
    if (!outline && root) outline_ = outline = SelectionOutline::Create(*root);
    // Without a target the outline is kept and follows nothing, ready for the next navigation on
    // its canvas.
    if (outline) outline->Follow(root ? target : nullptr);
}

}  // namespace ui
