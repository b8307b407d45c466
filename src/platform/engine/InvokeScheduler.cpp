#include "platform/engine/InvokeScheduler.h"

#include <algorithm>

namespace engine {

void InvokeScheduler::Schedule(Component* owner, MemberKey key, std::function<void()> call, double due, float rate) {
    entries_.push_back(Entry{owner, std::move(key), std::move(call), due, rate});
}

void InvokeScheduler::Cancel(Component* owner, const MemberKey& key) {
    for (auto& e : entries_)
        if (e.owner == owner && e.key == key) e.dead = true;
}

void InvokeScheduler::CancelAll(Component* owner) {
    for (auto& e : entries_)
        if (e.owner == owner) e.dead = true;
}

bool InvokeScheduler::IsInvoking(const Component* owner, const MemberKey& key) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return !e.dead && e.owner == owner && e.key == key; });
}

bool InvokeScheduler::IsInvoking(const Component* owner) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return !e.dead && e.owner == owner; });
}

size_t InvokeScheduler::Count() const {
    return std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.dead; });
}

void InvokeScheduler::Tick(double now) {
    ticking_ = true;
    size_t count = entries_.size();  // calls scheduled by these calls wait for the next frame
    for (size_t i = 0; i < count; ++i) {
        if (entries_[i].dead || entries_[i].due > now) continue;
        if (entries_[i].rate < 0.0f) {
            entries_[i].dead = true;
        } else {
            // A zero rate means every frame.
            entries_[i].due = entries_[i].rate > 0.0f ? entries_[i].due + entries_[i].rate : now + 1e-9;
        }
        // Moved out, not copied (a copy may allocate): the vector may grow while it runs, so the
        // entry is found again by its index to take the call back.
        std::function<void()> call = std::move(entries_[i].call);
        call();
        entries_[i].call = std::move(call);
    }
    std::erase_if(entries_, [](const Entry& e) { return e.dead; });
    ticking_ = false;
}

}  // namespace engine
