#pragma once
// Starting the game again inside the running program, after a backup replaced the record: the
// start-up owner goes with every panel, villager and service that points into the old record,
// then the title is loaded with a new start-up owner, which reads the save file as at launch.
namespace gp {
class World;
}

namespace game {

class GameRestart {
  public:
    // Destroys the live game (gone at the end of this frame) and unhooks it from the save
    // manager. Nothing may use the record's old contents after this frame.
    static void TearDown(gp::World& world);
    // Whether a start-up owner is live.
    static bool GameIsLive(gp::World& world);
    // Loads the title with a fresh start-up owner (tearing the live one down first).
    static void Restart(gp::World& world);
};

}  // namespace game
