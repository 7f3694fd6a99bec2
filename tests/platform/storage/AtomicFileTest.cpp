#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/storage/AtomicFile.h"
#include "platform/storage/TestFolder.h"

using gp::AtomicFile;
using gptest::TestFolder;

namespace {
std::string ReadText(const std::string& path) {
    auto bytes = gptest::ReadBytes(path);
    return std::string(bytes.begin(), bytes.end());
}
}  // namespace

TEST(AtomicFile, ReplacesTheFileAndKeepsThePreviousAsBackup) {
    TestFolder dir;
    const std::string path = dir.File("ref.dat");
    ASSERT_TRUE(AtomicFile::WriteText(path, "first"));
    EXPECT_EQ(ReadText(path), "first");
    EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"ref.dat"}));

    ASSERT_TRUE(AtomicFile::WriteText(path, "second"));
    ASSERT_TRUE(AtomicFile::WriteText(path, "third"));
    EXPECT_EQ(ReadText(path), "third");
    EXPECT_EQ(ReadText(path + ".bak"), "second");
    EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"ref.dat", "ref.dat.bak"}));  // no temporary left
}

TEST(AtomicFile, FailedWriteLeavesTheTargetAlone) {
    TestFolder dir;
    const std::string path = dir.File("ref.dat");
    ASSERT_TRUE(AtomicFile::WriteText(path, "good"));
    // The temporary file cannot be created where a folder of that name stands.
    std::filesystem::create_directory(AtomicFile::TempPath(path));
    std::string error;
    EXPECT_FALSE(AtomicFile::WriteText(path, "new", &error));
    EXPECT_NE(error.find("ref.dat.tmp"), std::string::npos) << error;
    EXPECT_EQ(ReadText(path), "good");
}

TEST(AtomicFile, ReadTellsMissingFromFailed) {
    TestFolder dir;
    auto missing = AtomicFile::Read(dir.File("nothing"), 100);
    EXPECT_EQ(missing.status, AtomicFile::ReadStatus::Missing);

    gptest::WriteText(dir.File("big"), std::string(101, 'x'));
    auto big = AtomicFile::Read(dir.File("big"), 100);
    EXPECT_EQ(big.status, AtomicFile::ReadStatus::Failed);
    EXPECT_TRUE(big.bytes.empty());

    auto folder = AtomicFile::Read(dir.Path(), 100);  // a folder exists but is no file
    EXPECT_EQ(folder.status, AtomicFile::ReadStatus::Unreadable);

    gptest::WriteText(dir.File("ok"), "abc");
    auto ok = AtomicFile::Read(dir.File("ok"), 100);
    EXPECT_EQ(ok.status, AtomicFile::ReadStatus::Ok);
    EXPECT_EQ(std::string(ok.bytes.begin(), ok.bytes.end()), "abc");
}

TEST(AtomicFile, KeepAsideNeverOverwritesAnEarlierBrokenFile) {
    TestFolder dir;
    const std::string path = dir.File("ref.dat");
    gptest::WriteText(path, "broken one");
    EXPECT_EQ(AtomicFile::KeepAside(path, "20261223-151500"), path + ".broken-20261223-151500");
    gptest::WriteText(path, "broken two");
    EXPECT_EQ(AtomicFile::KeepAside(path, "20261223-151500"), path + ".broken-20261223-151500-2");
    EXPECT_EQ(ReadText(path + ".broken-20261223-151500"), "broken one");
    EXPECT_EQ(ReadText(path + ".broken-20261223-151500-2"), "broken two");
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(AtomicFile::KeepAside(path, "x"), "");  // nothing there to move
}

// A child process writes "new" over "old" and dies at one step of the write; afterwards the
// file (or, where the target had just been moved aside, its backup) holds a whole version.
TEST(AtomicFile, ProcessKilledAtAnyStepLeavesAWholeFile) {
    const AtomicFile::Step steps[] = {AtomicFile::Step::TempOpened, AtomicFile::Step::TempHalfWritten,
                                      AtomicFile::Step::TempSynced, AtomicFile::Step::PreviousKept,
                                      AtomicFile::Step::Replaced,   AtomicFile::Step::FolderSynced};
    const std::string oldText(3000, 'o'), newText(5000, 'n');
    for (AtomicFile::Step step : steps) {
        TestFolder dir;
        const std::string path = dir.File("ref.dat");
        ASSERT_TRUE(AtomicFile::WriteText(path, oldText));
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            AtomicFile::SetFaultHook([step](AtomicFile::Step reached) {
                if (reached == step) _exit(42);
            });
            AtomicFile::WriteText(path, newText);
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        ASSERT_EQ(WEXITSTATUS(status), 42) << "the child did not stop at step " << static_cast<int>(step);

        bool replaced = step == AtomicFile::Step::Replaced || step == AtomicFile::Step::FolderSynced;
        if (replaced) {
            EXPECT_EQ(ReadText(path), newText);
            EXPECT_EQ(ReadText(path + ".bak"), oldText);
        } else if (step == AtomicFile::Step::PreviousKept) {
            EXPECT_FALSE(std::filesystem::exists(path));
            EXPECT_EQ(ReadText(path + ".bak"), oldText);
        } else {
            EXPECT_EQ(ReadText(path), oldText) << static_cast<int>(step);
        }
        // The next write clears up whatever the dead one left and works as usual.
        ASSERT_TRUE(AtomicFile::WriteText(path, "after"));
        EXPECT_EQ(ReadText(path), "after");
        EXPECT_FALSE(std::filesystem::exists(AtomicFile::TempPath(path)));
    }
}

// A pipe standing under a file's name is refused at once, for reading and for writing, instead
// of waiting for ever for a writer or a reader that never comes. (Run in a child so that a
// regression shows as a timeout of that child, not a hung test run.)
TEST(AtomicFile, APipeUnderTheNameIsRefusedWithoutWaiting) {
    TestFolder dir;
    const std::string path = dir.File("ref.dat");
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        alarm(5);  // a hang ends the child with SIGALRM
        if (::mkfifo(path.c_str(), 0600) != 0) _exit(10);
        if (AtomicFile::Read(path, 100).status != AtomicFile::ReadStatus::Unreadable) _exit(11);
        if (::mkfifo(AtomicFile::TempPath(path).c_str(), 0600) != 0) _exit(12);
        std::string error;
        if (AtomicFile::WriteText(path, "new", &error)) _exit(13);
        if (error.find("ref.dat.tmp") == std::string::npos) _exit(14);
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << "the child hung or crashed (signal " << WTERMSIG(status) << ")";
    EXPECT_EQ(WEXITSTATUS(status), 0);
}
