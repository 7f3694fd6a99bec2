/*
 * Loads the authored content tables from JSON files and answers lookups in them by key. Read takes
 * each file through ReadJsonFile, lets a ContentReader fill the records and collects problems in
 * errors_ without stopping, so one bad field does not cost the rest of the content. Preload can
 * run the same Read on a background thread into a separate Database; Awake later moves those
 * tables in, or reads them itself when there is nothing suitable to take. Problems are logged by
 * Report, outside Read. The Find functions return null for an unknown key, while the others warn
 * and return a fallback.
 */
#include "game/core/Database.h"

#include <algorithm>
#include <climits>
#include <filesystem>
#include <atomic>
#include <future>
#include <memory>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/storage/AtomicFile.h"
#include "platform/storage/Paths.h"
#include "platform/system/Background.h"
#include "platform/system/Log.h"

namespace game {
namespace {

using Json = nlohmann::ordered_json;
// 8 MiB, the size limit handed to the file read for each content file.
constexpr std::size_t kMaxContentFileBytes = 8u << 20;
// Atomic because Read can run on the background thread of Preload as well as on the caller's.
std::atomic<int> gReads{0};  // times the tables were read, for the tests

// Reads the fields of one content file into records, collecting every problem with its path.
// A field that is absent keeps the record's default; a field of the wrong type is reported and
// also keeps the default.
class ContentReader {
  public:
    // The error list is held by reference and shared by the readers of all files, so it has to
    // outlive the reader.
    ContentReader(std::string file, std::vector<ContentError>& errors)
        : file_(std::move(file)), errors_(errors) {}

    // Only records the problem. Whether reading goes on is decided by the caller, which usually
    // returns and keeps the default.
    void Error(const std::string& path, const std::string& message) {
        errors_.push_back({file_, path, message});
    }

    // An empty path stands for the root of the file, so its fields get no leading dot: "" and
    // "price" give "price", while "appear[0]" and "place" give "appear[0].place".
    static std::string Join(const std::string& path, const std::string& key) {
        return path.empty() ? key : path + "." + key;
    }
    // Counts from zero, so the third entry of a list is reported as "item[2]".
    static std::string Index(const std::string& path, std::size_t i) {
        return path + "[" + std::to_string(i) + "]";
    }

    // Reports every key of the object that is not one of the known ones.
    void OnlyKnown(const Json& obj, const std::string& path, std::initializer_list<const char*> known) {
        // An unknown key is reported but does not stop the record, so a misspelt optional field
        // shows up instead of silently leaving the default. A new field must be added to the
        // caller's list as well as read.
        for (auto it = obj.begin(); it != obj.end(); ++it) {
            bool found =
                std::any_of(known.begin(), known.end(), [&](const char* k) { return it.key() == k; });
            if (!found) Error(Join(path, it.key()), "unknown field");
        }
    }

    // True when the object is an object; reports it otherwise.
    bool Object(const Json& j, const std::string& path, const char* what) {
        if (j.is_object()) return true;
        Error(path, std::string("expected ") + what + " (a JSON object)");
        return false;
    }

    void Int(const Json& obj, const char* key, int& out, const std::string& path) {
        // operator[] on a const JSON object has undefined behaviour for an absent key, so contains
        // must come first. The other field readers keep the same order.
        if (!obj.contains(key)) return;
        const Json& v = obj[key];
        // The limits are compared on the JSON value, before get<int> could narrow it: 3000000000
        // is reported, not wrapped. A number written as 2.0 is a floating-point value to the
        // parser and is refused too.
        if (!v.is_number_integer() || v < INT_MIN || v > INT_MAX) {
            Error(Join(path, key), "expected a whole number");
            return;
        }
        out = v.get<int>();
    }
    void Float(const Json& obj, const char* key, float& out, const std::string& path) {
        if (!obj.contains(key)) return;
        const Json& v = obj[key];
        // Whole numbers count as numbers here, so a chance written as 1 is read as 1.0.
        if (!v.is_number()) {
            Error(Join(path, key), "expected a number");
            return;
        }
        out = v.get<float>();
    }
    void Bool(const Json& obj, const char* key, bool& out, const std::string& path) {
        if (!obj.contains(key)) return;
        const Json& v = obj[key];
        // Only the JSON literals true and false pass; 0 and 1 are reported.
        if (!v.is_boolean()) {
            Error(Join(path, key), "expected true or false");
            return;
        }
        out = v.get<bool>();
    }
    void String(const Json& obj, const char* key, std::string& out, const std::string& path,
                bool required = false) {
        // required concerns absence only. A field that is present but holds "" satisfies it.
        if (!obj.contains(key)) {
            if (required) Error(Join(path, key), "is required");
            return;
        }
        const Json& v = obj[key];
        if (!v.is_string()) {
            Error(Join(path, key), "expected a string");
            return;
        }
        out = v.get<std::string>();
    }
    void Range(const Json& obj, const char* key, std::pair<int, int>& out, const std::string& path) {
        if (!obj.contains(key)) return;
        const Json& v = obj[key];
        // The order of the tests matters: the array and size checks come before v[0] and v[1] are
        // touched, and the integer checks before the limits are compared.
        if (!v.is_array() || v.size() != 2 || !v[0].is_number_integer() || !v[1].is_number_integer() ||
            v[0] < INT_MIN || v[0] > INT_MAX || v[1] < INT_MIN || v[1] > INT_MAX) {
            Error(Join(path, key), "expected [first, last] whole numbers");
            return;
        }
        out = {v[0].get<int>(), v[1].get<int>()};
        // Equal ends are accepted, so [8, 8] is a range holding the single value 8.
        if (out.first > out.second) Error(Join(path, key), "the first number is larger than the last");
    }
    // E selects the NameList::Parse overload, so an enumeration can be read this way only if it
    // has one there.
    template <class E>
    void Enum(const Json& obj, const char* key, E& out, const std::string& path, const char* what) {
        if (!obj.contains(key)) return;
        const Json& v = obj[key];
        E parsed{};
        // is_string has to be tested first, because get<std::string> throws on any other JSON type
        // and nothing in the reader catches that.
        if (!v.is_string() || !NameList::Parse(v.get<std::string>(), parsed)) {
            Error(Join(path, key), std::string("expected ") + what);
            return;
        }
        out = parsed;
    }
    // DecType has its own name lookup outside NameList, so it cannot go through Enum.
    void Deco(const Json& obj, const char* key, DecType& out, const std::string& path) {
        if (!obj.contains(key)) return;
        const Json& v = obj[key];
        if (!v.is_string() || !DecTypeFromName(v.get<std::string>(), out))
            Error(Join(path, key), "expected a decoration kind (wall, floor, wallobj, floorobj, bed, door)");
    }

    // {"name": "...", "desc": "..."}
    void Description(const Json& obj, const char* key, DescriptionData& out, const std::string& path,
                     bool required) {
        // required asks for the object itself. A missing name or desc inside it is not reported
        // and stays as it was.
        if (!obj.contains(key)) {
            if (required) Error(Join(path, key), "is required");
            return;
        }
        const std::string p = Join(path, key);
        const Json& v = obj[key];
        if (!Object(v, p, "{\"name\", \"desc\"}")) return;
        OnlyKnown(v, p, {"name", "desc"});
        String(v, "name", out.name, p);
        String(v, "desc", out.desc, p);
    }
    // {"TH": "...", "EN": "..."}
    template <class TwoLanguage>
    void Text(const Json& v, TwoLanguage& out, const std::string& path, bool required) {
        // This overload takes the text value itself, for entries of a list or a table. When
        // required is set, both languages must be present, and each missing one is reported
        // separately.
        if (!Object(v, path, "{\"TH\", \"EN\"}")) return;
        OnlyKnown(v, path, {"TH", "EN"});
        String(v, "TH", out.TH, path, required);
        String(v, "EN", out.EN, path, required);
    }
    template <class TwoLanguage>
    void Text(const Json& obj, const char* key, TwoLanguage& out, const std::string& path) {
        // The overload for an optional field of a record: the whole text, or either language in
        // it, may be absent.
        if (obj.contains(key)) Text(obj[key], out, Join(path, key), false);
    }

    void QuestItemRecord(const Json& v, QuestItem& out, const std::string& path) {
        // Anything but an object leaves the defaults in place: no item name, num 1 and numToken 5.
        if (!Object(v, path, "a quest item")) return;
        OnlyKnown(v, path, {"item", "num", "numToken"});
        String(v, "item", out.item, path);
        Int(v, "num", out.num, path);
        Int(v, "numToken", out.numToken, path);
    }

    // Fills one quest, of which only the name is required. path leads to the quest within the
    // file, so a nested problem reads like "quest_main[0].unlock.TH.name".
    void Quest(const Json& v, QuestData& out, const std::string& path) {
        if (!Object(v, path, "a quest")) return;
        OnlyKnown(v, path,
                  {"name", "friendship", "passedQuest", "item", "reward_friendship", "rewardType", "unlock",
                   "deco", "money", "reward_item", "intro", "reward"});
        String(v, "name", out.name, path, true);
        Int(v, "friendship", out.friendship, path);
        String(v, "passedQuest", out.passedQuest, path);
        if (v.contains("item")) {
            const std::string p = Join(path, "item");
            if (!v["item"].is_array()) {
                Error(p, "expected a list of quest items");
            } else {
                for (std::size_t i = 0; i < v["item"].size(); ++i) {
                    // The record is appended before it is read, so positions in the list match
                    // those in the file even when an entry is broken. The reference from back()
                    // stays valid because nothing else is appended during the call.
                    out.item.emplace_back();
                    QuestItemRecord(v["item"][i], out.item.back(), Index(p, i));
                }
            }
        }
        Int(v, "reward_friendship", out.reward_friendship, path);
        Enum(v, "rewardType", out.rewardType, path,
             "a reward kind (Item, Recipe, Tool, Money, Mix, Decorate, Dress, Construction, Animal)");
        // unlock and deco are read whenever they are present, whatever rewardType says.
        if (v.contains("unlock")) {
            const std::string p = Join(path, "unlock");
            const Json& u = v["unlock"];
            if (Object(u, p, "an unlock")) {
                OnlyKnown(u, p, {"unlock", "type", "image", "TH", "EN"});
                String(u, "unlock", out.unlock.unlock, p);
                Int(u, "type", out.unlock.type, p);
                String(u, "image", out.unlock.image, p);
                Description(u, "TH", out.unlock.TH, p, false);
                Description(u, "EN", out.unlock.EN, p, false);
            }
        }
        if (v.contains("deco")) {
            const std::string p = Join(path, "deco");
            const Json& d = v["deco"];
            if (Object(d, p, "a decoration unlock")) {
                OnlyKnown(d, p, {"unlock", "type", "image"});
                String(d, "unlock", out.deco.unlock, p);
                Deco(d, "type", out.deco.type, p);
                String(d, "image", out.deco.image, p);
            }
        }
        Int(v, "money", out.money, path);
        if (v.contains("reward_item"))
            QuestItemRecord(v["reward_item"], out.reward_item, Join(path, "reward_item"));
        Text(v, "intro", out.intro, path);
        Text(v, "reward", out.reward, path);
    }

    // Serves both the main quests and the quests inside each random set. Entries are appended to
    // out, and a broken one still takes its place as a default record.
    void QuestList(const Json& obj, const char* key, std::vector<QuestData>& out, const std::string& path) {
        if (!obj.contains(key)) return;
        const std::string p = Join(path, key);
        if (!obj[key].is_array()) {
            Error(p, "expected a list of quests");
            return;
        }
        for (std::size_t i = 0; i < obj[key].size(); ++i) {
            out.emplace_back();
            Quest(obj[key][i], out.back(), Index(p, i));
        }
    }

    // A character has a file of its own, so the paths start at the root and the file name in the
    // error tells whose record it is.
    void Person(const Json& v, PersonData& out) {
        if (!Object(v, "", "a character record")) return;
        OnlyKnown(v, "",
                  {"image", "TH", "EN", "body", "face", "hair", "dress", "hat", "glasses", "PlaceJob",
                   "maxFriendship", "activityShop", "appear", "greeting", "quest_main", "quest_random"});
        String(v, "image", out.image, "");
        Description(v, "TH", out.TH, "", false);
        Description(v, "EN", out.EN, "", false);
        Int(v, "body", out.body, "");
        Int(v, "face", out.face, "");
        Int(v, "hair", out.hair, "");
        Int(v, "dress", out.dress, "");
        Int(v, "hat", out.hat, "");
        Int(v, "glasses", out.glasses, "");
        String(v, "PlaceJob", out.PlaceJob, "");
        Int(v, "maxFriendship", out.maxFriendship, "");
        Bool(v, "activityShop", out.activityShop, "");
        if (v.contains("appear")) {
            if (!v["appear"].is_array()) {
                Error("appear", "expected a list of appear conditions");
            } else {
                for (std::size_t i = 0; i < v["appear"].size(); ++i) {
                    const std::string p = Index("appear", i);
                    const Json& a = v["appear"][i];
                    // Appended before the object check, so an entry that is skipped still leaves a
                    // default condition at its index.
                    out.appear.emplace_back();
                    if (!Object(a, p, "an appear condition")) continue;
                    OnlyKnown(a, p, {"place", "chance", "randomTime", "randomStayTime"});
                    Enum(a, "place", out.appear.back().place, p, "a place name");
                    Float(a, "chance", out.appear.back().chance, p);
                    Range(a, "randomTime", out.appear.back().randomTime, p);
                    Range(a, "randomStayTime", out.appear.back().randomStayTime, p);
                }
            }
        }
        if (v.contains("greeting")) {
            const Json& g = v["greeting"];
            if (Object(g, "greeting", "greetings by day phase")) {
                for (auto it = g.begin(); it != g.end(); ++it) {
                    const std::string p = Join("greeting", it.key());
                    TimeGame phase{};
                    // The key of each greeting list is a day phase. An unknown one is reported and
                    // its texts are dropped, while the other phases are still read.
                    if (!TimeGameFromName(it.key(), phase)) {
                        Error(p, "not a day phase (Morning, Noon, Evening, Night)");
                        continue;
                    }
                    if (!it.value().is_array()) {
                        Error(p, "expected a list of texts");
                        continue;
                    }
                    // operator[] creates the phase's list, so an empty array in the file still
                    // gives the map an entry, with no lines in it.
                    auto& lines = out.greeting[phase];
                    for (std::size_t i = 0; i < it.value().size(); ++i) {
                        lines.emplace_back();
                        Text(it.value()[i], lines.back(), Index(p, i), true);
                    }
                }
            }
        }
        QuestList(v, "quest_main", out.quest_main, "");
        if (v.contains("quest_random")) {
            if (!v["quest_random"].is_array()) {
                Error("quest_random", "expected a list of quest sets");
            } else {
                for (std::size_t i = 0; i < v["quest_random"].size(); ++i) {
                    const std::string p = Index("quest_random", i);
                    const Json& s = v["quest_random"][i];
                    out.quest_random.emplace_back();
                    if (!Object(s, p, "a quest set")) continue;
                    OnlyKnown(s, p, {"requiredFriendship", "quests"});
                    Int(s, "requiredFriendship", out.quest_random.back().requiredFriendship, p);
                    // Each set's quests get a path through the set, such as
                    // "quest_random[1].quests[0].name".
                    QuestList(s, "quests", out.quest_random.back().quests, p);
                }
            }
        }
    }

    // key is the item's name in the table and also the start of every error path, since one file
    // holds all items.
    void Item(const std::string& key, const Json& v, ItemData& out) {
        if (!Object(v, key, "an item record")) return;
        OnlyKnown(v, key, {"image", "type", "TH", "EN", "price", "value", "max", "addValue", "energy"});
        // The default has to be set before the image field is read, which then overwrites it if
        // present. An item keyed "Egg" without an image uses "item/Egg".
        out.image = "item/" + key;
        String(v, "image", out.image, key);
        Enum(v, "type", out.type, key, "an item kind (_1Food ... _14None)");
        Description(v, "TH", out.TH, key, true);
        Description(v, "EN", out.EN, key, true);
        Int(v, "price", out.price, key);
        Int(v, "value", out.value, key);
        Int(v, "max", out.max, key);
        // Checks the resulting value, so an absent field passes with the default of 99 while 0 or
        // a negative number is reported.
        if (out.max < 1) Error(Join(key, "max"), "a stack must hold at least 1");
        Int(v, "addValue", out.addValue, key);
        Int(v, "energy", out.energy, key);
    }

  private:
    std::string file_;
    std::vector<ContentError>& errors_;
};

// Parses one JSON file; reports and gives none when it is missing or not JSON.
std::optional<Json> ReadJsonFile(const std::string& folder, const std::string& relative,
                                 std::vector<ContentError>& errors) {
    gp::AtomicFile::ReadResult file =
        gp::AtomicFile::Read(gp::Paths::Join(folder, relative), kMaxContentFileBytes);
    if (file.status == gp::AtomicFile::ReadStatus::Missing) {
        errors.push_back({relative, "", "the file does not exist"});
        return std::nullopt;
    }
    if (file.status != gp::AtomicFile::ReadStatus::Ok) {  // cannot be read, or no plain file
        errors.push_back({relative, "", file.error});
        return std::nullopt;
    }
    // The parser throws on malformed text, an empty file included. The exception becomes one entry
    // in errors, and the caller gets no document and skips that file.
    try {
        return Json::parse(file.bytes.begin(), file.bytes.end());
    } catch (const Json::parse_error& e) {
        errors.push_back({relative, "", std::string("not valid JSON: ") + e.what()});
        return std::nullopt;
    }
}

template <class T>
const T& Missing(const std::string& kind, const std::string& key) {
    // One empty record per type, shared by all missing keys. Being static, it stays valid after
    // the return, so callers can hold the reference like one to a real record.
    static const T empty{};
    // The first argument joins kind and key, so an item and a character missing under the same
    // name have separate warning identities.
    gp::Log::WarnOnce("content:" + kind + ":" + key, "content error: no " + kind + " \"" + key + "\"");
    return empty;
}

}  // namespace

// Gives, for example, "items.json: Egg.price: expected a whole number". A problem with the file as
// a whole has an empty field, and that part is left out.
std::string ContentError::ToString() const {
    return file + ": " + (field.empty() ? std::string() : field + ": ") + message;
}

// False means at least one problem was found, not that the tables are empty: whatever could be
// read is in them.
bool Database::Load(const std::string& dbFolder) {
    Read(dbFolder);
    Report();
    return errors_.empty();
}

// Kept apart from Read so that a background read logs nothing itself; its problems travel with the
// tables and are logged once these are taken over.
void Database::Report() const {
    for (const ContentError& e : errors_) gp::Log::Error("content error: " + e.ToString());
}

void Database::Read(const std::string& dbFolder) {
    ++gReads;
    // Set before anything is read, so Awake does not try again after a load with errors.
    loaded_ = true;
    // A repeated read starts from empty tables. This is needed because emplace below keeps an
    // existing entry and would ignore the new one.
    errors_.clear();
    items.clear();
    people.clear();
    messages.clear();
    dayChick = dayChicken = dayHerbivore = 0;

    // Each file is handled on its own: if this one cannot be parsed, the thresholds stay 0 and the
    // other tables are still read.
    if (auto root = ReadJsonFile(dbFolder, "database.json", errors_)) {
        ContentReader r("database.json", errors_);
        if (r.Object(*root, "", "the day thresholds")) {
            r.OnlyKnown(*root, "", {"dayChick", "dayChicken", "dayHerbivore"});
            // Int accepts an absent field silently, so presence is checked separately here.
            for (const char* key : {"dayChick", "dayChicken", "dayHerbivore"})
                if (!root->contains(key)) r.Error(key, "is required");
            r.Int(*root, "dayChick", dayChick, "");
            r.Int(*root, "dayChicken", dayChicken, "");
            r.Int(*root, "dayHerbivore", dayHerbivore, "");
        }
    }

    if (auto root = ReadJsonFile(dbFolder, "items.json", errors_)) {
        ContentReader r("items.json", errors_);
        if (r.Object(*root, "", "items by name")) {
            for (auto it = root->begin(); it != root->end(); ++it) {
                ItemData item;
                r.Item(it.key(), it.value(), item);
                // The record is stored even if some of its fields were reported, so lookups find
                // it with defaults in their place.
                items.emplace(it.key(), std::move(item));
            }
        }
    }

    if (auto root = ReadJsonFile(dbFolder, "messages.json", errors_)) {
        ContentReader r("messages.json", errors_);
        if (r.Object(*root, "", "messages by key")) {
            for (auto it = root->begin(); it != root->end(); ++it) {
                ConversationScript text;
                // The message key serves as the error path, and both languages are required.
                r.Text(it.value(), text, it.key(), true);
                messages.emplace(it.key(), std::move(text));
            }
        }
    }

    // One file per character, read in name order so that the table's order never depends on
    // the file system.
    std::vector<std::filesystem::path> files;
    // With an error code, a missing or unreadable folder becomes an entry in errors_ instead of an
    // exception from these calls.
    std::error_code ec;
    const std::filesystem::path peopleFolder = std::filesystem::path(dbFolder) / "people";
    if (!std::filesystem::is_directory(peopleFolder, ec)) {
        errors_.push_back({"people", "", "the folder does not exist"});
    } else {
        // If the folder cannot be opened, the iterator equals the end at once: the loop does
        // nothing and ec is reported after it.
        for (const auto& entry : std::filesystem::directory_iterator(peopleFolder, ec))
            if (entry.is_regular_file(ec) && entry.path().extension() == ".json")
                files.push_back(entry.path());
        if (ec) errors_.push_back({"people", "", "the folder cannot be listed: " + ec.message()});
        std::sort(files.begin(), files.end());
    }
    for (const auto& path : files) {
        // Written with a forward slash on every platform, so error texts look the same everywhere.
        const std::string relative = "people/" + path.filename().string();
        if (auto root = ReadJsonFile(dbFolder, relative, errors_)) {
            ContentReader r(relative, errors_);
            PersonData person;
            r.Person(*root, person);
            // The file name without its extension is the character's key: people/main.json becomes
            // "main".
            people.emplace(path.stem().string(), std::move(person));
        }
    }

}

// The pointer leads into the table and is good only until the tables are read or replaced again.
const ItemData* Database::FindItem(const std::string& name) const {
    auto it = items.find(name);
    return it == items.end() ? nullptr : &it->second;
}

const PersonData* Database::FindPerson(const std::string& key) const {
    auto it = people.find(key);
    return it == people.end() ? nullptr : &it->second;
}

const ConversationScript* Database::FindMessage(const std::string& key) const {
    auto it = messages.find(key);
    return it == messages.end() ? nullptr : &it->second;
}

// An unknown name gives the shared default item, of type _14None with price 1, so the result can
// be used without a check. Use FindItem where absence matters.
const ItemData& Database::Item(const std::string& name) const {
    const ItemData* item = FindItem(name);
    return item ? *item : Missing<ItemData>("item", name);
}

const PersonData& Database::Person(const std::string& key) const {
    const PersonData* person = FindPerson(key);
    return person ? *person : Missing<PersonData>("character", key);
}

const ConversationScript& Database::Message(const std::string& key) const {
    const ConversationScript* text = FindMessage(key);
    return text ? *text : Missing<ConversationScript>("message", key);
}

// Unlike Message, an unknown key comes back as the text itself, so the gap is visible on screen
// and names what is missing.
std::string Database::MessageText(const std::string& key, const std::string& lang) const {
    const ConversationScript* text = FindMessage(key);
    if (!text) {
        // Called for its warning only; the empty record it returns is not used.
        Missing<ConversationScript>("message", key);
        return key;
    }
    return PickLanguage(*text, lang);
}

namespace {
// The one background read that may be pending. tables is valid from the start of the read until
// its result is taken, and folder records what was asked for.
struct Preloading {
    std::string folder;
    std::future<std::unique_ptr<Database>> tables;
};
Preloading& Preloaded() {
    // Shared by the whole process and not locked, so starting a preload and taking it must not
    // happen on two threads at once.
    static Preloading p;
    return p;
}
}  // namespace

void Database::Preload(const std::string& dbFolder) {
#ifdef __EMSCRIPTEN__
    return;  // no threads in the page: Awake reads the tables
#endif
    // Until the pending read is taken, further requests are dropped, even for another folder. The
    // taker compares folders and reads for itself if they differ.
    Preloading& p = Preloaded();
    if (p.tables.valid()) return;  // one is on its way already
    p.folder = dbFolder;
    // The folder is captured by value because the caller's string may be gone when the task runs.
    // The task fills a Database of its own, so no table in use is touched from the background.
    p.tables = gp::RunInBackground([dbFolder] {
        auto db = std::make_unique<Database>();
        db->Read(dbFolder);
        return db;
    });
}

void Database::Awake() {
    // Makes repeated calls harmless and keeps tables that an earlier Load has already filled,
    // whatever folder they came from.
    if (loaded_) return;
    LoadOrTakePreloaded(gp::Paths::Join(gp::Paths::ContentDir(), "db"));
}

// Counts reads of both kinds, direct and in the background. Taking over preloaded tables adds
// nothing, so a preload followed by Awake on the same folder counts as one.
int Database::ReadCount() {
    return gReads.load();
}

bool Database::LoadOrTakePreloaded(const std::string& folder) {
    Preloading& p = Preloaded();
    if (p.tables.valid()) {
        // get waits for the background read to finish and leaves the future invalid. The result
        // can therefore be taken once, and a later Preload may start a new read.
        std::unique_ptr<Database> read = p.tables.get();
        // Tables read from another folder are discarded here, and the normal load below takes
        // over.
        if (read && p.folder == folder) {
            // The members are carried over one by one, so a table added to Database must be added
            // here too, or it would stay empty whenever a preload is used.
            dayChick = read->dayChick;
            dayChicken = read->dayChicken;
            dayHerbivore = read->dayHerbivore;
            items = std::move(read->items);
            people = std::move(read->people);
            messages = std::move(read->messages);
            errors_ = std::move(read->errors_);
            loaded_ = true;
            // The background read only collected its problems, so they are logged now, as Load
            // would have done.
            Report();
            return errors_.empty();
        }
    }
    return Load(folder);
}

}  // namespace game
