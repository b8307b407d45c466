/*
 * Checks the engine's quaternions: Euler angles in degrees must convert both ways, and rotated
 * vectors are compared component by component within a tolerance.
 */
#include <gtest/gtest.h>

#include "platform/engine/Quaternion.h"

using engine::Quaternion;
using engine::Vector3;

namespace {

void ExpectNear(Vector3 a, Vector3 b, float tol = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

}  // namespace

TEST(Quaternion, EulerRoundTripsThroughTheAuthoringConvention) {
    // Angles are written from 0 up to 360 because the comparison is numeric: 350 must come back as
    // 350, not as -10. The x values stay clear of 90 and 270, where yaw and roll can no longer be
    // told apart.
    const Vector3 cases[] = {{0, 0, 0}, {10, 20, 30}, {350, 90.5f, 5}, {45, 270, 180}, {0, 123, 0}, {80, 10, 300}};
    for (Vector3 e : cases) {
        SCOPED_TRACE(::testing::Message() << e);
        ExpectNear(Quaternion::Euler(e).eulerAngles(), e);
    }
}

TEST(Quaternion, YawTurnsForwardToTheRightAndRollIsAppliedFirst) {
    ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::forward(), Vector3::right());
    ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3::forward(), Vector3::down());
    // Roll then yaw: the car's up vector is tipped sideways, its nose still turned by the yaw.
    ExpectNear(Quaternion::Euler(0, 90, 180) * Vector3::forward(), Vector3::right());
    // Up ends as down in either order. The nose check above is what fixes it: with the yaw first,
    // the half roll would carry the nose on from right to left.
    ExpectNear(Quaternion::Euler(0, 90, 180) * Vector3::up(), Vector3::down());
}

TEST(Quaternion, LookRotationFacesTheDirection) {
    Vector3 dir = Vector3{1, 0, 1}.normalized();
    ExpectNear(Quaternion::LookRotation(dir) * Vector3::forward(), dir);
    EXPECT_NEAR(Quaternion::LookRotation(dir).eulerAngles().y, 45.0f, 1e-3f);
}
