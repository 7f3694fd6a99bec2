/*
 * Builds the content folder's scenes and templates in a temporary check-only world and gathers
 * what goes wrong into one list. Run collects problems in a fixed order: settings, fonts, scenes
 * and templates, then the checks added through AddCheck. A last pass shortens places inside
 * templates and drops repeats, and RunAndPrint turns the result into text and an exit status. The
 * added checks sit in one list shared by the whole process, so they must be in place before Run is
 * called.
 */
#include "app/ContentChecker.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>

#include "platform/render/FontLibrary.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/SpriteCache.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/World.h"
#include "platform/system/Log.h"

namespace gp {

namespace fs = std::filesystem;

namespace {
// Built on first use, so adding a check does not depend on the order in which static objects are
// initialised.
std::vector<ContentChecker::Check>& Checks() {
    static std::vector<ContentChecker::Check> checks;
    return checks;
}

// The names of the JSON files under a folder, relative and without ".json", sorted.
std::vector<std::string> JsonNames(const std::string& folder) {
    std::vector<std::string> out;
    std::error_code ec;
    // A folder that does not exist gives an empty list, not a problem.
    if (!fs::is_directory(folder, ec)) return out;
    for (auto it = fs::recursive_directory_iterator(folder, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file() || it->path().extension() != ".json") continue;
        std::string rel = fs::relative(it->path(), folder, ec).generic_string();
        // Cuts the five characters of ".json": "town/shop.json" becomes "town/shop".
        out.push_back(rel.substr(0, rel.size() - 5));
    }
    // Directory iteration has no set order; sorting keeps the report the same from run to run.
    std::sort(out.begin(), out.end());
    return out;
}
}  // namespace

void ContentChecker::AddCheck(Check check) {
    Checks().push_back(std::move(check));
}
void ContentChecker::ClearChecks() {
    Checks().clear();
}

std::vector<ContentError> ContentChecker::Run(const std::string& contentDir) {
    std::vector<ContentError> errors;
    RegisterPlatformComponents();
    RegisterCoreComponents();
    SortingLayers::Load(contentDir);

    std::string settings = contentDir + "/settings.json";
    {
        std::ifstream in(settings, std::ios::binary);
        if (!in)
            errors.push_back({settings, "settings", "file not found"});
        else if (nlohmann::json::parse(in, nullptr, false).is_discarded())
            errors.push_back({settings, "settings", "not valid JSON"});
    }
    {
        FontLibrary fonts(contentDir);
        for (const auto& p : fonts.Check()) errors.push_back({contentDir + "/fonts.json", "fonts", p});
    }
    SpriteCache sprites(nullptr, contentDir);
    {
        World world(contentDir);
        world.SetCheckOnly(true);
        for (const auto& scene : JsonNames(contentDir + "/scenes")) world.LoadSceneNow(scene);
        for (const auto& tpl : JsonNames(contentDir + "/resources"))
            world.Instantiate(tpl, world.sceneRoot());
        // Copied out here because the world ends with this block, before the added checks run.
        errors.insert(errors.end(), world.contentErrors().begin(), world.contentErrors().end());
    }
    // A check receives only the error list, so it has to know the content folder by itself.
    for (auto& check : Checks()) check(errors);
    // A template used in many places reports its problem once: its place is counted from the
    // template's own root, whatever it was built under.
    std::vector<ContentError> unique;
    std::set<std::string> seen;
    for (auto& e : errors) {
        std::string where = e.where;
        std::string marker = "/resources/";
        size_t at = e.file.rfind(marker);
        if (at != std::string::npos && e.file.size() > 5) {
            // For "content/resources/ui/Slot.json" this gives "ui/Slot" and the root "/Slot"; the
            // place "/Bag/Slot/Icon" is then cut to "/Slot/Icon", the same as under any other
            // parent.
            std::string tpl = e.file.substr(at + marker.size(), e.file.size() - at - marker.size() - 5);
            std::string root = "/" + tpl.substr(tpl.find_last_of('/') + 1);
            for (size_t pos = where.rfind(root); pos != std::string::npos;
                 pos = pos > 0 ? where.rfind(root, pos - 1) : std::string::npos) {
                size_t end = pos + root.size();
                // The match must be a whole name: in "/Slot/SlotBox" the later "/Slot" is followed
                // by "B", so the search goes on to the one at the start.
                if (end == where.size() || where[end] == ' ' || where[end] == '/' || where[end] == '.') {
                    where = where.substr(pos);
                    break;
                }
                if (pos == 0) break;
            }
        }
        // The first of several equal problems stays, in the order found.
        if (seen.insert(e.file + "\n" + where + "\n" + e.message).second)
            unique.push_back({e.file, where, e.message});
    }
    return unique;
}

int ContentChecker::RunAndPrint(const std::string& contentDir, std::ostream& out) {
    Log::SetQuiet(true);  // the list below says it all, once
    std::vector<ContentError> errors = Run(contentDir);
    Log::SetQuiet(false);
    for (const auto& e : errors) out << e.file << ": " << e.where << ": " << e.message << "\n";
    if (errors.empty())
        out << "content check: no problems in " << contentDir << "\n";
    else
        out << "content check: " << errors.size() << " problem" << (errors.size() == 1 ? "" : "s") << "\n";
    out.flush();
    return errors.empty() ? 0 : 1;
}

}  // namespace gp
