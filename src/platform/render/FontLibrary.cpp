/*
 * Turns a font family name into an open SDL_ttf font. The constructor reads the family table and
 * the folder list, and notes problems instead of failing; ResolveFile walks the fallbacks down to
 * a file path, and Get opens that file at a pixel size and keeps the handle in open_. The library
 * owns those handles, so callers must not close them. Living libraries form a stack: gCurrent is
 * its top and previous_ links to the one below.
 */
#include "platform/render/FontLibrary.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/render/MediaLibraries.h"
#include "platform/system/Log.h"

namespace gp {

namespace fs = std::filesystem;

namespace {
FontLibrary* gCurrent = nullptr;

// The error_code overload makes a missing file or an unreadable folder count as false instead of
// throwing.
bool IsFile(const std::string& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}
}  // namespace

// previous_ must take gCurrent here, before the body overwrites it, so that the destructor can put
// the earlier library back.
FontLibrary::FontLibrary(std::string contentDir) : contentDir_(std::move(contentDir)), previous_(gCurrent) {
    gCurrent = this;
    std::string file = contentDir_ + "/fonts.json";
    std::ifstream in(file, std::ios::binary);
    // With exceptions turned off, malformed text gives a discarded value, which the checks below
    // report as a problem.
    nlohmann::json j = in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
    if (!in) {
        problems_.push_back("fonts.json not found");
    } else if (j.is_discarded() || !j.is_object()) {
        problems_.push_back("fonts.json is not a JSON object");
    } else {
        if (j.contains("folders") && j["folders"].is_array())
            for (const auto& f : j["folders"])
                if (f.is_string()) {
                    std::string folder = f.get<std::string>();
                    if (!folder.empty() && folder[0] != '/') folder = contentDir_ + "/" + folder;
                    folders_.push_back(folder);
                }
        if (j.contains("default") && j["default"].is_string()) default_ = j["default"].get<std::string>();
        if (j.contains("families") && j["families"].is_object()) {
            for (auto it = j["families"].begin(); it != j["families"].end(); ++it) {
                Family fam;
                if (it->is_string()) {
                    fam.regular = it->get<std::string>();
                } else if (it->is_object()) {
                    if (it->contains("regular") && (*it)["regular"].is_string())
                        fam.regular = (*it)["regular"];
                    if (it->contains("bold") && (*it)["bold"].is_string()) fam.bold = (*it)["bold"];
                }
                // Such a family is still stored, so HasFamily knows it; Find gives "" for the
                // empty name and ResolveFile then moves on to the fallbacks.
                if (fam.regular.empty())
                    problems_.push_back("family \"" + it.key() + "\" names no regular font file");
                families_[it.key()] = fam;
            }
        }
    }
    // The map is ordered by name, so with "Loma" and "Arial" listed and no default given, "Arial"
    // is chosen whatever their order in the file.
    if (default_.empty() && !families_.empty()) default_ = families_.begin()->first;
    for (const auto& p : problems_) Log::WarnOnce("fonts:" + p, "fonts: " + file + ": " + p);
}

FontLibrary::~FontLibrary() {
    // Failed openings are kept as null entries, hence the test.
    for (auto& [k, f] : open_)
        if (f) media::Fonts().CloseFont(f);
    if (gCurrent == this) gCurrent = previous_;
}

FontLibrary* FontLibrary::Current() {
    return gCurrent;
}

// An absolute path skips the folders; otherwise they are tried in their listed order and the first
// one holding the file wins.
std::string FontLibrary::Find(const std::string& file) const {
    if (file.empty()) return "";
    if (file[0] == '/') return IsFile(file) ? file : "";
    for (const auto& folder : folders_)
        if (IsFile(folder + "/" + file)) return folder + "/" + file;
    return "";
}

std::string FontLibrary::ResolveFile(const std::string& family, bool bold) {
    // A bold request whose bold file is unnamed or not found takes the regular file of the same
    // family before any other family is tried.
    auto fileOf = [&](const std::string& fam) -> std::string {
        auto it = families_.find(fam);
        if (it == families_.end()) return "";
        if (bold && !it->second.bold.empty())
            if (std::string p = Find(it->second.bold); !p.empty()) return p;
        return Find(it->second.regular);
    };
    if (std::string p = fileOf(family); !p.empty()) return p;
    if (!family.empty())
        Log::WarnOnce("font:" + family, "missing font family \"" + family +
                                            "\" (content/fonts.json or its files); using " +
                                            (default_.empty() ? std::string("any font found") : default_));
    if (std::string p = fileOf(default_); !p.empty()) return p;
    for (const auto& [name, fam] : families_)
        if (std::string p = fileOf(name); !p.empty()) return p;
    // Last resort: any TrueType file in the folders.
    for (const auto& folder : folders_) {
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(folder, ec))
            if (e.path().extension() == ".ttf") return e.path().string();
    }
    Log::WarnOnce("font:none", "no font file found at all: text cannot be drawn");
    return "";
}

TTF_Font* FontLibrary::Get(const std::string& family, int pixelSize, bool bold) {
    // Clamped before the key is built, so sizes 600 and 512 share one cached font.
    if (pixelSize < 1) pixelSize = 1;
    if (pixelSize > 512) pixelSize = 512;
    std::string file = ResolveFile(family, bold);
    if (file.empty()) return nullptr;
    // Keyed by the resolved file and not by the family, so two families that fall back to the same
    // file share one handle.
    std::string key = file + "@" + std::to_string(pixelSize);
    auto it = open_.find(key);
    if (it != open_.end()) return it->second;
    // The font library is started on first use: it may still be opening while the game starts.
    const media::FontApi& ttf = media::Fonts();
    // ok comes first because the function pointers may be null without it. A failure is not
    // remembered here: the next call tries to start the library again.
    if (!ttf.ok || (!ttf.WasInit() && ttf.Init() != 0)) {
        Log::WarnOnce("font-library", "the font library cannot be started (" +
                                          (ttf.ok ? std::string(SDL_GetError()) : ttf.error) + "): text cannot be drawn");
        return nullptr;
    }
    // A new key arriving when 97 fonts are open empties the whole cache. Pointers returned earlier
    // are dead after that, so fetch the font through Get each time instead of storing it.
    if (open_.size() > 96) {
        for (auto& [k, f] : open_)
            if (f) ttf.CloseFont(f);
        open_.clear();
    }
    TTF_Font* font = ttf.OpenFont(file.c_str(), pixelSize);
    if (!font) Log::WarnOnce("font-open:" + file, "could not open font " + file + ": " + SDL_GetError());
    // Null is stored too, so a file that cannot be opened is not tried again at this size until
    // the cache is emptied.
    open_[key] = font;
    return font;
}

// Searches the folders afresh on each call, so the file results follow the disk, while problems_
// stays as the constructor left it.
std::vector<std::string> FontLibrary::Check() const {
    std::vector<std::string> out = problems_;
    for (const auto& [name, fam] : families_) {
        if (!fam.regular.empty() && Find(fam.regular).empty())
            out.push_back("family \"" + name + "\": font file \"" + fam.regular +
                          "\" not found in the listed folders");
        if (!fam.bold.empty() && Find(fam.bold).empty())
            out.push_back("family \"" + name + "\": font file \"" + fam.bold +
                          "\" not found in the listed folders");
    }
    if (!default_.empty() && !families_.count(default_))
        out.push_back("default family \"" + default_ + "\" is not listed");
    return out;
}

}  // namespace gp
