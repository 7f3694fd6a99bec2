/*
 * Finds the light that tints the world and works out its colour. For asks Lights about the sorting
 * layer, then Current scales the colour of the light that Find returns. No result is kept between
 * calls, so a changed light shows at the next one.
 */
#include "platform/render/GlobalLight2D.h"

#include <algorithm>

#include "platform/render/SortingLayers.h"
#include "platform/scene/Fields.h"
#include "platform/scene/World.h"

namespace gp {

void GlobalLight2D::Describe(Fields& f) {
    f("color", color);
    f("intensity", intensity);
}

namespace {
constexpr const char* kInterfaceLayer = "UI";

GlobalLight2D* FirstLight(SceneObject* obj) {
    // An inactive or destroyed object hides its whole subtree from the search.
    if (!obj || !obj->activeSelf() || obj->destroyed()) return nullptr;
    if (auto* l = obj->GetComponent<GlobalLight2D>())
        if (l->enabled()) return l;
    for (auto& child : obj->children())
        if (auto* l = FirstLight(child.get())) return l;
    return nullptr;
}
}  // namespace

GlobalLight2D* GlobalLight2D::Find(const World& world) {
    if (auto* l = FirstLight(world.sceneRoot())) return l;
    return FirstLight(world.persistentRoot());
}

Color GlobalLight2D::Current(const World& world) {
    GlobalLight2D* l = Find(world);
    if (!l) return {};
    float k = std::max(0.0f, l->intensity);
    // Each channel is capped at 1: at intensity 1.5, 0.5 becomes 0.75 and 0.8 becomes 1.
    return {std::min(1.0f, l->color.r * k), std::min(1.0f, l->color.g * k), std::min(1.0f, l->color.b * k),
            1.0f};
}

bool GlobalLight2D::Lights(const std::string& sortingLayer) {
    // Without an interface layer in the list everything is world.
    if (!SortingLayers::Has(kInterfaceLayer)) return true;
    return SortingLayers::IndexOf(sortingLayer) < SortingLayers::IndexOf(kInterfaceLayer);
}

Color GlobalLight2D::For(const World& world, const std::string& sortingLayer) {
    return Lights(sortingLayer) ? Current(world) : Color{};
}

}  // namespace gp
