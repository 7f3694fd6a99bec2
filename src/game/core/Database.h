#pragma once
// The content database: every item, character and message text of the game, and the livestock
// day thresholds, read from content/db (database.json, items.json, messages.json and one
// people/KEY.json per character). A problem in a file is reported with the file and the field
// and loading goes on; a lookup of something the content does not hold is a content error
// (logged once) that gives an empty record, never a crash.
#include <string>
#include <vector>

#include "game/core/ContentRecords.h"
#include "platform/scene/Component.h"
#include "platform/storage/OrderedMap.h"

namespace game {

// One problem found in the content files.
struct ContentError {
    std::string file;   // relative to the db folder, e.g. "people/engineer.json"
    std::string field;  // path inside the file, e.g. "quest_main[0].reward_item.num"; "" for the file
    std::string message;
    // "file: field: message".
    std::string ToString() const;
};

// A component of the persistent "GameManager" object; when created it reads content/db.
class Database : public gp::Component {
    GP_COMPONENT(Database)
  public:
    // Reads content/db from the content folder unless Load already ran; the tables Preload began
    // reading are taken instead (waiting for the rest of them if need be).
    void Awake() override;

    // Starts reading the tables of `dbFolder` on another thread, so that the start-up builds the
    // interface meanwhile; the next Database to wake up over that folder takes them. (In the
    // browser, which has no threads here, it does nothing.)
    static void Preload(const std::string& dbFolder);
    // Load, but takes the tables Preload read when it began with that folder; what Awake does.
    bool LoadOrTakePreloaded(const std::string& dbFolder);
    // For tests: how many times the tables have been read from disk in this process.
    static int ReadCount();

    // Days an egg incubates before it hatches (it hatches once its count exceeds this).
    int dayChick = 0;
    // Day of growth at which a chick becomes a laying chicken.
    int dayChicken = 0;
    // Age in days at which a cow or goat leaves.
    int dayHerbivore = 0;
    // Tables keyed by name, in the order the content lists them.
    gp::OrderedMap<std::string, ItemData> items;
    gp::OrderedMap<std::string, PersonData> people;
    gp::OrderedMap<std::string, ConversationScript> messages;

    // Reads the content from the db folder, replacing what was there. Every problem is kept in
    // Errors() and logged; returns true when there was none.
    bool Load(const std::string& dbFolder);
    const std::vector<ContentError>& Errors() const { return errors_; }

    // The record, or nullptr when the content has none.
    const ItemData* FindItem(const std::string& name) const;
    const PersonData* FindPerson(const std::string& key) const;
    const ConversationScript* FindMessage(const std::string& key) const;

    // The record; a missing one is logged once as a content error and an empty record is given.
    const ItemData& Item(const std::string& name) const;
    const PersonData& Person(const std::string& key) const;
    const ConversationScript& Message(const std::string& key) const;
    // The message's text in the language ("TH" or "EN"); the key itself when it is missing.
    std::string MessageText(const std::string& key, const std::string& lang) const;

  private:
    // Load without reporting: the tables and errors_ only, safe on another thread.
    void Read(const std::string& dbFolder);
    void Report() const;

    std::vector<ContentError> errors_;
    bool loaded_ = false;
};

}  // namespace game
