// Lifecycle order of components: waking in batches, Start before the first Update, activity
// changes, deferred destruction and deferred scene loads.
#include <gtest/gtest.h>

#include "platform/scene/Recorder.h"
#include "platform/system/Log.h"

using gptest::Recorder;
using gptest::TakeJournal;
using Seq = std::vector<std::string>;

namespace {

// The journal is shared by all worlds and outlives them. The member world is destroyed after
// TearDown, so the hooks it runs then are still recorded, and the ResetJournal of the next SetUp
// drops them.
class SceneLifecycle : public ::testing::Test {
  protected:
    void SetUp() override {
        gp::Log::SetQuiet(true);
        gptest::ResetJournal();
    }
    void TearDown() override { gp::Log::SetQuiet(false); }
    // Gives null both when the path finds no object and when the object has no Recorder.
    Recorder* Rec(const std::string& path) {
        gp::SceneObject* o = world.Find(path);
        return o ? o->GetComponent<Recorder>() : nullptr;
    }
    gp::World world{gptest::FixtureDir()};
};

// All Awake calls come before the first OnEnable, so an OnEnable can count on every component
// woken with the scene being awake already.
TEST_F(SceneLifecycle, SceneBatchAwakesAllBeforeEnablingAndStartsBeforeFirstUpdate) {
    ASSERT_TRUE(world.LoadSceneNow("Lifecycle"));
    // Hidden (inactive) is not woken; Off is woken but not enabled.
    EXPECT_EQ(TakeJournal(),
              (Seq{"A.Awake", "B.Awake", "C.Awake", "O.Awake", "A.OnEnable", "B.OnEnable", "C.OnEnable"}));
    // The phases run one after the other over all components: every pending Start, then every
    // Update, then every LateUpdate. The second Tick shows that Start is not repeated.
    world.Tick(1.0f / 60);
    EXPECT_EQ(TakeJournal(), (Seq{"A.Start", "B.Start", "C.Start", "A.Update", "B.Update", "C.Update",
                                  "A.LateUpdate", "B.LateUpdate", "C.LateUpdate"}));
    world.Tick(1.0f / 60);
    EXPECT_EQ(TakeJournal(),
              (Seq{"A.Update", "B.Update", "C.Update", "A.LateUpdate", "B.LateUpdate", "C.LateUpdate"}));
    EXPECT_EQ(world.sceneName(), "Lifecycle");
}

TEST_F(SceneLifecycle, ReferencesResolveAcrossTheWholeScene) {
    ASSERT_TRUE(world.LoadSceneNow("Lifecycle"));
    // From A/B, two levels up is the scene root, so the path leads to the root object C. The
    // handle can be filled in only after the whole scene has been built.
    EXPECT_EQ(Rec("A/B")->target.get(), world.Find("C"));  // "../../C" written before C exists
    EXPECT_EQ(Rec("C")->target.get(), world.Find("A/B"));  // "/A/B" from the scene root
    EXPECT_EQ(world.Find("A/B")->localPosition, (gp::Vec2{1, 2}));
    EXPECT_TRUE(world.contentErrors().empty());
}

// Activity changes, each step's expected hook sequence in a table.
struct ActivityStep {
    const char* what;
    std::function<void(gp::World&)> act;
    Seq expected;
};

TEST_F(SceneLifecycle, ActivityChangesDeliverTheRightHooks) {
    ASSERT_TRUE(world.LoadSceneNow("Lifecycle"));
    world.Tick(0.016f);
    TakeJournal();
    auto obj = [](gp::World& w, const char* p) { return w.Find(p); };
    // The steps run in this order on one world and each starts from the state the last one left,
    // so moving or removing a step changes what later ones must expect. For example, C is disabled
    // near the end because the earlier steps expect its updates.
    std::vector<ActivityStep> steps = {
        {"hiding a parent disables its subtree, parent first",
         [&](gp::World& w) { obj(w, "A")->SetActive(false); },
         {"A.OnDisable", "B.OnDisable"}},
        {"hidden objects do not update", [](gp::World& w) { w.Tick(0.016f); }, {"C.Update", "C.LateUpdate"}},
        {"showing it again enables them",
         [&](gp::World& w) { obj(w, "A")->SetActive(true); },
         {"A.OnEnable", "B.OnEnable"}},
        {"an inactive object wakes when first shown",
         [&](gp::World& w) { obj(w, "Hidden")->SetActive(true); },
         {"H.Awake", "H.OnEnable"}},
        {"it starts on the next frame, before its first update",
         [](gp::World& w) { w.Tick(0.016f); },
         {"H.Start", "A.Update", "B.Update", "C.Update", "H.Update", "A.LateUpdate", "B.LateUpdate",
          "C.LateUpdate", "H.LateUpdate"}},
        {"hiding again does not wake twice",
         [&](gp::World& w) {
             // Hidden has been woken and started by now, so switching it off and on gives one
             // OnDisable and one OnEnable. The later Tick lists O.Start but no second H.Start.
             obj(w, "Hidden")->SetActive(false);
             obj(w, "Hidden")->SetActive(true);
         },
         {"H.OnDisable", "H.OnEnable"}},
        {"a disabled component enabled later gets OnEnable, then Start next frame",
         [&](gp::World& w) { obj(w, "Off")->GetComponent<Recorder>()->SetEnabled(true); },
         {"O.OnEnable"}},
        {"...",
         [](gp::World& w) { w.Tick(0.016f); },
         {"O.Start", "A.Update", "B.Update", "C.Update", "H.Update", "O.Update", "A.LateUpdate",
          "B.LateUpdate", "C.LateUpdate", "H.LateUpdate", "O.LateUpdate"}},
        {"disabling one component",
         [&](gp::World& w) { obj(w, "C")->GetComponent<Recorder>()->SetEnabled(false); },
         {"C.OnDisable"}},
        {"setting the same state twice does nothing",
         [&](gp::World& w) {
             // A is already active and C already disabled, so both calls must leave the journal
             // empty.
             obj(w, "A")->SetActive(true);
             obj(w, "C")->GetComponent<Recorder>()->SetEnabled(false);
         },
         {}},
    };
    for (auto& step : steps) {
        step.act(world);
        // Taking the journal also empties it, so the events of a failed step do not spill into the
        // next comparison.
        EXPECT_EQ(TakeJournal(), step.expected) << step.what;
    }
}

TEST_F(SceneLifecycle, ComponentAddedDuringUpdateStartsAndUpdatesFromTheNextFrame) {
    gp::SceneObject* a = world.CreateObject("A");
    auto* ra = a->AddComponent<Recorder>();
    // AddComponent has already run Awake and OnEnable under the default label, so the new label
    // shows from the first Tick on.
    ra->label = "A";
    world.Tick(0.016f);
    TakeJournal();
    Recorder* added = nullptr;
    ra->onUpdate = [&](Recorder& self) {
        // The callback runs in each Update of A; this check keeps it from creating another object
        // in the later frames.
        if (added) return;
        gp::SceneObject* n = self.world().CreateObject("N");
        added = n->AddComponent<Recorder>();  // wakes at once, with the default label
    };
    // N is created in the middle of the update pass, so it wakes within this frame but gets no
    // Start, Update or LateUpdate until the next one.
    world.Tick(0.016f);
    // "?" is the new component's label while its own Awake runs.
    EXPECT_EQ(TakeJournal(), (Seq{"A.Update", "?.Awake", "?.OnEnable", "A.LateUpdate"}));
    added->label = "N";
    world.Tick(0.016f);
    EXPECT_EQ(TakeJournal(), (Seq{"N.Start", "A.Update", "N.Update", "A.LateUpdate", "N.LateUpdate"}));
}

TEST_F(SceneLifecycle, DestroyIsDeferredToTheEndOfTheFrameChildrenFirst) {
    ASSERT_TRUE(world.LoadSceneNow("Lifecycle"));
    world.Tick(0.016f);
    TakeJournal();
    gp::SceneObject* a = world.Find("A");
    // Handles are taken before the objects go, since the raw pointers must not be used after the
    // Tick. A handle can still be asked and then reads as empty.
    gp::Handle<gp::SceneObject> ha = a->handle();
    gp::Handle<Recorder> hb = Rec("A/B")->HandleAs<Recorder>();
    // A destroys itself in its Update: its child B has not updated yet this frame and must not.
    Rec("A")->onUpdate = [](Recorder& self) { self.world().Destroy(&self.object()); };
    world.Tick(0.016f);
    // A gets no LateUpdate, as it already counts as gone. Both OnDisable calls come before the
    // first OnDestroy, with the child first in each pair, whereas SetActive(false) disables the
    // parent first.
    EXPECT_EQ(TakeJournal(), (Seq{"A.Update", "C.Update", "C.LateUpdate", "B.OnDisable", "A.OnDisable",
                                  "B.OnDestroy", "A.OnDestroy"}));
    EXPECT_FALSE(ha);
    EXPECT_FALSE(hb);
    EXPECT_EQ(ha.get(), nullptr);
    EXPECT_EQ(world.Find("A"), nullptr);
    EXPECT_EQ(world.Find("A/B"), nullptr);
}

TEST_F(SceneLifecycle, DestroyedObjectReadsAsGoneAtOnceButLivesUntilFrameEnd) {
    gp::SceneObject* o = world.CreateObject("O");
    auto* r = o->AddComponent<Recorder>();
    r->label = "O";
    gp::Handle<gp::SceneObject> h = o->handle();
    world.Destroy(o);
    EXPECT_TRUE(o->destroyed());
    EXPECT_FALSE(o->activeInHierarchy());
    EXPECT_EQ(world.Find("O"), nullptr);
    EXPECT_TRUE(h);  // still in memory until the frame ends
    // This drops Awake and OnEnable, along with anything Destroy itself might have recorded.
    // Finding O.OnDisable after the Tick therefore proves that the hook waits for the frame's end,
    // although the object reads as inactive at once.
    TakeJournal();
    world.Tick(0.016f);
    EXPECT_EQ(TakeJournal(), (Seq{"O.OnDisable", "O.OnDestroy"}));
    EXPECT_FALSE(h);
}

TEST_F(SceneLifecycle, DestroyingOneComponentKeepsItsObject) {
    gp::SceneObject* o = world.CreateObject("O");
    auto* r = o->AddComponent<Recorder>();
    r->label = "R";
    auto h = r->HandleAs<Recorder>();
    world.Tick(0.016f);
    TakeJournal();
    world.Destroy(r);
    // The component is no longer found as soon as Destroy returns, but its hooks run and its
    // handle empties only in the next Tick.
    EXPECT_EQ(o->GetComponent<Recorder>(), nullptr);
    world.Tick(0.016f);
    EXPECT_EQ(TakeJournal(), (Seq{"R.OnDisable", "R.OnDestroy"}));
    EXPECT_FALSE(h);
    EXPECT_EQ(world.Find("O"), o);
    EXPECT_TRUE(o->components().empty());
}

TEST_F(SceneLifecycle, NeverWokenComponentsGetNoDestroyHooks) {
    ASSERT_TRUE(world.LoadSceneNow("Lifecycle"));
    TakeJournal();
    world.Destroy(world.Find("Hidden"));
    world.Destroy(world.Find("Off"));
    world.Tick(0.016f);
    // This is the scene's first Tick, so the journal also holds the Start and Update calls of A, B
    // and C. The checks below therefore search it instead of comparing the whole sequence.
    Seq j = TakeJournal();
    // Off was woken (Awake) but never enabled: OnDestroy only. Hidden never woke: nothing.
    EXPECT_NE(std::find(j.begin(), j.end(), "O.OnDestroy"), j.end());
    EXPECT_EQ(std::find(j.begin(), j.end(), "O.OnDisable"), j.end());
    // rfind with position 0 can match only at the start of the string, so this is a prefix test
    // for the label H.
    for (const auto& e : j) EXPECT_NE(e.rfind("H.", 0), 0u) << e;
}

TEST_F(SceneLifecycle, LoadSceneIsDeferredAndKeepsPersistentObjects) {
    ASSERT_TRUE(world.LoadSceneNow("Lifecycle"));
    gp::SceneObject* keep = world.CreateObject("Keeper");
    auto* rk = keep->AddComponent<Recorder>();
    rk->label = "K";
    // Without this call the Keeper would be destroyed with the old scene's objects.
    world.DontDestroyOnLoad(keep);
    world.Tick(0.016f);
    TakeJournal();
    std::vector<std::string> loaded;
    // Added after the first load, so the list must end up with Second alone.
    world.AddSceneLoadedHook([&](const std::string& n) { loaded.push_back(n); });
    auto hc = Rec("C")->HandleAs<Recorder>();
    // LoadScene is called in the middle of the update pass and only asks for the change. Switching
    // at once would destroy A while its own callback is running.
    Rec("A")->onUpdate = [](Recorder& self) { self.world().LoadScene("Second"); };
    world.Tick(0.016f);
    Seq j = TakeJournal();
    // The whole frame runs on the old scene, then the old objects go, then the new one wakes.
    Seq expected{"K.Update",     "A.Update",     "B.Update",    "C.Update",    "K.LateUpdate", "A.LateUpdate",
                 "B.LateUpdate", "C.LateUpdate", "B.OnDisable", "A.OnDisable", "B.OnDestroy",  "A.OnDestroy",
                 "C.OnDisable",  "C.OnDestroy",  "O.OnDestroy", "S.Awake",     "S.OnEnable"};
    EXPECT_EQ(j, expected);
    EXPECT_EQ(world.sceneName(), "Second");
    EXPECT_EQ(loaded, (Seq{"Second"}));
    EXPECT_FALSE(hc);
    EXPECT_EQ(world.Find("Keeper"), keep);
    // The prefix ~/ leads to the objects kept across loads; the plain name finds the Keeper as
    // well.
    EXPECT_EQ(world.Find("~/Keeper"), keep);
    EXPECT_EQ(world.Find("A"), nullptr);
    // K was started before the load and is not started again, while S, woken at the end of the
    // last frame, gets its Start now.
    world.Tick(0.016f);
    EXPECT_EQ(TakeJournal(), (Seq{"S.Start", "K.Update", "S.Update", "K.LateUpdate", "S.LateUpdate"}));
}

TEST_F(SceneLifecycle, MissingSceneKeepsTheCurrentOne) {
    ASSERT_TRUE(world.LoadSceneNow("Second"));
    TakeJournal();
    EXPECT_FALSE(world.LoadSceneNow("NoSuchScene"));
    EXPECT_FALSE(world.LoadSceneNow("Garbled"));
    // Second does exist, but a scene name that walks through folders is refused.
    EXPECT_FALSE(world.LoadSceneNow("../scenes/Second"));
    EXPECT_EQ(world.sceneName(), "Second");
    EXPECT_NE(world.Find("S"), nullptr);
    EXPECT_TRUE(TakeJournal().empty());
    // Each refused load adds one error in call order, so index 1 below belongs to Garbled. The
    // assertion also keeps that index in range.
    ASSERT_EQ(world.contentErrors().size(), 3u);
    EXPECT_NE(world.contentErrors()[1].message.find("JSON"), std::string::npos);
}

TEST_F(SceneLifecycle, CheckOnlyBuildsWithoutRunningHooks) {
    // Must be set before the load, since loading is what wakes the components. Objects are still
    // built and references still resolved, so content errors can be found without running any
    // component code.
    world.SetCheckOnly(true);
    ASSERT_TRUE(world.LoadSceneNow("Lifecycle"));
    EXPECT_NE(world.Find("A/B"), nullptr);
    EXPECT_EQ(Rec("C")->target.get(), world.Find("A/B"));
    world.Tick(0.016f);
    EXPECT_TRUE(TakeJournal().empty());
}

TEST_F(SceneLifecycle, WorldTeardownDestroysWhatIsLeft) {
    {
        gp::World w(gptest::FixtureDir());
        ASSERT_TRUE(w.LoadSceneNow("Second"));
        w.Tick(0.016f);
        TakeJournal();
    }
    EXPECT_EQ(TakeJournal(), (Seq{"S.OnDisable", "S.OnDestroy"}));
}

}  // namespace
