#include "platform/ui/EventSystem.h"

#include <algorithm>
#include <utility>

#include "platform/ui/EventHandlers.h"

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

}  // namespace ui
