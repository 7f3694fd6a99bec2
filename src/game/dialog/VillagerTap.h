#pragma once
// What tapping a villager does: at home it may ask for a trade first; otherwise it greets the
// player for the time of day in the conversation box and offers its quests after the greeting.
namespace game {

class Character;

// The tap handler of every villager.
void TapVillager(Character& villager);

// The conversation itself, without asking for a trade first: the greeting, then the quests.
// The trade bubble's talk button opens it, so no quest is ever behind a trade.
void TalkToVillager(Character& villager);

}  // namespace game
