// The kill test: a child process saves the game and writes its settings over and over and is
// killed at a random moment; the next start must read a whole save and every setting. The
// number of tries is GP_KILL_TRIES (40 unless set; the reliability step of run-tests.sh runs
// more), and the figures are printed for the test log.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <random>

#include "core/SampleStates.h"
#include "game/core/SaveManager.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/TestFolder.h"
#include "platform/system/Log.h"

using namespace game;

namespace {

SaveCipherSettings TestCipher() {
    SaveCipherSettings s;
    s.password = "test-password";
    s.salt = *gp::Cipher::ParseHex("00112233445566778899aabbccddeeff");
    s.iv = *gp::Cipher::ParseHex("0f0e0d0c0b0a09080706050403020100");
    return s;
}

int Tries() {
    const char* env = std::getenv("GP_KILL_TRIES");
    const int n = env ? std::atoi(env) : 40;
    return n > 0 ? n : 40;
}

SaveManager::Services In(const std::string& folder, gp::Preferences& prefs) {
    SaveManager::Services s;
    s.prefs = &prefs;
    s.folder = folder;
    s.cipher = TestCipher();
    s.scheduleRealTime = [](float, std::function<void()>) {};
    return s;
}

TEST(KillTest, RandomKillsDuringSavesAndSettingsLoseNothing) {
    gp::Log::SetQuiet(true);
    gptest::TestFolder dir;
    const std::string prefsPath = dir.File("prefs.json");
    {
        // The game as the player left it: a save and chosen settings.
        gp::Preferences prefs(prefsPath);
        prefs.SetString("Lang", "TH");
        prefs.SetInt("BGM", 0);
        prefs.SetInt("writes", 0);
        SaveManager save(In(dir.Path(), prefs));
        save.data = gptest::LateGame(3);
        ASSERT_TRUE(save.Save(true));
    }
    std::mt19937 random(20261225);
    std::uniform_int_distribution<int> wait(0, 15000);  // microseconds before the kill
    const int tries = Tries();
    int unreadableSaves = 0, lostSettings = 0, killedMidWrite = 0;
    for (int t = 0; t < tries; ++t) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ready[0]);
            gp::Preferences prefs(prefsPath);
            SaveManager save(In(dir.Path(), prefs));
            save.Load();
            (void)!write(ready[1], "r", 1);
            for (int i = 1;; ++i) {
                save.data->energy = i % 100;
                save.Save(true);  // also writes the settings
                prefs.SetInt("writes", i);
                prefs.Save();
            }
        }
        close(ready[1]);
        char r;
        (void)!read(ready[0], &r, 1);
        close(ready[0]);
        usleep(static_cast<useconds_t>(wait(random)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        if (WIFSIGNALED(status)) ++killedMidWrite;

        gp::Log::StartCapture();
        gp::Preferences prefs(prefsPath);
        SaveManager next(In(dir.Path(), prefs));
        next.Load();
        const auto lines = gp::Log::StopCapture();
        bool fresh = false;
        for (const std::string& l : lines) fresh = fresh || l.find("new data!!") != std::string::npos;
        if (fresh || !next.data || next.data->bag.empty()) ++unreadableSaves;
        if (prefs.GetString("Lang") != "TH" || prefs.GetInt("BGM", 1) != 0 || !prefs.HasKey("writes"))
            ++lostSettings;
    }
    gp::Log::SetQuiet(false);
    std::cout << "kill test: " << tries << " tries (" << killedMidWrite << " killed while writing), "
              << unreadableSaves << " unreadable saves, " << lostSettings << " lost settings" << std::endl;
    EXPECT_EQ(unreadableSaves, 0);
    EXPECT_EQ(lostSettings, 0);
}

}  // namespace
