#pragma once
#include <cstdint>
#include <vector>

#include "platform/engine/Vector3.h"

class btDispatcher;

namespace physics {

class Collider;

// Turns Bullet's contact manifolds into enter and exit events. A pair of colliders enters in the
// step where it first touches and exits in the first step where it no longer does, once each,
// however many contact points or manifolds it has. Events come out sorted by the colliders' ids,
// so their order never depends on the order in which Bullet found the pairs.
class ContactTracker {
public:
    enum class Kind { TriggerEnter, TriggerExit, CollisionEnter, CollisionExit };
    // `first` has the lower instance id. `touch` names an entering pair's contacts.
    struct Event {
        Kind kind;
        Collider* first;
        Collider* second;
        int touch;
    };
    struct Point {
        engine::Vector3 point;
        engine::Vector3 normal;  // towards `first`
        float separation;
    };

    // Reads the contacts Bullet holds after a step and works out this step's events.
    void Gather(btDispatcher& dispatcher);
    const std::vector<Event>& events() const { return events_; }
    // The contact points of an entering pair.
    void PointsOf(int touch, std::vector<Point>& out) const;
    // What the contact did to `first` in this step.
    engine::Vector3 ImpulseOnFirst(int touch) const;
    // A collider left the simulation: its pairs are dropped without an exit (there is nothing left
    // to report it to, and the survivor hears no more from a collider that is gone).
    void Forget(const Collider* collider);
    size_t touchingPairs() const { return previous_.size(); }

private:
    struct Key {
        uint64_t a;
        uint64_t b;
        bool trigger;
        auto operator<=>(const Key&) const = default;
    };
    struct Touch {
        Key key;
        Collider* first;
        Collider* second;
        engine::Vector3 impulse;
    };
    struct RawPoint {
        int touch;
        Point point;
    };

    int TouchFor(Collider* a, Collider* b, bool trigger, bool& swapped);
    size_t SlotOf(const Key& key) const;
    void GrowIndex();
    void Diff();

    std::vector<Touch> touches_;  // this step, in discovery order
    std::vector<int> order_;      // touches_ sorted by key
    std::vector<RawPoint> points_;
    // This step's touches by key: open addressing over touches_, -1 for a free slot, a power of
    // two long and never more than half full. Kept between steps (a new pair allocates nothing).
    std::vector<int> index_;
    int indexBits_ = 0;
    std::vector<Touch> previous_;  // the pairs that touched in the last step, sorted by key
    std::vector<Event> events_;
};

}  // namespace physics
