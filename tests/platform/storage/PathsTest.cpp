/*
 * Checks that choosing a data folder also moves the cache folder and the preferences path, that
 * the content folder is set separately, and that joining adds no second separator.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/storage/Paths.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/TestFolder.h"

using gp::Paths;

TEST(Paths, DataFolderCanBeSetAndHoldsTheCacheAndPreferences) {
    gptest::TestFolder dir;
    // TestFolder creates only the parent, so finding this subfolder later shows that Paths made
    // it.
    const std::string data = dir.Path() + "/profile";
    Paths::SetDataDir(data + "/");  // a trailing separator is dropped
    EXPECT_EQ(Paths::DataDir(), data);
    EXPECT_TRUE(std::filesystem::is_directory(data));  // created on first use
    EXPECT_EQ(Paths::CacheDir(), data + "/cache");
    EXPECT_TRUE(std::filesystem::is_directory(data + "/cache"));
    EXPECT_EQ(gp::Preferences::DefaultPath(), data + "/prefs.json");
    // The setting is static and would otherwise outlast dir, whose folder is deleted when the test
    // ends.
    Paths::SetDataDir("");

    Paths::SetContentDir("/somewhere/content");
    EXPECT_EQ(Paths::ContentDir(), "/somewhere/content");
    Paths::SetContentDir("");
    EXPECT_FALSE(Paths::ContentDir().empty());
    EXPECT_EQ(Paths::Join("a", "b"), "a/b");
    EXPECT_EQ(Paths::Join("a/", "b"), "a/b");
}
