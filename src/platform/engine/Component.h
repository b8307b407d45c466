#pragma once
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/engine/FrameCallbacks.h"
#include "platform/engine/MemberKey.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace engine {

class GameObject;
class Transform;

// Base of all game and platform components. Lifecycle callbacks are public virtuals; override
// only what the component needs (overrides must be public so the engine can see them).
class Component : public Object {
public:
    Component();
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& name() const override;
    void SetName(std::string name) override;
    const std::string& tag() const;
    bool CompareTag(const std::string& tag) const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInParent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    // Lifecycle, in the order the engine calls them.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnWillRenderObject() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    // A press on this object's collider (pointer or touch), sent by the input layer.
    virtual void OnMouseDown() {}

    // Routines run on this component and die with it (and stop when its object is deactivated).
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // Timed calls by member function. Scheduling never cancels a pending call.
    template <class T>
    void Invoke(void (T::*method)(), float delay);
    template <class T>
    void InvokeRepeating(void (T::*method)(), float delay, float rate);
    template <class T>
    void CancelInvoke(void (T::*method)());
    void CancelInvoke();
    template <class T>
    bool IsInvoking(void (T::*method)()) const;
    bool IsInvoking() const;

    uint32_t callbacks() const { return callbacks_; }

protected:
    void DestroyNow() override;

private:
    friend class GameObject;
    friend class Engine;

    template <class T>
    static constexpr uint32_t CallbacksOf();
    void ScheduleInvoke(MemberKey key, std::function<void()> call, float delay, float rate);
    void CancelInvokeKey(const MemberKey& key);
    bool IsInvokingKey(const MemberKey& key) const;

    GameObject* gameObject_ = nullptr;
    uint32_t callbacks_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool live_ = false;  // OnEnable has run and OnDisable has not
    bool started_ = false;
    bool startQueued_ = false;
    int listSlot_[kFrameListCount];  // position in the engine's per-callback lists, -1 when out
};

// The call each per-frame list makes, by list.
inline constexpr void (Component::*kFrameCallbacks[kFrameListCount])() = {
#define BRIMVALE_FRAME_METHOD(name) &Component::name,
    BRIMVALE_FRAME_CALLBACKS(BRIMVALE_FRAME_METHOD)
#undef BRIMVALE_FRAME_METHOD
};

// A component type whose OnWillRenderObject only draws something for whoever looks (a mirror's
// reflection) says so with `static constexpr bool kRendersForThePictureOnly = true;`: with nobody
// looking (headless) no camera culls for it or asks it (see render::RenderObserver).
inline constexpr uint32_t kForThePictureOnly = 1u << 31;

// Worked out once per type when it is added, so the frame loop only visits components that have
// something to do: an override has the derived class's member type.
template <class T>
constexpr uint32_t Component::CallbacksOf() {
    uint32_t m = 0;
#define BRIMVALE_FRAME_OVERRIDE(name) \
    if constexpr (!std::is_same_v<decltype(&T::name), void (Component::*)()>) m |= k##name;
    BRIMVALE_FRAME_CALLBACKS(BRIMVALE_FRAME_OVERRIDE)
#undef BRIMVALE_FRAME_OVERRIDE
    if constexpr (requires { T::kRendersForThePictureOnly; })
        if (T::kRendersForThePictureOnly) m |= kForThePictureOnly;
    return m;
}

template <class T>
void Component::Invoke(void (T::*method)(), float delay) {
    T* self = static_cast<T*>(this);
    ScheduleInvoke(
        MemberKey::Of(method), [self, method] { (self->*method)(); }, delay, -1.0f);
}

template <class T>
void Component::InvokeRepeating(void (T::*method)(), float delay, float rate) {
    T* self = static_cast<T*>(this);
    ScheduleInvoke(
        MemberKey::Of(method), [self, method] { (self->*method)(); }, delay, rate);
}

template <class T>
void Component::CancelInvoke(void (T::*method)()) {
    CancelInvokeKey(MemberKey::Of(method));
}

template <class T>
bool Component::IsInvoking(void (T::*method)()) const {
    return IsInvokingKey(MemberKey::Of(method));
}

}  // namespace engine

#include "platform/engine/GameObject.h"

namespace engine {

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInParent() const {
    return gameObject_->GetComponentInParent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}

}  // namespace engine
