/*
 * A sphere-shaped Collider that supplies its shape and volume through the base class's hooks, both
 * taken from one scaled radius so they agree.
 */
#pragma once
#include "platform/physics/Collider.h"

namespace physics {

class SphereCollider final : public Collider {
public:
    float radius() const { return radius_; }
    void SetRadius(float radius);

protected:
    std::unique_ptr<btCollisionShape> CreateShape(engine::Vector3 scale) const override;
    float Volume(engine::Vector3 scale) const override;

private:
    float ScaledRadius(engine::Vector3 scale) const;
    float radius_ = 0.5f;
};

}  // namespace physics
