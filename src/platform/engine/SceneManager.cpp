#include "platform/engine/SceneManager.h"

#include <exception>
#include <optional>

#include "platform/engine/AwakeBatch.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"

namespace engine {

SceneManager& SceneManager::Instance() { return Engine::Current().sceneManager(); }

void SceneManager::Register(int buildIndex, SceneDefinition definition) {
    Instance().registry_[buildIndex] = std::move(definition);
}

int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(Instance().registry_.size()); }

Scene& SceneManager::GetActiveScene() { return Engine::Current().activeScene(); }

int SceneManager::IndexOf(const std::string& name) const {
    for (const auto& [index, def] : registry_)
        if (def.name == name) return index;
    return -1;
}

void SceneManager::LoadScene(int buildIndex) { Instance().Begin(buildIndex, false); }

void SceneManager::LoadScene(const std::string& name) {
    SceneManager& m = Instance();
    int index = m.IndexOf(name);
    if (index < 0) {
        Debug::LogError("Scene '" + name + "' couldn't be loaded because it is not registered");
        return;
    }
    m.Begin(index, false);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) { return Instance().Begin(buildIndex, true); }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    SceneManager& m = Instance();
    int index = m.IndexOf(name);
    if (index < 0) {
        Debug::LogError("Scene '" + name + "' couldn't be loaded because it is not registered");
        auto failed = std::make_shared<AsyncOperation>();
        failed->Complete("scene not registered: " + name);
        return failed;
    }
    return m.Begin(index, true);
}

bool SceneManager::IsLoading() {
    Engine* engine = Engine::TryCurrent();
    return engine && !engine->sceneManager().pending_.empty();
}

std::shared_ptr<AsyncOperation> SceneManager::Begin(int buildIndex, bool async) {
    auto op = std::make_shared<AsyncOperation>();
    auto it = registry_.find(buildIndex);
    if (it == registry_.end()) {
        Debug::LogError("Scene with build index " + std::to_string(buildIndex) +
                        " couldn't be loaded because it is not registered");
        op->Complete("scene not registered: " + std::to_string(buildIndex));
        return op;
    }
    PendingLoad load{buildIndex, op, {}, std::make_shared<std::vector<ThreadLogBuffer::Line>>(), false, {}};
    const SceneDefinition& def = it->second;
    if (!def.prepare) {
        load.ready = true;
    } else if (async) {
        load.prepared = std::async(std::launch::async, [prepare = def.prepare, log = load.preparedLog] {
            ThreadLogBuffer buffer;
            try {
                std::any content = prepare();
                *log = buffer.Take();
                return content;
            } catch (...) {
                *log = buffer.Take();
                throw;
            }
        });
    } else {
        load.content = def.prepare();
        load.ready = true;
    }
    if (load.ready) op->SetProgress(0.9f);
    pending_.push_back(std::move(load));
    return op;
}

void SceneManager::PollLoads() {
    const bool lockstep = Engine::Current().lockstep();
    for (auto& load : pending_) {
        if (load.ready || !load.prepared.valid()) continue;
        // In lockstep a preparation is due at the first poll after its start (the next frame),
        // however long the machine takes over it.
        if (!lockstep && load.prepared.wait_for(std::chrono::seconds(0)) != std::future_status::ready) continue;
        std::optional<std::string> failure;
        try {
            load.content = load.prepared.get();
        } catch (const std::exception& ex) {
            failure = ex.what();
        }
        ThreadLogBuffer::Replay(*load.preparedLog);
        if (failure) {
            Debug::LogError("Scene " + std::to_string(load.buildIndex) + " failed to load: " + *failure);
            load.operation->Complete(*failure);
            continue;
        }
        load.ready = true;
        load.operation->SetProgress(0.9f);
    }
}

bool SceneManager::ApplyLoads() {
    bool changed = false;
    // Activations queue in the order the loads were started; one that is held blocks the rest,
    // as later loads must not overtake it.
    while (!pending_.empty()) {
        PendingLoad& front = pending_.front();
        if (front.operation->isDone()) {  // failed while preparing
            pending_.erase(pending_.begin());
            continue;
        }
        if (!front.ready || !front.operation->allowSceneActivation) break;
        PendingLoad load = std::move(front);
        pending_.erase(pending_.begin());
        Activate(load);
        changed = true;
    }
    return changed;
}

void SceneManager::Activate(PendingLoad& load) {
    const SceneDefinition& def = registry_.at(load.buildIndex);
    Engine& engine = Engine::Current();
    engine.ReplaceActiveScene(std::make_unique<Scene>(def.name, load.buildIndex));
    {
        AwakeBatch batch;
        if (def.build) def.build(engine.activeScene(), load.content);
    }
    Debug::Log("Scene loaded: " + def.name);
    load.operation->Complete();
}

void SceneManager::Clear() {
    pending_.clear();  // futures of running preparations join here
    registry_.clear();
}

}  // namespace engine
