#pragma once
// Small facts about the device the game asks for: the system language, the application's
// version and the local date and time. Tests replace the language and the clock.
#include <functional>
#include <optional>
#include <string>

namespace gp {

// A local calendar date and wall-clock time.
struct LocalTime {
    int year = 1970, month = 1, day = 1;  // month 1..12, day 1..31
    int hour = 0, minute = 0, second = 0;
};

class SystemInfo {
  public:
    // The device's preferred language as a lowercase code ("th", "en", ...); "en" when the
    // system does not say.
    static std::string SystemLanguage();
    // Replaces the system language (tests, the --lang option); none restores the real one.
    static void SetSystemLanguageOverride(std::optional<std::string> code);

    // The game's version, from the build.
    static std::string AppVersion();

    // The local date and time now (or the test clock's).
    static LocalTime Now();
    // Replaces the clock (tests); empty restores the real one.
    static void SetClockOverride(std::function<LocalTime()> clock);
    // The local date and time now as "yyyy-MM-dd HHmmss", the form of a save's date.
    static std::string LocalDateTime() { return FormatDateTime(Now()); }
    // "yyyy-MM-dd HHmmss".
    static std::string FormatDateTime(const LocalTime& t);
    // "yyyyMMdd-HHmmss", for file names such as a broken save kept aside.
    static std::string FormatFileStamp(const LocalTime& t);
};

}  // namespace gp
