#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Routine.h"

namespace engine {

// Owns the frames of running routines and resumes them when what they wait for has happened.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    enum class Phase { Main, EndOfFrame };

    // Runs the routine up to its first wait and keeps it. Returns 0 when it finished at once.
    uint64_t Start(Routine routine, Component* owner);
    void Stop(uint64_t id);
    void StopAll(Component* owner);
    bool IsRunning(uint64_t id) const;
    size_t Count() const;

    void Tick(Phase phase);
    void Clear();

private:
    struct Entry {
        uint64_t id;
        Component* owner;
        Routine::Handle handle;
        bool running = false;
        bool dead = false;
    };

    bool IsDue(const Entry& entry, Phase phase) const;
    // Resumes once; returns false when the routine is finished (or failed).
    bool Resume(size_t index);
    void Kill(Entry& entry);
    void Compact();
    Entry* FindEntry(uint64_t id) const;

    std::vector<std::unique_ptr<Entry>> entries_;
    // Entries of finished routines, kept for the next ones: a routine started every half
    // second then costs no allocation for its bookkeeping.
    std::vector<std::unique_ptr<Entry>> spare_;
    uint64_t nextId_ = 1;
    bool needsCompact_ = false;
};

}  // namespace engine
