#pragma once
// Components that must know when the app goes to the background (focus lost, minimised,
// closing) or comes back implement this; the application tells every live one, scene objects
// first, then the persistent ones.
namespace gp {

class World;

class BackgroundListener {
  public:
    virtual ~BackgroundListener() = default;
    // true: going to the background; false: back in front.
    virtual void OnBackground(bool background) = 0;
};

// Tells every active BackgroundListener component of the world.
void BroadcastBackground(World& world, bool background);

}  // namespace gp
