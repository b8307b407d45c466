#pragma once
#include <filesystem>
#include <stdexcept>

namespace app {

// Another running game holds the data directory.
struct DataDirectoryInUse : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Keeps every other game process off a data directory for as long as this one lives: an
// exclusive lock (flock) on the file brimvale-drive.lock in it. The system lets the lock go
// when the process ends, however it ends (SIGKILL included), so a crashed game never leaves
// the directory locked and nothing has to be cleaned up. Only the game takes it: the tool
// writes its own way, through SQLite's locks, also while a game runs.
class DataDirectoryLock {
public:
    static constexpr const char* kFileName = "brimvale-drive.lock";

    // Takes the lock without waiting. Throws DataDirectoryInUse ("the data directory D is in
    // use by another running game") when another process holds it, std::runtime_error naming
    // the file when it cannot be opened or locked at all. An existing lock file is not written.
    explicit DataDirectoryLock(const std::filesystem::path& dir);
    ~DataDirectoryLock();
    DataDirectoryLock(const DataDirectoryLock&) = delete;
    DataDirectoryLock& operator=(const DataDirectoryLock&) = delete;

private:
    int fd_ = -1;
};

}  // namespace app
