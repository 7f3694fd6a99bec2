/*
 * Writes the day's figures from the save record into text objects and a phase icon. Start draws
 * once; after that Update builds a key of the figures each frame and calls Refresh only when it
 * differs from the key of the last drawing. Refresh makes its lines with the static helpers, which
 * take plain values and fetch their wording from the content database. Any of the handles may be
 * empty, and its part is then left out.
 */
#include "game/time/DayHud.h"

#include "game/core/Database.h"
#include "game/core/GameManager.h"
#include "game/core/SaveManager.h"
#include "game/time/TimeManager.h"
#include "game/ui/LanguageSelector.h"
#include "platform/render/ui/Image.h"
#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"

namespace game {

namespace {

// A message of the content database with "{0}" replaced by `value`.
std::string Filled(const char* key, const std::string& lang, const std::string& value) {
    // Without a database or a message the bare value is shown, so day 3 reads "3". Only the first
    // mark is replaced, and a message without one comes back without the value.
    std::string text;
    if (GameManager::Ins && GameManager::Ins->database) text = GameManager::Ins->database->MessageText(key, lang);
    if (text.empty()) text = "{0}";
    const std::string mark = "{0}";
    if (size_t at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), value);
    return text;
}

// Everything the HUD shows, as one key: the texts are set again only when it changes.
std::string Figures(const SaveManager& save) {
    const SaveData& d = *save.data;
    // The spaces keep neighbouring numbers apart: day 1 at 12 gives "1 12" and day 11 at 2 gives
    // "11 2". A figure added to the HUD must be added here too, or its text goes stale.
    return save.lang + " " + std::to_string(d.time.day) + " " + std::to_string(d.time.time) + " " +
           std::to_string(d.energy) + " " + std::to_string(d.maxEnergy) + " " + std::to_string(d.numGather);
}

std::string Message(const char* key, const std::string& lang) {
    if (!GameManager::Ins || !GameManager::Ins->database) return "";
    return GameManager::Ins->database->MessageText(key, lang);
}

}  // namespace

void DayHud::Describe(gp::Fields& f) {
    f("dayText", dayText);
    f("hourText", hourText);
    f("phaseIcon", phaseIcon);
    f("energyText", energyText);
    f("gatherText", gatherText);
    f("daySprite", daySprite);
    f("nightSprite", nightSprite);
}

void DayHud::Start() { Refresh(); }

// Reading a few numbers a frame is cheaper than wiring a notice into every rule that changes them.
void DayHud::Update(float) {
    SaveManager* save = SaveManager::Ins;
    if (!save || !save->data) return;
    if (Figures(*save) != shown_) Refresh();
}

void DayHud::Refresh() {
    SaveManager* save = SaveManager::Ins;
    // Leaving before shown_ is set lets Update try again in later frames until there is a record.
    if (!save || !save->data) return;
    const SaveData& d = *save->data;
    const std::string& lang = save->lang;
    const TimeManager* clock = GameManager::Ins ? GameManager::Ins->time : nullptr;
    const TimeGame phase = PhaseOf(d.time.time, clock);
    if (dayText) LanguageSelector::Set(dayText.get(), DayLine(d.time.day, lang));
    if (hourText) LanguageSelector::Set(hourText.get(), HourLine(d.time.time, phase, lang));
    if (energyText) LanguageSelector::Set(energyText.get(), EnergyLine(d.energy, d.maxEnergy));
    if (gatherText) LanguageSelector::Set(gatherText.get(), GatherLine(d.numGather, lang));
    if (phaseIcon) {
        const bool dark = phase == TimeGame::Evening || phase == TimeGame::Night;
        phaseIcon->sprite = dark ? nightSprite : daySprite;
    }
    shown_ = Figures(*save);
}

std::string DayHud::DayLine(int day, const std::string& lang) { return Filled("hudDay", lang, std::to_string(day)); }

std::string DayHud::HourLine(int hour, TimeGame phase, const std::string& lang) {
    // The phase's number is the index here, so the order must follow the values of TimeGame.
    static const char* const kPhaseKeys[] = {"hudMorning", "hudNoon", "hudEvening", "hudNight"};
    // Travel late at night can run the clock past midnight: 25 reads as 1:00.
    const int shown = ((hour % 24) + 24) % 24;
    const int p = static_cast<int>(phase);
    // A phase outside the table, or one without a message, leaves the hour alone on the line.
    const std::string name = (p >= 0 && p < 4) ? Message(kPhaseKeys[p], lang) : std::string();
    std::string line = std::to_string(shown) + ":00";
    if (!name.empty()) line += "  " + name;
    return line;
}

std::string DayHud::EnergyLine(int energy, int maxEnergy) {
    return std::to_string(energy) + "/" + std::to_string(maxEnergy);
}

std::string DayHud::GatherLine(int left, const std::string& lang) {
    return Filled("hudGather", lang, std::to_string(left < 0 ? 0 : left));
}

// The bounds are tested from the latest down, so they must rise from morning to night. Without a
// clock, 6 to 8 is Morning, 9 to 15 Noon, 16 to 18 Evening, and the rest Night, including hours
// past midnight such as 25.
TimeGame DayHud::PhaseOf(int hour, const TimeManager* clock) {
    const int night = clock ? clock->night : 19;
    const int evening = clock ? clock->evening : 16;
    const int noon = clock ? clock->noon : 9;
    if (hour >= night) return TimeGame::Night;
    if (hour >= evening) return TimeGame::Evening;
    if (hour >= noon) return TimeGame::Noon;
    // Before the first morning hour is still the night before.
    if (clock ? hour >= clock->morning : hour >= 6) return TimeGame::Morning;
    return TimeGame::Night;
}

}  // namespace game
