#include "platform/physics/PhysicsWorldContactDispatch.h"

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ScratchList.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/CollisionListener.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/TriggerListener.h"

namespace physics {

using engine::Vector3;

namespace {

// Calls `call` on every enabled component that implements Listener, on the collider's object and
// on its rigid body's object, until it returns false. The list is taken first: the calls may add or
// destroy components.
template <class Listener, class Call>
void Notify(Collider& self, Call&& call) {
    engine::ScratchList<engine::Ref<engine::Component>> scratch;
    std::vector<engine::Ref<engine::Component>>& targets = scratch.list;
    engine::GameObject* own = self.gameObject();
    RigidBody* body = self.attachedRigidbody();
    for (engine::GameObject* go : {own, body && body->gameObject() != own ? body->gameObject() : nullptr}) {
        if (!go) continue;
        for (const auto& c : go->components())
            if (!c->IsDestroying() && engine::ComponentCast<Listener>::From(c.get())) targets.emplace_back(c.get());
    }
    for (auto& ref : targets) {
        engine::Component* c = ref.get();
        if (c && c->isActiveAndEnabled() && !call(*engine::ComponentCast<Listener>::From(c))) return;
    }
}

}  // namespace

void PhysicsWorld::ContactDispatch::Dispatch() {
    const auto& events = w_.contacts_.events();
    if (events.empty()) return;
    struct Pending {
        ContactTracker::Kind kind;
        engine::Ref<Collider> first, second;
        int touch;
    };
    // Handles first: the calls may destroy any of these colliders. The lists come from scratch
    // pools, so a contact that begins or ends allocates nothing once they are warm.
    engine::ScratchList<Pending> pendingList;
    std::vector<Pending>& pending = pendingList.list;
    for (const auto& e : events) pending.push_back(Pending{e.kind, e.first, e.second, e.touch});

    using Kind = ContactTracker::Kind;
    // As the bodies moved when they met, before the contact was resolved.
    auto velocityOf = [](const Collider& c) {
        const RigidBody* body = c.attachedRigidbody();
        return body ? body->stepVelocity_ : Vector3{};
    };
    engine::ScratchList<ContactTracker::Point> pointList;
    std::vector<ContactTracker::Point>& points = pointList.list;
    engine::ScratchList<ContactPoint> contactList;
    for (const Pending& p : pending) {
        for (int side = 0; side < 2; ++side) {
            const engine::Ref<Collider>& selfRef = side == 0 ? p.first : p.second;
            const engine::Ref<Collider>& otherRef = side == 0 ? p.second : p.first;
            Collider* self = selfRef.get();
            Collider* other = otherRef.get();
            if (!self || !other) break;
            switch (p.kind) {
                case Kind::TriggerEnter:
                case Kind::TriggerExit: {
                    const bool enter = p.kind == Kind::TriggerEnter;
                    Notify<ITriggerListener>(*self, [&otherRef, enter](ITriggerListener& l) {
                        Collider* o = otherRef.get();
                        if (!o) return false;
                        if (enter)
                            l.OnTriggerEnter(*o);
                        else
                            l.OnTriggerExit(*o);
                        return true;
                    });
                    break;
                }
                case Kind::CollisionEnter:
                case Kind::CollisionExit: {
                    const bool enter = p.kind == Kind::CollisionEnter;
                    const float sign = side == 0 ? 1.0f : -1.0f;
                    Collision collision;
                    collision.collider = other;
                    collision.rigidbody = other->attachedRigidbody();
                    // As scripts expect: the object that was hit is the body's when it has one (a
                    // car's root, not the collider child of its body).
                    collision.gameObject =
                        collision.rigidbody ? collision.rigidbody->gameObject() : other->gameObject();
                    collision.relativeVelocity = velocityOf(*other) - velocityOf(*self);
                    // The points' storage is lent for an exit too, since it is handed back below
                    // either way (an exit that handed back the collision's own empty list would
                    // drop the warm one).
                    collision.contacts.swap(contactList.list);
                    if (enter) {
                        collision.impulse = w_.contacts_.ImpulseOnFirst(p.touch) * sign;
                        w_.contacts_.PointsOf(p.touch, points);
                        for (const auto& pt : points)
                            collision.contacts.push_back(
                                ContactPoint{pt.point, pt.normal * sign, pt.separation, self, other});
                    }
                    Notify<ICollisionListener>(*self, [&collision, enter](ICollisionListener& l) {
                        if (enter)
                            l.OnCollisionEnter(collision);
                        else
                            l.OnCollisionExit(collision);
                        return true;
                    });
                    // The points' storage goes back for the next contact.
                    collision.contacts.clear();
                    contactList.list.swap(collision.contacts);
                    break;
                }
            }
        }
    }
}

}  // namespace physics
