/*
 * Answers questions about language, version and local time, and turns a LocalTime into text. The
 * language and the clock each have an optional override that is consulted first; without one, SDL
 * and the C library supply the answer. The formatters only read the LocalTime they are given.
 */
#include "platform/system/SystemInfo.h"

#include <SDL.h>

#include <cctype>
#include <cstdio>
#include <ctime>

#ifndef GP_VERSION
#define GP_VERSION "0.0.0"
#endif

namespace gp {
namespace {
std::optional<std::string>& LanguageOverride() {
    static std::optional<std::string> code;
    return code;
}
std::function<LocalTime()>& ClockOverride() {
    static std::function<LocalTime()> clock;
    return clock;
}
std::string Lower(std::string s) {
    // The cast to unsigned char matters: tolower is undefined for the negative values that a
    // signed char gives for non-ASCII bytes.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}
}  // namespace

std::string SystemInfo::SystemLanguage() {
    if (LanguageOverride()) return Lower(*LanguageOverride());
    std::string code;
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        if (locales[0].language) code = locales[0].language;
        // The code is copied out first, because this one call frees the list together with its
        // strings.
        SDL_free(locales);
    }
    return code.empty() ? "en" : Lower(code);
}

void SystemInfo::SetSystemLanguageOverride(std::optional<std::string> code) {
    LanguageOverride() = std::move(code);
}

std::string SystemInfo::AppVersion() {
    return GP_VERSION;
}

LocalTime SystemInfo::Now() {
    if (ClockOverride()) return ClockOverride()();
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    // The reentrant form fills our own tm instead of the C library's shared buffer.
    localtime_r(&now, &tm);
    // tm counts years from 1900 and months from 0, so 100 and 0 become year 2000, month 1.
    return LocalTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

void SystemInfo::SetClockOverride(std::function<LocalTime()> clock) {
    ClockOverride() = std::move(clock);
}

std::string SystemInfo::FormatDateTime(const LocalTime& t) {
    char text[64];
    // Zero padding keeps the width fixed: 7:05:09 becomes 070509, and for four-digit years text
    // order is time order.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d%02d%02d", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
    return text;
}

std::string SystemInfo::FormatFileStamp(const LocalTime& t) {
    char text[64];
    std::snprintf(text, sizeof text, "%04d%02d%02d-%02d%02d%02d", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
    return text;
}

}  // namespace gp
