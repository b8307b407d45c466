/*
 * Keeps preferences in a hash table in memory that single writes, batches and reads share, and
 * counts saves instead of persisting anything.
 */
#include "platform/prefs/MemoryStorage.h"

#include <algorithm>

namespace prefs {

bool MemoryStorage::HasKey(std::string_view key) { return values_.Find(key) != nullptr; }

void MemoryStorage::Save() { ++saveCount_; }

bool MemoryStorage::WriteBatch(const Batch& batch) {
    // The flag is cleared as it is used, so the batch after the failed one goes through.
    if (failNextBatch_) {
        failNextBatch_ = false;
        return false;
    }
    for (const auto& [key, value] : batch) Write(key, value);
    return true;
}

std::optional<Value> MemoryStorage::Read(std::string_view key) {
    const Value* value = values_.Find(key);
    if (!value) return std::nullopt;
    return *value;
}

template <typename T>
bool MemoryStorage::ReadAs(std::string_view key, T& value) const {
    const Value* stored = values_.Find(key);
    // The stored type must match exactly: an int 3 read as a float gives false and leaves the
    // caller's value untouched, as a missing key does.
    const T* typed = stored ? std::get_if<T>(stored) : nullptr;
    if (typed) value = *typed;
    return typed != nullptr;
}

bool MemoryStorage::ReadInt(std::string_view key, std::int32_t& value) { return ReadAs(key, value); }
bool MemoryStorage::ReadFloat(std::string_view key, float& value) { return ReadAs(key, value); }

void MemoryStorage::Write(std::string_view key, Value value) { values_.Put(key, std::move(value)); }

std::vector<std::pair<std::string, Value>> MemoryStorage::ReadAll() {
    std::vector<std::pair<std::string, Value>> all;
    all.reserve(values_.size());
    values_.ForEach([&](const std::string& key, const Value& value) { all.emplace_back(key, value); });
    // The table visits its slots in hash order; sorting by key makes the listing repeatable.
    std::sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return all;
}

}  // namespace prefs
