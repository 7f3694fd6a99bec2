// Entry point of the game: reads the command line and hands over to the application.
#include <csignal>
#include <iostream>

#include "app/Application.h"
#include "app/CommandLine.h"
#include "app/GreenpatchGame.h"
#include "app/PreparedState.h"
#include "game/core/SaveManager.h"
#include "platform/storage/FolderLock.h"
#include "platform/storage/Paths.h"
#include "platform/system/Allocator.h"

int main(int argc, char** argv) {
    gp::KeepLargeBlocksMapped();
    gp::ReusePictureMemory();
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
    // The content check and the build's rasterising of the shipped pictures touch no data folder.
    const bool noData = options.checkContent || !options.shipPictures.empty();
#ifndef __EMSCRIPTEN__
    // A write beyond a file-size limit fails with an error the save reports, instead of
    // ending the game.
    std::signal(SIGXFSZ, SIG_IGN);
    // One copy of the game per data folder, held until the process ends.
    static gp::FolderLock dataLock;
    if (!noData) {
        if (!options.dataDir.empty()) gp::Paths::SetDataDir(options.dataDir);
        if (!dataLock.Acquire(gp::Paths::DataDir(), error)) {
            std::cerr << "greenpatch: " << error << "; close the other copy first.\n";
            return 1;
        }
        // A save that exists but cannot be opened is not damaged: the game must not start over it.
        error = game::SaveManager::UnopenableSave(gp::Paths::DataDir());
        if (!error.empty()) {
            std::cerr << "greenpatch: " << error << "\n";
            return 1;
        }
    }
#endif
    if (!options.state.empty() && !noData) {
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
