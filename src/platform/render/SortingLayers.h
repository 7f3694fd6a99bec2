#pragma once
// The fixed list of sorting layers, back to front. World sprites are drawn by layer first, then
// by their order within the layer. The list comes from "render.sortingLayers" in
// content/settings.json; without it the default is
//   Background, Default, Objects, Characters, Front, UI.
#include <string>
#include <vector>

namespace gp {

class SortingLayers {
  public:
    // Reads the list from the content folder's settings.json (keeps the default when absent).
    static void Load(const std::string& contentDir);
    static void Set(std::vector<std::string> names);
    static const std::vector<std::string>& Names();
    static bool Has(const std::string& name);
    // The position of a layer in the list; an unknown name counts as "Default" (logged once).
    static int IndexOf(const std::string& name);
    static std::vector<std::string> DefaultNames();
};

}  // namespace gp
