/*
 * Replaces a whole file through a temporary neighbour, reads one back under a size limit, and
 * renames a damaged one aside. Write runs in a fixed order: fill and sync NAME.tmp, rename NAME to
 * NAME.bak, rename the temporary to NAME, then sync the folder. Failures travel through errno,
 * which Fail turns into the caller's message and code. The only state shared between calls is the
 * fault hook, which Write calls between its steps.
 */
#include "platform/storage/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/system/WebFs.h"

namespace gp {
namespace {
// Being a static inside a function, the hook is constructed on first use and is the same one for
// every write in the process.
std::function<void(AtomicFile::Step)>& Hook() {
    static std::function<void(AtomicFile::Step)> hook;
    return hook;
}

// Runs the hook inside Write itself, so a hook that ends the process leaves the files exactly as
// that step left them.
void Reached(AtomicFile::Step step) {
    if (Hook()) Hook()(step);
}

// Reads errno, so it must be called before another system call can change it. It returns false so
// that a caller can report and return in one statement.
bool Fail(std::string* error, const std::string& what, int* code = nullptr) {
    if (error) *error = what + ": " + std::strerror(errno);
    if (code) *code = errno;
    return false;
}

// Opens a file to write without ever waiting on it: a pipe or device standing under the name
// is refused (ENXIO or EISDIR) instead of blocking the game until something reads it.
std::FILE* OpenPlainForWriting(const std::string& path) {
    // O_TRUNC reuses a temporary left by an interrupted write, and O_NOFOLLOW makes the open fail
    // when the name is a symbolic link.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return nullptr;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        // A successful fstat sets no errno, so one is chosen here for the caller's Fail to report.
        errno = EISDIR;
        return nullptr;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // On success the stream owns the descriptor and fclose closes both; on failure the descriptor
    // is still ours to close.
    std::FILE* file = ::fdopen(fd, "wb");
    if (!file) ::close(fd);
    return file;
}

// Makes the folder's entry changes (new names, renames) durable.
void SyncFolder(const std::string& path) {
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    // A bare name such as "save.dat" has no parent path, and its entry lives in the current
    // folder.
    if (folder.empty()) folder = ".";
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;  // some file systems (the web's) cannot open folders; nothing more to do
    ::fsync(fd);
    ::close(fd);
}

bool Exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}
}  // namespace

void AtomicFile::SetFaultHook(std::function<void(Step)> hook) {
    Hook() = std::move(hook);
}

bool AtomicFile::WriteText(const std::string& path, std::string_view text, std::string* error, int* code) {
    auto bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    return Write(path, std::span<const std::uint8_t>(bytes, text.size()), error, code);
}

bool AtomicFile::Write(const std::string& path, std::span<const std::uint8_t> bytes, std::string* error,
                       int* code) {
    std::error_code ec;
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    // An error here is not reported by itself; if the folder is still missing, opening the
    // temporary fails next and gives the reason.
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);

    const std::string temp = TempPath(path);
    std::FILE* file = OpenPlainForWriting(temp);
    if (!file) return Fail(error, "cannot create " + temp, code);
    Reached(Step::TempOpened);

    // Written in two parts so that the hook can stop in between: 5 bytes go out as 2 and 3. Empty
    // input writes 0 and 0, which counts as success and gives an empty file.
    std::size_t half = bytes.size() / 2;
    bool ok = std::fwrite(bytes.data(), 1, half, file) == half;
    if (ok) Reached(Step::TempHalfWritten);
    ok = ok && std::fwrite(bytes.data() + half, 1, bytes.size() - half, file) == bytes.size() - half;
    // fflush must come before fsync: it moves the stream's buffer to the system, and fsync then
    // puts what the system holds on the disk.
    ok = ok && std::fflush(file) == 0;
    ok = ok && ::fsync(::fileno(file)) == 0;
    // fclose has to run on success and failure alike and may change errno, so the value from the
    // failed write is kept across it.
    int savedErrno = errno;
    if (std::fclose(file) != 0) ok = false;
    if (!ok) {
        errno = savedErrno;
        Fail(error, "cannot write " + temp, code);
        std::remove(temp.c_str());
        return false;
    }
    Reached(Step::TempSynced);

    // The new bytes are already synced, so NAME may now go missing for a moment. This rename
    // replaces an older NAME.bak, so one previous version is kept; a first write has nothing to
    // keep.
    if (Exists(path)) {
        if (::rename(path.c_str(), BackupPath(path).c_str()) != 0) {
            Fail(error, "cannot keep the previous file as " + BackupPath(path), code);
            std::remove(temp.c_str());
            return false;
        }
        Reached(Step::PreviousKept);
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        // The previous file is still at NAME.bak, which readers try when NAME is missing.
        return Fail(error, "cannot rename " + temp + " to " + path, code);
    }
    Reached(Step::Replaced);
    SyncFolder(path);
    Reached(Step::FolderSynced);
    WebSyncFiles();  // in the browser, hands the changed folder to persistent storage
    return true;
}

AtomicFile::ReadResult AtomicFile::Read(const std::string& path, std::size_t maxBytes) {
    ReadResult result;
    // Opened without waiting: a pipe under the name must not hang the start.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // Only ENOENT means there is no file; other errors, such as denied permission, mean that
        // something may be there.
        if (errno == ENOENT) {
            result.status = ReadStatus::Missing;
        } else {
            result.status = ReadStatus::Unreadable;
            result.error = std::string("cannot open the file: ") + std::strerror(errno);
        }
        return result;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        result.status = ReadStatus::Unreadable;
        result.error = S_ISDIR(st.st_mode) ? "it is a folder, not a file" : "it is not a plain file";
        return result;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    std::FILE* file = ::fdopen(fd, "rb");
    if (!file) {
        ::close(fd);
        result.status = ReadStatus::Failed;
        result.error = std::string("cannot read the file: ") + std::strerror(errno);
        return result;
    }
    result.status = ReadStatus::Ok;
    std::uint8_t chunk[16384];
    while (true) {
        std::size_t n = std::fread(chunk, 1, sizeof chunk, file);
        if (n == 0) break;
        // Checked before appending, so the result never exceeds maxBytes and a file of exactly
        // that size passes. With a limit of 20000, a first chunk of 16384 leaves room for 3616
        // more bytes.
        if (result.bytes.size() + n > maxBytes) {
            result.status = ReadStatus::Failed;
            result.error = "the file is larger than " + std::to_string(maxBytes) + " bytes";
            break;
        }
        result.bytes.insert(result.bytes.end(), chunk, chunk + n);
    }
    // fread returns 0 both at the end of the file and on an error; ferror tells them apart.
    if (result.status == ReadStatus::Ok && std::ferror(file)) {
        result.status = ReadStatus::Failed;
        result.error = "cannot read the file";
    }
    std::fclose(file);
    // A partial read is dropped, so callers never see the beginning of a file as if it were whole.
    if (result.status != ReadStatus::Ok) result.bytes.clear();
    return result;
}

std::string AtomicFile::KeepAside(const std::string& path, const std::string& stamp, std::string* error) {
    std::string base = path + ".broken-" + stamp;
    std::string target = base;
    // Tries the plain name, then "-2" up to "-999". The check after the loop tells a free name
    // from having run out, since renaming onto a taken name would replace that file.
    for (int n = 2; Exists(target) && n < 1000; ++n) target = base + "-" + std::to_string(n);
    if (Exists(target)) {
        if (error) *error = "no free name beside " + path;
        return "";
    }
    if (::rename(path.c_str(), target.c_str()) != 0) {
        Fail(error, "cannot rename " + path + " to " + target);
        return "";
    }
    SyncFolder(path);
    WebSyncFiles();
    return target;
}

}  // namespace gp
