#pragma once
// An ADSR amplitude envelope with an optional hold. It always starts at 0 and always returns to
// 0 at the end of the release, so a sound shaped by it neither starts nor ends with a click.
namespace gp {

class Envelope {
  public:
    // attack, hold, decay and release are in seconds (attack and release have a small minimum);
    // sustain is the level (0..1) held until the gate closes; gate is the time at which the release
    // starts; curve > 1 makes decay and release fall faster at first (more natural), 1 is linear.
    Envelope(double attack, double hold, double decay, double sustain, double release, double gate,
             double curve = 3.0);
    // Level at time t (seconds from the start).
    double At(double t) const;
    // Time at which the level is back at 0 for good: the end of the release, or earlier when
    // the sustain level is 0 and the decay has already died away before the gate closes.
    double End() const {
        const double released = gate_ + release_;
        if (sustain_ > 0.0) return released;
        const double decayed = attack_ + hold_ + decay_;
        return decayed < released ? decayed : released;
    }

    static constexpr double kMinAttack = 0.002;
    static constexpr double kMinRelease = 0.006;

  private:
    // Level before the release, as if the gate never closed.
    double Held(double t) const;
    double attack_, hold_, decay_, sustain_, release_, gate_, curve_;
};

}  // namespace gp
