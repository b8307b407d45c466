#pragma once
#include "platform/physics/Collider.h"

namespace physics {

// A cylinder with half-sphere ends along one local axis.
class CapsuleCollider final : public Collider {
public:
    enum class Axis { X = 0, Y = 1, Z = 2 };

    float radius() const { return radius_; }
    void SetRadius(float radius);
    // End to end, the caps included; never less than the diameter.
    float height() const { return height_; }
    void SetHeight(float height);
    Axis direction() const { return direction_; }
    void SetDirection(Axis axis);

protected:
    std::unique_ptr<btCollisionShape> CreateShape(engine::Vector3 scale) const override;
    float Volume(engine::Vector3 scale) const override;

private:
    struct Scaled {
        float radius;
        float cylinder;  // straight part
    };
    Scaled ScaledSize(engine::Vector3 scale) const;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    Axis direction_ = Axis::Y;
};

}  // namespace physics
