/*
 * Checks that a SaveData record survives the trip through its binary form and its JSON form, and
 * that malformed input is refused with an error that names the problem. Expected bytes are put
 * together by hand with HandBytes, which pins the layout itself; a round trip alone would also
 * pass if writer and reader changed together. Record wraps hand-made fields into a root record,
 * and Find locates a field whose offset depends on what precedes it. PrintTo has to stay in the
 * namespace of SaveData, because GoogleTest finds it by argument-dependent lookup. The tests share
 * no state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "core/SampleStates.h"
#include "game/core/SaveCodec.h"
#include "game/core/SaveManager.h"
#include "platform/storage/HandBytes.h"

using namespace game;
using gptest::HandBytes;
using Bytes = std::vector<std::uint8_t>;

namespace game {
// Shows a record as JSON when an equality check fails.
void PrintTo(const SaveData& d, std::ostream* os) {
    *os << SaveCodec::ToJson(d).dump();
}
}  // namespace game

namespace {
// Where `needle` starts in `hay`, or npos.
std::size_t Find(const Bytes& hay, const Bytes& needle) {
    // Gives the first match only. Callers include the length byte of a field name in the needle,
    // so a short name does not match inside a longer one.
    auto it = std::search(hay.begin(), hay.end(), needle.begin(), needle.end());
    return it == hay.end() ? std::string::npos : static_cast<std::size_t>(it - hay.begin());
}

// The bytes of a SaveData record holding only the given fields (the rest are missing).
Bytes Record(int fieldCount, const HandBytes& fields) {
    // Lays out presence byte 1, the field count, the fields and a property count of 0. The count
    // is written as given and not compared with the fields, so a caller that adds a field must
    // raise it too.
    return HandBytes().u8(1).i32(fieldCount).append(fields).i32(0).b;
}

SaveDecodeResult Decode(const Bytes& bytes, SaveData& out) {
    return SaveCodec::Decode(bytes, out);
}
}  // namespace

TEST(SaveCodec, NewGameStartsWithTheRecordHeaderAndSaveDate) {
    Bytes bytes = SaveCodec::Encode(SaveManager::NewGameData());
    // Spells out the record up to the end of its time field. "time" stands twice because the outer
    // one names the field of SaveData, whose value is a nested record of four fields, and the
    // inner one is the first of those four. The nested record closes with its own property count
    // before the root goes on.
    Bytes expected = HandBytes()
                         .u8(1)    // present
                         .i32(30)  // thirty fields
                         .str("saveDate")
                         .u8(1)
                         .u8(0)  // "" : present, length 0
                         .str("mainChar")
                         .u8(1)
                         .str("main")
                         .str("energy")
                         .u8(1)
                         .i32(80)
                         .str("maxEnergy")
                         .u8(1)
                         .i32(100)
                         .str("numGather")
                         .u8(1)
                         .i32(23)
                         .str("time")
                         .u8(1)
                         .i32(4)
                         .str("time")
                         .u8(1)
                         .i32(6)
                         .str("day")
                         .u8(1)
                         .i32(1)
                         .str("month")
                         .u8(1)
                         .i32(1)
                         .str("season")
                         .u8(1)
                         .i32(0)
                         .i32(0)  // TimeData's property count
                         .b;
    // Stops the test here if the encoding is too short, since the iterator arithmetic below would
    // otherwise run past the end of the vector.
    ASSERT_GE(bytes.size(), expected.size());
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + expected.size()), expected);
    // The record ends with the field that comes last and the root's property count.
    Bytes tail = HandBytes().str("junk_random").u8(1).i32(0).i32(0).b;
    // The tail is 21 bytes: 12 for the name with its length byte, 1 for presence, 4 for the empty
    // count and 4 for the root's property count.
    EXPECT_EQ(Bytes(bytes.end() - tail.size(), bytes.end()), tail);
}

TEST(SaveCodec, TinyRecordInAMapByHand) {
    SaveData d;
    // 0.5 has an exact binary form, so the float bytes can be compared without rounding.
    d.tool_data["hammer"] = ToolData{0.5f, 3};
    Bytes bytes = SaveCodec::Encode(d);
    // Three presence bytes belong to one map entry: one for the pair, one for the key and one for
    // the value. The map itself has no property count after its entries, unlike the ToolData
    // record inside it, which is why the name of the next field is part of the pattern.
    Bytes expected = HandBytes()
                         .str("tool_data")
                         .u8(1)
                         .i32(1)  // one entry
                         .u8(1)   // the pair is present
                         .u8(1)
                         .str("hammer")  // key
                         .u8(1)
                         .i32(2)  // ToolData, two fields
                         .str("use")
                         .u8(1)
                         .f32(0.5f)
                         .str("level")
                         .u8(1)
                         .i32(3)
                         .i32(0)                  // no properties
                         .str("unlocked_places")  // the next field follows at once
                         .b;
    EXPECT_NE(Find(bytes, expected), std::string::npos);
}

TEST(SaveCodec, MapEntryAndLongStringByHand) {
    SaveData d;
    // The length is cut into groups of seven bits, lowest first, with the high bit set while more
    // follow: 200 = 72 + 1 * 128, so 72 + 128 = 0xC8 and then 0x01.
    d.saveDate = std::string(200, 'd');  // a length of 200 takes two bytes: 0xC8 0x01
    d.deco_num["chair"] = 2;
    Bytes bytes = SaveCodec::Encode(d);

    HandBytes date;
    // The two length bytes go in through raw, so this check does not rest on how str would write a
    // long length.
    date.u8(1).i32(30).str("saveDate").u8(1).raw({0xC8, 0x01});
    for (int i = 0; i < 200; ++i) date.u8('d');
    date.str("mainChar");
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + date.size()), date.b);

    // An int value in a map still gets a presence byte before its four bytes. Ending the pattern
    // with "noti_deco" shows that nothing stands between the last entry and the next field.
    Bytes entry =
        HandBytes().str("deco_num").u8(1).i32(1).u8(1).u8(1).str("chair").u8(1).i32(2).str("noti_deco").b;
    EXPECT_NE(Find(bytes, entry), std::string::npos);
}

TEST(SaveCodec, DecorationKindByNameAndPositionsCountedFromTheFirstByte) {
    SaveData d;
    DecoData chair("chair", DecType::floorobj);
    chair.position = {1.5f, -2.0f};
    d.deco_objects.push_back(chair);
    JunkData rock("rock");
    rock.position = {3.0f, 4.0f};
    d.junk["junk_area1"] = {rock};
    Bytes bytes = SaveCodec::Encode(d);

    // The offset of the field is needed as a number here, not just its presence, because a
    // position is encoded with its place in the whole stream.
    std::size_t at = Find(bytes, HandBytes().str("deco_objects").b);
    ASSERT_NE(at, std::string::npos);
    HandBytes deco;
    deco.str("deco_objects").u8(1).i32(1).u8(1).i32(3);
    deco.str("name").u8(1).str("chair");
    deco.str("type").u8(1).str("floorobj");
    deco.str("position").u8(1);
    // The first argument is the stream offset at which the vector starts, so the bytes built so
    // far are added to where the field was found. Sixty bytes come before it in this piece, which
    // makes it at + 60. Adding anything to deco above this line moves the value along by itself.
    deco.vec2(at + deco.size(), 1.5f, -2.0f);
    deco.i32(0);
    EXPECT_EQ(Bytes(bytes.begin() + at, bytes.begin() + at + deco.size()), deco.b);

    // JunkData writes the field inherited from AItem (name) first.
    at = Find(bytes, HandBytes().str("junk").u8(1).b);
    // The length byte in the needle keeps this from matching "junk_random", which starts with a
    // length of 11 and not 4.
    ASSERT_NE(at, std::string::npos);
    HandBytes junk;
    // A map whose values are lists nests the counts: one map entry, the pair and key presence
    // bytes, the key, then the list's presence byte and length, then the presence byte and field
    // count of the single JunkData.
    junk.str("junk").u8(1).i32(1).u8(1).u8(1).str("junk_area1").u8(1).i32(1).u8(1).i32(2);
    junk.str("name").u8(1).str("rock");
    junk.str("position").u8(1);
    // Same rule as for the decoration; 54 bytes of this piece come before the vector.
    junk.vec2(at + junk.size(), 3.0f, 4.0f);
    junk.i32(0);
    EXPECT_EQ(Bytes(bytes.begin() + at, bytes.begin() + at + junk.size()), junk.b);

    SaveData back;
    ASSERT_TRUE(Decode(bytes, back).ok);
    EXPECT_EQ(back, d);
}

TEST(SaveCodec, RoundTripsNewAndLateGames) {
    for (const SaveData& d : {SaveManager::NewGameData(), gptest::LateGame(1), gptest::LateGame(2)}) {
        Bytes bytes = SaveCodec::Encode(d);
        SaveData back;
        SaveDecodeResult result = Decode(bytes, back);
        ASSERT_TRUE(result.ok) << result.error;
        EXPECT_TRUE(result.bagPresent);
        EXPECT_EQ(back, d);
        // Encoding the decoded record again must give identical bytes. This also covers the order
        // of map entries and anything else that shows in the bytes, whatever the equality operator
        // compares.
        EXPECT_EQ(SaveCodec::Encode(back), bytes);
    }
}

TEST(SaveCodec, MissingFieldsKeepDefaultsAndFieldOrderIsFree) {
    // The fields stand in another order than the encoder uses, which writes saveDate first. The
    // single bag slot is a record with one field, num, followed by its own property count; the
    // root's property count comes from Record.
    Bytes bytes = Record(3, HandBytes()
                                .str("energy")
                                .u8(1)
                                .i32(55)
                                .str("bag")
                                .u8(1)
                                .i32(1)
                                .u8(1)
                                .i32(1)
                                .str("num")
                                .u8(1)
                                .i32(4)
                                .i32(0)
                                .str("saveDate")
                                .u8(1)
                                .str("2026-01-02 030405"));
    SaveData d;
    SaveDecodeResult result = Decode(bytes, d);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_TRUE(result.bagPresent);
    EXPECT_EQ(d.energy, 55);
    EXPECT_EQ(d.saveDate, "2026-01-02 030405");
    ASSERT_EQ(d.bag.size(), 1u);
    EXPECT_EQ(d.bag[0], ItemSlotData("", 4));  // the slot's missing name keeps ""
    // From here on the fields were not in the bytes at all, so they must hold what the SaveData
    // constructor gave them.
    EXPECT_EQ(d.mainChar, "main");
    EXPECT_EQ(d.foodtray, (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(d.unlocked_places, (std::vector<std::string>{"Home", "Engineer"}));
}

TEST(SaveCodec, NoneValuesKeepDefaults) {
    // mainChar none, bag none, and a bag slot that is none.
    SaveData d;
    SaveDecodeResult result =
        Decode(Record(2, HandBytes().str("mainChar").u8(0).str("storage").u8(1).i32(1).u8(0)), d);
    ASSERT_TRUE(result.ok) << result.error;
    // The bag is left out of these bytes entirely, which counts as not present.
    EXPECT_FALSE(result.bagPresent);
    EXPECT_EQ(d.mainChar, "main");
    // A none slot still takes its place in the list, as a default slot with an empty name and num
    // 1. Dropping it would shift the slots after it.
    EXPECT_EQ(d.storage, (std::vector<ItemSlotData>{ItemSlotData("", 1)}));

    // Here the bag is named but its value is none, which must give the same answer as leaving it
    // out.
    result = Decode(Record(1, HandBytes().str("bag").u8(0)), d);
    ASSERT_TRUE(result.ok);
    EXPECT_FALSE(result.bagPresent);
}

TEST(SaveCodec, UnknownFieldIsSkippedOnlyWhenNone) {
    SaveData d;
    // A none value is just its presence byte, so the reader can pass over it and find the next
    // field without knowing the type. The energy that follows proves that it resumed at the right
    // byte.
    SaveDecodeResult skipped =
        Decode(Record(2, HandBytes().str("weather").u8(0).str("energy").u8(1).i32(7)), d);
    ASSERT_TRUE(skipped.ok) << skipped.error;
    EXPECT_EQ(d.energy, 7);

    // With a value present, nothing in the stream says how long it is, so the reader cannot find
    // the next field and has to refuse the record.
    SaveDecodeResult refused = Decode(Record(1, HandBytes().str("weather").u8(1).i32(3)), d);
    EXPECT_FALSE(refused.ok);
    EXPECT_NE(refused.error.find("unknown field \"weather\" in SaveData"), std::string::npos)
        << refused.error;
}

TEST(SaveCodec, RecordPropertiesAreSteppedOver) {
    // A TimeData with one property after its fields; the property holds bytes we cannot read.
    HandBytes h;
    h.u8(1).i32(1).str("time").u8(1).i32(1).str("day").u8(1).i32(9);
    h.i32(1);  // one property
    // Offset of the property's first byte. The bytes before it add up to 28, the property count
    // included.
    std::size_t marker = h.size();
    // The 64-bit number is the stream offset just past the payload: 1 for the leading byte, 2 for
    // "p" with its length, 8 for the number itself and 3 for the payload, so 28 + 14 = 42. That is
    // the index of the closing 0x65, and a reader can jump there without understanding the
    // payload. Changing the payload's length means changing the 3 as well.
    h.u8(0x64).str("p").i64(marker + 1 + 2 + 8 + 3).raw({0xEE, 0xEE, 0xEE}).u8(0x65);
    h.i32(0);  // SaveData's property count
    SaveData d;
    SaveDecodeResult result = Decode(h.b, d);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(d.time.day, 9);
}

TEST(SaveCodec, RefusesBytesThatAreNotAGameRecord) {
    // The error is a piece of the expected message, not the whole text, so wording around it may
    // change.
    struct Case {
        const char* what;
        Bytes bytes;
        const char* error;
    };
    // Apart from the first, second and last, the cases start as proper records and break one rule.
    // The two huge counts must be refused by comparing them with the bytes left, before room is
    // made for that many elements. In the last case 'h' is 0x68, which is neither 0 nor 1 and so
    // fails at the first byte.
    const Case cases[] = {
        {"nothing", {}, "ends too early"},
        {"none", {0x00}, "no record"},
        {"bytes after the record",
         [] {
             // A record without fields is complete after 9 bytes (1 + 4 + 4), so the tenth byte is
             // the only thing wrong.
             auto b = Record(0, HandBytes());
             b.push_back(0);
             return b;
         }(),
         "follow the record"},
        {"field twice", Record(2, HandBytes().str("energy").u8(1).i32(1).str("energy").u8(1).i32(2)),
         "appears twice"},
        {"map key twice",
         Record(1, HandBytes()
                       .str("deco_num")
                       .u8(1)
                       .i32(2)
                       .u8(1)
                       .u8(1)
                       .str("a")
                       .u8(1)
                       .i32(1)
                       .u8(1)
                       .u8(1)
                       .str("a")
                       .u8(1)
                       .i32(2)),
         "appears twice"},
        {"map entry none", Record(1, HandBytes().str("deco_num").u8(1).i32(1).u8(0)), "map entry is none"},
        {"map key none", Record(1, HandBytes().str("deco_num").u8(1).i32(1).u8(1).u8(0).u8(1).i32(1)),
         "map key is none"},
        {"unknown decoration kind",
         Record(
             1,
             HandBytes().str("deco_objects").u8(1).i32(1).u8(1).i32(1).str("type").u8(1).str("sofa").i32(0)),
         "unknown decoration kind \"sofa\""},
        {"huge list count", Record(1, HandBytes().str("bag").u8(1).i32(0x7FFFFFFF)),
         "larger than the data left"},
        {"huge field count", HandBytes().u8(1).i32(1000).b, "larger than the data left"},
        {"a bool byte of 2",
         Record(1, HandBytes()
                       .str("plots")
                       .u8(1)
                       .i32(1)
                       .u8(1)
                       .u8(1)
                       .str("p")
                       .u8(1)
                       .i32(1)
                       .str("digged")
                       .u8(1)
                       .u8(2)
                       .i32(0)),
         "bool byte is neither 0 nor 1"},
        {"not a record at all", {'h', 'e', 'l', 'l', 'o'}, "presence byte"},
    };
    for (const Case& c : cases) {
        SaveData d;
        SaveDecodeResult result = Decode(c.bytes, d);
        EXPECT_FALSE(result.ok) << c.what;
        EXPECT_NE(result.error.find(c.error), std::string::npos) << c.what << ": " << result.error;
    }
}

TEST(SaveCodec, MemoryStaysNearTheInputSize) {
    // A million none slots are a million bytes of input but would be forty million bytes of slots.
    HandBytes h;
    // The count matches the bytes that follow, so it is not larger than the data left and that
    // check lets it through. The refusal has to come from the limit on memory.
    h.u8(1).i32(1).str("bag").u8(1).i32(1000000);
    h.b.insert(h.b.end(), 1000000, 0x00);
    h.i32(0);
    SaveData d;
    SaveDecodeResult result = Decode(h.b, d);
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("memory"), std::string::npos) << result.error;

    Bytes tooLarge(SaveCodec::kMaxEncodedBytes + 1, 0);
    EXPECT_FALSE(Decode(tooLarge, d).ok);
}

TEST(SaveCodec, EveryCutShortEncodingIsRefused) {
    // Every length of a new game; for the much longer late game every 89th and the last 200.
    Bytes small = SaveCodec::Encode(SaveManager::NewGameData());
    // The full length is left out, since that one is valid; length 0 is included. The span covers
    // just the first n bytes, so the reader sees a true end there.
    for (std::size_t n = 0; n < small.size(); ++n) {
        SaveData d;
        ASSERT_FALSE(SaveCodec::Decode(std::span<const std::uint8_t>(small.data(), n), d).ok) << n;
    }
    Bytes large = SaveCodec::Encode(gptest::LateGame(3));
    // The step is 89 while more than 200 bytes remain and 1 after that. For 1000 bytes the lengths
    // run 0, 89 and so on to 712 and 801, and then each one up to 999.
    for (std::size_t n = 0; n < large.size(); n += (n + 200 < large.size() ? 89 : 1)) {
        SaveData d;
        ASSERT_FALSE(SaveCodec::Decode(std::span<const std::uint8_t>(large.data(), n), d).ok) << n;
    }
}

// Damaged bytes either fail to read or read into a record that writes and reads back the same.
TEST(SaveCodec, DamagedBytesNeverGiveAnUnstableRecord) {
    Bytes original = SaveCodec::Encode(SaveManager::NewGameData());
    // A fixed seed gives the same damage on each run, so an index printed by a failure can be
    // reproduced.
    std::mt19937 rng(11);
    int accepted = 0;
    for (std::size_t i = 0; i < original.size(); ++i) {
        Bytes damaged = original;
        // The mask lies between 1 and 255 and is never 0, so the byte is sure to change.
        damaged[i] ^= static_cast<std::uint8_t>(1 + rng() % 255);
        SaveData d;
        // A refusal is a good outcome. The record matters only when the damage still reads, for
        // example when it hits a byte of an int and gives another valid number.
        if (!SaveCodec::Decode(damaged, d).ok) continue;
        ++accepted;
        SaveData again;
        ASSERT_TRUE(SaveCodec::Decode(SaveCodec::Encode(d), again).ok) << i;
        EXPECT_EQ(again, d) << i;
    }
    EXPECT_LT(accepted, static_cast<int>(original.size()));  // most damage is caught
}

TEST(SaveCodec, JsonUsesTheSerialisedNamesInOrder) {
    // The ordered kind of JSON keeps keys as they were inserted. The plain kind would sort them,
    // and the positions checked below would mean nothing.
    nlohmann::ordered_json json = SaveCodec::ToJson(SaveManager::NewGameData());
    std::vector<std::string> keys;
    for (auto it = json.begin(); it != json.end(); ++it) keys.push_back(it.key());
    ASSERT_EQ(keys.size(), 30u);
    EXPECT_EQ(keys.front(), "saveDate");
    EXPECT_EQ(keys[12], "bag");
    EXPECT_EQ(keys.back(), "junk_random");
    EXPECT_EQ(json["bag"][0], nlohmann::ordered_json::parse(R"({"name": "repair_parts", "num": 6})"));
    EXPECT_EQ(json["deco_objects"][0],
              nlohmann::ordered_json::parse(
                  R"({"name": "wall1", "type": "wall", "position": {"x": 0.0, "y": 0.0}})"));
    EXPECT_EQ(json["dress"].begin().key(), "hair");
    EXPECT_EQ(json["time"]["time"], 6);
}

TEST(SaveCodec, JsonRoundTripsAndReportsTheBadField) {
    SaveData late = gptest::LateGame(4);
    SaveData back;
    std::string error;
    ASSERT_TRUE(SaveCodec::FromJson(SaveCodec::ToJson(late), back, &error)) << error;
    EXPECT_EQ(back, late);

    struct Case {
        const char* json;
        const char* error;
    };
    // Messages begin with the path to the bad value: fields and map keys are joined by dots, list
    // positions stand in brackets. The number 3000000000 is a whole number but lies above
    // 2147483647, the largest 32-bit int. An unknown name is an error here, so a typing slip such
    // as "nmu" does not pass silently.
    const Case cases[] = {
        {R"({"bag": [{"name": "egg", "nmu": 3}]})", "bag[0].nmu: unknown field of ItemSlotData"},
        {R"({"energy": "full"})", "energy: expected an int"},
        {R"({"energy": 3000000000})", "energy: the number does not fit"},
        {R"({"deco_objects": [{"type": "sofa"}]})", "deco_objects[0].type: expected a decoration kind"},
        {R"({"people": {"cook": {"quest_random_data": [{"indSet": 1.5}]}}})",
         "people.cook.quest_random_data[0].indSet: expected an int"},
        {R"({"junk": {"a": [{"position": {"x": 1, "z": 2}}]}})", "junk.a[0].position.z: unknown field"},
        {R"([1, 2])", "the record: expected a SaveData object"},
    };
    for (const Case& c : cases) {
        SaveData d;
        EXPECT_FALSE(SaveCodec::FromJson(nlohmann::json::parse(c.json), d, &error)) << c.json;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.json << " -> " << error;
    }
    // A prepared state may give only what it needs; the rest keeps the defaults.
    SaveData partial;
    ASSERT_TRUE(SaveCodec::FromJson(nlohmann::json::parse(R"({"energy": 5, "time": {"time": 19}})"), partial,
                                    &error));
    EXPECT_EQ(partial.energy, 5);
    // Defaults also apply inside a nested object: only the first value was given, and the other
    // three stay at 1, 1 and 0.
    EXPECT_EQ(partial.time, (TimeData{19, 1, 1, 0}));
    EXPECT_EQ(partial.mainChar, "main");
}

// Positions and wear read from a save or a backup must be ordinary numbers: NaN or infinity
// refuses the whole record (it would spread through every sum and comparison it meets).
TEST(SaveCodec, NumbersThatAreNotFiniteRefuseTheRecord) {
    const float bad[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                         -std::numeric_limits<float>::infinity()};
    for (float v : bad) {
        // Each of the two records has a single bad number, one in a position and one in a tool's
        // wear, so each place is checked by itself.
        SaveData withJunk = game::SaveManager::NewGameData();
        game::JunkData piece("rock2");
        piece.position.y = v;
        withJunk.junk["junk_area1"] = {piece};
        SaveData withTool = game::SaveManager::NewGameData();
        withTool.tool_data["axe"].use = v;
        for (const SaveData* d : {&withJunk, &withTool}) {
            SaveData back;
            // Encoding writes such a number as it is; it is the reading side that has to refuse
            // it.
            SaveDecodeResult result = Decode(SaveCodec::Encode(*d), back);
            EXPECT_FALSE(result.ok) << v;
            EXPECT_NE(result.error.find("not finite"), std::string::npos) << result.error;
        }
    }
    // The same from the text form: a number beyond a float's range is refused, not made infinite.
    nlohmann::ordered_json j = SaveCodec::ToJson(game::SaveManager::NewGameData());
    // 1e300 fits a double, so the JSON holds it as a finite number. The largest float is about
    // 3.4e38, so the check has to come before or at the narrowing.
    j["tool_data"]["axe"] = {{"use", 1e300}, {"level", 1}};
    SaveData back;
    std::string error;
    EXPECT_FALSE(SaveCodec::FromJson(j, back, &error));
    EXPECT_NE(error.find("too large"), std::string::npos) << error;
    // Only this number changes and the same object is then accepted, which ties the refusal above
    // to the number.
    j["tool_data"]["axe"]["use"] = 0.5;
    EXPECT_TRUE(SaveCodec::FromJson(j, back, &error)) << error;
}
