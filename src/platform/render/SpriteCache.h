#pragma once
// Sprites by name ("item/tomato" = content/sprites/item/tomato.svg or .png). An SVG is
// rasterised once per size bucket it is drawn at, when it is first drawn (sizes grow in steps
// of about 41% up to 512 pixels and of about 9% beyond, so a sprite is always drawn from a
// texture a little larger than needed, never a blurry upscale, and a full-screen picture is not
// rasterised at twice the pixels it needs); a PNG is loaded once. An SVG of one flat colour
// (a shade, a fade) is kept as one small texture and stretched. A missing sprite is logged once
// with its path and drawn as a magenta-and-black checker so that it is seen at once.
//
// With a disk cache folder, large rasterised pictures are also kept on disk (raw pixels,
// stamped with the SVG's text and the size) so the next start draws its first frame without
// rasterising them again; the folder is kept under a size limit, the least recently used going.
//
// The game can also ship such pictures, made by its build: a read-only folder beside the
// executable with the first scene's large pictures at the default start size, in the disk
// cache's format and names (`greenpatch --ship-pictures DIR`). A picture found there at its key
// (the SVG's text and the size) is read instead of rasterised, by a cache and by RasteriseAhead;
// one that does not match (another text, another size, a cut or damaged file) is passed over.
//
// A start can have the large pictures of its first frame rasterised on other threads before
// any cache or renderer exists (while the window opens): RasteriseAhead. A cache asked for one
// of them at the same size, from the same SVG text, takes that picture instead of drawing it
// again (the same rasteriser with the same input: the same pixels); one asked at another size
// is rasterised as usual, and the ones never asked for are dropped once the scene has settled.
//
// A picture that is on the draw list but not seen this frame (faded out, waiting to fade in) is
// not rasterised before the frame is shown: Defer notes it, and WarmUp rasterises what was
// noted after the frame, a few milliseconds at a time, so it is ready when it appears.
//
// Memory: the textures stay within a budget, the least recently drawn going first; and once a
// new scene has drawn its first frames, the large textures that it did not draw (the last
// place's background and scenery) are dropped.
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace gp {

struct SpriteInfo {
    bool found = false;
    bool vector = false;  // SVG (rasterised per size) or bitmap
    int uniform = -1;     // SVG of one flat colour: 1, not: 0, not looked at yet: -1
    float width = 100;    // the sprite's own size in pixels (100 pixels make one world unit)
    float height = 100;
    std::string path;  // the file on disk, or the path that was looked for
};

class SpriteCache {
  public:
    // A cache drawing with `renderer` (nullptr: sizes and existence only, as the checker needs).
    SpriteCache(SDL_Renderer* renderer, std::string contentDir);
    ~SpriteCache();
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;

    // The cache in use (the last one made and still alive), or nullptr.
    static SpriteCache* Current();

    const std::string& contentDir() const { return contentDir_; }
    // What is known about a sprite without drawing it; a missing one is logged once.
    const SpriteInfo& Info(const std::string& name);
    // What Info knows of an SVG sprite, from its file alone (nothing logged or kept; any thread):
    // not found when there is no SVG of that name. `text`, if given, receives the file's text.
    static SpriteInfo SvgInfo(const std::string& contentDir, const std::string& name, std::string* text = nullptr);

    struct Texture {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;  // the texture's pixel size
        bool placeholder = false;
    };
    // A texture to draw the sprite at about `pixelWidth` x `pixelHeight` pixels.
    Texture Get(const std::string& name, float pixelWidth, float pixelHeight);

    // Notes a sprite drawn unseen this frame at that size, for WarmUp (nothing if it is ready).
    void Defer(const std::string& name, float pixelWidth, float pixelHeight);
    // Rasterises noted sprites until `seconds` have passed; how many are still waiting.
    size_t WarmUp(double seconds);
    size_t deferredCount() const { return deferred_.size(); }

    // A sprite a start expects to draw, at about this many pixels (as Get would be asked).
    struct Expected {
        std::string name;
        float pixelWidth = 0, pixelHeight = 0;
    };
    // Starts rasterising the large SVG pictures among `expected` (of `contentDir`'s sprites), each
    // on a thread of its own, which also keeps it in the disk cache folder `diskFolder` ("" for
    // none); small or possibly flat ones are left to Get, and so are those the folder already
    // has. Waits for nothing.
    static void RasteriseAhead(const std::string& contentDir, const std::string& diskFolder,
                               const std::vector<Expected>& expected);
    // The same begun on a thread of its own, which also finds what is expected (`expect`, run
    // there: reading a scene's file costs the start a millisecond it need not wait for). What
    // takes, counts or drops pictures waits until they are known, not until they are drawn.
    static void RasteriseAheadOf(std::function<std::vector<Expected>()> expect, const std::string& contentDir,
                                 const std::string& diskFolder);
    // The folder of pictures shipped with the game ("" for none). Set it before a start: the
    // caches and RasteriseAhead read it from then on.
    static void SetShippedFolder(const std::string& folder);
    static std::string shippedFolder();
    // Rasterises the large pictures among `expected` into `folder`, as a cache keeps them on disk
    // (the same rasteriser, format and names), after removing the pictures the folder held:
    // what the build ships for the first scene. How many it wrote, or -1 with `error`.
    static int ShipPictures(const std::string& contentDir, const std::string& folder,
                            const std::vector<Expected>& expected, std::string& error);

    // Drops the pictures rasterised ahead that no cache has taken (waiting for those under way).
    static void DropAhead();
    // How many pictures rasterised ahead are still waiting to be taken.
    static size_t aheadCount();

    // The size bucket a wanted pixel size falls in (the next step of the series 16, 23, 32...).
    static int Bucket(float pixels);

    // For tests and benchmarks: how many rasterisations and textures there have been.
    int rasterCount() const { return rasterCount_; }
    size_t textureCount() const { return textures_.size(); }
    // For tests: the names of the sprites that have a texture now.
    std::set<std::string> TexturedNames() const;
    // Drops every texture (a new renderer, or memory pressure).
    void Clear();
    // Keeps at most this many bytes of textures, dropping the least recently used.
    void SetBudget(size_t bytes) { budget_ = bytes; }
    size_t budget() const { return budget_; }
    size_t textureBytes() const { return bytes_; }

    // Keeps large rasterisations in `folder` ("" for none), at most `maxBytes` of files.
    void SetDiskCache(const std::string& folder, size_t maxBytes);
    // For tests: how many rasterisations were read back from the disk cache.
    int diskHits() const { return diskHits_; }
    // For tests: how many rasterisations were taken from RasteriseAhead.
    int aheadHits() const { return aheadHits_; }
    // For tests: how many rasterisations were read from the pictures shipped with the game.
    int shippedHits() const { return shippedHits_; }

    // Called by the renderer at the start of every drawn frame: what the last frame noted for
    // warming up is forgotten, the new frame notes what it still needs.
    void NewFrame() {
        ++frame_;
        deferred_.clear();
    }
    uint64_t frame() const { return frame_; }
    // Drops the textures of at least `minBytes` that have not been drawn since `frame`.
    void DropUnusedSince(uint64_t frame, size_t minBytes);
    // The size from which a texture counts as large for DropUnusedSince after a scene change.
    static constexpr size_t kLargeTexture = 256u << 10;
    // The default budget.
    static constexpr size_t kDefaultBudget = 96u << 20;

  private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        size_t bytes = 0;
        uint64_t lastFrame = 0;
        std::list<std::string>::iterator lru;
    };
    struct Deferred {
        std::string name;
        float width, height;
    };
    // The texture key of a sprite drawn at that size, with its bucket.
    std::string KeyFor(const std::string& name, const SpriteInfo& info, float pixelWidth, float pixelHeight,
                       int& bw, int& bh);
    Texture Placeholder();
    SDL_Texture* Rasterise(const SpriteInfo& info, int w, int h);
    void Touch(Entry& e, const std::string& key);
    void Evict();
    void Drop(std::map<std::string, Entry>::iterator it);
    bool IsUniform(SpriteInfo& info);
    // A new picture, or (fromDisk) the texture of the one kept on disk.
    SDL_Surface* RasteriseSvg(const SpriteInfo& info, int w, int h, SDL_Texture*& fromDisk);
    static std::string DiskFile(const std::string& folder, uint64_t hash, int w, int h);
    // The texture of a picture file at w x h stamped with `hash`, or nullptr; `touch` marks the
    // file recently used (the disk cache's files, not the shipped ones).
    SDL_Texture* ReadPictureFile(const std::string& file, uint64_t hash, int w, int h, bool touch);
    bool OnDisk(const SpriteInfo& info, int w, int h);
    void WriteDiskCache(const std::string& file, uint64_t hash, SDL_Surface* surface);
    void PruneDiskCache();

    SDL_Renderer* renderer_;
    std::string contentDir_;
    std::map<std::string, SpriteInfo> infos_;
    std::map<std::string, std::string> svgText_;
    std::map<std::string, Entry> textures_;
    std::list<std::string> lru_;  // most recent first
    std::map<std::string, Deferred> deferred_;  // by texture key
    SDL_Texture* placeholder_ = nullptr;
    size_t bytes_ = 0;
    size_t budget_ = kDefaultBudget;
    uint64_t frame_ = 0;
    int rasterCount_ = 0;
    int diskHits_ = 0;
    int aheadHits_ = 0;
    int shippedHits_ = 0;
    std::string diskDir_;
    size_t diskMax_ = 0;
    SpriteCache* previous_ = nullptr;
};

}  // namespace gp
