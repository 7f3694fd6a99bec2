#pragma once
// Whole-file writes that never leave a half-written file in place: the bytes go to a temporary
// file in the same folder, are flushed and synced to the disk, the previous file is kept as
// "NAME.bak", the temporary file is renamed over the target and the folder is synced. A process
// killed at any step leaves either the old or the new file readable under NAME or NAME.bak.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace gp {

class AtomicFile {
  public:
    // The steps of a write, in order, as seen by the fault hook.
    enum class Step {
        TempOpened,       // the temporary file exists, still empty
        TempHalfWritten,  // half of the bytes are in the temporary file
        TempSynced,       // all bytes written, flushed and synced
        PreviousKept,     // the previous target has been renamed to NAME.bak
        Replaced,         // the temporary file has been renamed over the target
        FolderSynced,     // the folder entry changes are on the disk
    };

    // Failed: the file was opened but its bytes could not all be read (or it is too large).
    // Unreadable: something is there under the name that cannot be opened for reading (no
    // permission) or is not a plain file (a folder, a pipe); its contents say nothing about
    // whether it is damaged, and reading never waits on it.
    enum class ReadStatus { Ok, Missing, Failed, Unreadable };
    struct ReadResult {
        ReadStatus status = ReadStatus::Missing;
        std::vector<std::uint8_t> bytes;
        std::string error;  // what went wrong, for Failed and Unreadable
    };

    // Writes the file as described above. On failure the target is left as it was (or, if only
    // the last rename failed, is still found at NAME.bak) and `error` says what went wrong;
    // `code` gets the system's error number (ENOSPC, EACCES, EISDIR...) of the step that failed.
    static bool Write(const std::string& path, std::span<const std::uint8_t> bytes,
                      std::string* error = nullptr, int* code = nullptr);
    static bool WriteText(const std::string& path, std::string_view text, std::string* error = nullptr,
                          int* code = nullptr);

    // Reads a whole file; a file larger than maxBytes is refused as Failed.
    static ReadResult Read(const std::string& path, std::size_t maxBytes);

    // Where the previous good file is kept.
    static std::string BackupPath(const std::string& path) { return path + ".bak"; }
    // Where a write in progress goes.
    static std::string TempPath(const std::string& path) { return path + ".tmp"; }

    // Moves an unreadable file out of the way without deleting it: NAME.broken-STAMP (with "-2",
    // "-3"... added if that name is taken). Returns the new path, or "" when the rename failed.
    static std::string KeepAside(const std::string& path, const std::string& stamp,
                                 std::string* error = nullptr);

    // Test hook called after each step of a write; a test may end the process inside it to check
    // what a crash at that point leaves behind. Empty to remove.
    static void SetFaultHook(std::function<void(Step)> hook);
};

}  // namespace gp
