#pragma once
// The game plugged into the application: registers the game's components and content checks,
// builds the two long-lived objects (the save manager and the start-up owner), gives the
// automation runner the state record, and saves when the app goes to the background.
#include "app/GameHooks.h"

namespace gp {

class GreenpatchGame : public GameHooks {
public:
    void RegisterComponents() override;
    void OnLaunch(Application& app) override;
    void OnStart(Application& app) override;
    void OnBackground(Application& app, bool background) override;
    void OnShutdown(Application& app) override;
};

}  // namespace gp
