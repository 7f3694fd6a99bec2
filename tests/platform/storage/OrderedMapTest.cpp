/*
 * Checks that a map iterates in insertion order through updates, erasures and re-insertions, and
 * that lookup by key stays correct after copying, moving and assigning.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/storage/OrderedMap.h"

using Map = gp::OrderedMap<std::string, int>;

namespace {
std::vector<std::string> Keys(const Map& m) {
    std::vector<std::string> keys;
    for (const auto& [k, v] : m) keys.push_back(k);
    return keys;
}
}  // namespace

TEST(OrderedMap, KeepsInsertionOrderThroughChanges) {
    Map m;
    m["hair"] = 1;
    m["face"] = 2;
    m["hat"] = 3;
    m["face"] = 20;  // changing a value keeps its place
    EXPECT_EQ(Keys(m), (std::vector<std::string>{"hair", "face", "hat"}));
    // emplace on a key already present inserts nothing and leaves the value alone, so "hair" stays
    // 1 instead of becoming 9.
    EXPECT_FALSE(m.emplace("hair", 9).second);
    EXPECT_EQ(m.at("hair"), 1);
    EXPECT_EQ(m.erase("face"), 1u);
    EXPECT_EQ(m.erase("face"), 0u);
    m["face"] = 4;  // a re-added key goes to the end
    EXPECT_EQ(Keys(m), (std::vector<std::string>{"hair", "hat", "face"}));
    EXPECT_TRUE(m.contains("hat"));
    EXPECT_EQ(m.find("glasses"), m.end());
    EXPECT_THROW(m.at("glasses"), std::out_of_range);
}

TEST(OrderedMap, CopiesAndMovesKeepAWorkingIndex) {
    Map a{{"x", 1}, {"y", 2}};
    Map b = a;
    b["x"] = 10;
    EXPECT_EQ(a.at("x"), 1);  // the copy does not share entries
    EXPECT_EQ(b.at("x"), 10);
    // The moved-to map has to find the old keys and append a new one, so both its entries and its
    // index must have come across.
    Map c = std::move(b);
    c["z"] = 3;
    EXPECT_EQ(c.at("x"), 10);
    EXPECT_EQ(Keys(c), (std::vector<std::string>{"x", "y", "z"}));
    a = c;
    EXPECT_EQ(a, c);
    a = Map{{"q", 5}};
    EXPECT_EQ(a.find("q")->second, 5);
    EXPECT_FALSE(a.contains("x"));
    EXPECT_NE(a, c);
}
