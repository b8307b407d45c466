/*
 * Turns one wheel's sideways slip into skid marks, sound and a road effect. Update reads the slip
 * and picks StartSkid, Follow or StopSkid, with skiding remembering the state between frames.
 * Marks come from the shared SkidMarkPool, while the road effect is created anew.
 */
#include "driving/SkidMarks.h"

#include <cmath>
#include <string>

#include "driving/SkidMarkPool.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/WheelCollider.h"
#include "platform/physics/WheelHit.h"

void SkidMarks::Update() {
    if (!CorrespondingCollider) return;
    physics::WheelHit hit;
    const bool grounded = CorrespondingCollider->GetGroundHit(hit);
    // A wheel off the ground counts as not slipping, which ends its skid; the sign is dropped so
    // that slides to either side count.
    const float slip = grounded ? std::fabs(hit.sidewaysSlip) : 0.0f;
    if (debug) engine::Debug::Log("Sideways slip " + std::to_string(grounded ? hit.sidewaysSlip : 0.0f));
    // With the defaults, 0.09 starts a skid, and a fall to 0.05 neither stops it nor starts
    // another, which prevents flicker around one threshold.
    if (slip > onSlip) {
        if (skiding) {
            Follow();
        } else {
            StartSkid(grounded && hit.collider && hit.collider->CompareTag("Road"));
        }
    } else if (slip <= offSlip) {
        StopSkid();
    }
}

// The mark is laid where the wheel is now; detached, so it stays on the road behind the car.
void SkidMarks::Follow() {
    const engine::Vector3 at = transform()->position();
    for (engine::Ref<engine::GameObject>* mark : {&skid, &road}) {
        if (!*mark) continue;
        (*mark)->transform()->SetParent(nullptr);
        (*mark)->transform()->SetPosition(at);
    }
}

void SkidMarks::StartSkid(bool onRoad) {
    if (skidSound && !skidSound->isPlaying()) skidSound->Play();
    engine::Transform* wheel = transform();
    if (skidMarkTemplate) {
        engine::GameObject* mark = SkidMarkPool::Take(skidMarkTemplate, wheel->position(), wheel->rotation(), wheel);
        if (mark) mark->SetName("skid");
        skid = mark;
    }
    if (onRoad && roadFX) road = roadFX.Instantiate(wheel->position(), wheel->rotation(), wheel);
    skiding = true;
}

void SkidMarks::StopSkid() {
    // This runs on each frame at or below offSlip, not just at a skid's end, hence the isPlaying
    // test.
    skiding = false;
    if (skidSound && skidSound->isPlaying()) skidSound->Stop();
}
