#pragma once
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace legacy {
class FlashingLight;
}

// A course driven once from the first checkpoint to the last; the car's flashing lights point at
// the checkpoint to reach.
class CheckpointManager : public engine::Component {
public:
    static inline const std::string kPlayerTag = "Player";

    int currentCheckpoint = 0;
    std::vector<engine::Ref<engine::GameObject>> checkpoints;
    engine::Ref<legacy::FlashingLight> fLight;

    // The player reached the current checkpoint.
    void NextCheckpoint();

    void Start() override;

private:
    engine::Routine Begin();
    void HideAll();
};
