#pragma once
// What the content makes obtainable, read from the real files: the junk each place's areas
// lay out or grow back (and the tool and level each piece needs), the wild plants of each
// place, the catches of the fishing spots, the animals' products, the crops that grow from seed
// items, and the junk-covered areas with the tool level of their cover. The progression walk
// and the content check both read these facts, so that a quest asking for something no place,
// animal, fish, crop or reward gives is found before a player gets stuck on it.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/scene/Fields.h"

namespace game {

class Database;

struct ContentFacts {
    // An item lying in a place: a cover piece or a regrowing piece, cleared with a tool (or by
    // hand, tool ""), or a wild plant (picked by hand).
    struct GroundSource {
        std::string item;
        std::string scene;           // the place it lies in
        std::string area;            // the area object's name
        std::string tool;            // "axe", "sickle", "hammer" or "" (by hand)
        int toolLevel = 1;           // the tool level the piece needs
        std::string requiredUnlock;  // a place or area that must be open first ("" for none)
        bool cover = false;          // part of a one-off cover (not renewable)
    };
    // A junk-covered area: its cover must be cleared before it can be used or built on.
    struct CoverSite {
        std::string area;
        std::string scene;
        int level = 1;                  // the cover's tool level
        std::set<std::string> tools;    // the tools its cover kinds need
    };
    // A catch of a fishing spot and the rod level from which it can be caught.
    struct Catch {
        std::string item;
        std::string scene;
        int rodLevel = 1;
    };
    // A template or item some content names, and where.
    struct Reference {
        std::string file;
        std::string where;
        std::string name;
    };

    std::vector<GroundSource> ground;
    std::vector<CoverSite> sites;
    std::vector<Catch> catches;
    std::map<std::string, std::string> crops;  // seed item -> crop item
    std::set<std::string> henProducts;         // what fed hens lay
    std::set<std::string> cowProducts;         // what cows (types 0, 1) give
    std::set<std::string> goatProducts;        // what goats (types 2, 3) give
    std::vector<std::string> newGameBag;       // items of a new game's bag and chest
    std::vector<Reference> itemRefs;           // items named by scenes and templates
    std::vector<Reference> templateRefs;       // templates named by scene components
    std::vector<gp::ContentError> errors;      // files that cannot be read

    // Reads the scenes and templates of a content folder; db gives the seed items.
    static ContentFacts Read(const std::string& contentDir, const Database& db);
    // The scenes a cover site lies in, by area name ("" when no scene holds it).
    const CoverSite* Site(const std::string& area) const;
};

// Content-check problems for names the content uses that lead nowhere: items named by scenes
// and templates that the item table lacks, templates that do not exist, and pictures (item
// icons, quest reward pictures) with no sprite file, and villagers silent at a time of day.
std::vector<gp::ContentError> MissingNameErrors(const std::string& contentDir, const Database& db,
                                                const ContentFacts& facts);

}  // namespace game
