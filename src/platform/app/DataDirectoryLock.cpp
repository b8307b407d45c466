#include "platform/app/DataDirectoryLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace app {

DataDirectoryLock::DataDirectoryLock(const std::filesystem::path& dir) {
    const std::filesystem::path file = dir / kFileName;
    // Close-on-exec: a program the game starts (the browser behind a link) must not inherit the
    // lock and keep the directory held after the game has gone.
    do fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    while (fd_ < 0 && errno == EINTR);
    if (fd_ < 0) throw std::runtime_error("cannot open the lock file " + file.string() + ": " + std::strerror(errno));
    int rc;
    do rc = ::flock(fd_, LOCK_EX | LOCK_NB);
    while (rc != 0 && errno == EINTR);
    if (rc == 0) return;
    const int error = errno;
    ::close(fd_);
    fd_ = -1;
    if (error == EWOULDBLOCK)
        throw DataDirectoryInUse("the data directory " + dir.string() + " is in use by another running game");
    throw std::runtime_error("cannot lock the data directory " + dir.string() + ": " + std::strerror(error));
}

DataDirectoryLock::~DataDirectoryLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace app
