#include "platform/ui/EventSystem.h"

#include <algorithm>
#include <utility>

#include "platform/input/Input.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasWalk.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"

namespace ui {

namespace {

std::vector<EventSystem*>& Enabled() {
    static std::vector<EventSystem*> systems;
    return systems;
}

bool Receives(const engine::Component* c) { return c && !c->IsDestroying() && c->isActiveAndEnabled(); }

template <class Handler>
bool HasHandler(const engine::GameObject* target) {
    for (const auto& c : target->components())
        if (dynamic_cast<Handler*>(c.get()) && Receives(c.get())) return true;
    return false;
}

template <class Handler>
int Deliver(engine::GameObject* target, PointerEventData& data, void (Handler::*method)(PointerEventData&)) {
    // Handlers may add or destroy components (or the object); the ones present when delivery
    // began are called while they live.
    std::vector<std::pair<engine::Ref<engine::Component>, Handler*>> handlers;
    for (const auto& c : target->components())
        if (auto* h = dynamic_cast<Handler*>(c.get())) handlers.emplace_back(c.get(), h);
    int delivered = 0;
    for (auto& [component, handler] : handlers) {
        if (!Receives(component.get())) continue;
        (handler->*method)(data);
        ++delivered;
    }
    return delivered;
}

template <class Handler>
struct Route {
    using HandlerType = Handler;
    void (Handler::*method)(PointerEventData&);
};

// Calls `use` with the handler interface and method that serve `type`.
template <class Use>
auto WithRoute(PointerEventType type, Use use) {
    switch (type) {
        case PointerEventType::PointerDown: return use(Route<IPointerDownHandler>{&IPointerDownHandler::OnPointerDown});
        case PointerEventType::PointerUp: return use(Route<IPointerUpHandler>{&IPointerUpHandler::OnPointerUp});
        case PointerEventType::PointerClick: return use(Route<IPointerClickHandler>{&IPointerClickHandler::OnPointerClick});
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

void EventSystem::OnDisable() { std::erase(Enabled(), this); }

int EventSystem::SendPointerEvent(engine::GameObject* target, PointerEventType type, PointerEventData& eventData) {
    if (!target) return 0;
    return WithRoute(type, [&](auto route) { return Deliver(target, eventData, route.method); });
}

engine::GameObject* EventSystem::FindHandler(engine::GameObject* target, PointerEventType type) {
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
            if (!HasHandler<Handler>(go)) continue;
            Deliver(go, eventData, route.method);
            return go;
        }
        return nullptr;
    });
}

namespace {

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
    std::vector<Graphic*> drawn = CanvasWalk::DrawnGraphics();
    std::vector<engine::GameObject*> hits;
    for (auto it = drawn.rbegin(); it != drawn.rend(); ++it)
        if (Hit(**it, screenPoint)) hits.push_back((*it)->gameObject());
    return hits;
}

bool EventSystem::IsPointerOverUi(engine::Vector2 screenPoint) {
    return current() && !RaycastAll(screenPoint).empty();
}

void EventSystem::LeaveFocusedField(engine::GameObject* pressed) {
    engine::GameObject* was = selected_.get();
    if (!was || was == pressed) return;
    if (InputField* field = was->GetComponent<InputField>()) field->DeactivateInputField();
}

void EventSystem::PointerPressed(int pointerId, engine::Vector2 position) {
    Pointer& p = pointers_[pointerId] = Pointer{};
    p.data = {.position = position, .pressPosition = position, .pointerId = pointerId, .clickCount = 1};
    std::vector<engine::GameObject*> hits = RaycastAll(position);
    engine::GameObject* top = hits.empty() ? nullptr : hits.front();
    engine::Ref<engine::GameObject> click = FindHandler(top, PointerEventType::PointerClick);
    engine::Ref<engine::GameObject> drag = FindHandler(top, PointerEventType::Drag);
    engine::GameObject* handled = FindHandler(top, PointerEventType::PointerDown);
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

void EventSystem::PointerMoved(int pointerId, engine::Vector2 position) {
    auto found = pointers_.find(pointerId);
    if (found == pointers_.end()) return;
    Pointer& p = found->second;
    p.data.delta = position - p.data.position;
    p.data.position = position;
    if (p.data.delta == engine::Vector2{}) return;
    engine::GameObject* drag = p.drag.get();
    if (!drag) return;
    if (!p.data.dragging) {
        if ((position - p.data.pressPosition).magnitude() < pixelDragThreshold) return;
        p.data.dragging = true;
        // A drag taken by something else (the scroll view behind a button) ends the press.
        if (engine::GameObject* press = p.press.get(); press && press != drag) {
            SendPointerEvent(press, PointerEventType::PointerUp, p.data);
            p.press = nullptr;
            p.eligibleForClick = false;
        }
        PointerEventData begin = p.data;
        SendPointerEvent(drag, PointerEventType::BeginDrag, begin);
    }
    auto again = pointers_.find(pointerId);
    if (again == pointers_.end() || !again->second.drag) return;
    PointerEventData event = again->second.data;
    SendPointerEvent(again->second.drag.get(), PointerEventType::Drag, event);
}

void EventSystem::PointerReleased(int pointerId, engine::Vector2 position, bool canceled) {
    auto found = pointers_.find(pointerId);
    if (found == pointers_.end()) return;
    Pointer p = std::move(found->second);
    pointers_.erase(found);
    p.data.delta = position - p.data.position;
    p.data.position = position;
    if (engine::GameObject* press = p.press.get()) SendPointerEvent(press, PointerEventType::PointerUp, p.data);
    if (!canceled && p.eligibleForClick && p.click) {
        std::vector<engine::GameObject*> hits = RaycastAll(position);
        engine::GameObject* under = FindHandler(hits.empty() ? nullptr : hits.front(), PointerEventType::PointerClick);
        if (under == p.click.get()) SendPointerEvent(under, PointerEventType::PointerClick, p.data);
    }
    if (p.data.dragging && p.drag) SendPointerEvent(p.drag.get(), PointerEventType::EndDrag, p.data);
}

void EventSystem::TrackHover(engine::Vector2 mouse) {
    const bool moved = mouse != lastMouse_;
    mouseMoved_ = mouseMoved_ || moved;
    if (!mouseMoved_) return;
    // A hit test costs about as much as the rest of the interface's frame: it is made when the
    // mouse moves, and a few times a second under a resting one (screens open and close under it).
    if (!moved && ++framesSinceHover_ < kHoverRefreshFrames) return;
    framesSinceHover_ = 0;
    const std::vector<engine::GameObject*> hits = RaycastAll(mouse);
    hovered_ = FindHandler(hits.empty() ? nullptr : hits.front(), PointerEventType::PointerDown);
}

void EventSystem::TextTyped(const std::string& typed) {
    engine::GameObject* go = selected_.get();
    InputField* field = go ? go->GetComponent<InputField>() : nullptr;
    if (field && field->isFocused()) field->ProcessTyped(typed);
}

void EventSystem::Update() {
    if (current() != this) return;
    ReadInput();
}

void EventSystem::ReadInput() {
    using input::Input;
    const engine::Vector3 m = Input::mousePosition();
    const engine::Vector2 mouse{m.x, m.y};
    if (Input::GetMouseButtonDown(0)) PointerPressed(-1, mouse);
    else if (mouse != lastMouse_) PointerMoved(-1, mouse);
    if (Input::GetMouseButtonUp(0)) PointerReleased(-1, mouse);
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
    if (!Input::inputString().empty()) TextTyped(Input::inputString());
}

}  // namespace ui
