// Building objects from content: templates, paths, content errors reported with their file
// and field, and which assets exist.
#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>

#include "platform/scene/Recorder.h"
#include "platform/storage/TestFolder.h"
#include "platform/system/Log.h"

using gptest::Recorder;

namespace {

// gtest makes a new fixture object for each test, so a test gets its own World over the fixture
// folder and sees no errors from another test. The World is constructed before SetUp runs, which
// is early enough: Recorder has to be registered before content is loaded, not before the World
// exists.
class SceneContent : public ::testing::Test {
  protected:
    void SetUp() override {
        // Quiet mode is static state that outlives the fixture. TearDown has to switch it back, or
        // later tests in the same process would also run quiet.
        gp::Log::SetQuiet(true);
        // Registers Recorder under the type name TestRecorder, which the test content uses; a load
        // before this call would meet an unknown component type. It also empties the journal, a
        // static vector shared by the whole process.
        gptest::ResetJournal();
    }
    void TearDown() override { gp::Log::SetQuiet(false); }
    // The error whose place contains `where` and whose message contains `what`, or nullptr.
    const gp::ContentError* FindError(const std::string& where, const std::string& what) {
        // Both comparisons are substring searches, and an empty string is found in anything, so
        // FindError("Fine", "") matches an error at that place whatever its message. The first
        // match in list order wins, and the pointer refers to the world's own entry, not to a
        // copy.
        for (const auto& e : world.contentErrors())
            if (e.where.find(where) != std::string::npos && e.message.find(what) != std::string::npos)
                return &e;
        return nullptr;
    }
    std::string Dump() {
        std::string s;
        // Streamed into failure messages, so that a mismatch shows what the world did report.
        for (const auto& e : world.contentErrors()) s += e.file + " | " + e.where + " | " + e.message + "\n";
        return s;
    }
    gp::World world{gptest::FixtureDir()};
};

TEST_F(SceneContent, TemplateInstancesTakeTheOverridesOfTheirNode) {
    ASSERT_TRUE(world.LoadSceneNow("WithTemplate"));
    EXPECT_TRUE(world.contentErrors().empty()) << Dump();
    gp::SceneObject* crate = world.Find("Shelf/Crate1");
    ASSERT_NE(crate, nullptr);
    EXPECT_EQ(crate->localPosition, (gp::Vec2{3, 0}));  // from the scene node
    EXPECT_EQ(crate->localScale, (gp::Vec2{2, 2}));     // from the template
    // Template components first, then the node's own; template children first, then the node's.
    ASSERT_EQ(crate->components().size(), 2u);
    // The casts are unchecked and rely on both components being Recorders; the size assertion
    // above keeps the indexes in range.
    EXPECT_EQ(static_cast<Recorder*>(crate->components()[0].get())->label, "crate");
    EXPECT_EQ(static_cast<Recorder*>(crate->components()[1].get())->label, "extra");
    ASSERT_EQ(crate->ChildCount(), 2u);
    EXPECT_EQ(crate->Child(0)->name(), "Lid");
    EXPECT_EQ(crate->Child(1)->name(), "Tag");
    // Relative paths inside the template resolve within the instance.
    EXPECT_EQ(crate->GetComponent<Recorder>()->target.get(), crate->FindChild("Lid"));
    // The lid's target leads back up to the root of the instance, so references work from child to
    // parent as well as from parent to child.
    EXPECT_EQ(crate->FindChild("Lid")->GetComponent<Recorder>()->target.get(), crate);
    // The second instance keeps the template's name and is inactive as its node says.
    gp::SceneObject* second = world.Find("Shelf/Crate");
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(second->activeSelf());
    // Loading builds the components of an inactive object but does not wake them.
    EXPECT_FALSE(second->GetComponent<Recorder>()->awoken());
}

TEST_F(SceneContent, InstantiateWakesTheWholeInstanceBeforeEnablingIt) {
    gp::SceneObject* parent = world.CreateObject("Parent");
    // The returned entries are dropped: this empties the journal, so the comparison below sees
    // just the hooks that Instantiate runs.
    gptest::TakeJournal();
    gp::SceneObject* crate = world.Instantiate("props/crate", parent);
    ASSERT_NE(crate, nullptr);
    EXPECT_EQ(crate->parent(), parent);
    EXPECT_EQ(crate->name(), "Crate");
    // There are two passes, parent before child in both: Awake on crate and lid, then OnEnable on
    // crate and lid. An OnEnable can therefore rely on the whole instance being awake. Start is
    // absent because Instantiate does not run it.
    EXPECT_EQ(gptest::TakeJournal(),
              (std::vector<std::string>{"crate.Awake", "lid.Awake", "crate.OnEnable", "lid.OnEnable"}));
    // Two instances do not share state.
    gp::SceneObject* other = world.Instantiate("props/crate", parent);
    EXPECT_NE(other, crate);
    // This would fail if the second instance's target were still bound to the first crate's lid.
    EXPECT_EQ(other->GetComponent<Recorder>()->target.get(), other->FindChild("Lid"));
}

TEST_F(SceneContent, MissingTemplateGivesAPlaceholderAndOneLogLine) {
    // The capture spans both calls, so a count of one below shows that the second call did not log
    // the path again.
    gp::Log::StartCapture();
    gp::SceneObject* a = world.Instantiate("props/nothing_here");
    gp::SceneObject* b = world.Instantiate("props/nothing_here");
    auto lines = gp::Log::StopCapture();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    // The placeholder is named after the last segment of the template path: "props/nothing_here"
    // gives "nothing_here".
    EXPECT_EQ(a->name(), "nothing_here");
    EXPECT_TRUE(a->components().empty());
    long mentions = std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
        return l.find("props/nothing_here") != std::string::npos;
    });
    EXPECT_EQ(mentions, 1);
}

TEST_F(SceneContent, BrokenSceneReportsEachProblemWithFileAndFieldAndStillBuilds) {
    gp::Log::StartCapture();
    // Errors in single nodes or fields do not make the load fail; it still returns true and the
    // problems are collected in contentErrors().
    ASSERT_TRUE(world.LoadSceneNow("Broken"));
    auto lines = gp::Log::StopCapture();
    const std::string file = gptest::FixtureDir() + "/scenes/Broken.json";
    struct Expected {
        const char* where;
        const char* what;
    };
    // A field error is placed as object path, space, component type, dot, field name. An error in
    // a key of the node itself has the key straight after the object path, as in
    // "/Farm/bad.positon". The misspelt "speeed" and "positon" are meant to be unknown here.
    const Expected expected[] = {
        {"/Farm/plot2 TestRecorder.target", "path \"Nowhere/Point\" matches no object"},
        {"/Farm/plot2 TestRecorder.count", "expected a number"},
        {"/Farm/plot2 NoSuchComponent", "unknown component type"},
        {"/Farm/plot2 TestRecorder.sprite", "missing asset \"item/missing\""},
        {"/Farm/plot2 TestRecorder.colour", "expected \"#rrggbb\""},
        {"/Farm/plot2 TestRecorder.speeed", "unknown field"},
        {"bad.template", "props/absent"},
        {"/Farm/bad.positon", "unknown object key"},
        {"template", "nest too deep"},
    };
    for (const auto& e : expected) {
        const gp::ContentError* found = FindError(e.where, e.what);
        EXPECT_NE(found, nullptr) << e.where << " / " << e.what << "\n" << Dump();
    }
    // FindError stops at its first match, so the table cannot tell one colour error from two; this
    // counts them.
    long colourErrors =
        std::count_if(world.contentErrors().begin(), world.contentErrors().end(),
                      [](const gp::ContentError& e) { return e.where.find(".colour") != std::string::npos; });
    EXPECT_EQ(colourErrors, 2) << "a number and a malformed \"#12345z\"";
    EXPECT_EQ(FindError("/Farm/plot2", "")->file, file);
    EXPECT_EQ(FindError("Fine", ""), nullptr) << "an existing sprite is no error";
    // Everything is still built, the good fields loaded; every error was logged.
    gp::SceneObject* plot = world.Find("Farm/plot2");
    ASSERT_NE(plot, nullptr);
    auto recs = plot->GetComponents<Recorder>();
    ASSERT_EQ(recs.size(), 2u);
    EXPECT_EQ(recs[0]->label, "p2");
    // A field that fails to load keeps its default: the target handle stays empty and count stays
    // 0, while label in the same component is loaded.
    EXPECT_FALSE(recs[0]->target);
    EXPECT_EQ(recs[0]->count, 0);
    EXPECT_NE(world.Find("Farm/bad"), nullptr);
    EXPECT_NE(world.Find("Fine"), nullptr);
    // At least, not exactly: the capture may also hold lines that are not content errors.
    EXPECT_GE(lines.size(), world.contentErrors().size());
    world.Tick(0.016f);  // and the game goes on
}

TEST_F(SceneContent, BuildFromJsonLoadsTransformAndFields) {
    // nlohmann::json turns a braced list into an object when its elements are all pairs starting
    // with a string, and into an array otherwise. So {1.5, -2} is an array, and the extra braces
    // around the component make a one-element array holding an object.
    nlohmann::json node = {
        {"name", "Sign"},
        {"position", {1.5, -2}},
        {"rotation", 30},
        {"z", 4},
        {"components",
         {{{"type", "TestRecorder"}, {"label", "sign"}, {"colour", "#ff000080"}, {"count", 7}}}}};
    gp::SceneObject* o = world.Build(node, nullptr, "inline");
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->parent(), world.sceneRoot());
    EXPECT_EQ(o->localPosition, (gp::Vec2{1.5f, -2}));
    EXPECT_FLOAT_EQ(o->localRotation, 30);
    EXPECT_FLOAT_EQ(o->z, 4);
    auto* r = o->GetComponent<Recorder>();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->count, 7);
    EXPECT_FLOAT_EQ(r->colour.r, 1);
    // The last two hex digits are the alpha: 0x80 is 128, and 128 / 255 is about 0.502.
    EXPECT_NEAR(r->colour.a, 128 / 255.0f, 1e-6);
    // Build has already woken the component; no Tick was needed.
    EXPECT_TRUE(r->awoken());
    // Dumping goes through the same declaration.
    nlohmann::json out = nlohmann::json::object();
    // In Dump mode the same Describe calls that filled the fields from JSON write them into `out`
    // instead.
    gp::Fields dump(gp::Fields::Mode::Dump, out, nullptr);
    r->Describe(dump);
    EXPECT_EQ(out["label"], "sign");
    EXPECT_EQ(out["count"], 7);
    EXPECT_TRUE(out["target"].is_null());
}

struct PathCase {
    const char* from;  // object the path is relative to ("" = none)
    const char* path;
    const char* expected;  // world path of the result, or nullptr for no match
};

TEST_F(SceneContent, PathsResolveRelativeAbsoluteAndPersistent) {
    ASSERT_TRUE(world.LoadSceneNow("WithTemplate"));
    // Lives under the persistent root, outside the loaded scene, so that the "~/" cases have
    // something to find.
    gp::SceneObject* gm = world.CreateObject("GameManager", world.persistentRoot());
    world.CreateObject("MainCanvas", gm);
    // From Shelf/Crate1/Lid, "../../Crate" climbs to Crate1, then to Shelf, then goes down to
    // Crate. "/" starts at the scene root and "~/" at the persistent root. An empty path means the
    // starting object itself. "../../../.." climbs four steps from an object two levels below the
    // scene root, so it runs out of parents and matches nothing.
    const PathCase cases[] = {
        {"Shelf/Crate1", "Lid", "Shelf/Crate1/Lid"},
        {"Shelf/Crate1/Lid", "..", "Shelf/Crate1"},
        {"Shelf/Crate1/Lid", "../../Crate", "Shelf/Crate"},
        {"Shelf/Crate1/Lid", "/Shelf", "Shelf"},
        {"Shelf/Crate1", "~/GameManager/MainCanvas", "GameManager/MainCanvas"},
        {"Shelf/Crate1", "", "Shelf/Crate1"},
        {"Shelf/Crate1", "Nope", nullptr},
        {"Shelf/Crate1", "../../../..", nullptr},
        {"Shelf", "/Shelf/Crate1/Lid/Deeper", nullptr},
    };
    for (const auto& c : cases) {
        gp::FieldContext ctx;
        ctx.object = world.Find(c.from);
        ASSERT_NE(ctx.object, nullptr) << c.from;
        gp::SceneObject* got = ctx.ResolvePath(c.path);
        if (!c.expected) {
            EXPECT_EQ(got, nullptr) << c.from << " + " << c.path;
        } else {
            ASSERT_NE(got, nullptr) << c.from << " + " << c.path;
            // Path() carries no root prefix, so a persistent object reads "GameManager/MainCanvas"
            // just as a scene object would. PathOf, checked below, adds the "/" or "~/" that tells
            // them apart.
            EXPECT_EQ(got->Path(), c.expected) << c.from << " + " << c.path;
        }
    }
    // World::Find: scene first, then the persistent root; prefixes pick one.
    EXPECT_EQ(world.Find("GameManager"), gm);
    EXPECT_EQ(world.Find("GameManager/MainCanvas"), gm->FindChild("MainCanvas"));
    // A prefix rules out the other root: GameManager exists but not in the scene, and Shelf exists
    // but not under the persistent root.
    EXPECT_EQ(world.Find("/GameManager"), nullptr);
    EXPECT_EQ(world.Find("~/Shelf"), nullptr);
    EXPECT_EQ(world.Find(""), nullptr);
    EXPECT_EQ(gp::fields_detail::PathOf(gm), "~/GameManager");
    EXPECT_EQ(gp::fields_detail::PathOf(world.Find("Shelf/Crate1/Lid")), "/Shelf/Crate1/Lid");
}

// Kind and name decide together: "day" exists as Music but not as Sound.
struct AssetCase {
    gp::AssetKind kind;
    const char* name;
    bool exists;
};

TEST_F(SceneContent, AssetExistsLooksInEachKindsFolder) {
    // "props/../props/crate" would normalise to an existing template inside the folder and is
    // still refused, so a name is rejected for containing "..", not for where it ends up.
    const AssetCase cases[] = {
        {gp::AssetKind::Sprite, "item/leaf", true},
        {gp::AssetKind::Sprite, "item/missing", false},
        {gp::AssetKind::Template, "props/crate", true},
        {gp::AssetKind::Template, "props/leaf", false},
        {gp::AssetKind::Sound, "pop", true},
        {gp::AssetKind::Sound, "day", false},
        {gp::AssetKind::Music, "day", true},
        {gp::AssetKind::Clip, "bob", true},
        {gp::AssetKind::Clip, "nope", false},
        {gp::AssetKind::Font, "Loma", true},
        {gp::AssetKind::Font, "Comic", false},
        {gp::AssetKind::Scene, "Second", true},
        {gp::AssetKind::Scene, "Third", false},
        // Names never leave the content folder.
        {gp::AssetKind::Scene, "../fixtures/scenes/Second", false},
        {gp::AssetKind::Sprite, "/etc/passwd", false},
        {gp::AssetKind::Template, "props/../props/crate", false},
        {gp::AssetKind::Sprite, "", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(world.AssetExists(c.kind, c.name), c.exists) << static_cast<int>(c.kind) << " " << c.name;
}

TEST_F(SceneContent, HierarchyEditsKeepWorldPlacementWhenAsked) {
    gp::SceneObject* a = world.CreateObject("A");
    a->localPosition = {10, 0};
    a->localScale = {2, 2};
    a->localRotation = 90;
    gp::SceneObject* b = world.CreateObject("B");
    b->localPosition = {10, 4};
    // Passing true keeps the world placement by recomputing the local one. B is (0, 4) away from
    // A; undoing A's 90 degree turn gives (4, 0), and undoing its scale of 2 gives (2, 0). The
    // local scale becomes 0.5, so that lossyScale stays 1.
    b->SetParent(a, true);
    EXPECT_NEAR(b->position().x, 10, 1e-4);
    EXPECT_NEAR(b->position().y, 4, 1e-4);
    EXPECT_NEAR(b->lossyScale().x, 1, 1e-5);
    EXPECT_EQ(b->Path(), "A/B");
    // A cycle is refused.
    a->SetParent(b);
    EXPECT_EQ(a->parent(), world.sceneRoot());
    // Sibling order.
    gp::SceneObject* c = world.CreateObject("C");
    gp::SceneObject* d = world.CreateObject("D");
    // B now sits under A, so the scene root holds A, C, D and D has index 2.
    EXPECT_EQ(d->SiblingIndex(), 2);
    d->SetSiblingIndex(0);
    EXPECT_EQ(world.sceneRoot()->Child(0), d);
    d->SetAsLastSibling();
    EXPECT_EQ(world.sceneRoot()->Child(2), d);
    EXPECT_EQ(c->SiblingIndex(), 1);
    // Moving into a hidden parent disables; out again enables.
    gptest::TakeJournal();
    // AddComponent runs Awake and OnEnable at once, before the label is set on the next line,
    // which is why those two entries start with "?".
    auto* r = b->AddComponent<Recorder>();
    r->label = "b";
    // Hiding A while B is below it gives b.OnDisable, and moving B under the active C gives
    // b.OnEnable. The last two steps add no entry, because B is active before and after them.
    a->SetActive(false);
    b->SetParent(c);
    a->SetActive(true);
    b->SetParent(a);
    EXPECT_EQ(gptest::TakeJournal(),
              (std::vector<std::string>{"?.Awake", "?.OnEnable", "b.OnDisable", "b.OnEnable"}));
}

TEST(SceneMath, TransformsComposeAndInvert) {
    // Scale applies first, then rotation, then translation: (1, 0) becomes (2, 0), turns to (0,
    // 2), and moves to (3, 6).
    gp::Affine m = gp::Affine::TRS({3, 4}, 90, {2, 1});
    gp::Vec2 p = m.Apply({1, 0});
    EXPECT_NEAR(p.x, 3, 1e-5);
    EXPECT_NEAR(p.y, 6, 1e-5);
    gp::Vec2 back = m.Inverse().Apply(p);
    EXPECT_NEAR(back.x, 1, 1e-5);
    EXPECT_NEAR(back.y, 0, 1e-5);
    // The right-hand factor applies first: m takes (1, 0) to (3, 6), then the shift by -1 gives x
    // = 2. In the opposite order x would be 3.
    gp::Affine n = gp::Affine::TRS({-1, 0}, 0, {1, 1}) * m;
    EXPECT_NEAR(n.Apply({1, 0}).x, 2, 1e-5);
    EXPECT_EQ(gp::Color::FromHex("#336699"), (gp::Color{0x33 / 255.f, 0x66 / 255.f, 0x99 / 255.f, 1}));
    // Text that is not a colour gives a default Color instead of an error.
    EXPECT_EQ(gp::Color::FromHex("nonsense"), gp::Color{});
    EXPECT_FLOAT_EQ(gp::Lerp(2.0f, 4.0f, 0.25f), 2.5f);
}

}  // namespace

namespace {
// A scene nested tens of thousands of children deep is refused with a content error naming
// the file, instead of running the builder (and the content check) out of stack.
TEST(SceneDepth, AFileNestedBeyondTheLimitIsRefusedNotBuilt) {
    gptest::TestFolder content;
    std::filesystem::create_directories(content.File("scenes"));
    std::string deep;
    const int levels = 40000;
    // Opens an object and its children array per level; the second loop closes them in the same
    // number. The text is well-formed JSON, so the refusal is about depth and not about syntax.
    for (int i = 0; i < levels; ++i) deep += "{\"name\": \"n\", \"children\": [";
    deep += "{}";
    for (int i = 0; i < levels; ++i) deep += "]}";
    gptest::WriteText(content.File("scenes/Deep.json"), "{\"objects\": [" + deep + "]}");
    gptest::WriteText(content.File("scenes/Fine.json"), R"({"objects": [{"name": "a", "children": [{"name": "b"}]}]})");
    gp::Log::SetQuiet(true);
    gp::World world(content.Path());
    // Unlike a scene with faulty fields, a file nested this deep makes the load itself fail.
    EXPECT_FALSE(world.LoadSceneNow("Deep"));
    bool told = false;
    for (const auto& e : world.contentErrors()) told = told || e.message.find("levels deep") != std::string::npos;
    EXPECT_TRUE(told);
    // The same World can still load another scene after the refusal.
    EXPECT_TRUE(world.LoadSceneNow("Fine"));
    gp::Log::SetQuiet(false);
}
}  // namespace

namespace {
// Every object of a subtree by path, with its component count.
void Tree(const gp::SceneObject* obj, const std::string& at, std::vector<std::string>& out) {
    const std::string path = at + "/" + obj->name();
    // Parents come before their children and siblings keep their order, so comparing two lists
    // also compares structure. A Panel without components gives "/Panel #0".
    out.push_back(path + " #" + std::to_string(obj->components().size()));
    for (const auto& child : obj->children()) Tree(child.get(), path, out);
}

// Holds plain strings because the World, and the objects it owns, are gone by the time BuildPanel
// returns.
struct Built {
    std::vector<std::string> objects, errors;
};

Built BuildPanel(const std::string& folder) {
    gp::World world(folder);
    Built b;
    if (gp::SceneObject* panel = world.Instantiate("Panel")) Tree(panel, "", b.objects);
    for (const auto& e : world.contentErrors()) b.errors.push_back(e.file + " | " + e.where + " | " + e.message);
    return b;
}
}  // namespace

// The templates read ahead while the game starts build the same objects as the files read on
// demand, and one that cannot be read ahead (missing, malformed) is reported as it always is.
TEST(TemplatePreload, TheWorldBuildsTheSameFromTemplatesReadAhead) {
    gptest::TestFolder content;
    std::filesystem::create_directories(content.File("resources/ui"));
    gptest::WriteText(content.File("resources/Panel.json"), R"({"name": "Panel", "children": [
        {"template": "ui/Button", "position": [1, 2]}, {"template": "ui/Missing"}, {"template": "ui/Broken"},
        {"name": "Box", "children": [{"template": "ui/Button", "name": "Inner"}]}]})");
    gptest::WriteText(content.File("resources/ui/Button.json"), R"({"name": "Button",
        "components": [{"type": "TestRecorder", "label": "button"}], "children": [{"name": "Label"}]})");
    // Cut off inside the children array, so it cannot be parsed.
    gptest::WriteText(content.File("resources/ui/Broken.json"), R"({"name": "Broken", "children": [)");
    // Needed before the first build, as Button.json uses TestRecorder; an unknown type would add
    // to the errors counted below.
    gptest::ResetJournal();
    gp::Log::SetQuiet(true);
    // Has to run before PreloadTemplates. That call is static and serves worlds created later, so
    // in the opposite order both builds would use templates read ahead.
    const Built onDemand = BuildPanel(content.Path());
    gp::World::PreloadTemplates(content.Path(), {"Panel"});
    const Built readAhead = BuildPanel(content.Path());
    gp::Log::SetQuiet(false);
    // Panel, Button with its Label, placeholders for Missing and Broken, Box, and Inner with its
    // own Label make eight.
    ASSERT_EQ(onDemand.objects.size(), 8u) << onDemand.objects.front();
    EXPECT_EQ(onDemand.objects, readAhead.objects);
    EXPECT_EQ(onDemand.errors.size(), 2u);  // the missing template and the malformed one
    EXPECT_EQ(onDemand.errors, readAhead.errors);
}
