/*
 * Connects a component to its GameObject, which answers for name, tag and transform, and to the
 * current Engine, which keeps its routines and timed calls under the component's pointer.
 * SetEnabled reaches the engine only once the component has awoken on an active object; before
 * that it just stores the flag, which Engine::AwakeAndEnable reads later. DestroyNow ends the life
 * of both the component and its pending work.
 */
#include "platform/engine/Component.h"

#include <algorithm>
#include <iterator>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace engine {

// Engine::Register takes a slot of 0 or more as already listed, so zeroed slots would keep the
// component out of every list.
Component::Component() { std::fill(std::begin(listSlot_), std::end(listSlot_), -1); }
Component::~Component() = default;

Transform* Component::transform() const { return gameObject_->transform(); }

const std::string& Component::name() const { return gameObject_->name(); }

void Component::SetName(std::string name) { gameObject_->SetName(std::move(name)); }

const std::string& Component::tag() const { return gameObject_->tag(); }

bool Component::CompareTag(const std::string& tag) const { return gameObject_->CompareTag(tag); }

bool Component::isActiveAndEnabled() const { return enabled_ && gameObject_ && gameObject_->activeInHierarchy(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (IsDestroying() || !gameObject_ || !gameObject_->activeInHierarchy() || !awoken_) return;
    Engine& e = Engine::Current();
    if (enabled)
        e.Enable(this);
    else
        e.Disable(this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (IsDestroying() || !gameObject_->activeInHierarchy()) {
        Debug::LogError("Routine couldn't be started because '" + name() + "' is inactive");
        return {};
    }
    return RoutineHandle{Engine::Current().Routines().Start(std::move(routine), this)};
}

void Component::StopRoutine(RoutineHandle handle) {
    if (handle) Engine::Current().Routines().Stop(handle.id);
}

void Component::StopAllRoutines() { Engine::Current().Routines().StopAll(this); }

void Component::ScheduleInvoke(MemberKey key, std::function<void()> call, float delay, float rate) {
    if (IsDestroying()) return;
    // The due time is absolute game time: a delay of 2.5 asked for at time 10 is due at 12.5.
    Engine::Current().Invokes().Schedule(this, std::move(key), std::move(call), Time::timeAsDouble() + delay, rate);
}

void Component::CancelInvokeKey(const MemberKey& key) { Engine::Current().Invokes().Cancel(this, key); }

void Component::CancelInvoke() { Engine::Current().Invokes().CancelAll(this); }

bool Component::IsInvokingKey(const MemberKey& key) const { return Engine::Current().Invokes().IsInvoking(this, key); }

bool Component::IsInvoking() const { return Engine::Current().Invokes().IsInvoking(this); }

void Component::DestroyNow() {
    Engine& e = Engine::Current();
    MarkDestroying();
    e.Disable(this);
    e.Forget(this);
    // A component that never awoke gets no OnDestroy. Forget follows once more to drop whatever
    // the callback left pending, before the memory goes.
    if (awoken_) OnDestroy();
    e.Forget(this);
    ReleaseAnchor();
    gameObject_->RemoveComponent(this);  // frees this component
}

}  // namespace engine
