/*
 * Gathers what the content files give the player and which names they refer to, then reports the
 * names that lead nowhere. ContentFacts::Read drives a Reader over the sorted scenes, the two
 * market lots and the animals; Node walks the objects, Component sorts what it finds into the
 * facts, and templates are cached on the way. Unreadable scenes and templates are noted in
 * facts.errors and the pass goes on. MissingNameErrors runs afterwards, starting from those errors
 * and checking the collected names against the database and the sprite folder.
 */
#include "game/quests/ContentFacts.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "game/core/Database.h"
#include "game/core/SaveManager.h"
#include "game/places/UsefulArea.h"

namespace game {

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

// Component kinds that lay out a one-off junk cover.
bool IsCoverKind(const std::string& type) {
    // The match is on the exact type name, so another component kind that lays out a cover is
    // counted only once it is added here.
    return type == "UsefulArea" || type == "Plot" || type == "ChickenArea" || type == "LivestockArea";
}

// Walks the content files and fills a ContentFacts it doesn't own; the facts must outlive the
// reader. The order of the calls made on it sets the order of the collected lists.
class Reader {
  public:
    Reader(const std::string& contentDir, ContentFacts& facts) : dir_(contentDir), facts_(facts) {}

    // A template's root node, read once; nullptr when it cannot be read.
    const Json* Template(const std::string& name, const std::string& file, const std::string& where) {
        auto it = templates_.find(name);
        // A failed template is cached as a non-object value, so later uses get nullptr without
        // reading the file or reporting the error again. The one error names the place that asked
        // first.
        if (it != templates_.end()) return it->second.is_object() ? &it->second : nullptr;
        Json j;
        const std::string path = dir_ + "/resources/" + name + ".json";
        std::ifstream in(path, std::ios::binary);
        // With exceptions turned off, a syntax error gives a discarded value, which the test below
        // treats like a missing file.
        if (in) j = Json::parse(in, nullptr, false);
        if (!in || j.is_discarded() || !j.is_object()) {
            facts_.errors.push_back({file, where, "template \"" + name + "\" does not exist or is not a JSON object"});
            j = Json();
        }
        // The pointer leads into templates_. A std::map doesn't move its entries when others are
        // added, so it stays valid while nested templates are loaded.
        return templates_.emplace(name, std::move(j)).first->second.is_object() ? &templates_[name] : nullptr;
    }

    // The first component of a kind in a template, or nullptr.
    const Json* ComponentOf(const std::string& tpl, const std::string& type, const std::string& file,
                            const std::string& where) {
        const Json* root = Template(tpl, file, where);
        // A template without a component list gives nullptr with no error, and so does one that
        // lacks the wanted kind; an error is added only when the template itself can't be read.
        if (!root || !root->contains("components") || !(*root)["components"].is_array()) return nullptr;
        for (const Json& c : (*root)["components"])
            if (c.is_object() && c.value("type", "") == type) return &c;
        return nullptr;
    }

    // A junk template's item, tool and level.
    bool JunkPiece(const std::string& name, const std::string& file, const std::string& where,
                   ContentFacts::GroundSource& out) {
        // The reference is recorded before the template is looked up, so it is kept even when the
        // lookup fails and the caller gets no source.
        facts_.templateRefs.push_back({file, where, "junk/" + name});
        const Json* junk = ComponentOf("junk/" + name, "Junk", file, where);
        if (!junk) return false;
        out.item = junk->value("returnItem", "");
        out.tool = junk->value("requiredTool", "");
        out.toolLevel = junk->value("needToolLevel", 1);
        // This reference names the template's own file, where the item is written, and not the
        // scene that uses it. A template used by three areas adds three such references.
        facts_.itemRefs.push_back({dir_ + "/resources/junk/" + name + ".json", name + ".returnItem", out.item});
        return true;
    }

    // Mirrors UsefulArea::StartArea: a cover draws its pieces from kCoverKinds, so each readable
    // kind becomes one ground source of the area, whatever numJunk or the random positions are.
    // The scene and area names tie the sources to the CoverSite added at the end.
    void Cover(const std::string& scene, const std::string& area, const Json& c, const std::string& file,
               const std::string& where) {
        ContentFacts::CoverSite site;
        site.area = area;
        site.scene = scene;
        site.level = c.value("needToolLevel", 1);
        for (const char* kind : UsefulArea::kCoverKinds) {
            ContentFacts::GroundSource g;
            if (!JunkPiece(kind, file, where, g)) continue;
            g.scene = scene;
            g.area = area;
            // For an area with needToolLevel 2, a rock1 template of level 1 is recorded as level
            // 2, just as StartArea overwrites it on the piece.
            g.toolLevel = site.level;  // a cover piece takes its area's level
            g.cover = true;
            if (!g.tool.empty()) site.tools.insert(g.tool);
            facts_.ground.push_back(g);
        }
        // The site is added even if no kind could be read, so the area can still be found by Site,
        // with an empty set of tools.
        facts_.sites.push_back(site);
    }

    // Turns one component into facts according to its type; a type not handled below adds nothing.
    // The object's name serves as the area name.
    void Component(const std::string& scene, const std::string& object, const Json& c, const std::string& file,
                   const std::string& where) {
        const std::string type = c.value("type", "");
        if (IsCoverKind(type)) Cover(scene, object, c, file, where);
        // Unlike a cover piece, a piece from junkList keeps the tool level of its own template,
        // and it carries the unlock the area asks for.
        if (type == "JunkArea" && c.contains("junkList") && c["junkList"].is_array()) {
            for (const Json& n : c["junkList"]) {
                if (!n.is_string()) continue;
                ContentFacts::GroundSource g;
                if (!JunkPiece(n.get<std::string>(), file, where, g)) continue;
                g.scene = scene;
                g.area = object;
                g.requiredUnlock = c.value("requiredUnlock", "");
                facts_.ground.push_back(g);
            }
        }
        if (type == "BloomArea" && c.contains("stepGrow") && c["stepGrow"].is_array()) {
            for (const Json& n : c["stepGrow"]) {
                if (!n.is_string()) continue;
                const std::string tpl = n.get<std::string>();
                facts_.templateRefs.push_back({file, where, tpl});
                // Growth steps without a CollectableItem are only recorded as template references;
                // a step that has one is a source of its item, picked with no tool.
                if (const Json* pick = ComponentOf(tpl, "CollectableItem", file, where)) {
                    ContentFacts::GroundSource g;
                    g.item = pick->value("itemName", "");
                    g.scene = scene;
                    g.area = object;
                    g.tool = "";
                    facts_.ground.push_back(g);
                    facts_.itemRefs.push_back({dir_ + "/resources/" + tpl + ".json", "CollectableItem.itemName", g.item});
                }
            }
        }
        // A collectable placed directly on an object only has its item name checked; it is not
        // added to the ground sources.
        if (type == "CollectableItem" && c.contains("itemName"))
            facts_.itemRefs.push_back({file, where + ".itemName", c.value("itemName", "")});
        if (type == "FishingSpot" && c.contains("item") && c["item"].is_array()) {
            // A rod of level L brings up one of the first L + 1 catches (four at most); the
            // entries from the fifth on are the misses, caught with any rod.
            const Json& list = c["item"];
            for (std::size_t i = 0; i < list.size(); ++i) {
                if (!list[i].is_string()) continue;
                const std::string item = list[i].get<std::string>();
                // Indexes 0 and 1 need rod level 1, index 2 level 2, index 3 level 3, and from
                // index 4 on the level is 1 again. A non-string entry is skipped but still counts
                // as an index, so the later levels don't shift.
                facts_.catches.push_back({item, scene, i < 4 ? std::max(1, static_cast<int>(i)) : 1});
                facts_.itemRefs.push_back({file, where + ".item", item});
            }
        }
    }

    // Walks one object node (a template it names first, then its own components and children).
    void Node(const std::string& scene, const Json& node, const std::string& file, const std::string& path,
              int depth) {
        // Templates and children both add to the depth, so a template that names itself ends after
        // level 16 instead of recursing without end.
        if (!node.is_object() || depth > 16) return;
        const std::string name = node.value("name", "");
        // Builds the path used in error messages: a node "plot" under "yard" becomes "yard/plot".
        const std::string where = path.empty() ? name : path + "/" + name;
        if (node.contains("template") && node["template"].is_string()) {
            const std::string tpl = node["template"].get<std::string>();
            if (const Json* root = Template(tpl, file, where)) {
                // The template's components and children belong to this object, under its name.
                Json merged = *root;
                // The change is made on a copy, since the cached template is shared by its other
                // uses. If the node has no name, the template's own name stays.
                if (!name.empty()) merged["name"] = name;
                // Passes path, not where, because the merged node adds its name itself; with
                // where, "yard/plot" would become "yard/plot/plot". The file changes to the
                // template's, so errors found inside point there.
                Node(scene, merged, dir_ + "/resources/" + tpl + ".json", path, depth + 1);
            }
        }
        if (node.contains("components") && node["components"].is_array())
            for (const Json& c : node["components"])
                if (c.is_object()) Component(scene, name, c, file, where);
        if (node.contains("children") && node["children"].is_array())
            for (const Json& child : node["children"]) Node(scene, child, file, where, depth + 1);
    }

    void Scene(const std::string& scene) {
        const std::string file = dir_ + "/scenes/" + scene + ".json";
        std::ifstream in(file, std::ios::binary);
        // A file that can't be opened gives a null value and a syntax error a discarded one;
        // neither is an object, so both end in the same error below.
        Json j = in ? Json::parse(in, nullptr, false) : Json();
        if (!j.is_object() || !j.contains("objects") || !j["objects"].is_array()) {
            facts_.errors.push_back({file, scene, "the scene cannot be read"});
            return;
        }
        for (const Json& o : j["objects"]) Node(scene, o, file, "", 0);
    }

    // A neighbour's lot the scene lays out from "junk/KEYJunk" while that place is locked.
    void NeighbourLot(const std::string& scene, const std::string& key) {
        const std::string tpl = "junk/" + key + "Junk";
        const std::string file = dir_ + "/resources/" + tpl + ".json";
        // The key "MarketUp" leads to junk/MarketUpJunk. If that template can't be read, the error
        // names the scene file that needs it.
        if (const Json* root = Template(tpl, dir_ + "/scenes/" + scene + ".json", key)) {
            Json merged = *root;
            // The root takes the key as its name, so a cover on it is recorded as a site whose
            // area is "MarketUp", whatever the template calls itself.
            merged["name"] = key;
            Node(scene, merged, file, "", 1);
        }
    }

    // What the animal templates give.
    void Animals() {
        std::error_code ec;
        const std::string folder = dir_ + "/resources/animal";
        // Without an animal folder there are simply no animal products, and no error is added.
        if (!fs::is_directory(folder, ec)) return;
        for (const auto& entry : fs::directory_iterator(folder, ec)) {
            if (entry.path().extension() != ".json") continue;
            const std::string stem = entry.path().stem().string();
            const std::string tpl = "animal/" + stem;
            // The hen product is fixed as "egg" and not read from the template; cows and goats
            // name theirs in the product field.
            if (ComponentOf(tpl, "Chicken", entry.path().string(), stem)) facts_.henProducts.insert("egg");
            for (const char* kind : {"Cow", "Goat"}) {
                const Json* animal = ComponentOf(tpl, kind, entry.path().string(), stem);
                if (!animal) continue;
                const std::string product = animal->value("product", "");
                facts_.itemRefs.push_back({entry.path().string(), stem + "." + kind + ".product", product});
                // A goat is known by its component or by a file name starting with "Goat": a Cow
                // component in Goat2.json counts towards goatProducts. The prefix test is
                // case-sensitive.
                const bool goat = std::string(kind) == "Goat" || stem.rfind("Goat", 0) == 0;
                (goat ? facts_.goatProducts : facts_.cowProducts).insert(product);
            }
        }
    }

  private:
    std::string dir_;
    ContentFacts& facts_;
    std::map<std::string, Json> templates_;
};

}  // namespace

// Collects the facts in one pass. The database is needed only for the crops, which are matched by
// item name; the rest comes from the files and the new game's bag.
ContentFacts ContentFacts::Read(const std::string& contentDir, const Database& db) {
    ContentFacts facts;
    Reader reader(contentDir, facts);
    std::error_code ec;
    std::vector<std::string> scenes;
    for (const auto& entry : fs::directory_iterator(contentDir + "/scenes", ec))
        if (entry.path().extension() == ".json") scenes.push_back(entry.path().stem().string());
    // Directory order is not specified, so sorting keeps the errors in the same order between
    // runs, and also the choice Site makes between areas of equal name.
    std::sort(scenes.begin(), scenes.end());
    for (const std::string& s : scenes) reader.Scene(s);
    // The market lots are laid out by the scenes beside them while the market is not built.
    reader.NeighbourLot("MarketDown", "MarketUp");
    // These pairs are written by hand; the first matches the NeighbourLot call in
    // MarketDownScene::Start. A scene that gains a neighbour's lot needs a pair here too, or the
    // lot's sources are not counted.
    reader.NeighbourLot("Activities", "MarketDown");
    reader.Animals();
    // A crop grows from its seed: "seed_tomato" gives "tomato", when both items exist.
    for (const auto& [key, item] : db.items)
        if (key.rfind("seed_", 0) == 0 && db.FindItem(key.substr(5))) facts.crops[key] = key.substr(5);
    // Bag slots with an empty name hold no item and are left out.
    for (const ItemSlotData& slot : SaveManager::NewGameData().bag)
        if (!slot.name.empty()) facts.newGameBag.push_back(slot.name);
    return facts;
}

// Returns the first site with this area name, or nullptr. Scenes are read in sorted order, so of
// two areas with one name the earlier scene's wins. The pointer leads into sites and ends with any
// change that moves that vector.
const ContentFacts::CoverSite* ContentFacts::Site(const std::string& area) const {
    for (const CoverSite& s : sites)
        if (s.area == area) return &s;
    return nullptr;
}

// Lists broken names in four groups: the errors kept from reading, items missing from the table,
// missing sprites, and villagers without a greeting. templateRefs is not checked here, because a
// lookup follows each reference and a missing template is already in facts.errors.
std::vector<gp::ContentError> MissingNameErrors(const std::string& contentDir, const Database& db,
                                                const ContentFacts& facts) {
    std::vector<gp::ContentError> out = facts.errors;
    for (const ContentFacts::Reference& r : facts.itemRefs)
        if (r.name.empty() || !db.FindItem(r.name))
            out.push_back({r.file, r.where, "item \"" + r.name + "\" is not in the item table"});
    std::error_code ec;
    auto sprite = [&](const std::string& name) {
        // An empty name or one containing ".." counts as missing without looking at the disk;
        // otherwise either an .svg or a .png file is enough.
        return !name.empty() && name.find("..") == std::string::npos &&
               (fs::is_regular_file(contentDir + "/sprites/" + name + ".svg", ec) ||
                fs::is_regular_file(contentDir + "/sprites/" + name + ".png", ec));
    };
    for (const auto& [key, item] : db.items)
        if (!sprite(item.image))
            out.push_back({"db/items.json", key + ".image", "sprite \"" + item.image + "\" does not exist"});
    for (const auto& [personKey, person] : db.people) {
        const std::string& key = personKey;  // a lambda may not capture a structured binding on the web's compiler
        // Finds the picture a quest's reward shows, by reward type, and reports it if there is no
        // such sprite.
        auto check = [&](const QuestData& q) {
            std::string image;
            switch (q.rewardType) {
                case NameList::RewardType::Item: {
                    const ItemData* data = db.FindItem(q.reward_item.item);
                    // An item missing from the table falls back to "item/" plus its name, so the
                    // check still has a definite picture to look for.
                    image = data ? data->image : "item/" + q.reward_item.item;
                    break;
                }
                case NameList::RewardType::Decorate:
                    image = q.deco.image;
                    break;
                // Reward types other than Item and Decorate are checked by their unlock picture,
                // including any type added later without a case of its own.
                default:
                    image = q.unlock.image;
            }
            if (!sprite(image))
                out.push_back({"db/people/" + key + ".json", key + "." + q.name + " reward",
                               "sprite \"" + image + "\" does not exist"});
        };
        // Main quests and the quests in the random sets go through the same check.
        for (const QuestData& q : person.quest_main) check(q);
        for (const QuestSetRandom& set : person.quest_random)
            for (const QuestData& q : set.quests) check(q);
        // A villager met at any hour has something to say at that hour (each line already
        // carries both languages, or the table itself is refused).
        for (TimeGame phase : {TimeGame::Morning, TimeGame::Noon, TimeGame::Evening, TimeGame::Night}) {
            // A time of day with an empty list counts as missing, like one with no entry; a
            // villager with no greetings at all gives four errors.
            auto lines = person.greeting.find(phase);
            if (lines == person.greeting.end() || lines->second.empty())
                out.push_back({"db/people/" + key + ".json", "greeting." + std::string(TimeGameName(phase)),
                               "no greeting for this time of day"});
        }
    }
    return out;
}

}  // namespace game
