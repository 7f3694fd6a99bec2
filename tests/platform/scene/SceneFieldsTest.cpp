// Authored fields of every supported kind, loaded through one Describe declaration, with errors
// that name the nested field.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/scene/Recorder.h"
#include "platform/system/Log.h"
#include "platform/tween/Ease.h"

namespace {

// Needs no base class: as an element of Grower::stages it is loaded through its own Describe, and
// its field names follow the list's place in an error, as in stages[1].days.
struct Stage {
    std::string sprite;
    int days = 1;
    void Describe(gp::Fields& f) {
        f("sprite", sprite);
        f("days", days);
    }
};

// Scenes refer to this component as TestGrower, the name given to GP_COMPONENT, so error places
// start with that and not with the class name.
class Grower : public gp::Component {
    GP_COMPONENT(TestGrower)

    std::vector<Stage> stages;
    std::map<std::string, int> prices;
    std::vector<std::string> sprites;
    gp::Ease ease = gp::Ease::Linear;
    gp::Handle<gptest::Recorder> partner;
    bool wild = false;
    double weight = 0;

    void Describe(gp::Fields& f) override {
        f("stages", stages);
        f("prices", prices);
        // Besides loading the strings, Asset checks that they name existing assets. A missing one
        // is reported at the list itself, without an index.
        f.Asset("sprites", sprites, gp::AssetKind::Sprite);
        f("ease", ease);
        f("partner", partner);
        f("wild", wild);
        f("weight", weight);
    }
};

class SceneFields : public ::testing::Test {
  protected:
    void SetUp() override {
        gp::Log::SetQuiet(true);
        gptest::ResetJournal();
        // Build finds the component by its type name, so this must come first. It runs before each
        // test, so the same type is registered again when both tests share a process.
        gp::ComponentRegistry::Get().Register<Grower>();
    }
    void TearDown() override { gp::Log::SetQuiet(false); }
    gp::World world{gptest::FixtureDir()};
};

TEST_F(SceneFields, EveryKindOfFieldLoads) {
    auto node = nlohmann::json::parse(R"({
        "name": "Plot",
        "components": [{"type": "TestGrower",
            "stages": [{"sprite": "a", "days": 2}, {"sprite": "b", "days": 3}],
            "prices": {"tomato": 5, "corn": 7},
            "sprites": ["item/leaf"],
            "ease": "OutBack",
            "partner": "Friend",
            "wild": true,
            "weight": 2.5}],
        "children": [{"name": "Friend", "components": [{"type": "TestRecorder", "label": "f"}]}]
    })");
    // partner names a child of this same node, so its handle can be filled in only once that child
    // and its Recorder exist; this must be done by the time Build returns.
    gp::SceneObject* plot = world.Build(node, nullptr, "inline.json");
    EXPECT_TRUE(world.contentErrors().empty());
    auto* g = plot->GetComponent<Grower>();
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(g->stages.size(), 2u);
    EXPECT_EQ(g->stages[1].sprite, "b");
    EXPECT_EQ(g->stages[1].days, 3);
    EXPECT_EQ(g->prices.at("corn"), 7);
    EXPECT_EQ(g->ease, gp::Ease::OutBack);
    EXPECT_EQ(g->partner.get(), plot->FindChild("Friend")->GetComponent<gptest::Recorder>());
    EXPECT_TRUE(g->wild);
    EXPECT_DOUBLE_EQ(g->weight, 2.5);
    // The dump gives back what was loaded.
    nlohmann::json out = nlohmann::json::object();
    // In Dump mode the same Describe works in the other direction, reading the members and writing
    // them to out under the same keys.
    gp::Fields dump(gp::Fields::Mode::Dump, out, nullptr);
    g->Describe(dump);
    EXPECT_EQ(out["stages"][0]["days"], 2);
    EXPECT_EQ(out["ease"], "OutBack");
    // A handle is dumped as the absolute path of its object, although the scene gave the path
    // relative to Plot.
    EXPECT_EQ(out["partner"], "/Plot/Friend");
}

struct BadField {
    const char* json;   // the component's fields
    const char* where;  // expected end of the error's place
    const char* what;
};

TEST_F(SceneFields, WrongValuesAreReportedWithTheirNestedField) {
    // A list element is named by its zero-based index and a map entry by its key. Plain exists but
    // carries no component, so that case tests the type check and not a path that leads nowhere.
    const BadField cases[] = {
        {R"("stages": [{"days": 1}, {"days": "soon"}])", "TestGrower.stages[1].days", "expected a number"},
        {R"("stages": {"days": 1})", "TestGrower.stages", "expected a list"},
        {R"("prices": {"tomato": "cheap"})", "TestGrower.prices.tomato", "expected a number"},
        {R"("sprites": ["item/leaf", "item/gone"])", "TestGrower.sprites", "missing asset \"item/gone\""},
        {R"("ease": "Wobbly")", "TestGrower.ease", "expected an enum value name"},
        {R"("ease": 99)", "TestGrower.ease", "expected an enum value name"},
        {R"("partner": "Plain")", "TestGrower.partner", "has no TestRecorder"},
        {R"("partner": 3)", "TestGrower.partner", "expected a path"},
        {R"("wild": "yes")", "TestGrower.wild", "expected true or false"},
    };
    for (const auto& c : cases) {
        auto node =
            nlohmann::json::parse(std::string(R"({"name": "P", "components": [{"type": "TestGrower", )") +
                                  c.json + R"(}], "children": [{"name": "Plain"}]})");
        // The cases share one world and its errors pile up, so the count is compared with the one
        // before this Build. Exactly one more is allowed: a wrong value must not set off further
        // errors.
        size_t before = world.contentErrors().size();
        world.Build(node, nullptr, "case.json");
        ASSERT_EQ(world.contentErrors().size(), before + 1) << c.json;
        const gp::ContentError& e = world.contentErrors().back();
        EXPECT_EQ(e.file, "case.json");
        // The size test must come first: with a place shorter than the expected ending, the
        // unsigned subtraction would wrap and compare would throw. For TestGrower.ease, compare
        // starts 15 characters before the end and ignores whatever stands in front.
        EXPECT_TRUE(e.where.size() >= std::strlen(c.where) &&
                    e.where.compare(e.where.size() - std::strlen(c.where), std::string::npos, c.where) == 0)
            << c.json << " -> " << e.where;
        EXPECT_NE(e.message.find(c.what), std::string::npos) << c.json << " -> " << e.message;
    }
}

}  // namespace
