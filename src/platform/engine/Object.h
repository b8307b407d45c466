#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Object;

// Shared between an object and every handle to it; cleared when the object is destroyed so that
// handles read as empty from then on.
struct ObjectAnchor {
    Object* object = nullptr;
};

// Base of everything that lives in a scene (game objects, components). Not copyable: identity
// matters, handles point at it.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    uint64_t GetInstanceID() const { return id_; }
    virtual const std::string& name() const = 0;
    virtual void SetName(std::string name) = 0;

    // True once destruction has begun (OnDisable/OnDestroy running) or finished.
    bool IsDestroying() const { return destroying_; }

    // Destroys at the end of the frame, or `delay` seconds of game time later.
    static void Destroy(Object* object, float delay = 0.0f);
    // Destroys at once: OnDisable, OnDestroy, then the memory is freed.
    static void DestroyImmediate(Object* object);

    const std::shared_ptr<ObjectAnchor>& anchor() const { return anchor_; }

protected:
    // Runs the object's own destruction; DestroyImmediate dispatches here.
    virtual void DestroyNow() = 0;
    void MarkDestroying() { destroying_ = true; }
    // Handles read empty from here on.
    void ReleaseAnchor() { anchor_->object = nullptr; }

private:
    uint64_t id_;
    bool destroying_ = false;
    std::shared_ptr<ObjectAnchor> anchor_;
};

}  // namespace engine
