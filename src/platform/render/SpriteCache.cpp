#include "platform/render/SpriteCache.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>

#include "platform/render/MediaLibraries.h"
#include "platform/storage/Paths.h"
#include "platform/system/Background.h"
#include "platform/system/Log.h"

namespace gp {

namespace {
SpriteCache* gCurrent = nullptr;

// The picture library's functions, or nullptr (with the reason as SDL's error) when it cannot be
// opened.
const media::ImageApi* Images() {
    const media::ImageApi& api = media::Image();
    if (api.ok) return &api;
    SDL_SetError("%s", api.error.c_str());
    return nullptr;
}

bool IsFile(const std::string& p) {
    std::error_code ec;
    return std::filesystem::is_regular_file(p, ec);
}

// A sprite name must stay inside the sprites folder.
bool SafeSpriteName(const std::string& name) {
    if (name.empty() || name[0] == '/' || name.find('\\') != std::string::npos ||
        name.find(':') != std::string::npos)
        return false;
    std::stringstream ss(name);
    std::string part;
    while (std::getline(ss, part, '/'))
        if (part.empty() || part == "." || part == "..") return false;
    return true;
}

// The number an SVG length attribute starts with ("96", "96px", "12.5"); 0 when none or a
// percentage.
float ParseLength(const std::string& tag, const char* attr) {
    std::string key = std::string(" ") + attr + "=";
    size_t at = tag.find(key);
    if (at == std::string::npos) {
        key = std::string("\n") + attr + "=";
        at = tag.find(key);
    }
    if (at == std::string::npos) return 0;
    at += key.size();
    if (at >= tag.size()) return 0;
    char quote = tag[at];
    if (quote != '"' && quote != '\'') return 0;
    size_t end = tag.find(quote, at + 1);
    std::string value = tag.substr(at + 1, end == std::string::npos ? std::string::npos : end - at - 1);
    if (value.find('%') != std::string::npos) return 0;
    return std::strtof(value.c_str(), nullptr);
}

// The intrinsic size of an SVG document: width/height attributes, else the viewBox.
void SvgSize(const std::string& text, float& w, float& h) {
    size_t start = text.find("<svg");
    if (start == std::string::npos) return;
    size_t end = text.find('>', start);
    std::string tag = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    std::replace(tag.begin(), tag.end(), '\t', ' ');
    float aw = ParseLength(tag, "width"), ah = ParseLength(tag, "height");
    if (aw > 0 && ah > 0) {
        w = aw;
        h = ah;
        return;
    }
    size_t vb = tag.find("viewBox=");
    if (vb == std::string::npos) return;
    vb += 9;
    std::stringstream ss(tag.substr(vb));
    float x, y, vw, vh;
    std::string s = ss.str();
    std::replace(s.begin(), s.end(), ',', ' ');
    std::stringstream nums(s);
    if (nums >> x >> y >> vw >> vh && vw > 0 && vh > 0) {
        w = vw;
        h = vh;
    }
}
// Whether an SVG could be of one flat colour at all: one that names two different colours, or
// paints with a gradient or pattern, is a picture. (The rest are rasterised small to be sure.)
bool MayBeFlat(const std::string& text) {
    if (text.find("url(") != std::string::npos || text.find("Gradient") != std::string::npos) return false;
    std::string first;
    for (size_t at = text.find('#'); at != std::string::npos; at = text.find('#', at + 1)) {
        size_t end = at + 1;
        while (end < text.size() && std::isxdigit(static_cast<unsigned char>(text[end]))) ++end;
        const size_t digits = end - at - 1;
        if (digits != 3 && digits != 6) continue;
        std::string colour;
        for (size_t i = at + 1; i < end; ++i) {
            const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
            colour += digits == 3 ? std::string(2, c) : std::string(1, c);
        }
        if (first.empty())
            first = colour;
        else if (colour != first)
            return false;
    }
    return true;
}

constexpr char kRasterMagic[8] = {'G', 'P', 'R', 'G', 'B', 'A', '1', '\0'};

// A rasterisation kept on disk: magic, width, height, hash of the SVG text, then RGBA rows.
// Written under a temporary name and renamed, so a half-written file is never read.
bool WriteDiskFile(const std::string& file, uint64_t hash, SDL_Surface* surface) {
    SDL_Surface* rgba = surface->format->format == SDL_PIXELFORMAT_RGBA32
                            ? surface
                            : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return false;
    const std::string tmp = file + ".tmp";
    bool ok = false;
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        const uint32_t w = uint32_t(rgba->w), h = uint32_t(rgba->h);
        out.write(kRasterMagic, 8);
        out.write(reinterpret_cast<const char*>(&w), 4);
        out.write(reinterpret_cast<const char*>(&h), 4);
        out.write(reinterpret_cast<const char*>(&hash), 8);
        for (uint32_t y = 0; y < h; ++y)
            out.write(static_cast<const char*>(rgba->pixels) + size_t(y) * rgba->pitch, std::streamsize(w) * 4);
        ok = bool(out.flush());
    }
    if (rgba != surface) SDL_FreeSurface(rgba);
    std::error_code ec;
    if (ok) std::filesystem::rename(tmp, file, ec);
    if (!ok || ec) std::filesystem::remove(tmp, ec);
    return ok && !ec;
}

// The stamp of an SVG's text on its pictures kept on disk.
uint64_t TextHash(const std::string& text) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Whether the first 24 bytes of a picture file of `size` bytes stamp it as the picture of the
// SVG text of `hash` at w x h, with every row there.
bool HeaderMatches(const uint8_t* head, uint64_t size, uint64_t hash, int w, int h) {
    if (size < 24 || std::memcmp(head, kRasterMagic, 8) != 0) return false;
    uint32_t fw = 0, fh = 0;
    uint64_t stored = 0;
    std::memcpy(&fw, head + 8, 4);
    std::memcpy(&fh, head + 12, 4);
    std::memcpy(&stored, head + 16, 8);
    return stored == hash && w > 0 && h > 0 && w <= 8192 && h <= 8192 && fw == uint32_t(w) && fh == uint32_t(h) &&
           size == 24 + uint64_t(fw) * fh * 4;
}

// The same asked of a file, reading its header only.
bool PictureFileMatches(const std::string& file, uint64_t hash, int w, int h) {
    const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    uint8_t head[24];
    const bool ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && pread(fd, head, sizeof head, 0) == 24 &&
                    HeaderMatches(head, uint64_t(st.st_size), hash, w, h);
    close(fd);
    return ok;
}

// The folder of the pictures shipped with the game (SetShippedFolder).
std::mutex gShippedLock;
std::string gShipped;

// A picture a start expects that is worth rasterising before it is asked for, or kept on disk:
// a large SVG that is not possibly of one flat colour (a flat one is drawn from a few pixels).
// Its file, its size bucket and its text.
struct LargePicture {
    std::string path, text;
    int width = 0, height = 0;
};
bool IsLargePicture(const std::string& contentDir, const SpriteCache::Expected& e, LargePicture& out) {
    out.path = contentDir + "/sprites/" + e.name + ".svg";
    if (!SafeSpriteName(e.name) || !IsFile(out.path)) return false;
    out.width = SpriteCache::Bucket(e.pixelWidth);
    out.height = SpriteCache::Bucket(e.pixelHeight);
    if (size_t(out.width) * size_t(out.height) * 4 < SpriteCache::kLargeTexture) return false;
    out.text = ReadText(out.path);
    return !out.text.empty() && !MayBeFlat(out.text);
}

// An SVG's text rasterised at w x h; nullptr (with SDL's error) when it cannot be.
SDL_Surface* RasteriseText(const std::string& text, int w, int h) {
    SDL_Surface* surface = nullptr;
    if (SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()))) {
        if (const media::ImageApi* img = Images()) surface = img->LoadSizedSVG_RW(rw, w, h);
        SDL_RWclose(rw);
    }
    return surface;
}

// The pictures RasteriseAhead has begun, until a cache takes them or they are dropped; each
// also kept in the disk cache folder (`diskFile`) when there is one.
struct AheadRaster {
    SDL_Surface* surface = nullptr;
    bool kept = false;  // written to diskFile
};
struct AheadPicture {
    std::string path, text, diskFile;
    int width = 0, height = 0;
    std::future<AheadRaster> raster;
};
std::mutex gAheadLock;
std::vector<AheadPicture> gAhead;
// The finding of what to rasterise ahead (RasteriseAheadOf), which registers its pictures.
std::mutex gPlanLock;
std::shared_future<void> gPlanning;

// Waits until the pictures to rasterise ahead are known (not until they are drawn).
void WaitForPlanning() {
    std::shared_future<void> planning;
    {
        std::lock_guard<std::mutex> hold(gPlanLock);
        planning = gPlanning;
    }
    if (planning.valid()) planning.wait();
}

void Free(AheadPicture& picture) {
    if (picture.raster.valid())
        if (SDL_Surface* s = picture.raster.get().surface) SDL_FreeSurface(s);
}

// The picture of `path` rasterised ahead at w x h from this very text (waiting for it if it is
// still being drawn), or nullptr; `kept` tells whether it was written to `diskFile`. One from
// another text is dropped.
SDL_Surface* TakeAhead(const std::string& path, const std::string& text, int w, int h, const std::string& diskFile,
                       bool& kept) {
    kept = false;
    WaitForPlanning();
    AheadPicture taken;
    {
        std::lock_guard<std::mutex> hold(gAheadLock);
        auto it = std::find_if(gAhead.begin(), gAhead.end(), [&](const AheadPicture& p) {
            return p.path == path && p.width == w && p.height == h;
        });
        if (it == gAhead.end()) return nullptr;
        taken = std::move(*it);
        gAhead.erase(it);
    }
    if (taken.text != text) {
        Free(taken);
        return nullptr;
    }
    const AheadRaster raster = taken.raster.get();
    kept = raster.kept && !diskFile.empty() && taken.diskFile == diskFile;
    return raster.surface;
}
}  // namespace

void SpriteCache::RasteriseAhead(const std::string& contentDir, const std::string& diskFolder,
                                 const std::vector<Expected>& expected) {
    const std::string shipped = shippedFolder();
    for (const Expected& e : expected) {
        LargePicture large;
        if (!IsLargePicture(contentDir, e, large)) continue;
        const std::string& path = large.path;
        const int w = large.width, h = large.height;
        {
            std::lock_guard<std::mutex> hold(gAheadLock);
            if (std::any_of(gAhead.begin(), gAhead.end(), [&](const AheadPicture& p) {
                    return p.path == path && p.width == w && p.height == h;
                }))
                continue;
        }
        AheadPicture picture;
        picture.text = std::move(large.text);
        const uint64_t hash = TextHash(picture.text);
        // One shipped with the game is read instead, and so is one kept from an earlier start.
        if (!shipped.empty() && PictureFileMatches(DiskFile(shipped, hash, w, h), hash, w, h)) continue;
        std::error_code ec;
        if (!diskFolder.empty()) {
            picture.diskFile = DiskFile(diskFolder, hash, w, h);
            if (std::filesystem::is_regular_file(picture.diskFile, ec)) continue;
            std::filesystem::create_directories(diskFolder, ec);
        }
        picture.path = path;
        picture.width = w;
        picture.height = h;
        picture.raster = RunInBackground([text = picture.text, file = picture.diskFile, w, h] {
            AheadRaster r;
            r.surface = RasteriseText(text, w, h);
            r.kept = r.surface && !file.empty() && WriteDiskFile(file, TextHash(text), r.surface);
            return r;
        });
        std::lock_guard<std::mutex> hold(gAheadLock);
        gAhead.push_back(std::move(picture));
    }
}

void SpriteCache::RasteriseAheadOf(std::function<std::vector<Expected>()> expect, const std::string& contentDir,
                                   const std::string& diskFolder) {
    std::shared_future<void> planning =
        RunInBackground([expect = std::move(expect), contentDir, diskFolder] {
            RasteriseAhead(contentDir, diskFolder, expect());
        }).share();
    std::lock_guard<std::mutex> hold(gPlanLock);
    gPlanning = std::move(planning);
}

void SpriteCache::SetShippedFolder(const std::string& folder) {
    std::lock_guard<std::mutex> hold(gShippedLock);
    gShipped = folder;
}

std::string SpriteCache::shippedFolder() {
    std::lock_guard<std::mutex> hold(gShippedLock);
    return gShipped;
}

int SpriteCache::ShipPictures(const std::string& contentDir, const std::string& folder,
                              const std::vector<Expected>& expected, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        error = "cannot make the folder " + folder + ": " + ec.message();
        return -1;
    }
    // Pictures of an SVG that has changed since would never be read again: none is kept.
    std::vector<fs::path> old;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (entry.path().extension() == ".rgba") old.push_back(entry.path());
    for (const fs::path& file : old) fs::remove(file, ec);
    std::set<std::string> written;
    for (const Expected& e : expected) {
        LargePicture large;
        if (!IsLargePicture(contentDir, e, large)) continue;
        const uint64_t hash = TextHash(large.text);
        const std::string file = DiskFile(folder, hash, large.width, large.height);
        if (!written.insert(file).second) continue;
        SDL_Surface* surface = RasteriseText(large.text, large.width, large.height);
        if (!surface) {
            error = "cannot rasterise " + large.path + ": " + SDL_GetError();
            return -1;
        }
        const bool ok = WriteDiskFile(file, hash, surface);
        SDL_FreeSurface(surface);
        if (!ok) {
            error = "cannot write " + file;
            return -1;
        }
    }
    return int(written.size());
}

void SpriteCache::DropAhead() {
    WaitForPlanning();
    std::vector<AheadPicture> dropped;
    {
        std::lock_guard<std::mutex> hold(gAheadLock);
        dropped.swap(gAhead);
    }
    for (AheadPicture& p : dropped) Free(p);
}

size_t SpriteCache::aheadCount() {
    WaitForPlanning();
    std::lock_guard<std::mutex> hold(gAheadLock);
    return gAhead.size();
}

SpriteCache::SpriteCache(SDL_Renderer* renderer, std::string contentDir)
    : renderer_(renderer), contentDir_(std::move(contentDir)), previous_(gCurrent) {
    gCurrent = this;
}

SpriteCache::~SpriteCache() {
    Clear();
    if (renderer_) DropAhead();
    if (placeholder_) SDL_DestroyTexture(placeholder_);
    if (gCurrent == this) gCurrent = previous_;
}

SpriteCache* SpriteCache::Current() {
    return gCurrent;
}

void SpriteCache::Clear() {
    for (auto& [key, e] : textures_)
        if (e.texture) SDL_DestroyTexture(e.texture);
    textures_.clear();
    lru_.clear();
    bytes_ = 0;
}

const SpriteInfo& SpriteCache::Info(const std::string& name) {
    auto it = infos_.find(name);
    if (it != infos_.end()) return it->second;
    std::string text;
    SpriteInfo info = SvgInfo(contentDir_, name, &text);
    const std::string base = contentDir_ + "/sprites/" + name;
    if (info.vector) {
        svgText_[info.path] = std::move(text);
    } else if (SafeSpriteName(name) && IsFile(base + ".png")) {
        info.path = base + ".png";
        info.found = true;
        const media::ImageApi* img = Images();
        if (SDL_Surface* s = img ? img->Load(info.path.c_str()) : nullptr) {
            info.width = static_cast<float>(s->w);
            info.height = static_cast<float>(s->h);
            SDL_FreeSurface(s);
        } else {
            info.found = false;
        }
    }
    if (!info.found && !name.empty())
        Log::WarnOnce("sprite:" + name, "missing sprite \"" + name + "\" (" + base + ".svg or .png)");
    return infos_.emplace(name, std::move(info)).first->second;
}

SpriteInfo SpriteCache::SvgInfo(const std::string& contentDir, const std::string& name, std::string* text) {
    SpriteInfo info;
    info.path = contentDir + "/sprites/" + name + ".svg";
    if (!SafeSpriteName(name) || !IsFile(info.path)) return info;
    std::string read = ReadText(info.path);
    info.found = !read.empty();
    info.vector = true;
    SvgSize(read, info.width, info.height);
    if (text) *text = std::move(read);
    return info;
}

int SpriteCache::Bucket(float pixels) {
    // 16 * sqrt(2)^k up to 512, then 512 * 2^(k/8), rounded up, capped at 4096. Small sprites
    // share few textures; a large one one step too big would cost megabytes and milliseconds.
    if (!(pixels > 16.0f)) return 16;
    if (pixels >= 4096.0f) return 4096;
    const bool large = pixels > 512.0f;
    const double base = large ? 512.0 : 16.0, steps = large ? 8.0 : 2.0;
    int k = static_cast<int>(std::ceil(steps * std::log2(pixels / base) - 1e-6));
    int b = static_cast<int>(std::ceil(base * std::pow(2.0, k / steps) - 1e-6));
    if (b < pixels) b = static_cast<int>(std::ceil(pixels));
    return std::min(b, 4096);
}

// Whether an SVG draws one flat, opaque colour over its whole area: rasterised small once and
// compared pixel by pixel.
bool SpriteCache::IsUniform(SpriteInfo& info) {
    if (info.uniform >= 0) return info.uniform == 1;
    info.uniform = 0;
    const std::string& text = svgText_[info.path];
    if (!MayBeFlat(text)) return false;
    SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    if (!rw) return false;
    const media::ImageApi* img = Images();
    SDL_Surface* s = img ? img->LoadSizedSVG_RW(rw, 16, 16) : nullptr;
    SDL_RWclose(rw);
    if (!s) return false;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    if (!rgba) return false;
    bool same = rgba->w == 16 && rgba->h == 16;
    const auto* px = static_cast<const Uint32*>(rgba->pixels);
    const Uint32 first = px[0];
    Uint8 r, g, b, a;
    SDL_GetRGBA(first, rgba->format, &r, &g, &b, &a);
    same = same && a == 255;
    for (int y = 0; same && y < rgba->h; ++y)
        for (int x = 0; same && x < rgba->w; ++x) same = px[y * (rgba->pitch / 4) + x] == first;
    SDL_FreeSurface(rgba);
    info.uniform = same ? 1 : 0;
    return same;
}

SpriteCache::Texture SpriteCache::Placeholder() {
    if (!placeholder_ && renderer_) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
        if (s) {
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x) {
                    bool magenta = ((x / 4) + (y / 4)) % 2 == 0;
                    Uint32 c = magenta ? SDL_MapRGBA(s->format, 255, 0, 255, 255)
                                       : SDL_MapRGBA(s->format, 0, 0, 0, 255);
                    static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] = c;
                }
            placeholder_ = SDL_CreateTextureFromSurface(renderer_, s);
            SDL_FreeSurface(s);
            if (placeholder_) SDL_SetTextureScaleMode(placeholder_, SDL_ScaleModeNearest);
        }
    }
    return {placeholder_, 16, 16, true};
}


void SpriteCache::SetDiskCache(const std::string& folder, size_t maxBytes) {
    diskDir_ = folder;
    diskMax_ = maxBytes;
    if (!folder.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        if (ec) diskDir_.clear();
    }
}

std::string SpriteCache::DiskFile(const std::string& folder, uint64_t hash, int w, int h) {
    char name[64];
    std::snprintf(name, sizeof name, "%016llx-%dx%d.rgba", static_cast<unsigned long long>(hash), w, h);
    return Paths::Join(folder, name);
}

// A kept rasterisation: magic, width, height, hash of the SVG text, then RGBA rows. The file
// is mapped (its pages come straight from the system's file cache) and handed to the renderer
// as it is, with no picture in between.
SDL_Texture* SpriteCache::ReadPictureFile(const std::string& file, uint64_t hash, int w, int h, bool touch) {
    const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat st {};
    void* map = MAP_FAILED;
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size >= 24)
        map = mmap(nullptr, size_t(st.st_size), PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
    close(fd);
    if (map == MAP_FAILED) return nullptr;
    const auto* bytes = static_cast<const uint8_t*>(map);
    SDL_Texture* tex = nullptr;
    if (HeaderMatches(bytes, uint64_t(st.st_size), hash, w, h)) {
        tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
        if (tex && SDL_UpdateTexture(tex, nullptr, bytes + 24, w * 4) != 0) {
            SDL_DestroyTexture(tex);
            tex = nullptr;
        }
    }
    munmap(map, size_t(st.st_size));
    std::error_code ec;
    if (tex && touch)
        std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now(), ec);  // recently used
    return tex;
}

bool SpriteCache::OnDisk(const SpriteInfo& info, int w, int h) {
    if (size_t(w) * size_t(h) * 4 < kLargeTexture) return false;
    const std::string shipped = shippedFolder();
    if (diskDir_.empty() && shipped.empty()) return false;
    const uint64_t hash = TextHash(svgText_[info.path]);
    std::error_code ec;
    if (!diskDir_.empty() && std::filesystem::is_regular_file(DiskFile(diskDir_, hash, w, h), ec)) return true;
    return !shipped.empty() && PictureFileMatches(DiskFile(shipped, hash, w, h), hash, w, h);
}

void SpriteCache::WriteDiskCache(const std::string& file, uint64_t hash, SDL_Surface* surface) {
    WriteDiskFile(file, hash, surface);
    PruneDiskCache();
}

void SpriteCache::PruneDiskCache() {
    namespace fs = std::filesystem;
    std::error_code ec;
    std::vector<std::pair<fs::file_time_type, fs::path>> files;
    size_t total = 0;
    for (const auto& e : fs::directory_iterator(diskDir_, ec)) {
        if (!e.is_regular_file(ec) || e.path().extension() != ".rgba") continue;
        total += size_t(e.file_size(ec));
        files.emplace_back(e.last_write_time(ec), e.path());
    }
    if (total <= diskMax_) return;
    std::sort(files.begin(), files.end());  // oldest first
    for (const auto& [when, path] : files) {
        if (total <= diskMax_) break;
        const auto size = fs::file_size(path, ec);
        if (fs::remove(path, ec)) total -= size_t(size);
    }
}

SDL_Surface* SpriteCache::RasteriseSvg(const SpriteInfo& info, int w, int h, SDL_Texture*& fromDisk) {
    fromDisk = nullptr;
    const std::string& text = svgText_[info.path];
    const bool large = size_t(w) * size_t(h) * 4 >= kLargeTexture;
    const bool cached = !diskDir_.empty() && large;
    const std::string shipped = large ? shippedFolder() : std::string();
    const uint64_t hash = cached || !shipped.empty() ? TextHash(text) : 0;
    const std::string file = cached ? DiskFile(diskDir_, hash, w, h) : std::string();
    // A picture rasterised ahead for the start is taken before the disk is read: its thread
    // writes the disk file as soon as it is done, and reading that back would cost what the
    // early picture saved (and leave the picture itself unused).
    bool kept = false;
    SDL_Surface* surface = TakeAhead(info.path, text, w, h, file, kept);
    if (surface) {
        ++aheadHits_;
    } else {
        // The game's own copy first (a start from a fresh data folder has it too), then the one
        // kept from an earlier start.
        if (!shipped.empty() && (fromDisk = ReadPictureFile(DiskFile(shipped, hash, w, h), hash, w, h, false))) {
            ++shippedHits_;
            return nullptr;
        }
        if (cached && (fromDisk = ReadPictureFile(file, hash, w, h, true))) {
            ++diskHits_;
            return nullptr;
        }
        surface = RasteriseText(text, w, h);
    }
    if (surface && cached) {
        if (kept)
            PruneDiskCache();
        else
            WriteDiskCache(file, hash, surface);
    }
    return surface;
}

SDL_Texture* SpriteCache::Rasterise(const SpriteInfo& info, int w, int h) {
    SDL_Surface* surface = nullptr;
    SDL_Texture* tex = nullptr;
    if (info.vector) {
        surface = RasteriseSvg(info, w, h, tex);
    } else {
        if (const media::ImageApi* img = Images()) surface = img->Load(info.path.c_str());
    }
    if (!surface && !tex) {
        Log::WarnOnce("sprite-raster:" + info.path,
                      "could not draw sprite " + info.path + ": " + SDL_GetError());
        return nullptr;
    }
    ++rasterCount_;
    if (surface) {
        tex = SDL_CreateTextureFromSurface(renderer_, surface);
        SDL_FreeSurface(surface);
    }
    if (tex) {
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    }
    return tex;
}

void SpriteCache::Touch(Entry& e, const std::string& key) {
    lru_.erase(e.lru);
    lru_.push_front(key);
    e.lru = lru_.begin();
}

void SpriteCache::Drop(std::map<std::string, Entry>::iterator it) {
    if (it->second.texture) SDL_DestroyTexture(it->second.texture);
    bytes_ -= it->second.bytes;
    lru_.erase(it->second.lru);
    textures_.erase(it);
}

void SpriteCache::Evict() {
    while (bytes_ > budget_ && lru_.size() > 1) {
        auto it = textures_.find(lru_.back());
        if (it == textures_.end()) {
            lru_.pop_back();
            continue;
        }
        Drop(it);
    }
}

void SpriteCache::DropUnusedSince(uint64_t frame, size_t minBytes) {
    // What was rasterised ahead for the start and not taken by now, the start did not draw.
    DropAhead();
    for (auto it = textures_.begin(); it != textures_.end();) {
        auto next = std::next(it);
        if (it->second.lastFrame < frame && it->second.bytes >= minBytes) Drop(it);
        it = next;
    }
}

std::string SpriteCache::KeyFor(const std::string& name, const SpriteInfo& info, float pixelWidth,
                                float pixelHeight, int& bw, int& bh) {
    bw = bh = 0;
    if (info.vector) {
        bw = Bucket(pixelWidth);
        bh = Bucket(pixelHeight);
        // A flat colour drawn large is the same picture stretched from a few pixels. A picture
        // kept on disk at this size was found not to be flat when it was kept (a flat one is
        // kept small, never on disk).
        auto& known = const_cast<SpriteInfo&>(info);
        if ((bw > 64 || bh > 64) && known.uniform < 0 && OnDisk(info, bw, bh)) known.uniform = 0;
        if ((bw > 64 || bh > 64) && IsUniform(known)) bw = bh = 16;
    }
    return name + '@' + std::to_string(bw) + 'x' + std::to_string(bh);
}

std::set<std::string> SpriteCache::TexturedNames() const {
    std::set<std::string> names;
    for (const auto& [key, e] : textures_) names.insert(key.substr(0, key.rfind('@')));
    return names;
}

void SpriteCache::Defer(const std::string& name, float pixelWidth, float pixelHeight) {
    if (!renderer_) return;
    const SpriteInfo& info = Info(name);
    if (!info.found) return;
    // Whether it is flat is only looked at when it is rasterised: the key here is the size's.
    int bw = 0, bh = 0;
    if (info.vector) {
        bw = Bucket(pixelWidth);
        bh = Bucket(pixelHeight);
        if (info.uniform == 1 && (bw > 64 || bh > 64)) bw = bh = 16;
    }
    std::string key = name + '@' + std::to_string(bw) + 'x' + std::to_string(bh);
    if (textures_.count(key)) return;
    deferred_.emplace(std::move(key), Deferred{name, pixelWidth, pixelHeight});
}

size_t SpriteCache::WarmUp(double seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!deferred_.empty() && std::chrono::steady_clock::now() < until) {
        auto it = deferred_.begin();
        const Deferred d = it->second;
        deferred_.erase(it);
        Get(d.name, d.width, d.height);
    }
    return deferred_.size();
}

SpriteCache::Texture SpriteCache::Get(const std::string& name, float pixelWidth, float pixelHeight) {
    if (!renderer_) return {};
    const SpriteInfo& info = Info(name);
    if (!info.found) return Placeholder();
    int bw = 0, bh = 0;
    std::string key = KeyFor(name, info, pixelWidth, pixelHeight, bw, bh);
    auto it = textures_.find(key);
    if (it != textures_.end()) {
        Touch(it->second, key);
        it->second.lastFrame = frame_;
        if (!it->second.texture) return Placeholder();
        return {it->second.texture, it->second.width, it->second.height, false};
    }
    Entry e;
    e.texture = Rasterise(info, bw, bh);
    if (e.texture) SDL_QueryTexture(e.texture, nullptr, nullptr, &e.width, &e.height);
    e.bytes = static_cast<size_t>(e.width) * static_cast<size_t>(e.height) * 4u;
    lru_.push_front(key);
    e.lru = lru_.begin();
    e.lastFrame = frame_;
    bytes_ += e.bytes;
    auto& stored = textures_.emplace(key, e).first->second;
    Texture out =
        stored.texture ? Texture{stored.texture, stored.width, stored.height, false} : Placeholder();
    Evict();
    return out;
}

}  // namespace gp
