#pragma once
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/physics/TriggerListener.h"

// The looping checkpoint course, carried by the player's car: entering the checkpoint that is
// shown hides it and shows the next, and after the last the first again.
class CheckPoints : public engine::Component, public physics::ITriggerListener {
public:
    static constexpr int kLastCheckpoint = 77;  // the course has 78 checkpoints
    static inline const std::string kCheckpointTag = "checkpoint";

    // Its children are the checkpoints in driving order, each a trigger tagged "checkpoint".
    engine::Ref<engine::GameObject> cp;
    int count = 0;

    void Start() override;
    void OnTriggerEnter(physics::Collider& other) override;

private:
    void SetShown(int index, bool shown);
};
