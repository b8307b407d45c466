/*
 * Finds what a ray strikes in two stages: the broadphase, or a list gathered earlier, offers
 * candidate objects, and ObjectRay then tests their shapes exactly. Ignored objects and triggers
 * are dropped per object, layers per collider. Hits are measured as a fraction from 0 to 1 of the
 * way from start to end, so results from different shapes compare directly.
 */
#include "platform/physics/RayQuery.h"

#include <cmath>
#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/physics/BulletLink.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Layers.h"

namespace physics {

namespace {

// Where a ray (local origin o, local travel d over the whole fraction 0..1) enters a box.
bool RayBox(const btVector3& o, const btVector3& d, const btVector3& half, btScalar& t, btVector3& normal) {
    // Narrows the stretch of the ray that lies between both faces on every axis. With half size 1,
    // start -3 and travel 4 on x, that stretch runs from 0.5 to 1, so the ray enters at 0.5
    // through the face at -1.
    btScalar enter = -BT_LARGE_FLOAT, leave = BT_LARGE_FLOAT;
    int axis = -1;
    btScalar side = 0;
    for (int a = 0; a < 3; ++a) {
        // Without travel along this axis the division below is unusable: the ray either stays
        // outside these two faces for good or is not limited by them.
        if (std::fabs(d[a]) < btScalar(1e-12)) {
            if (o[a] < -half[a] || o[a] > half[a]) return false;
            continue;
        }
        btScalar near = (-half[a] - o[a]) / d[a], far = (half[a] - o[a]) / d[a];
        btScalar s = -1;  // moving up the axis it enters through the lower face
        // Travelling down the axis meets the upper face first, so the two fractions arrive in
        // reverse order.
        if (near > far) {
            std::swap(near, far);
            s = 1;
        }
        if (near > enter) {
            enter = near;
            axis = a;
            side = s;
        }
        leave = std::fmin(leave, far);
    }
    // Refuses a ray with no travel at all, one that leaves one pair of faces before entering
    // another, one that starts inside or past the box, and one that ends short of it.
    if (axis < 0 || enter > leave || enter < 0 || enter > 1) return false;
    t = enter;
    normal.setZero();
    normal[axis] = side;
    return true;
}

// Solves for the fraction where the distance to the centre equals the radius. With radius 1, start
// (-3,0,0) and travel (4,0,0): a is 16, b is -12, c is 8, disc is 16 and t is (12 - 4) / 16 = 0.5.
bool RaySphere(const btVector3& o, const btVector3& d, btScalar radius, btScalar& t, btVector3& normal) {
    const btScalar a = d.length2();
    if (a <= 0) return false;
    const btScalar b = o.dot(d);
    const btScalar c = o.length2() - radius * radius;
    if (c < 0) return false;  // starts inside
    const btScalar disc = b * b - a * c;
    if (disc < 0) return false;
    // The smaller root is the entry point. As the start is not inside, a negative value means the
    // sphere lies behind it.
    t = (-b - std::sqrt(disc)) / a;
    if (t < 0 || t > 1) return false;
    normal = (o + d * t).normalized();
    return true;
}

// Tests one shape placed at `place`; the normal comes back in world space.
bool RayShape(const btCollisionShape* shape, const btTransform& place, const btVector3& from, const btVector3& to,
              btCollisionObject* object, btScalar& t, btVector3& normal) {
    switch (shape->getShapeType()) {
        case BOX_SHAPE_PROXYTYPE: {
            // The ray is taken into the box's frame, where the faces line up with the axes.
            // Rotation and translation keep fractions unchanged, so t needs no conversion and only
            // the normal is turned back.
            const btTransform inv = place.inverse();
            const btVector3 o = inv * from;
            const btVector3 d = inv.getBasis() * (to - from);
            if (!RayBox(o, d, static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin(), t, normal))
                return false;
            normal = place.getBasis() * normal;
            return true;
        }
        case SPHERE_SHAPE_PROXYTYPE: {
            // A sphere looks the same from every side, so its rotation is ignored and the normal
            // is already in world space.
            const btVector3 o = from - place.getOrigin();
            return RaySphere(o, to - from, static_cast<const btSphereShape*>(shape)->getRadius(), t, normal);
        }
        default: {
            btCollisionWorld::ClosestRayResultCallback result(from, to);
            btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from),
                                            btTransform(btQuaternion::getIdentity(), to), object, shape, place, result);
            if (!result.hasHit()) return false;
            t = result.m_closestHitFraction;
            normal = result.m_hitNormalWorld;
            return true;
        }
    }
}

// An object without contact response counts as a trigger.
bool Admits(const RayFilter& filter, const btCollisionObject* object) {
    if (object == filter.ignore) return false;
    return filter.hitTriggers || object->hasContactResponse();
}

// Tests one object (each child of a compound) and keeps the hits: only the nearest, or all.
class ObjectRay {
public:
    ObjectRay(const btVector3& from, const btVector3& to, const RayFilter& filter, bool closestOnly,
              std::vector<RayHitRecord>& hits)
        : from_(from), to_(to), filter_(filter), closestOnly_(closestOnly), hits_(hits) {}

    void Test(btCollisionObject* object) {
        const btCollisionShape* shape = object->getCollisionShape();
        if (shape->getShapeType() == COMPOUND_SHAPE_PROXYTYPE) {
            const auto* compound = static_cast<const btCompoundShape*>(shape);
            for (int i = 0; i < compound->getNumChildShapes(); ++i)
                TestShape(object, i, compound->getChildShape(i),
                          object->getWorldTransform() * compound->getChildTransform(i));
        } else {
            TestShape(object, -1, shape, object->getWorldTransform());
        }
    }

private:
    // The layer is checked here and not in Admits because the children of one compound can belong
    // to colliders on different layers.
    void TestShape(btCollisionObject* object, int child, const btCollisionShape* shape, const btTransform& place) {
        Collider* collider = link::ColliderOf(object, child);
        if (!collider || !Layers::Contains(filter_.layerMask, collider->gameObject()->layer())) return;
        btScalar t;
        btVector3 normal;
        if (!RayShape(shape, place, from_, to_, object, t, normal)) return;
        // In this mode the list never holds more than one record, and on equal fractions the first
        // one found stays.
        if (closestOnly_ && !hits_.empty()) {
            if (t < hits_.front().fraction) hits_.front() = RayHitRecord{collider, t, normal};
            return;
        }
        hits_.push_back(RayHitRecord{collider, t, normal});
    }

    btVector3 from_, to_;
    RayFilter filter_;
    bool closestOnly_;
    std::vector<RayHitRecord>& hits_;
};

class Caster final : public btBroadphaseRayCallback {
public:
    Caster(const btVector3& from, const btVector3& to, const RayFilter& filter, bool closestOnly,
           std::vector<RayHitRecord>& hits)
        : filter_(filter), ray_(from, to, filter, closestOnly, hits) {
        // The broadphase reads these inherited fields to walk its tree, so they must be set before
        // rayTest. A travel of (0,-20,0) gives an inverse of -1 and a sign of 1 on y, and a length
        // of 20.
        btVector3 dir = (to - from).normalized();
        for (int a = 0; a < 3; ++a) {
            m_rayDirectionInverse[a] = dir[a] == btScalar(0) ? btScalar(BT_LARGE_FLOAT) : btScalar(1) / dir[a];
            m_signs[a] = m_rayDirectionInverse[a] < 0;
        }
        m_lambda_max = dir.dot(to - from);
    }

    // Objects do not arrive in order of distance, so the walk goes on after a hit.
    bool process(const btBroadphaseProxy* proxy) override {
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (Admits(filter_, object)) ray_.Test(object);
        return true;
    }

private:
    RayFilter filter_;
    ObjectRay ray_;
};

class Gatherer final : public btBroadphaseAabbCallback {
public:
    Gatherer(const RayFilter& filter, std::vector<btCollisionObject*>& out) : filter_(filter), out_(out) {}
    bool process(const btBroadphaseProxy* proxy) override {
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (Admits(filter_, object)) out_.push_back(object);
        return true;
    }

private:
    RayFilter filter_;
    std::vector<btCollisionObject*>& out_;
};

}  // namespace

bool RayQuery::Closest(btCollisionWorld& world, const btVector3& from, const btVector3& to, const RayFilter& filter,
                       RayHitRecord& hit) {
    // Kept between calls so that its memory is reused; it must be cleared first or an older hit
    // would compete.
    thread_local std::vector<RayHitRecord> hits;
    hits.clear();
    Caster caster(from, to, filter, true, hits);
    world.getBroadphase()->rayTest(from, to, caster);
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

// Adds to the list without clearing it, unlike Gather.
void RayQuery::All(btCollisionWorld& world, const btVector3& from, const btVector3& to, const RayFilter& filter,
                   std::vector<RayHitRecord>& hits) {
    Caster caster(from, to, filter, false, hits);
    world.getBroadphase()->rayTest(from, to, caster);
}

// Compares bounds only and does not apply the layer mask, which waits for the ray test. The list
// holds plain pointers, so it is good only while those objects exist.
void RayQuery::Gather(btCollisionWorld& world, const btVector3& lo, const btVector3& hi, const RayFilter& filter,
                      std::vector<btCollisionObject*>& objects) {
    objects.clear();
    Gatherer gatherer(filter, objects);
    world.getBroadphase()->aabbTest(lo, hi, gatherer);
}

// Can only hit what is in the list, so the gathered box has to cover the whole ray.
bool RayQuery::ClosestAmong(const std::vector<btCollisionObject*>& objects, const btVector3& from, const btVector3& to,
                            const RayFilter& filter, RayHitRecord& hit) {
    thread_local std::vector<RayHitRecord> hits;
    hits.clear();
    ObjectRay ray(from, to, filter, true, hits);
    for (btCollisionObject* object : objects)
        if (Admits(filter, object)) ray.Test(object);
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

}  // namespace physics
