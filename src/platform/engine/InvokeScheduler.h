#pragma once
#include <functional>
#include <vector>

#include "platform/engine/MemberKey.h"

namespace engine {

class Component;

// Timed calls by member function ("Invoke", "InvokeRepeating"), on scaled game time.
class InvokeScheduler {
public:
    // rate < 0: once. A repeating call runs at most once per frame; a late one catches up on
    // the following frames so the count over time stays right.
    void Schedule(Component* owner, MemberKey key, std::function<void()> call, double due, float rate);
    void Cancel(Component* owner, const MemberKey& key);
    void CancelAll(Component* owner);
    bool IsInvoking(const Component* owner, const MemberKey& key) const;
    bool IsInvoking(const Component* owner) const;

    void Tick(double now);
    void Clear() { entries_.clear(); }
    size_t Count() const;

private:
    struct Entry {
        Component* owner;
        MemberKey key;
        std::function<void()> call;
        double due;
        float rate;
        bool dead = false;
    };
    std::vector<Entry> entries_;
    bool ticking_ = false;
};

}  // namespace engine
