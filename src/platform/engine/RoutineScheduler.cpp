#include "platform/engine/RoutineScheduler.h"

#include <algorithm>
#include <exception>

#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"

namespace engine {

RoutineScheduler::~RoutineScheduler() { Clear(); }

uint64_t RoutineScheduler::Start(Routine routine, Component* owner) {
    Routine::Handle h = routine.Release();
    if (!h) return 0;
    h.promise().owner = owner;
    uint64_t id = nextId_++;
    if (spare_.empty()) {
        entries_.push_back(std::make_unique<Entry>(Entry{id, owner, h}));
    } else {
        entries_.push_back(std::move(spare_.back()));
        spare_.pop_back();
        *entries_.back() = Entry{id, owner, h};
    }
    if (!Resume(entries_.size() - 1)) return 0;
    return id;
}

void RoutineScheduler::Kill(Entry& entry) {
    // A routine waiting on `co_await Child()` takes the child with it, and the child its own: a
    // nested routine never outlives the one that is waiting for it.
    for (Entry* e = &entry; e && !e->dead;) {
        uint64_t awaited = 0;
        if (!e->running && e->handle) {
            const RoutineWait& w = e->handle.promise().wait;
            if (w.kind == RoutineWait::Kind::Child) awaited = w.child;
        }
        e->dead = true;
        needsCompact_ = true;
        // A routine that stops itself (or destroys its owner) is still on the stack: its frame is
        // freed once it has suspended again, in Resume.
        if (!e->running && e->handle) {
            e->handle.destroy();
            e->handle = {};
        }
        e = awaited ? FindEntry(awaited) : nullptr;
    }
}

void RoutineScheduler::Stop(uint64_t id) {
    for (auto& e : entries_)
        if (e->id == id) Kill(*e);
}

void RoutineScheduler::StopAll(Component* owner) {
    for (auto& e : entries_)
        if (e->owner == owner) Kill(*e);
}

RoutineScheduler::Entry* RoutineScheduler::FindEntry(uint64_t id) const {
    for (const auto& e : entries_)
        if (e->id == id) return e.get();
    return nullptr;
}

bool RoutineScheduler::IsRunning(uint64_t id) const {
    const Entry* e = FindEntry(id);
    return e && !e->dead;
}

size_t RoutineScheduler::Count() const {
    return std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->dead; });
}

bool RoutineScheduler::IsDue(const Entry& entry, Phase phase) const {
    const RoutineWait& w = entry.handle.promise().wait;
    using K = RoutineWait::Kind;
    if (w.kind == K::EndOfFrame) return phase == Phase::EndOfFrame;
    if (phase != Phase::Main) return false;
    if (Time::frameCount() <= w.frame) return false;
    switch (w.kind) {
        case K::None:
        case K::NextFrame: return true;
        case K::Seconds: return Time::timeAsDouble() >= w.target;
        case K::SecondsRealtime: return Time::realtimeSinceStartupAsDouble() >= w.target;
        case K::Until: return w.until();
        case K::Async: return !w.operation || w.operation->isDone();
        case K::Child: return !IsRunning(w.child);
        case K::EndOfFrame: return false;
    }
    return false;
}

bool RoutineScheduler::Resume(size_t index) {
    Entry* e = entries_[index].get();
    Routine::Handle h = e->handle;
    h.promise().wait = {};
    e->running = true;
    h.resume();
    // The vector may have grown during the resume; the entry itself has not moved.
    e->running = false;
    bool finished = h.done();
    if (h.promise().error) {
        try {
            std::rethrow_exception(h.promise().error);
        } catch (const std::exception& ex) {
            Debug::LogError(std::string("Routine stopped by an error: ") + ex.what());
        } catch (...) {
            Debug::LogError("Routine stopped by an unknown error");
        }
        finished = true;
    }
    if (finished || e->dead) {
        e->dead = true;
        needsCompact_ = true;
        h.destroy();
        e->handle = {};
        return false;
    }
    return true;
}

void RoutineScheduler::Tick(Phase phase) {
    // Routines started during this pass wait for the next one.
    size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        Entry* e = entries_[i].get();
        if (e->dead || e->running || !IsDue(*e, phase)) continue;
        Resume(i);
    }
    Compact();
}

void RoutineScheduler::Compact() {
    if (!needsCompact_) return;
    bool anyRunning = std::any_of(entries_.begin(), entries_.end(), [](const auto& e) { return e->running; });
    if (anyRunning) return;  // entries are referenced by an active resume further up the stack
    // In place and in order (routines resume in the order they started), with no buffer.
    std::size_t kept = 0;
    for (auto& e : entries_) {
        if (e->dead)
            spare_.push_back(std::move(e));
        else
            entries_[kept++] = std::move(e);
    }
    entries_.resize(kept);
    needsCompact_ = false;
}

void RoutineScheduler::Clear() {
    for (auto& e : entries_) {
        if (e->handle && !e->running) e->handle.destroy();
        e->handle = {};
        e->dead = true;
    }
    entries_.clear();
    needsCompact_ = false;
}

}  // namespace engine
