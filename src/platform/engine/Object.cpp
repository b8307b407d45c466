/*
 * Gives each object a distinct id and an anchor pointing back at it, and sends destroy requests to
 * the engine's schedule or straight to DestroyNow.
 */
#include "platform/engine/Object.h"

#include <atomic>

#include "platform/engine/Engine.h"

namespace engine {

namespace {
std::atomic<uint64_t> nextId{1};
}

Object::Object() : id_(nextId++), anchor_(std::make_shared<ObjectAnchor>()) { anchor_->object = this; }

Object::~Object() { anchor_->object = nullptr; }

void Object::Destroy(Object* object, float delay) {
    // Null, or an object whose destruction has begun, is ignored.
    if (!object || object->destroying_) return;
    Engine::Current().ScheduleDestroy(object, delay);
}

void Object::DestroyImmediate(Object* object) {
    if (!object || object->destroying_) return;
    object->DestroyNow();
}

}  // namespace engine
