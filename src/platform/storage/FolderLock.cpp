/*
 * Claims a folder by keeping a descriptor with an exclusive flock open between Acquire and
 * Release, with -1 standing for no lock.
 */
#include "platform/storage/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/storage/Paths.h"

namespace gp {

FolderLock::~FolderLock() { Release(); }

bool FolderLock::Acquire(const std::string& folder, std::string& error) {
    // An flock belongs to the opened file, so a lock still held here would refuse the new one even
    // within the same process.
    Release();
    const std::string path = Paths::Join(folder, kFileName);
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        error = "the lock file " + path + " cannot be made (" + std::strerror(errno) + ")";
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, because close may change errno.
        const int why = errno;
        ::close(fd);
        error = why == EWOULDBLOCK ? "the game is already running with the data folder " + folder
                                   : "the data folder " + folder + " cannot be locked (" + std::strerror(why) + ")";
        return false;
    }
    fd_ = fd;
    return true;
}

void FolderLock::Release() {
    if (fd_ < 0) return;
    ::flock(fd_, LOCK_UN);
    ::close(fd_);
    fd_ = -1;
}

}  // namespace gp
