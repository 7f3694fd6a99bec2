// Web GET: only https addresses are fetched, and an empty address makes no request at all.
#include <gtest/gtest.h>

#include "platform/system/WebGet.h"

namespace {

TEST(WebGet, OnlyHttpsAddressesAreAllowed) {
    struct Case {
        const char* url;
        bool allowed;
    };
    const Case cases[] = {
        {"https://example.org/games.json", true},
        {"http://example.org/games.json", false},
        {"file:///etc/passwd", false},
        {"https://", false},
        {"https://exa mple.org/", false},
        {"https://example.org/\"x", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(gp::WebGet::Allowed(c.url), c.allowed) << c.url;
}

TEST(WebGet, AnEmptyOrRefusedAddressMakesNoRequest) {
    bool called = false;
    auto done = [&](const gp::WebResponse&) { called = true; };
    EXPECT_FALSE(gp::WebGet::Start("", done));
    EXPECT_FALSE(gp::WebGet::Start("http://example.org/", done));
    // The shipped setting is empty: nothing is asked of the network.
    EXPECT_EQ(gp::WebGet::SettingAddress("moreGamesUrl"), "");
    EXPECT_FALSE(gp::WebGet::StartFromSetting("moreGamesUrl", done));
    EXPECT_EQ(gp::WebGet::Pending(), 0u);
    gp::WebGet::Poll();
    EXPECT_FALSE(called);
}

}  // namespace
