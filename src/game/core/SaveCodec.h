#pragma once
// Turns the game state record into the save encoding and back, and into JSON and back.
//
// The encoding: every value is a presence byte (1, or 0 for none) followed by its content:
// ints and floats as 4 little-endian bytes, bools as 1 byte, strings with a 7-bit length,
// decoration kinds by name, lists and maps as an int count then each entry (a map entry is a
// present pair of key and value), positions as the marked vector with stream positions, and
// records as their field count, each field's name and value in declaration order, then a
// property count of 0. The same bytes go to the save file (enciphered) and to the backup text
// (Base64).
//
// Reading is made for untrusted bytes (a backup text pasted by the player, a damaged file):
// a field missing from the data, or given as none, keeps its constructor default; an unknown
// field is skipped when its value is none and otherwise fails the read (its kind cannot be
// told from the bytes); counts larger than the data left, duplicate fields or map keys,
// unknown decoration kinds, bad markers and bytes after the record all fail. Memory is bounded
// by a budget proportional to the input size. A read never throws.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <vector>

#include "game/core/SaveData.h"

namespace game {

// The outcome of reading an encoded record.
struct SaveDecodeResult {
    bool ok = false;
    std::string error;        // why the bytes are not a game record, "" when ok
    bool bagPresent = false;  // the record's `bag` field was there and not none
};

class SaveCodec {
  public:
    // Inputs larger than this are refused outright (a late game encodes to a few tens of KB).
    static constexpr std::size_t kMaxEncodedBytes = 16u << 20;

    // The whole record as one value, nothing before or after it.
    static std::vector<std::uint8_t> Encode(const SaveData& data);
    // Reads one record into `out` (which should start as a fresh SaveData). On failure `out`
    // may be partly filled and must not be used.
    static SaveDecodeResult Decode(std::span<const std::uint8_t> bytes, SaveData& out);

    // The record as JSON with the serialised field names, maps in insertion order (the
    // automation `state` command, the "Save data = " log line).
    static nlohmann::ordered_json ToJson(const SaveData& data);
    // Reads a record from JSON (prepared test states). A missing field keeps its default; an
    // unknown field or a wrong type fails with the path of the field in `error`.
    static bool FromJson(const nlohmann::ordered_json& json, SaveData& out, std::string* error = nullptr);
    static bool FromJson(const nlohmann::json& json, SaveData& out, std::string* error = nullptr);
};

}  // namespace game
