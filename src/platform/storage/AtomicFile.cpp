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
std::function<void(AtomicFile::Step)>& Hook() {
    static std::function<void(AtomicFile::Step)> hook;
    return hook;
}

void Reached(AtomicFile::Step step) {
    if (Hook()) Hook()(step);
}

bool Fail(std::string* error, const std::string& what) {
    if (error) *error = what + ": " + std::strerror(errno);
    return false;
}

// Makes the folder's entry changes (new names, renames) durable.
void SyncFolder(const std::string& path) {
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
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

bool AtomicFile::WriteText(const std::string& path, std::string_view text, std::string* error) {
    auto bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    return Write(path, std::span<const std::uint8_t>(bytes, text.size()), error);
}

bool AtomicFile::Write(const std::string& path, std::span<const std::uint8_t> bytes, std::string* error) {
    std::error_code ec;
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);

    const std::string temp = TempPath(path);
    std::FILE* file = std::fopen(temp.c_str(), "wb");
    if (!file) return Fail(error, "cannot create " + temp);
    Reached(Step::TempOpened);

    std::size_t half = bytes.size() / 2;
    bool ok = std::fwrite(bytes.data(), 1, half, file) == half;
    if (ok) Reached(Step::TempHalfWritten);
    ok = ok && std::fwrite(bytes.data() + half, 1, bytes.size() - half, file) == bytes.size() - half;
    ok = ok && std::fflush(file) == 0;
    ok = ok && ::fsync(::fileno(file)) == 0;
    int savedErrno = errno;
    if (std::fclose(file) != 0) ok = false;
    if (!ok) {
        errno = savedErrno;
        Fail(error, "cannot write " + temp);
        std::remove(temp.c_str());
        return false;
    }
    Reached(Step::TempSynced);

    if (Exists(path)) {
        if (::rename(path.c_str(), BackupPath(path).c_str()) != 0) {
            Fail(error, "cannot keep the previous file as " + BackupPath(path));
            std::remove(temp.c_str());
            return false;
        }
        Reached(Step::PreviousKept);
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        // The previous file is still at NAME.bak, which readers try when NAME is missing.
        return Fail(error, "cannot rename " + temp + " to " + path);
    }
    Reached(Step::Replaced);
    SyncFolder(path);
    Reached(Step::FolderSynced);
    WebSyncFiles();  // in the browser, hands the changed folder to persistent storage
    return true;
}

AtomicFile::ReadResult AtomicFile::Read(const std::string& path, std::size_t maxBytes) {
    ReadResult result;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        if (errno == ENOENT) {
            result.status = ReadStatus::Missing;
        } else {
            result.status = ReadStatus::Failed;
            result.error = std::string("cannot open the file: ") + std::strerror(errno);
        }
        return result;
    }
    result.status = ReadStatus::Ok;
    std::uint8_t chunk[16384];
    while (true) {
        std::size_t n = std::fread(chunk, 1, sizeof chunk, file);
        if (n == 0) break;
        if (result.bytes.size() + n > maxBytes) {
            result.status = ReadStatus::Failed;
            result.error = "the file is larger than " + std::to_string(maxBytes) + " bytes";
            break;
        }
        result.bytes.insert(result.bytes.end(), chunk, chunk + n);
    }
    if (result.status == ReadStatus::Ok && std::ferror(file)) {
        result.status = ReadStatus::Failed;
        result.error = "cannot read the file";
    }
    std::fclose(file);
    if (result.status != ReadStatus::Ok) result.bytes.clear();
    return result;
}

std::string AtomicFile::KeepAside(const std::string& path, const std::string& stamp, std::string* error) {
    std::string base = path + ".broken-" + stamp;
    std::string target = base;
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
