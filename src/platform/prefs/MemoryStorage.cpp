#include "platform/prefs/MemoryStorage.h"

namespace prefs {

bool MemoryStorage::HasKey(std::string_view key) { return values_.find(key) != values_.end(); }

void MemoryStorage::Save() { ++saveCount_; }

bool MemoryStorage::WriteBatch(const Batch& batch) {
    if (failNextBatch_) {
        failNextBatch_ = false;
        return false;
    }
    for (const auto& [key, value] : batch) Write(key, value);
    return true;
}

std::optional<Value> MemoryStorage::Read(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

void MemoryStorage::Write(std::string_view key, Value value) {
    auto it = values_.find(key);
    if (it == values_.end())
        values_.emplace(std::string(key), std::move(value));
    else
        it->second = std::move(value);
}

std::vector<std::pair<std::string, Value>> MemoryStorage::ReadAll() { return {values_.begin(), values_.end()}; }

}  // namespace prefs
