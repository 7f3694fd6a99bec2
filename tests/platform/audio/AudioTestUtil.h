#pragma once
// Small helpers shared by the audio tests: reading recipes, measuring PCM and writing WAV files.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace audiotest {

inline std::string ContentDir() {
    return GP_SOURCE_CONTENT_DIR;
}
inline std::string FixtureDir() {
    return std::string(GP_TEST_DIR) + "/platform/audio/fixtures";
}

inline nlohmann::json ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in);
}

// Every recipe file of one folder under content/audio, sorted by name.
inline std::vector<std::filesystem::path> RecipeFiles(const std::string& folder) {
    std::vector<std::filesystem::path> files;
    const auto dir = std::filesystem::path(ContentDir()) / "audio" / folder;
    if (!std::filesystem::is_directory(dir)) return files;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        if (e.path().extension() == ".json") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    return files;
}

inline int PeakAbs(const std::vector<int16_t>& pcm) {
    int peak = 0;
    for (int16_t s : pcm) peak = std::max(peak, std::abs(int(s)));
    return peak;
}

inline double RmsOf(const std::vector<int16_t>& pcm) {
    if (pcm.empty()) return 0;
    double sum = 0;
    for (int16_t s : pcm) sum += double(s) * s;
    return std::sqrt(sum / pcm.size()) / 32768.0;
}

inline double SecondsOf(const std::vector<int16_t>& pcm) {
    return pcm.size() / 2.0 / 44100.0;
}

// Writes interleaved 16-bit stereo at 44.1 kHz as a WAV file (for listening and sox).
inline void WriteWav(const std::filesystem::path& file, const std::vector<int16_t>& pcm) {
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    const uint32_t bytes = uint32_t(pcm.size() * 2);
    out.write("RIFF", 4);
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(2);
    u32(44100);
    u32(44100 * 4);
    u16(4);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    out.write(reinterpret_cast<const char*>(pcm.data()), bytes);
}

}  // namespace audiotest
