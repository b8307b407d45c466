#pragma once
#include <map>
#include <memory>

#include "platform/prefs/Storage.h"

namespace prefs {

// Holds writes back from the storage under it until Commit hands them over as one batch, while
// reads already see them. Save is remembered and done after the commit, so a path that saves
// after each write makes one durable commit instead of many.
class StagedStorage : public Storage {
public:
    explicit StagedStorage(std::shared_ptr<Storage> under);

    bool HasKey(std::string_view key) override;
    void Save() override { saveAsked_ = true; }
    // Stages the batch's writes too: they land with the rest at Commit.
    bool WriteBatch(const Batch& batch) override;

    // Writes everything staged (plus `extra`) to the storage under it in one batch, then saves
    // if that was asked for. False when the batch failed, and nothing was written then. The
    // staged writes are dropped either way.
    bool Commit(const Batch& extra = {});
    bool Empty() const { return staged_.empty(); }

protected:
    std::optional<Value> Read(std::string_view key) override;
    void Write(std::string_view key, Value value) override;
    std::vector<std::pair<std::string, Value>> ReadAll() override;

private:
    std::shared_ptr<Storage> under_;
    Batch staged_;                                     // in writing order
    std::map<std::string, Value, std::less<>> latest_;  // what reads see
    bool saveAsked_ = false;
};

}  // namespace prefs
