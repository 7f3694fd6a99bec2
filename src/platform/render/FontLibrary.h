#pragma once
// Fonts by family name. content/fonts.json maps each family to its font files and lists the
// folders searched for them (absolute, or relative to the content folder):
//   {"folders": ["/usr/share/fonts/truetype/tlwg", "fonts"], "default": "Loma",
//    "families": {"Loma": {"regular": "Loma.ttf", "bold": "Loma-Bold.ttf"}}}
// A family that is unknown or whose file is missing is logged once and the default family
// (or, failing that, any font found) is used instead, so text always shows.
#include <map>
#include <string>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace gp {

class FontLibrary {
  public:
    explicit FontLibrary(std::string contentDir);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The library in use (the last one made and still alive), or nullptr.
    static FontLibrary* Current();

    // The font file for a family, after fallbacks; "" when no font at all can be found.
    std::string ResolveFile(const std::string& family, bool bold = false);
    // An open font of that family at a pixel size (cached); nullptr when no font exists.
    TTF_Font* Get(const std::string& family, int pixelSize, bool bold = false);
    bool HasFamily(const std::string& family) const { return families_.count(family) != 0; }
    const std::string& defaultFamily() const { return default_; }
    // Problems found in fonts.json or with the files it names (for the content check).
    std::vector<std::string> Check() const;

  private:
    struct Family {
        std::string regular, bold;
    };
    std::string Find(const std::string& file) const;

    std::string contentDir_;
    std::vector<std::string> folders_;
    std::map<std::string, Family> families_;
    std::string default_;
    std::vector<std::string> problems_;
    std::map<std::string, TTF_Font*> open_;  // "file@size"
    FontLibrary* previous_ = nullptr;
};

}  // namespace gp
