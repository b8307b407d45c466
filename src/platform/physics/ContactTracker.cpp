/*
 * Reads the contacts Bullet holds after a step and compares the touching collider pairs with those
 * of the step before. Gather merges the manifolds into one touch per pair through a hash index,
 * collecting points and impulses; Diff then sorts the touches and walks them against the previous
 * list to write the events. A touch number is a position in this step's list, so PointsOf and
 * ImpulseOnFirst answer for an event only until the next Gather.
 */
#include "platform/physics/ContactTracker.h"

#include <algorithm>

#include "platform/physics/BulletLink.h"
#include "platform/physics/Collider.h"

namespace physics {

namespace {
// Bullet keeps contact points a little apart from each other; closer than this counts as touching.
constexpr float kTouchDistance = 0.01f;
}  // namespace

void ContactTracker::Gather(btDispatcher& dispatcher) {
    touches_.clear();
    points_.clear();
    // Empties the slots but keeps the table's length, so it still agrees with indexBits_.
    std::fill(index_.begin(), index_.end(), -1);
    events_.clear();
    const int manifolds = dispatcher.getNumManifolds();
    for (int m = 0; m < manifolds; ++m) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
        const int count = manifold->getNumContacts();
        if (count == 0) continue;
        const btCollisionObject* o0 = manifold->getBody0();
        const btCollisionObject* o1 = manifold->getBody1();
        const bool trigger = !o0->hasContactResponse() || !o1->hasContactResponse();
        // A trigger pair must reach zero distance or overlap. A solid pair 0.005 apart counts, one
        // 0.02 apart does not.
        const float limit = trigger ? 0.0f : kTouchDistance;
        for (int i = 0; i < count; ++i) {
            const btManifoldPoint& pt = manifold->getContactPoint(i);
            if (pt.getDistance() > limit) continue;
            // Looked up for each point, because a body may carry several colliders and one
            // manifold can then hold several pairs.
            Collider* c0 = link::ColliderOf(o0, pt.m_index0);
            Collider* c1 = link::ColliderOf(o1, pt.m_index1);
            if (!c0 || !c1 || c0 == c1) continue;
            bool swapped = false;
            const int t = TouchFor(c0, c1, trigger, swapped);
            // Bullet's normal lies on body 1 and points at body 0, which is what body 0 is pushed by.
            const float sign = swapped ? -1.0f : 1.0f;
            engine::Vector3 normal = link::FromBt(pt.m_normalWorldOnB) * sign;
            engine::Vector3 at = link::FromBt((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * btScalar(0.5));
            points_.push_back(RawPoint{t, Point{at, normal, pt.getDistance()}});
            // Normal and friction impulses together, as body 0 receives them. The sign turns the
            // sum to the lower id's side, and the points of a pair add up.
            btVector3 onBody0 = pt.m_normalWorldOnB * pt.getAppliedImpulse() +
                                pt.m_lateralFrictionDir1 * pt.m_appliedImpulseLateral1 +
                                pt.m_lateralFrictionDir2 * pt.m_appliedImpulseLateral2;
            touches_[t].impulse += link::FromBt(onBody0) * sign;
        }
    }
    Diff();
}

int ContactTracker::TouchFor(Collider* a, Collider* b, bool trigger, bool& swapped) {
    // Gives a pair one key whichever body Bullet names first: ids 9 and 4 become 4 and 9, and the
    // caller flips normal and impulse.
    swapped = a->GetInstanceID() > b->GetInstanceID();
    if (swapped) std::swap(a, b);
    const Key key{a->GetInstanceID(), b->GetInstanceID(), trigger};
    // Done before the probe, which ends only at a match or a free slot. 32 touches fit in 64
    // slots; the 33rd gives 66 > 64 and doubles the table.
    if ((touches_.size() + 1) * 2 > index_.size()) GrowIndex();
    const size_t mask = index_.size() - 1;
    for (size_t slot = SlotOf(key);; slot = (slot + 1) & mask) {
        int& at = index_[slot];
        if (at < 0) {
            at = static_cast<int>(touches_.size());
            touches_.push_back(Touch{key, a, b, {}});
            return at;
        }
        if (touches_[static_cast<size_t>(at)].key == key) return at;
    }
}

size_t ContactTracker::SlotOf(const Key& key) const {
    // Instance ids are handed out in sequence; the multiplications spread them over the top bits.
    const uint64_t h =
        ((key.a * 0x9E3779B97F4A7C15ull) ^ key.b ^ (key.trigger ? 0x5555ull : 0)) * 0xBF58476D1CE4E5B9ull;
    // Needs indexBits_ to be at least 1, since a shift by 64 is undefined; TouchFor grows the
    // empty table first.
    return static_cast<size_t>(h >> (64 - indexBits_));
}

void ContactTracker::GrowIndex() {
    indexBits_ = std::max(indexBits_ + 1, 6);
    index_.assign(size_t{1} << indexBits_, -1);
    const size_t mask = index_.size() - 1;
    // Slots depend on the table's length, so each touch is placed anew. The keys are distinct, so
    // finding a free slot is enough.
    for (size_t t = 0; t < touches_.size(); ++t) {
        size_t slot = SlotOf(touches_[t].key);
        while (index_[slot] >= 0) slot = (slot + 1) & mask;
        index_[slot] = static_cast<int>(t);
    }
}

void ContactTracker::Diff() {
    order_.resize(touches_.size());
    for (size_t i = 0; i < order_.size(); ++i) order_[i] = static_cast<int>(i);
    std::sort(order_.begin(), order_.end(), [this](int x, int y) { return touches_[x].key < touches_[y].key; });

    // Merges two sorted lists. With (1,2) and (1,5) before and (1,2) and (3,4) now, (1,2) gives
    // nothing, (1,5) exits and (3,4) enters. The trigger flag is part of the key, so a pair that
    // changes kind exits as one and enters as the other.
    size_t i = 0, j = 0;
    while (i < order_.size() || j < previous_.size()) {
        const Touch* now = i < order_.size() ? &touches_[order_[i]] : nullptr;
        const Touch* before = j < previous_.size() ? &previous_[j] : nullptr;
        if (now && (!before || now->key < before->key)) {
            events_.push_back(Event{now->key.trigger ? Kind::TriggerEnter : Kind::CollisionEnter, now->first,
                                    now->second, order_[i]});
            ++i;
        } else if (before && (!now || before->key < now->key)) {
            events_.push_back(Event{before->key.trigger ? Kind::TriggerExit : Kind::CollisionExit, before->first,
                                    before->second, -1});
            ++j;
        } else {
            ++i;
            ++j;
        }
    }
    previous_.clear();
    // Stored in key order, which the next merge relies on and the erasing in Forget preserves.
    for (int t : order_) previous_.push_back(touches_[t]);
}

void ContactTracker::PointsOf(int touch, std::vector<Point>& out) const {
    out.clear();
    // An exit's touch of -1 matches no point and leaves the list empty.
    for (const RawPoint& p : points_)
        if (p.touch == touch) out.push_back(p.point);
}

engine::Vector3 ContactTracker::ImpulseOnFirst(int touch) const {
    return touch >= 0 && touch < static_cast<int>(touches_.size()) ? touches_[touch].impulse : engine::Vector3{};
}

void ContactTracker::Forget(const Collider* collider) {
    std::erase_if(previous_, [collider](const Touch& t) { return t.first == collider || t.second == collider; });
    // This step's events may already name it; the world checks liveness before delivering.
}

}  // namespace physics
