#pragma once
// One running copy of the game per data folder. Two copies writing the same save and settings
// would race on the same temporary files and overwrite each other's progress; the first copy
// holds an exclusive lock on "greenpatch.lock" in the folder for as long as it runs, and a
// second copy is told the game is already running. The system drops the lock when the process
// ends, however it ends, so a crash never leaves the folder locked.
#include <string>

namespace gp {

class FolderLock {
  public:
    static constexpr const char* kFileName = "greenpatch.lock";

    FolderLock() = default;
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Takes the folder's lock. False, with the reason in `error`, when another process holds it
    // or the lock file cannot be made.
    bool Acquire(const std::string& folder, std::string& error);
    void Release();
    bool Held() const { return fd_ >= 0; }

  private:
    int fd_ = -1;
};

}  // namespace gp
