#include "platform/render/ThaiWordBreak.h"

// A build without libthai (a web build whose libraries predate it) finds no boundaries, and
// Thai then wraps between letter clusters.
#if __has_include(<thai/thbrk.h>)
#define GP_HAVE_LIBTHAI 1
#include <thai/thbrk.h>
#include <thai/thwbrk.h>
#endif

#include <memory>

#include "platform/render/Utf8.h"
#include "platform/system/Log.h"

namespace gp {

#ifdef GP_HAVE_LIBTHAI
namespace {
#ifdef __EMSCRIPTEN__
// The web build packs Debian's dictionary at the path libthai reads on the desktop.
std::string gDictionary = "/usr/share/libthai/thbrk.tri";
#else
std::string gDictionary;
#endif

struct BreakerDeleter {
    void operator()(ThBrk* b) const {
        if (b) th_brk_delete(b);
    }
};

// Opened once, on first use; a missing dictionary is reported once and Thai then wraps by
// letter clusters as before.
ThBrk* Breaker() {
    static std::unique_ptr<ThBrk, BreakerDeleter> brk;
    static bool tried = false;
    if (!tried) {
        tried = true;
        brk.reset(th_brk_new(gDictionary.empty() ? nullptr : gDictionary.c_str()));
        if (!brk) Log::Warn("Thai word breaker unavailable (no dictionary" +
                            (gDictionary.empty() ? std::string() : " at " + gDictionary) +
                            "): Thai lines break between letters");
    }
    return brk.get();
}

// UTF-8 to code points, with the byte offset each one starts at.
void Decode(const std::string& s, std::vector<thwchar_t>& cps, std::vector<size_t>& offsets) {
    size_t i = 0;
    while (i < s.size()) {
        offsets.push_back(i);
        cps.push_back(static_cast<thwchar_t>(NextCodePoint(s, i)));
    }
    cps.push_back(0);
}

bool HasThai(const std::vector<thwchar_t>& cps) {
    for (thwchar_t c : cps)
        if (c >= 0x0E00 && c <= 0x0E7F) return true;
    return false;
}
}  // namespace

void ThaiWordBreak::SetDictionary(const std::string& path) {
    gDictionary = path;
}

bool ThaiWordBreak::Available() {
    return Breaker() != nullptr;
}

std::vector<size_t> ThaiWordBreak::Breaks(const std::string& utf8) {
    std::vector<size_t> out;
    std::vector<thwchar_t> cps;
    std::vector<size_t> offsets;
    Decode(utf8, cps, offsets);
    const size_t n = offsets.size();
    if (n < 2 || !HasThai(cps)) return out;
    ThBrk* brk = Breaker();
    if (!brk) return out;
    std::vector<int> pos(n + 1);
    int found = th_brk_wc_find_breaks(brk, cps.data(), pos.data(), pos.size());
    for (int k = 0; k < found; ++k) {
        int p = pos[static_cast<size_t>(k)];
        if (p > 0 && static_cast<size_t>(p) < n) out.push_back(offsets[static_cast<size_t>(p)]);
    }
    return out;
}

#else
void ThaiWordBreak::SetDictionary(const std::string&) {}
bool ThaiWordBreak::Available() {
    return false;
}
std::vector<size_t> ThaiWordBreak::Breaks(const std::string&) {
    return {};
}
#endif

std::vector<std::string> ThaiWordBreak::Words(const std::string& utf8) {
    std::vector<std::string> out;
    size_t start = 0;
    for (size_t b : Breaks(utf8)) {
        if (b <= start) continue;
        out.push_back(utf8.substr(start, b - start));
        start = b;
    }
    if (start < utf8.size()) out.push_back(utf8.substr(start));
    return out;
}

}  // namespace gp
