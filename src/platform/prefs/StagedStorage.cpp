/*
 * Each write lands twice: in a list that Commit replays in order, and in a map of newest values
 * that reads consult before falling through to the storage below.
 */
#include "platform/prefs/StagedStorage.h"

namespace prefs {

// BeginBatch goes through the member because the move has left the parameter null; under_ is
// declared before begun_, so it is set by then.
StagedStorage::StagedStorage(std::shared_ptr<Storage> under) : under_(std::move(under)), begun_(under_->BeginBatch()) {}

StagedStorage::~StagedStorage() {
    if (begun_) under_->AbandonBatch();
}

bool StagedStorage::HasKey(std::string_view key) { return latest_.find(key) != latest_.end() || under_->HasKey(key); }

bool StagedStorage::WriteBatch(const Batch& batch) {
    for (const auto& [key, value] : batch) Write(key, value);
    return true;
}

bool StagedStorage::Commit(const Batch& extra) {
    Batch batch = std::move(staged_);
    batch.insert(batch.end(), extra.begin(), extra.end());
    staged_.clear();
    latest_.clear();
    const bool save = saveAsked_;
    saveAsked_ = false;
    if (!begun_) return false;
    // WriteBatch and AbandonBatch both end the transaction, so the destructor must not abandon it
    // again.
    begun_ = false;
    if (batch.empty()) {
        under_->AbandonBatch();
        return true;
    }
    if (!under_->WriteBatch(batch)) return false;
    if (save) under_->Save();
    return true;
}

std::optional<Value> StagedStorage::Read(std::string_view key) {
    if (auto it = latest_.find(key); it != latest_.end()) return it->second;
    return under_->Read(key);
}

void StagedStorage::Write(std::string_view key, Value value) {
    staged_.emplace_back(std::string(key), value);
    latest_.insert_or_assign(std::string(key), std::move(value));
}

std::vector<std::pair<std::string, Value>> StagedStorage::ReadAll() {
    std::map<std::string, Value, std::less<>> merged;
    for (auto& [key, value] : under_->ReadAll()) merged.emplace(std::move(key), std::move(value));
    // Staged values win: a=1, b=2 below with b=5, c=3 staged gives a=1, b=5, c=3.
    for (const auto& [key, value] : latest_) merged.insert_or_assign(key, value);
    return {merged.begin(), merged.end()};
}

}  // namespace prefs
