#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace prefs {

enum class ValueType { Int, Float, String };

// One stored value; the alternative's index is its ValueType.
using Value = std::variant<std::int32_t, float, std::string>;

// One line of a storage listing, for the tool and for debugging.
struct KeyInfo {
    std::string key;
    ValueType type;
    std::string text;  // the value as text; floats carry enough digits to read back exactly
};

// Typed key-value storage under the game's preferences. A key holds one value of one type;
// a typed read of a key that holds another type reads as absent, so the caller gets its own
// default instead of a reinterpretation. Not thread-safe: the game uses it from the main thread.
class Storage {
public:
    // Several writes meant to land together, in order (a later write to a key wins).
    using Batch = std::vector<std::pair<std::string, Value>>;

    virtual ~Storage() = default;

    virtual bool HasKey(std::string_view key) = 0;
    // Inline, so a caller that takes a default never builds the optional in memory.
    std::optional<std::int32_t> GetInt(std::string_view key) {
        std::int32_t value;
        if (ReadInt(key, value)) return value;
        return std::nullopt;
    }
    std::optional<float> GetFloat(std::string_view key) {
        float value;
        if (ReadFloat(key, value)) return value;
        return std::nullopt;
    }
    std::optional<std::string> GetString(std::string_view key);

    void SetInt(std::string_view key, std::int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    // Makes every write so far durable, also against power loss.
    virtual void Save() = 0;

    // Writes the whole batch as one transaction: every entry or, when anything fails, none of
    // them (false then, with the failure logged). Like single writes, a committed batch
    // survives a crash of the game; Save makes it survive power loss too.
    virtual bool WriteBatch(const Batch& batch) = 0;
    // Opens the transaction that the next WriteBatch commits, so that what is read from now on
    // is what the batch builds on: no other program can commit in between (it waits for the
    // busy timeout). False, logged, when the lock could not be had. AbandonBatch gives it up
    // with nothing written. A backend that nobody else writes needs neither.
    virtual bool BeginBatch() { return true; }
    virtual void AbandonBatch() {}

    // Keys whose latest value could not be written yet (a full disk); the backend keeps them and
    // tries again. 0 for a backend that cannot fail. UnsavedReason says why, empty when none.
    virtual std::size_t UnsavedCount() const { return 0; }
    virtual std::string UnsavedReason() const { return {}; }

    // Every stored key, sorted by key (byte order).
    std::vector<KeyInfo> Keys();

    static ValueType TypeOf(const Value& value);
    static const char* TypeName(ValueType type);  // "int", "float", "string"
    static std::string ToText(const Value& value);

protected:
    friend class StagedStorage;  // reads through to the storage it stages writes for
    virtual std::optional<Value> Read(std::string_view key) = 0;
    // Typed reads, which a backend may serve without building a Value; by default through Read.
    // They return whether the key holds a value of that type, and then set value.
    virtual bool ReadInt(std::string_view key, std::int32_t& value);
    virtual bool ReadFloat(std::string_view key, float& value);
    virtual void Write(std::string_view key, Value value) = 0;
    // Every entry, sorted by key.
    virtual std::vector<std::pair<std::string, Value>> ReadAll() = 0;
};

}  // namespace prefs
