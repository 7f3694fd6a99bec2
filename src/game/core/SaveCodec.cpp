/*
 * Converts the save record to and from a binary form and JSON. Each record type has one Fields
 * overload that hands the name and a reference of every listed field to a visitor; Encoder,
 * Decoder, ToJsonValue and JsonReader pass their own visitors and choose the handling of a value
 * by its C++ type, going down into lists, maps and nested records by recursion. In the binary form
 * a presence mark precedes every value and fields carry their names, so Decoder accepts them in
 * any order. A problem travels up as false, with its text kept for Decode or FromJson to report.
 */
#include "game/core/SaveCodec.h"

#include <climits>
#include <limits>
#include <cmath>
#include <type_traits>

#include "platform/storage/ByteReader.h"
#include "platform/storage/ByteWriter.h"
#include "platform/storage/FloatText.h"

namespace game {
namespace {

// ---- The field lists: one per record, in declaration order, with the serialised names. ----
// Each is used for writing, reading, JSON and the field count, so the four cannot disagree.

template <class F>
void Fields(TimeData& r, F&& f) {
    // The string is the name stored in the data. A new field can be added: older data lacks it and
    // leaves the member as it was before reading. Renaming or removing one makes data that still
    // holds the old name fail as an unknown field, except for a binary field whose value is none.
    f("time", r.time);
    f("day", r.day);
    f("month", r.month);
    f("season", r.season);
}
template <class F>
void Fields(ItemSlotData& r, F&& f) {
    f("name", r.name);
    f("num", r.num);
}
template <class F>
void Fields(PlotData& r, F&& f) {
    f("vegName", r.vegName);
    f("dayGrowth", r.dayGrowth);
    f("growthTime", r.growthTime);
    f("extendGrowth", r.extendGrowth);
    f("digged", r.digged);
    f("watering", r.watering);
    f("harvest_index", r.harvest_index);
    f("lifespan", r.lifespan);
}
template <class F>
void Fields(EggData& r, F&& f) {
    f("day", r.day);
    f("iHatch", r.iHatch);
}
template <class F>
void Fields(ChickenHatchData& r, F&& f) {
    f("freeHatch", r.freeHatch);
    f("eggs", r.eggs);
}
template <class F>
void Fields(ChickenData& r, F&& f) {
    f("dayGrowth", r.dayGrowth);
    f("lifespan", r.lifespan);
    f("type", r.type);
    f("growStatus", r.growStatus);
    f("sick", r.sick);
}
template <class F>
void Fields(ChickenAreaData& r, F&& f) {
    f("chicken", r.chicken);
    f("chicken_hatch", r.chicken_hatch);
    f("feed", r.feed);
}
template <class F>
void Fields(HerbivoreData& r, F&& f) {
    f("dayGrowth", r.dayGrowth);
    f("lifespan", r.lifespan);
    f("type", r.type);
    f("sleep", r.sleep);
    f("milked", r.milked);
    f("sick", r.sick);
    f("eat", r.eat);
}
template <class F>
void Fields(LivestockData& r, F&& f) {
    f("animal", r.animal);
    f("feed", r.feed);
}
template <class F>
void Fields(ToolData& r, F&& f) {
    f("use", r.use);
    f("level", r.level);
}
template <class F>
void Fields(QuestItemSetRandomData& r, F&& f) {
    f("indSet", r.indSet);
    f("indQuest", r.indQuest);
    f("indItem", r.indItem);
    f("numItem", r.numItem);
}
template <class F>
void Fields(PersonSaveData& r, F&& f) {
    f("career", r.career);
    f("personName", r.personName);
    f("place", r.place);
    f("startTime", r.startTime);
    f("endTime", r.endTime);
    f("friendship", r.friendship);
    f("tradeNum", r.tradeNum);
    f("genQuest", r.genQuest);
    f("body", r.body);
    f("face", r.face);
    f("hair", r.hair);
    f("dress", r.dress);
    f("hat", r.hat);
    f("glasses", r.glasses);
    f("curIndQuest", r.curIndQuest);
    f("quest_main_passed", r.quest_main_passed);
    f("quest_random", r.quest_random);
    f("quest_random_data", r.quest_random_data);
}
// The field inherited from AItem comes first, then the record's own fields.
template <class F>
void Fields(JunkData& r, F&& f) {
    f("name", r.name);
    f("position", r.position);
}
template <class F>
void Fields(BloomObjectData& r, F&& f) {
    f("name", r.name);
    f("day", r.day);
    f("position", r.position);
}
template <class F>
void Fields(DressData& r, F&& f) {
    f("type", r.type);
    f("index", r.index);
}
template <class F>
void Fields(DecoData& r, F&& f) {
    f("name", r.name);
    f("type", r.type);
    f("position", r.position);
}
template <class F>
void Fields(SaveData& r, F&& f) {
    // With 30 fields this is the longest list. Decoder marks the fields it has seen in the bits of
    // one 64-bit number, so no list may grow past 64. "bag" has to keep its name, because Decoder
    // compares against it to set bagPresent.
    f("saveDate", r.saveDate);
    f("mainChar", r.mainChar);
    f("energy", r.energy);
    f("maxEnergy", r.maxEnergy);
    f("numGather", r.numGather);
    f("time", r.time);
    f("dress", r.dress);
    f("noti_dress", r.noti_dress);
    f("deco_objects", r.deco_objects);
    f("unlocked_deco", r.unlocked_deco);
    f("deco_num", r.deco_num);
    f("noti_deco", r.noti_deco);
    f("bag", r.bag);
    f("storage", r.storage);
    f("chest", r.chest);
    f("notifications", r.notifications);
    f("plots", r.plots);
    f("chickens", r.chickens);
    f("livestock", r.livestock);
    f("foodtray", r.foodtray);
    f("unlocked_tool", r.unlocked_tool);
    f("tool_data", r.tool_data);
    f("unlocked_places", r.unlocked_places);
    f("construction", r.construction);
    f("people_available", r.people_available);
    f("people", r.people);
    f("passed_quest", r.passed_quest);
    f("junk", r.junk);
    f("bloom", r.bloom);
    f("junk_random", r.junk_random);
}

// Record names for error messages.
constexpr const char* RecordName(const TimeData*) {
    // The pointer is not read; its type alone picks the overload, so callers pass the address of
    // the record at hand.
    return "TimeData";
}
constexpr const char* RecordName(const ItemSlotData*) {
    return "ItemSlotData";
}
constexpr const char* RecordName(const PlotData*) {
    return "PlotData";
}
constexpr const char* RecordName(const EggData*) {
    return "EggData";
}
constexpr const char* RecordName(const ChickenHatchData*) {
    return "ChickenHatchData";
}
constexpr const char* RecordName(const ChickenData*) {
    return "ChickenData";
}
constexpr const char* RecordName(const ChickenAreaData*) {
    return "ChickenAreaData";
}
constexpr const char* RecordName(const HerbivoreData*) {
    return "HerbivoreData";
}
constexpr const char* RecordName(const LivestockData*) {
    return "LivestockData";
}
constexpr const char* RecordName(const ToolData*) {
    return "ToolData";
}
constexpr const char* RecordName(const QuestItemSetRandomData*) {
    return "QuestItemSetRandomData";
}
constexpr const char* RecordName(const PersonSaveData*) {
    return "PersonSaveData";
}
constexpr const char* RecordName(const JunkData*) {
    return "JunkData";
}
constexpr const char* RecordName(const BloomObjectData*) {
    return "BloomObjectData";
}
constexpr const char* RecordName(const DressData*) {
    return "DressData";
}
constexpr const char* RecordName(const DecoData*) {
    return "DecoData";
}
constexpr const char* RecordName(const SaveData*) {
    return "SaveData";
}

// A visitor that accepts a field of any type, for the Record test below, which only asks whether
// the call would compile and never runs it.
struct NullVisitor {
    template <class T>
    void operator()(const char*, T&) {}
};
// True for a type that has a Fields overload. It keeps the record versions of Content, ToJsonValue
// and Read away from numbers, strings and containers. A new record type whose members are of the
// handled kinds joins both formats with just a Fields and a RecordName overload, declared above
// their uses.
template <class T>
concept Record = requires(T& t, NullVisitor v) {
    Fields(t, v);
};

template <class T>
struct IsList : std::false_type {};
template <class T>
struct IsList<std::vector<T>> : std::true_type {};
template <class T>
struct IsMap : std::false_type {};
template <class T>
struct IsMap<StringMap<T>> : std::true_type {};

template <Record T>
int FieldCount() {
    T probe{};
    int n = 0;
    Fields(probe, [&](const char*, auto&) { ++n; });
    return n;
}

// ---------------------------------------------------------------------------------------------
// Writing.

class Encoder {
  public:
    gp::ByteWriter out;

    template <class T>
    void Value(const T& v) {
        // List entries, map keys and record fields all pass through here and get a mark. The
        // writer marks everything as present; none is something only the reader has to deal with.
        out.Presence(true);
        Content(v);
    }

  private:
    void Content(const int& v) { out.Int32(v); }
    void Content(const float& v) { out.Float(v); }
    void Content(const bool& v) { out.Bool(v); }
    void Content(const std::string& v) { out.String(v); }
    void Content(const DecType& v) { out.String(DecTypeName(v)); }
    void Content(const Vector2& v) { out.Vector2(v.x, v.y); }
    template <class T>
    void Content(const std::vector<T>& list) {
        out.Count(list.size());
        for (const T& e : list) Value(e);
    }
    template <class T>
    void Content(const StringMap<T>& map) {
        // For one entry the order is pair mark, key mark, key, value mark, value. The map reader
        // in Decoder expects exactly this, so the two have to change together.
        out.Count(map.size());
        for (const auto& [key, value] : map) {
            out.Presence(true);  // the key-value pair itself
            Value(key);
            Value(value);
        }
    }
    template <Record T>
    void Content(const T& record) {
        static const int count = FieldCount<T>();
        out.RecordBegin(count);
        // The field lists take a mutable record so that reading can share them; nothing is
        // changed here.
        Fields(const_cast<T&>(record), [this](const char* name, auto& field) {
            out.FieldName(name);
            Value(field);
        });
        out.RecordEnd();
    }
};

// ---------------------------------------------------------------------------------------------
// Reading.

class Decoder {
  public:
    // The allowance is 16 bytes per input byte plus 64 KiB: for 1000 bytes of input, 16000 + 65536
    // = 81536. It is never given back, so it bounds the sum of everything charged through Spend,
    // not the peak.
    explicit Decoder(std::span<const std::uint8_t> bytes)
        : in(bytes), budget_(static_cast<std::int64_t>(bytes.size()) * 16 + (64 << 10)) {}

    gp::ByteReader in;
    bool bagPresent = false;

    // Reads a presence byte and, when present, the content into v; none leaves v as it is.
    template <class T>
    bool Value(T& v, bool* presentOut = nullptr) {
        bool present = false;
        if (!in.Presence(present)) return false;
        if (presentOut) *presentOut = present;
        // None counts as success and the caller's default or earlier value stays; presentOut is
        // how a caller tells the two cases apart.
        return !present || Content(v);
    }

  private:
    static constexpr int kMaxDepth = 16;

    // Accounts for memory the data makes us allocate; fails once it is far beyond the input.
    bool Spend(std::size_t bytes) {
        budget_ -= static_cast<std::int64_t>(bytes);
        if (budget_ < 0) return in.Fail("the data would take far more memory than its size");
        return true;
    }

    bool Content(int& v) {
        std::int32_t raw = 0;
        if (!in.Int32(raw)) return false;
        v = raw;
        return true;
    }
    bool Content(float& v) { return in.Float(v); }
    bool Content(bool& v) { return in.Bool(v); }
    bool Content(std::string& v) {
        std::string text;
        if (!in.String(text) || !Spend(text.size())) return false;
        v = std::move(text);
        return true;
    }
    bool Content(DecType& v) {
        std::string name;
        if (!in.String(name)) return false;
        if (!DecTypeFromName(name, v)) return in.Fail("unknown decoration kind \"" + name + "\"");
        return true;
    }
    bool Content(Vector2& v) { return in.Vector2(v.x, v.y); }

    template <class T>
    bool Content(std::vector<T>& list) {
        std::int32_t count = 0;
        if (!in.Count(count)) return false;
        list.clear();
        for (std::int32_t i = 0; i < count; ++i) {
            // Charged per entry and before the entry is made, because a none entry takes only its
            // mark in the input yet a whole T in memory. The count is not used to reserve space,
            // so a huge count costs nothing until entries are really read.
            if (!Spend(sizeof(T))) return false;
            T entry{};  // a none entry stays a default one
            if (!Value(entry)) return false;
            list.push_back(std::move(entry));
        }
        return true;
    }

    template <class T>
    bool Content(StringMap<T>& map) {
        std::int32_t count = 0;
        if (!in.Count(count)) return false;
        map.clear();
        for (std::int32_t i = 0; i < count; ++i) {
            if (!Spend(sizeof(T) + sizeof(std::string) + 96)) return false;
            bool present = false;
            if (!in.Presence(present)) return false;
            // The writer marks each pair as present, and a pair or key of none would leave nothing
            // to file the value under. The value itself may be none and then stays a default T.
            if (!present) return in.Fail("a map entry is none");
            std::string key;
            bool keyPresent = false;
            if (!Value(key, &keyPresent)) return false;
            if (!keyPresent) return in.Fail("a map key is none");
            T value{};
            if (!Value(value)) return false;
            if (!map.emplace(key, std::move(value)).second)
                return in.Fail("the map key \"" + key + "\" appears twice");
        }
        return true;
    }

    template <Record T>
    bool Content(T& record) {
        if (++depth_ > kMaxDepth) return in.Fail("records are nested too deeply");
        // The outermost record is at depth 1, so only its own "bag" field sets bagPresent, not a
        // field of that name further in.
        const bool root = depth_ == 1;
        std::int32_t count = 0;
        if (!in.RecordBegin(count)) return false;
        std::uint64_t seen = 0;
        // count comes from the data and may differ from the number of fields in the list. Fields
        // that are missing keep the values the record had; extra ones pass only when they are
        // unknown and hold none.
        for (std::int32_t i = 0; i < count; ++i) {
            std::string_view name;
            if (!in.FieldName(name)) return false;
            bool matched = false, ok = true;
            // Fields nearly always come in declaration order, so the i-th one is tried first and
            // only then every field.
            auto match = [&](bool onlyAtI) {
                // Example: "bag" has index 12 in SaveData. If the data brings it first (i = 0),
                // the first pass compares only index 0, "saveDate"; the second compares field
                // after field until index 12 matches, and sets bit 12 in seen.
                int index = 0;
                Fields(record, [&](const char* fieldName, auto& field) {
                    const int at = index++;
                    if (matched || (onlyAtI && at != i) || name != fieldName) return;
                    matched = true;
                    std::uint64_t bit = std::uint64_t{1} << at;
                    if (seen & bit) {
                        ok = in.Fail(std::string("the field \"") + fieldName + "\" of " +
                                     RecordName(&record) + " appears twice");
                        return;
                    }
                    seen |= bit;
                    bool present = false;
                    ok = Value(field, &present);
                    // A bag field that holds none, like no bag field at all, leaves bagPresent
                    // false. Decode passes this on, so that a caller can tell a missing bag from
                    // an empty one.
                    if (root && name == "bag") bagPresent = present;
                });
            };
            match(true);
            if (!matched) match(false);
            if (!ok) return false;
            if (!matched && !SkipUnknown(std::string(name), RecordName(&record))) return false;
        }
        if (!in.RecordEnd()) return false;
        --depth_;
        return true;
    }

    // An unknown field can only be stepped over when it holds none: the kind of any other value
    // cannot be told from the bytes.
    bool SkipUnknown(const std::string& name, const char* record) {
        bool present = false;
        if (!in.Presence(present)) return false;
        if (present) return in.Fail("unknown field \"" + name + "\" in " + record + " cannot be skipped");
        return true;
    }

    std::int64_t budget_;
    int depth_ = 0;
};

// ---------------------------------------------------------------------------------------------
// JSON.

using OJson = nlohmann::ordered_json;

OJson ToJsonValue(const int& v) {
    return v;
}
OJson ToJsonValue(const float& v) {
    return std::isfinite(v) ? OJson(gp::ShortestDouble(v)) : OJson(nullptr);
}
OJson ToJsonValue(const bool& v) {
    return v;
}
OJson ToJsonValue(const std::string& v) {
    return v;
}
OJson ToJsonValue(const DecType& v) {
    return DecTypeName(v);
}
OJson ToJsonValue(const Vector2& v) {
    // The JSON library turns a list of two-element pairs that each start with a string into an
    // object, so this gives {"x": ..., "y": ...} and not an array.
    return OJson{{"x", ToJsonValue(v.x)}, {"y", ToJsonValue(v.y)}};
}
// Declared ahead because the definitions call each other in both directions. For a list or map of
// plain types the compiler finds only the overloads declared before the calling template.
template <class T>
OJson ToJsonValue(const std::vector<T>& list);
template <class T>
OJson ToJsonValue(const StringMap<T>& map);
template <Record T>
OJson ToJsonValue(const T& record);

template <class T>
OJson ToJsonValue(const std::vector<T>& list) {
    // Made an array at once: a default JSON value is null, so an empty list would come out as
    // null, which JsonReader refuses. Maps and records start as objects for the same reason.
    OJson out = OJson::array();
    for (const T& e : list) out.push_back(ToJsonValue(e));
    return out;
}
template <class T>
OJson ToJsonValue(const StringMap<T>& map) {
    OJson out = OJson::object();
    for (const auto& [key, value] : map) out[key] = ToJsonValue(value);
    return out;
}
template <Record T>
OJson ToJsonValue(const T& record) {
    OJson out = OJson::object();
    // ordered_json keeps the order of insertion, so members appear in the order of the field list.
    // The cast is there for the shared lists, as in Encoder; the visitor only reads.
    Fields(const_cast<T&>(record), [&](const char* name, auto& field) { out[name] = ToJsonValue(field); });
    return out;
}

// Reads JSON into the record types, reporting the first problem with its path.
template <class J>
class JsonReader {
  public:
    std::string error;

    bool Fail(const std::string& path, const std::string& what) {
        // The innermost failure reports first and its callers just pass false on, so the text
        // names the exact field. An empty path means the outermost record.
        if (error.empty()) error = (path.empty() ? std::string("the record") : path) + ": " + what;
        return false;
    }

    bool Read(const J& j, int& v, const std::string& path) {
        if (!j.is_number_integer()) return Fail(path, "expected an int");
        // Tested in 64 bits before narrowing: 4294967297 would turn into 1 as a 32-bit int. The
        // parser stores non-negative numbers as unsigned, and the largest of those would look
        // negative if read as signed, hence the two branches.
        if (j.is_number_unsigned()
                ? j.template get<std::uint64_t>() > INT_MAX
                : (j.template get<std::int64_t>() < INT_MIN || j.template get<std::int64_t>() > INT_MAX))
            return Fail(path, "the number does not fit in an int");
        v = j.template get<int>();
        return true;
    }
    bool Read(const J& j, float& v, const std::string& path) {
        if (!j.is_number()) return Fail(path, "expected a number");
        const double d = j.template get<double>();
        // Checked before the cast, since converting a double beyond the range of float, such as
        // 1e39, is undefined.
        if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max())
            return Fail(path, "the number is too large");
        v = static_cast<float>(d);
        return true;
    }
    bool Read(const J& j, bool& v, const std::string& path) {
        if (!j.is_boolean()) return Fail(path, "expected true or false");
        v = j.template get<bool>();
        return true;
    }
    bool Read(const J& j, std::string& v, const std::string& path) {
        if (!j.is_string()) return Fail(path, "expected a string");
        v = j.template get<std::string>();
        return true;
    }
    bool Read(const J& j, DecType& v, const std::string& path) {
        // The type test has to come first: getting a string from another kind of JSON value
        // throws.
        if (!j.is_string() || !DecTypeFromName(j.template get<std::string>(), v))
            return Fail(path, "expected a decoration kind (wall, floor, wallobj, floorobj, bed, door)");
        return true;
    }
    bool Read(const J& j, Vector2& v, const std::string& path) {
        if (!j.is_object()) return Fail(path, "expected {\"x\": number, \"y\": number}");
        for (auto it = j.begin(); it != j.end(); ++it) {
            if (it.key() == "x") {
                if (!Read(it.value(), v.x, path + ".x")) return false;
            } else if (it.key() == "y") {
                if (!Read(it.value(), v.y, path + ".y")) return false;
            } else {
                return Fail(path + "." + it.key(), "unknown field");
            }
        }
        return true;
    }
    template <class T>
    bool Read(const J& j, std::vector<T>& list, const std::string& path) {
        if (!j.is_array()) return Fail(path, "expected a list");
        list.clear();
        for (std::size_t i = 0; i < j.size(); ++i) {
            // Unlike in the binary form, an entry cannot be left out by giving null: every Read
            // overload refuses it.
            T entry{};
            if (!Read(j[i], entry, path + "[" + std::to_string(i) + "]")) return false;
            list.push_back(std::move(entry));
        }
        return true;
    }
    template <class T>
    bool Read(const J& j, StringMap<T>& map, const std::string& path) {
        if (!j.is_object()) return Fail(path, "expected an object");
        map.clear();
        for (auto it = j.begin(); it != j.end(); ++it) {
            T value{};
            if (!Read(it.value(), value, path + "." + it.key())) return false;
            map.emplace(it.key(), std::move(value));
        }
        return true;
    }
    template <Record T>
    bool Read(const J& j, T& record, const std::string& path) {
        if (!j.is_object()) return Fail(path, std::string("expected a ") + RecordName(&record) + " object");
        for (auto it = j.begin(); it != j.end(); ++it) {
            bool matched = false, ok = true;
            // At the root the path is empty, which gives "energy" and not ".energy". Further in,
            // names are joined with dots and list positions add an index, as in "a[2].b".
            const std::string fieldPath = path.empty() ? it.key() : path + "." + it.key();
            Fields(record, [&](const char* name, auto& field) {
                if (!matched && it.key() == name) {
                    matched = true;
                    ok = Read(it.value(), field, fieldPath);
                }
            });
            if (!ok) return false;
            // A misspelt field is refused, not ignored, whereas a field that is left out keeps its
            // default.
            if (!matched) return Fail(fieldPath, std::string("unknown field of ") + RecordName(&record));
        }
        return true;
    }
};

template <class J>
bool FromJsonImpl(const J& json, SaveData& out, std::string* error) {
    JsonReader<J> reader;
    // Read into a local record first, so that out is unchanged when the JSON is refused, and a
    // field the JSON lacks gets its default instead of what out held.
    SaveData data;
    if (!reader.Read(json, data, "")) {
        if (error) *error = reader.error;
        return false;
    }
    out = std::move(data);
    return true;
}

}  // namespace

std::vector<std::uint8_t> SaveCodec::Encode(const SaveData& data) {
    Encoder encoder;
    encoder.out.Reserve(4096);
    encoder.Value(data);
    return encoder.out.Take();
}

SaveDecodeResult SaveCodec::Decode(std::span<const std::uint8_t> bytes, SaveData& out) {
    SaveDecodeResult result;
    if (bytes.size() > kMaxEncodedBytes) {
        result.error = "the data is larger than " + std::to_string(kMaxEncodedBytes) + " bytes";
        return result;
    }
    Decoder decoder(bytes);
    bool present = false;
    // Reads straight into out, unlike FromJson: after an error out may be partly overwritten, and
    // fields missing from the data keep what out held. A caller that wants defaults passes a fresh
    // SaveData and uses it only when ok is true.
    if (!decoder.Value(out, &present)) {
        result.error = decoder.in.Error();
        return result;
    }
    if (!present) {
        result.error = "the data holds no record (none)";
        return result;
    }
    // Bytes left over mean that the data is not exactly one record, so it is refused although the
    // record itself could be read.
    if (!decoder.in.AtEnd()) {
        result.error = std::to_string(decoder.in.Remaining()) + " bytes follow the record";
        return result;
    }
    result.ok = true;
    result.bagPresent = decoder.bagPresent;
    return result;
}

nlohmann::ordered_json SaveCodec::ToJson(const SaveData& data) {
    return ToJsonValue(data);
}

bool SaveCodec::FromJson(const nlohmann::ordered_json& json, SaveData& out, std::string* error) {
    return FromJsonImpl(json, out, error);
}

bool SaveCodec::FromJson(const nlohmann::json& json, SaveData& out, std::string* error) {
    return FromJsonImpl(json, out, error);
}

}  // namespace game
