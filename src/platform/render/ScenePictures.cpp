/*
 * Predicts the pixel sizes at which a scene's SVG sprites will be drawn, from the scene's JSON
 * alone, without building a world. ScenePictures loads the file, FindCamera takes the view size
 * from the first active camera, and Collect walks the nodes, multiplying scales on the way down to
 * each sprite renderer. Nodes it does not handle are left out, and a scene that is absent, nested
 * too deeply or not a JSON object gives an empty list.
 */
#include "platform/render/ScenePictures.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "platform/render/CameraView.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/storage/JsonDepth.h"

namespace gp {

namespace {
using nlohmann::json;

// A missing or non-boolean value counts as active.
bool Active(const json& node) {
    auto a = node.find("active");
    return a == node.end() || !a->is_boolean() || a->get<bool>();
}

// The pair is taken whole or not at all: [2] or ["a", 1] gives the fallback for both axes.
Vec2 Pair(const json& node, const char* key, Vec2 fallback) {
    auto v = node.find(key);
    if (v == node.end() || !v->is_array() || v->size() != 2 || !(*v)[0].is_number() || !(*v)[1].is_number())
        return fallback;
    return {(*v)[0].get<float>(), (*v)[1].get<float>()};
}

// The component of that type on a node, enabled, or nullptr.
const json* ComponentOf(const json& node, const char* type) {
    auto list = node.find("components");
    if (list == node.end() || !list->is_array()) return nullptr;
    for (const json& c : *list) {
        if (!c.is_object() || c.value("type", std::string()) != type) continue;
        auto enabled = c.find("enabled");
        // A disabled component is passed over and the search goes on, so a later enabled one of
        // the same type is still found.
        if (enabled != c.end() && enabled->is_boolean() && !enabled->get<bool>()) continue;
        return &c;
    }
    return nullptr;
}

const json* Children(const json& node, const char* key) {
    // The pointer leads into the parsed document and is valid only while that document lives.
    auto list = node.find(key);
    return list != node.end() && list->is_array() ? &*list : nullptr;
}

// The first camera depth first, as the main camera is found; false when there is none.
bool FindCamera(const json& nodes, CameraView& view) {
    for (const json& node : nodes) {
        if (!node.is_object() || !Active(node) || node.contains("template")) continue;
        if (const json* cam = ComponentOf(node, "Camera")) {
            auto size = cam->find("orthographicSize");
            view.size = size != cam->end() && size->is_number() ? size->get<float>() : 5.0f;
            return true;
        }
        if (const json* kids = Children(node, "children"))
            if (FindCamera(*kids, view)) return true;
    }
    return false;
}

// The sprite renderers under `nodes`, with the scale of their parents, in pixels as drawn.
void Collect(const json& nodes, Vec2 parentScale, float ppu, const std::string& contentDir,
             std::vector<SpriteCache::Expected>& out) {
    for (const json& node : nodes) {
        if (!node.is_object() || !Active(node) || node.contains("template")) continue;
        auto rotation = node.find("rotation");
        // Only unrotated nodes are followed, because scales multiply axis by axis only without a
        // turn. Any other rotation, or one that is not a number, drops the node with its children.
        if (rotation != node.end() && !(rotation->is_number() && rotation->get<float>() == 0.0f)) continue;
        const Vec2 own = Pair(node, "scale", {1, 1});
        // A parent scale of (2, 1) and an own scale of (0.5, 3) give (1, 3).
        const Vec2 scale{parentScale.x * own.x, parentScale.y * own.y};
        if (const json* sr = ComponentOf(node, "SpriteRenderer")) {
            const std::string name = sr->value("sprite", std::string());
            if (!name.empty()) {
                const Vec2 field = Pair(*sr, "size", {0, 0});
                const SpriteInfo info = SpriteCache::SvgInfo(contentDir, name);
                if (info.found) {
                    const Vec2 drawn = SpriteRenderer::DrawSizeFor(field, SpriteRenderer::OwnSize(info));
                    // A negative scale mirrors the sprite but does not shrink it, hence the
                    // absolute values: width 1.5 at scale -2 and 100 pixels per unit is 300
                    // pixels. A sprite used by several nodes gets an entry for each.
                    out.push_back({name, std::abs(drawn.x) * (std::abs(scale.x) * ppu),
                                   std::abs(drawn.y) * (std::abs(scale.y) * ppu)});
                }
            }
        }
        if (const json* kids = Children(node, "children")) Collect(*kids, scale, ppu, contentDir, out);
    }
}
}  // namespace

std::vector<SpriteCache::Expected> ScenePictures(const std::string& contentDir, const std::string& scene,
                                                 int screenWidth, int screenHeight) {
    std::vector<SpriteCache::Expected> out;
    if (screenWidth <= 0 || screenHeight <= 0) return out;
    std::ifstream in(contentDir + "/scenes/" + scene + ".json", std::ios::binary);
    if (!in) return out;
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Measured on the raw text before parsing, since FindCamera and Collect recurse into children
    // and a very deep file could exhaust the stack.
    if (JsonNestingDepth(text, kMaxJsonDepth) > kMaxJsonDepth) return out;
    const json doc = json::parse(text, nullptr, false);
    // Covers malformed text too, as a discarded parse result is not an object.
    if (!doc.is_object()) return out;
    const json* objects = Children(doc, "objects");
    if (!objects) return out;
    CameraView view;
    view.screenWidth = static_cast<float>(screenWidth);
    view.screenHeight = static_cast<float>(screenHeight);
    // Without a camera there is no scale from world units to pixels, so no size can be predicted.
    if (!FindCamera(*objects, view)) return out;
    Collect(*objects, {1, 1}, view.pixelsPerUnit(), contentDir, out);
    return out;
}

}  // namespace gp
