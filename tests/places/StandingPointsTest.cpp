// Where the villagers stand in each place leaves the player's own arrival point clear: a
// villager drawn over the player hides the figure the player is looking for (and its progress
// bar). Read from the real scenes.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace {

// A figure is about 0.8 units wide and 1.9 tall, standing on its point; two points closer
// than this draw one figure over the other's body.
constexpr float kApartX = 0.8f;
constexpr float kApartY = 1.7f;

const nlohmann::json* Child(const nlohmann::json& node, const std::string& name) {
    if (!node.contains("children")) return nullptr;
    for (const auto& c : node["children"])
        if (c.value("name", "") == name) return &c;
    return nullptr;
}

TEST(StandingPoints, NoVillagerStandsOnThePlayersArrivalPoint) {
    namespace fs = std::filesystem;
    int places = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(GP_SOURCE_CONTENT_DIR) / "scenes")) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        const nlohmann::json scene = nlohmann::json::parse(in);
        if (!scene.contains("objects")) continue;
        const nlohmann::json& roots = scene["objects"];
        const nlohmann::json* stand = nullptr;
        const nlohmann::json* people = nullptr;
        for (const auto& o : roots) {
            if (o.value("name", "") == "Stand") stand = &o;
            if (o.value("name", "") == "Manager") people = Child(o, "People");
        }
        if (!stand || !people) continue;
        ++places;
        const float sx = (*stand)["position"][0], sy = (*stand)["position"][1];
        for (const auto& point : (*people)["children"]) {
            const float x = point["position"][0], y = point["position"][1];
            EXPECT_TRUE(std::fabs(x - sx) >= kApartX || std::fabs(y - sy) >= kApartY)
                << entry.path().stem().string() << ": " << point.value("name", "") << " at " << x << "," << y
                << " stands on the player's point " << sx << "," << sy;
        }
    }
    EXPECT_GE(places, 8) << "the places with villagers were read";
}

}  // namespace
