/*
 * A box given by its full edge lengths and scaled axis by axis when the collider builds its shape
 * or works out its volume.
 */
#pragma once
#include "platform/physics/Collider.h"

namespace physics {

class BoxCollider final : public Collider {
public:
    engine::Vector3 size() const { return size_; }
    void SetSize(engine::Vector3 size);

protected:
    std::unique_ptr<btCollisionShape> CreateShape(engine::Vector3 scale) const override;
    float Volume(engine::Vector3 scale) const override;

private:
    engine::Vector3 size_ = engine::Vector3::one();
};

}  // namespace physics
