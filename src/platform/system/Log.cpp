/*
 * Sends each message through Log::Write to up to three places: standard error, the log file and an
 * in-memory capture. They are switched independently and share one LogState. SetFile picks up the
 * size of an existing file, so the limit counts across runs, and Write rotates the file when that
 * count reaches the limit.
 */
#include "platform/system/Log.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>

namespace gp {
namespace {
struct LogState {
    std::ofstream file;
    std::string path;
    std::size_t size = 0;  // bytes in the file now
    std::size_t limit = Log::kDefaultFileLimit;
    bool quiet = false;
    bool capturing = false;
    std::vector<std::string> captured;
    std::set<std::string> warnedKeys;
};
LogState& State() {
    // Built on first use, so logging also works from the constructors of other static objects.
    static LogState s;
    return s;
}
const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Warning: return "[warn] ";
        case LogLevel::Error: return "[error] ";
        default: return "";
    }
}
// (Re)opens the log file for appending; `rotate` first moves the full one to NAME.1.
void OpenFile(LogState& s, bool rotate) {
    if (s.file.is_open()) s.file.close();
    if (rotate) {
        std::error_code ec;
        std::filesystem::rename(s.path, s.path + ".1", ec);  // one older file is kept
        s.size = 0;
    }
    s.file.open(s.path, std::ios::app);
}
}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
    LogState& s = State();
    std::string text = std::string(Prefix(level)) + std::string(line);
    if (!s.quiet) std::fprintf(stderr, "%s\n", text.c_str());
    if (s.file.is_open()) {
        s.file << text << '\n' << std::flush;
        s.size += text.size() + 1;
        // Checked after writing, so the line that reaches the limit stays in the old file. With a
        // limit of 100 and 95 bytes present, a 9-character text plus its newline makes 105 and
        // rotates.
        if (s.size >= s.limit) OpenFile(s, true);
    }
    // Captured without the level prefix, and even while quiet.
    if (s.capturing) s.captured.push_back(std::string(line));
}

void Log::SetFile(const std::string& path) {
    LogState& s = State();
    if (s.file.is_open()) s.file.close();
    s.path = path;
    s.size = 0;
    if (path.empty()) return;
    std::error_code ec;
    const auto existing = std::filesystem::file_size(path, ec);
    // A file that does not exist yet sets the error code and counts as empty.
    s.size = ec ? 0 : static_cast<std::size_t>(existing);
    OpenFile(s, s.size >= s.limit);
}

// Takes effect at the next Write or SetFile; nothing is rotated here.
void Log::SetFileLimit(std::size_t bytes) { State().limit = bytes > 0 ? bytes : kDefaultFileLimit; }

void Log::SetQuiet(bool quiet) { State().quiet = quiet; }

void Log::StartCapture() {
    State().captured.clear();
    State().capturing = true;
}

std::vector<std::string> Log::StopCapture() {
    State().capturing = false;
    return std::move(State().captured);
}

const std::vector<std::string>& Log::Captured() { return State().captured; }

void Log::WarnOnce(const std::string& key, std::string_view line) {
    // The insertion succeeds only for a new key. Keys last for the whole process, and StartCapture
    // does not forget them.
    if (State().warnedKeys.insert(key).second) Warn(line);
}

}  // namespace gp
