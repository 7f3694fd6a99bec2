// What the save does when the file system is against it: a full disk, a folder that may not be
// written, a folder or a pipe standing where a file should be, a save that may not be read, and
// a second copy of the game on the same folder. Cases that need another user than root drop to
// "nobody" in a forked child; a child reports its checks through its exit code.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>

#include "core/SampleStates.h"
#include "game/core/SaveManager.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/FolderLock.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/TestFolder.h"
#include "platform/system/Log.h"

using namespace game;
using gptest::TestFolder;
using Bytes = std::vector<std::uint8_t>;

namespace {

constexpr int kCannotDropPrivileges = 77;

SaveCipherSettings TestCipher() {
    SaveCipherSettings s;
    s.password = "test-password";
    s.salt = *gp::Cipher::ParseHex("00112233445566778899aabbccddeeff");
    s.iv = *gp::Cipher::ParseHex("0f0e0d0c0b0a09080706050403020100");
    return s;
}

Bytes Sealed(const SaveData& d) {
    SaveCipherSettings s = TestCipher();
    return *SaveManager::SealFileBytes(d, gp::Cipher(s.password, s.salt, s.iv));
}

// Runs `body` in a child process, as the user "nobody" when `asOtherUser` and this process is
// root (permissions do not hold for root); returns the child's exit code, or 128 + signal.
int InChild(bool asOtherUser, const std::function<int()>& body) {
    pid_t child = fork();
    if (child < 0) return -1;
    if (child == 0) {
        alarm(20);  // a hang shows as SIGALRM, not as a test run that never ends
        if (asOtherUser && geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            _exit(kCannotDropPrivileges);
        _exit(body());
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

class SaveFaults : public ::testing::Test {
  protected:
    void SetUp() override {
        gp::Log::SetQuiet(true);
        // The test folder is private to root; the other user must be able to reach into it.
        ::chmod(dir.Path().c_str(), 0777);
    }
    void TearDown() override {
        gp::Log::SetQuiet(false);
        // Give every file back to the owner so that the folder can be removed.
        std::error_code ec;
        for (const auto& e : std::filesystem::recursive_directory_iterator(dir.Path(), ec))
            ::chmod(e.path().c_str(), e.is_directory() ? 0777 : 0666);
    }
    SaveManager::Services Services(const std::string& folder) {
        SaveManager::Services s;
        s.prefs = &prefs;
        s.folder = folder;
        s.cipher = TestCipher();
        s.scheduleRealTime = [](float, std::function<void()>) {};
        return s;
    }
    // A manager in `folder` holding a late game, with its failures and successes counted.
    struct Watched {
        std::unique_ptr<SaveManager> save;
        std::vector<std::string> failures;
        int saved = 0;
    };
    std::unique_ptr<Watched> Watch(const std::string& folder) {
        auto w = std::make_unique<Watched>();
        w->save = std::make_unique<SaveManager>(Services(folder));
        w->save->data = gptest::LateGame(4);
        Watched* raw = w.get();
        w->save->onSaveFailed = [raw](const std::string& key) { raw->failures.push_back(key); };
        w->save->onSaved = [raw] { ++raw->saved; };
        return w;
    }

    TestFolder dir;
    gp::Preferences prefs;
};

// Something standing in the way of a file the save writes: the save says so (the player's
// message key), keeps the previous file, reports no success, and works again once it is gone.
TEST_F(SaveFaults, AFolderInTheWayIsReportedAndTheNextSaveTriesAgain) {
    for (const char* blocker : {"ref.dat.tmp", "ref.dat.bak"}) {
        SCOPED_TRACE(blocker);
        TestFolder caseDir;
        const Bytes previous = Sealed(SaveManager::NewGameData());
        gptest::WriteBytes(caseDir.File("ref.dat"), previous);
        std::filesystem::create_directories(caseDir.File(blocker) + "/inside");
        auto w = Watch(caseDir.Path());
        EXPECT_FALSE(w->save->Save(true));
        EXPECT_EQ(w->failures, std::vector<std::string>{"saveFailedBlocked"});
        EXPECT_EQ(w->saved, 0);
        EXPECT_EQ(w->save->LastSaveFailure(), "saveFailedBlocked");
        EXPECT_EQ(gptest::ReadBytes(caseDir.File("ref.dat")), previous);

        std::filesystem::remove_all(caseDir.File(blocker));
        EXPECT_TRUE(w->save->Save(true));
        EXPECT_EQ(w->saved, 1);
        EXPECT_EQ(w->save->LastSaveFailure(), "");
    }
}

// A full disk, made by a file-size limit smaller than the save: the write fails, the player is
// told the disk is full, the old save stays whole, and once there is room the next save works.
TEST_F(SaveFaults, AFullDiskIsReportedAndThePreviousSaveStaysWhole) {
    const Bytes previous = Sealed(SaveManager::NewGameData());
    gptest::WriteBytes(dir.File("ref.dat"), previous);
    ASSERT_GT(Sealed(gptest::LateGame(4)).size(), 2048u);
    int rc = InChild(false, [&] {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit small{2048, RLIM_INFINITY};
        if (setrlimit(RLIMIT_FSIZE, &small) != 0) return 10;
        auto w = Watch(dir.Path());
        if (w->save->Save(true)) return 11;
        if (w->failures != std::vector<std::string>{"saveFailedFull"}) return 12;
        if (gptest::ReadBytes(dir.File("ref.dat")) != previous) return 13;
        if (std::filesystem::exists(dir.File("ref.dat.tmp"))) return 14;
        rlimit room{RLIM_INFINITY, RLIM_INFINITY};
        if (setrlimit(RLIMIT_FSIZE, &room) != 0) return 15;
        if (!w->save->Save(true) || w->saved != 1) return 16;
        return 0;
    });
    EXPECT_EQ(rc, 0);
}

// A folder the game may not write to: the player is told so and nothing is reported as saved.
TEST_F(SaveFaults, AReadOnlyFolderIsReported) {
    gptest::WriteBytes(dir.File("ref.dat"), Sealed(SaveManager::NewGameData()));
    ::chmod(dir.Path().c_str(), 0555);
    int rc = InChild(true, [&] {
        auto w = Watch(dir.Path());
        if (w->save->Save(true)) return 11;
        if (w->failures != std::vector<std::string>{"saveFailedDenied"}) return 12;
        return w->saved == 0 ? 0 : 13;
    });
    if (rc == kCannotDropPrivileges) GTEST_SKIP() << "cannot run as another user than root here";
    EXPECT_EQ(rc, 0);
}

// A save the game may not open is not damaged: it is neither moved aside nor loaded past (the
// older backup would then be written over it); saving stops and the start is refused with a
// message. A pipe under the name is refused the same way instead of hanging the start.
TEST_F(SaveFaults, ASaveThatCannotBeOpenedIsLeftAloneAndTheStartIsRefused) {
    const Bytes intact = Sealed(gptest::LateGame(4));
    const Bytes older = Sealed(SaveManager::NewGameData());
    gptest::WriteBytes(dir.File("ref.dat"), intact);
    gptest::WriteBytes(dir.File("ref.dat.bak"), older);
    ::chmod(dir.File("ref.dat").c_str(), 0000);
    int rc = InChild(true, [&] {
        if (SaveManager::UnopenableSave(dir.Path()).find("cannot be opened") == std::string::npos) return 10;
        SaveManager save(Services(dir.Path()));
        save.Load();
        if (save.CanSave()) return 11;
        if (save.Save(true)) return 12;
        return 0;
    });
    if (rc == kCannotDropPrivileges) GTEST_SKIP() << "cannot run as another user than root here";
    EXPECT_EQ(rc, 0);
    ::chmod(dir.File("ref.dat").c_str(), 0644);
    EXPECT_EQ(gptest::ReadBytes(dir.File("ref.dat")), intact);
    EXPECT_EQ(gptest::ReadBytes(dir.File("ref.dat.bak")), older);
    EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"ref.dat", "ref.dat.bak"}));
}

TEST_F(SaveFaults, APipeUnderTheSaveNameIsRefusedWithoutHanging) {
    ASSERT_EQ(::mkfifo(dir.File("ref.dat").c_str(), 0600), 0);
    gptest::WriteBytes(dir.File("ref.dat.bak"), Sealed(SaveManager::NewGameData()));
    int rc = InChild(false, [&] {
        if (SaveManager::UnopenableSave(dir.Path()).find("not a plain file") == std::string::npos) return 10;
        SaveManager save(Services(dir.Path()));
        save.Load();  // returns at once
        return save.CanSave() ? 11 : 0;
    });
    EXPECT_EQ(rc, 0) << "a code of 142 means the start hung on the pipe";
    struct stat st {};
    ASSERT_EQ(::stat(dir.File("ref.dat").c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode)) << "left where it is";
}

// Two copies on one folder: the second cannot take the folder's lock while the first runs, and
// takes it as soon as the first has ended.
TEST_F(SaveFaults, ASecondCopyOnTheSameFolderIsTurnedAway) {
    int toChild[2], fromChild[2];
    ASSERT_EQ(pipe(toChild), 0);
    ASSERT_EQ(pipe(fromChild), 0);
    pid_t first = fork();
    ASSERT_GE(first, 0);
    if (first == 0) {
        gp::FolderLock lock;
        std::string error;
        char ok = lock.Acquire(dir.Path(), error) ? 'y' : 'n';
        (void)!write(fromChild[1], &ok, 1);
        char go;
        (void)!read(toChild[0], &go, 1);  // runs until told to end
        _exit(0);
    }
    char ok = 0;
    ASSERT_EQ(read(fromChild[0], &ok, 1), 1);
    ASSERT_EQ(ok, 'y');
    gp::FolderLock second;
    std::string error;
    EXPECT_FALSE(second.Acquire(dir.Path(), error));
    EXPECT_NE(error.find("already running"), std::string::npos) << error;
    (void)!write(toChild[1], "x", 1);
    int status = 0;
    waitpid(first, &status, 0);
    EXPECT_TRUE(second.Acquire(dir.Path(), error)) << error;
    for (int fd : {toChild[0], toChild[1], fromChild[0], fromChild[1]}) close(fd);
}

}  // namespace
