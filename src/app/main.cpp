// Entry point of the game: reads the command line and hands over to the application.
#include <iostream>

#include "app/Application.h"
#include "app/CommandLine.h"
#include "app/GreenpatchGame.h"
#include "app/PreparedState.h"
#include "platform/storage/Paths.h"

int main(int argc, char** argv) {
    std::string error;
    gp::AppOptions options = gp::CommandLine::Parse(argc, argv, error);
    if (!error.empty()) {
        std::cerr << "greenpatch: " << error << "\n" << gp::CommandLine::Usage();
        return 2;
    }
    if (options.help) {
        std::cout << gp::CommandLine::Usage();
        return 0;
    }
    if (options.version) {
        std::cout << "greenpatch " << GP_VERSION << "\n";
        return 0;
    }
    if (!options.state.empty() && !options.checkContent) {
        // The prepared game becomes the data folder's save before anything loads it.
        if (!options.contentDir.empty()) gp::Paths::SetContentDir(options.contentDir);
        if (!options.dataDir.empty()) gp::Paths::SetDataDir(options.dataDir);
        if (!gp::PreparedState::Prepare(options.state, gp::Paths::DataDir(),
                                        gp::Paths::Join(gp::Paths::ContentDir(), "settings.json"), error)) {
            std::cerr << "greenpatch: " << error << "\n";
            return 1;
        }
    }
#ifdef __EMSCRIPTEN__
    // In the browser frames keep coming after main has returned: the game must outlive its stack.
    static gp::GreenpatchGame hooks;
    static gp::Application app(options, &hooks);
#else
    gp::GreenpatchGame hooks;
    gp::Application app(options, &hooks);
#endif
    return app.Run();
}
