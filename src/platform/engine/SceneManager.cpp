/*
 * Keeps a queue of scene loads and carries each from request to active scene. A request looks up
 * its definition and starts preparing content, on a worker when asynchronous and inside the call
 * otherwise. PollLoads collects worker results, and ApplyLoads builds the front load, then swaps
 * it in, so scenes change in the order they were asked for. Stage looks the definition up again by
 * build index, so it must stay registered until then.
 */
#include "platform/engine/SceneManager.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <limits>
#include <optional>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"

namespace engine {

SceneManager& SceneManager::Instance() { return Engine::Current().sceneManager(); }

void SceneManager::Register(int buildIndex, SceneDefinition definition) {
    Instance().registry_[buildIndex] = std::move(definition);
}

void SceneManager::SetPreparer(Preparer preparer) { Instance().preparer_ = std::move(preparer); }

int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(Instance().registry_.size()); }

Scene& SceneManager::GetActiveScene() { return Engine::Current().activeScene(); }

// The map is ordered by build index, so of two scenes with one name the lower index wins.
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

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    return Instance().Begin(buildIndex, true);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    SceneManager& m = Instance();
    int index = m.IndexOf(name);
    if (index < 0) {
        Debug::LogError("Scene '" + name + "' couldn't be loaded because it is not registered");
        // The caller gets an operation already completed with an error, not null, so code awaiting
        // it goes on.
        auto failed = std::make_shared<AsyncOperation>();
        failed->Complete("scene not registered: " + name);
        return failed;
    }
    return m.Begin(index, true);
}

// A load counts until ApplyLoads removes it, including one that is built but held back by
// allowSceneActivation. Without an engine the answer is false.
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
    PendingLoad load;
    load.buildIndex = buildIndex;
    load.operation = op;
    load.async = async;
    const SceneDefinition& def = it->second;
    if (!def.prepare) {
        load.ready = true;
    } else if (async) {
        // The worker gets its own copies of the function and the log pointer: the PendingLoad
        // moves into pending_ and may move again as that grows.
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
        *load.content = def.prepare();
        load.ready = true;
    }
    pending_.push_back(std::move(load));
    return op;
}

void SceneManager::PollLoads() {
    const bool lockstep = Engine::Current().lockstep();
    for (auto& load : pending_) {
        // A future is no longer valid after get(), so a load that failed earlier is skipped until
        // ApplyLoads removes it.
        if (load.ready || !load.prepared.valid()) continue;
        // In lockstep a preparation is due at the first poll after its start (the next frame),
        // however long the machine takes over it.
        if (!lockstep && load.prepared.wait_for(std::chrono::seconds(0)) != std::future_status::ready) continue;
        std::optional<std::string> failure;
        // In lockstep get() blocks until the worker is done; it also rethrows here what the
        // preparation threw.
        try {
            *load.content = load.prepared.get();
        } catch (const std::exception& ex) {
            failure = ex.what();
        }
        // Replayed on failure too, and before the error below, so the preparation's own messages
        // come first.
        ThreadLogBuffer::Replay(*load.preparedLog);
        if (failure) {
            Debug::LogError("Scene " + std::to_string(load.buildIndex) + " failed to load: " + *failure);
            load.operation->Complete(*failure);
            continue;
        }
        load.ready = true;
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
        // The order of these tests counts: steps read the prepared content, and a held load is
        // still built in full before allowSceneActivation is asked.
        if (!front.ready || !Build(front) || !front.operation->allowSceneActivation) break;
        // Taken out of the queue first, since components waking up in Activate may start another
        // load, and growing pending_ would invalidate the reference.
        PendingLoad load = std::move(front);
        pending_.erase(pending_.begin());
        Activate(load);
        changed = true;
    }
    return changed;
}

// `steps` wins over `build`, which becomes a single step; with neither, the scene has no steps and
// counts as built at once.
void SceneManager::Stage(PendingLoad& load) {
    const SceneDefinition& def = registry_.at(load.buildIndex);
    load.staged = std::make_unique<Scene>(def.name, load.buildIndex);
    if (def.steps) {
        SceneSteps steps;
        const std::shared_ptr<std::any> content = load.content;
        Engine::Current().BuildInto(load.staged, load.awaiting, [&] { steps = def.steps(*content); });
        load.steps = std::move(steps);
    } else if (def.build) {
        load.steps.push_back([build = def.build, content = load.content] { build(GetActiveScene(), *content); });
    }
}

bool SceneManager::Build(PendingLoad& load) {
    Engine& engine = Engine::Current();
    if (!load.staged) Stage(load);
    // A synchronous load builds all at once; an asynchronous one in lockstep one step a frame
    // (the frame it ends on follows from the run alone), else what fits its share of the frame.
    const bool whole = !load.async;
    const bool oneAFrame = load.async && engine.lockstep();
    const auto start = std::chrono::steady_clock::now();
    auto left = [&] {
        if (whole || oneAFrame) return std::numeric_limits<double>::infinity();
        return kFrameShare - std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    // With 4 steps there are 5 units: progress starts at 0.9 * 1 / 5 = 0.18 and reaches 0.9 after
    // the last step.
    const float units = static_cast<float>(load.steps.size() + 1);  // the preparation is the first
    load.operation->SetProgress(0.9f * static_cast<float>(load.finished + 1) / units);
    int builtNow = 0;
    while (load.finished < load.steps.size()) {
        if (!load.stepBuilt) {
            // The first step of a call is built whatever the time left, so a step longer than the
            // share can't stall the load.
            if (builtNow > 0 && (oneAFrame || left() <= 0.0)) return false;
            engine.BuildInto(load.staged, load.awaiting, load.steps[load.finished]);
            load.stepBuilt = true;
            ++builtNow;
        }
        // On false, stepBuilt stays set, so the next call asks about the same step again without
        // building its objects twice. This holds a synchronous load over to a later frame as well.
        if (preparer_ && !preparer_(*load.staged, std::max(0.0, left()))) return false;
        load.stepBuilt = false;
        ++load.finished;
        load.operation->SetProgress(0.9f * static_cast<float>(load.finished + 1) / units);
    }
    return true;
}

void SceneManager::Activate(PendingLoad& load) {
    const std::string name = load.staged->name();
    Engine::Current().ActivateStaged(std::move(load.staged), load.awaiting);
    Debug::Log("Scene loaded: " + name);
    // Completed last, so whoever sees isDone finds the new scene already active.
    load.operation->Complete();
}

void SceneManager::DropPending() {
    for (PendingLoad& load : pending_)
        if (load.staged) Engine::Current().DestroyScene(*load.staged);
    pending_.clear();  // futures of running preparations join here
}

void SceneManager::Clear() {
    DropPending();
    registry_.clear();
    preparer_ = nullptr;
}

}  // namespace engine
