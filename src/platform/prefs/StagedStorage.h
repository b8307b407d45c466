#pragma once
#include <map>
#include <memory>

#include "platform/prefs/Storage.h"

namespace prefs {

// Holds writes back from the storage under it until Commit hands them over as one batch, while
// reads already see them. Save is remembered and done after the commit, so a path that saves
// after each write makes one durable commit instead of many. The storage under it holds its
// batch open from the start (BeginBatch), so everything read here and everything committed is
// one transaction: nothing another program commits can fall in between.
class StagedStorage : public Storage {
public:
    explicit StagedStorage(std::shared_ptr<Storage> under);
    ~StagedStorage() override;

    bool HasKey(std::string_view key) override;
    void Save() override { saveAsked_ = true; }
    // Stages the batch's writes too: they land with the rest at Commit.
    bool WriteBatch(const Batch& batch) override;

    // Writes everything staged (plus `extra`) to the storage under it in one batch, then saves
    // if that was asked for. False when the batch failed or its transaction could not be begun,
    // and nothing was written then. The staged writes are dropped either way.
    bool Commit(const Batch& extra = {});
    // Whether the transaction under it is open: false when the storage's lock could not be had.
    bool Begun() const { return begun_; }
    bool Empty() const { return staged_.empty(); }

protected:
    std::optional<Value> Read(std::string_view key) override;
    void Write(std::string_view key, Value value) override;
    std::vector<std::pair<std::string, Value>> ReadAll() override;

private:
    std::shared_ptr<Storage> under_;
    Batch staged_;                                      // in writing order
    std::map<std::string, Value, std::less<>> latest_;  // what reads see
    bool saveAsked_ = false;
    bool begun_ = false;  // the batch under it is open until Commit or destruction
};

}  // namespace prefs
