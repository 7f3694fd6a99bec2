/*
 * Keeps one list of layer names for the whole program, where a name's position is its drawing
 * order. Load and Set replace the list whole, and IndexOf looks names up in it.
 */
#include "platform/render/SortingLayers.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/system/Log.h"

namespace gp {

namespace {
// Created on first use, so it holds the default names even if nothing was loaded.
std::vector<std::string>& Layers() {
    static std::vector<std::string> layers = SortingLayers::DefaultNames();
    return layers;
}
}  // namespace

std::vector<std::string> SortingLayers::DefaultNames() {
    return {"Background", "Default", "Objects", "Characters", "Front", "UI"};
}

void SortingLayers::Load(const std::string& contentDir) {
    std::ifstream in(contentDir + "/settings.json", std::ios::binary);
    if (!in) return;
    // Parsing without exceptions: a malformed file yields a discarded value and the current list
    // stays.
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded() || !j.is_object() || !j.contains("render")) return;
    const auto& r = j["render"];
    if (!r.is_object() || !r.contains("sortingLayers") || !r["sortingLayers"].is_array()) return;
    std::vector<std::string> names;
    for (const auto& n : r["sortingLayers"])
        if (n.is_string()) names.push_back(n.get<std::string>());
    // An array without a single string does not empty the list.
    if (!names.empty()) Set(std::move(names));
}

void SortingLayers::Set(std::vector<std::string> names) {
    Layers() = std::move(names);
}

const std::vector<std::string>& SortingLayers::Names() {
    return Layers();
}

bool SortingLayers::Has(const std::string& name) {
    for (const auto& n : Layers())
        if (n == name) return true;
    return false;
}

int SortingLayers::IndexOf(const std::string& name) {
    const auto& layers = Layers();
    // Stays 0 in a list without "Default"; with the default names an unknown layer gets 1.
    int fallback = 0;
    for (size_t i = 0; i < layers.size(); ++i) {
        if (layers[i] == name) return static_cast<int>(i);
        if (layers[i] == "Default") fallback = static_cast<int>(i);
    }
    // An empty name falls back silently.
    if (!name.empty())
        Log::WarnOnce("sorting-layer:" + name, "unknown sorting layer \"" + name + "\", drawn on Default");
    return fallback;
}

}  // namespace gp
