#include "missions/CheckpointManager.h"

#include "platform/engine/GameObject.h"
#include "platform/legacy/FlashingLight.h"

void CheckpointManager::Start() { StartRoutine(Begin()); }

engine::Routine CheckpointManager::Begin() {
    HideAll();
    if (!checkpoints.empty() && checkpoints[0]) checkpoints[0]->SetActive(true);
    // The player's car is activated during the scene's start; it is there by the end of the frame.
    co_await engine::EndOfFrame();
    engine::GameObject* player = engine::GameObject::FindWithTag(kPlayerTag);
    fLight = player ? player->GetComponent<legacy::FlashingLight>() : nullptr;
    if (!fLight) co_return;
    if (currentCheckpoint >= 0 && currentCheckpoint < static_cast<int>(checkpoints.size()))
        fLight->target = checkpoints[currentCheckpoint];
    fLight->isActive = true;
}

void CheckpointManager::NextCheckpoint() {
    currentCheckpoint += 1;
    HideAll();
    if (currentCheckpoint < static_cast<int>(checkpoints.size())) {
        const auto& next = checkpoints[currentCheckpoint];
        if (next) next->SetActive(true);
        if (fLight) fLight->target = next;
    } else if (fLight) {
        // Past the last checkpoint there is nothing left to point at: the lights go off.
        fLight->target.reset();
        fLight->isActive = false;
    }
}

void CheckpointManager::HideAll() {
    for (const auto& checkpoint : checkpoints)
        if (checkpoint) checkpoint->SetActive(false);
}
