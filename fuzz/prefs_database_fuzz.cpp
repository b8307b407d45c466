// The saved-state database (prefs.sqlite3) as found on disk, and the decoders of the values in it:
// a damaged or foreign file is refused with StorageOpenError; an accepted one reads without fault,
// every value as its own type or as absent, booleans and lists as the game decodes them.
#include <filesystem>
#include <memory>

#include "FuzzSupport.h"
#include "core/PrefsStore.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/SqliteStorage.h"
#include "platform/prefs/StorageOpenError.h"

namespace {

void RemoveDatabase(const std::filesystem::path& file) {
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) std::filesystem::remove(file.string() + suffix);
}

void ReadEverything(prefs::SqliteStorage& storage) {
    for (const prefs::KeyInfo& k : storage.Keys()) {
        fuzz::Check(storage.HasKey(k.key));
        const int typed = storage.GetInt(k.key).has_value() + storage.GetFloat(k.key).has_value() +
                          storage.GetString(k.key).has_value();
        fuzz::Check(typed == 1);
        try {
            PrefsStore::GetBool(k.key, false);
        } catch (const PrefsStore::FormatError&) {
        }
        PrefsStore::GetListStrings(k.key);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    const auto file = fuzz::ScratchDir() / "prefs.sqlite3";
    RemoveDatabase(file);
    fuzz::WriteFile(file, data, size);
    try {
        auto storage = std::make_shared<prefs::SqliteStorage>(file, std::chrono::milliseconds(0));
        prefs::PlayerPrefs::Install(storage);
        ReadEverything(*storage);
        prefs::PlayerPrefs::Install(nullptr);
    } catch (const prefs::StorageOpenError&) {
    }
    return 0;
}
