#pragma once
// The day at a glance, in a corner of the interface: the day number, the hour with its phase
// (morning, noon, evening, night), the energy as a number over the energy bar and the gathering
// actions left for the day. It only shows what the record holds and never takes a tap, so it
// can sit over the world without hiding anything the player works on.
#include <cstdint>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace gp {
class Image;
class SceneObject;
}  // namespace gp

namespace game {

struct SaveData;
enum class TimeGame : std::int32_t;
class TimeManager;

class DayHud : public gp::Component {
    GP_COMPONENT(DayHud)
  public:
    gp::Handle<gp::SceneObject> dayText;     // "Day 3"
    gp::Handle<gp::SceneObject> hourText;    // "9:00 Noon"
    gp::Handle<gp::Image> phaseIcon;         // sun by day, moon from the evening on
    gp::Handle<gp::SceneObject> energyText;  // "72/100", over the energy bar
    gp::Handle<gp::SceneObject> gatherText;  // "Work left 23"
    std::string daySprite = "ui/icon_sun";
    std::string nightSprite = "ui/icon_moon";

    void Describe(gp::Fields& f) override;
    void Start() override;
    void Update(float dt) override;

    // Shows the record's figures now (the frame step does so whenever one of them changed).
    void Refresh();

    // The texts shown, in the language `lang` ("TH" or "EN"), for a record's figures.
    static std::string DayLine(int day, const std::string& lang);
    static std::string HourLine(int hour, TimeGame phase, const std::string& lang);
    static std::string EnergyLine(int energy, int maxEnergy);
    static std::string GatherLine(int left, const std::string& lang);
    // The phase an hour falls in, by the bounds of `clock` (the usual ones without a clock).
    static TimeGame PhaseOf(int hour, const TimeManager* clock);

  private:
    std::string shown_;  // the figures last shown, so texts are only set when they change
};

}  // namespace game
