#pragma once
// The engine log: one line per message, to standard error and, once a data folder is known,
// to "greenpatch.log" inside it. The game writes its diagnostic lines through here.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace gp {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    // Writes one line at the given level.
    static void Write(LogLevel level, std::string_view line);
    static void Info(std::string_view line) { Write(LogLevel::Info, line); }
    static void Warn(std::string_view line) { Write(LogLevel::Warning, line); }
    static void Error(std::string_view line) { Write(LogLevel::Error, line); }

    // Also appends every later line to this file (the folder must exist). "" stops file output.
    // The file is kept below a size limit: when it reaches it (at this call or while writing)
    // it becomes NAME.1, replacing an older one, and a fresh file is started.
    static void SetFile(const std::string& path);
    // The size limit of the log file, 1 MiB unless set (tests set a small one).
    static void SetFileLimit(std::size_t bytes);
    static constexpr std::size_t kDefaultFileLimit = 1 << 20;
    // Silences standard error (tests and the automation runner keep stdout/stderr clean).
    static void SetQuiet(bool quiet);
    // Keeps the last lines in memory so tests can assert on what the game logged.
    static void StartCapture();
    static std::vector<std::string> StopCapture();
    static const std::vector<std::string>& Captured();
    // Logs a warning only the first time this key is seen (missing sprites, sounds, fonts...).
    static void WarnOnce(const std::string& key, std::string_view line);
};

}  // namespace gp
