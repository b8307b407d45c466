#pragma once
#include <map>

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
    void Write(std::string_view key, Value value) override;
    std::vector<std::pair<std::string, Value>> ReadAll() override;

private:
    std::map<std::string, Value, std::less<>> values_;
    int saveCount_ = 0;
    bool failNextBatch_ = false;
};

}  // namespace prefs
