#include "platform/system/Log.h"

#include <cstdio>
#include <fstream>
#include <set>

namespace gp {
namespace {
struct LogState {
    std::ofstream file;
    bool quiet = false;
    bool capturing = false;
    std::vector<std::string> captured;
    std::set<std::string> warnedKeys;
};
LogState& State() {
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
}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
    LogState& s = State();
    std::string text = std::string(Prefix(level)) + std::string(line);
    if (!s.quiet) std::fprintf(stderr, "%s\n", text.c_str());
    if (s.file.is_open()) s.file << text << '\n' << std::flush;
    if (s.capturing) s.captured.push_back(std::string(line));
}

void Log::SetFile(const std::string& path) {
    LogState& s = State();
    if (s.file.is_open()) s.file.close();
    if (!path.empty()) s.file.open(path, std::ios::app);
}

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
    if (State().warnedKeys.insert(key).second) Warn(line);
}

}  // namespace gp
