#include "core/LevelLoader.h"

#include "core/PrefsStore.h"
#include "platform/engine/GameObject.h"

void LevelLoader::Start() {
    for (auto& level : Levels)
        if (level) level->SetActive(false);
    if (Levels.empty()) return;
    int id = PrefsStore::GetInt("LevelID", 0);
    // A negative stored index is outside the list just as one past its end is.
    size_t chosen = id >= 0 && static_cast<size_t>(id) < Levels.size() ? static_cast<size_t>(id) : Levels.size() - 1;
    if (Levels[chosen]) Levels[chosen]->SetActive(true);
}
