#pragma once
#include "platform/prefs/KeyTable.h"
#include "platform/prefs/Storage.h"

namespace prefs {

// Storage that lives only as long as the object: for tests and for runs that must not touch disk.
class MemoryStorage : public Storage {
public:
    bool HasKey(std::string_view key) override;
    void Save() override;
    bool WriteBatch(const Batch& batch) override;

    // The next batch fails as a disk would, writing nothing, so tests can follow what a
    // failed commit leaves behind.
    void FailNextBatch() { failNextBatch_ = true; }

    // How often Save was called, so tests can check that a path asks for durability.
    int SaveCount() const { return saveCount_; }

protected:
    std::optional<Value> Read(std::string_view key) override;
    bool ReadInt(std::string_view key, std::int32_t& value) override;
    bool ReadFloat(std::string_view key, float& value) override;
    void Write(std::string_view key, Value value) override;
    std::vector<std::pair<std::string, Value>> ReadAll() override;

private:
    template <typename T>
    bool ReadAs(std::string_view key, T& value) const;

    KeyTable<Value> values_;
    int saveCount_ = 0;
    bool failNextBatch_ = false;
};

}  // namespace prefs
