#pragma once
// A test component that writes every lifecycle hook it receives into a shared journal, so
// tests can compare the order of calls with what they expect.
#include <functional>
#include <string>
#include <vector>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Fadeable.h"
#include "platform/scene/Fields.h"
#include "platform/scene/World.h"

namespace gptest {

inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// The content folder the engine tests load scenes, templates and clips from.
inline std::string FixtureDir() {
    return std::string(GP_TEST_DIR) + "/platform/fixtures";
}

class Recorder : public gp::Component, public gp::Fadeable {
    GP_COMPONENT(TestRecorder)

    std::string label = "?";
    int count = 0;
    std::string sprite;
    gp::Color colour;
    gp::Handle<gp::SceneObject> target;
    float opacity = 1;
    // Optional behaviour injected by a test, run inside Update.
    std::function<void(Recorder&)> onUpdate;
    std::function<void(Recorder&)> onAwake;

    void Describe(gp::Fields& f) override {
        f("label", label);
        f("count", count);
        f.Asset("sprite", sprite, gp::AssetKind::Sprite);
        f("colour", colour);
        f("target", target);
    }
    void Awake() override {
        Note("Awake");
        if (onAwake) onAwake(*this);
    }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update(float) override {
        Note("Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate(float) override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

    float alpha() const override { return opacity; }
    void SetAlpha(float a) override { opacity = a; }

  private:
    void Note(const char* hook) { Journal().push_back(label + "." + hook); }
};

// Registers the test component once and clears the journal.
inline void ResetJournal() {
    gp::ComponentRegistry::Get().Register<Recorder>();
    gp::RegisterCoreComponents();
    Journal().clear();
}

// The journal's entries, then cleared (each test step compares what happened since the last).
inline std::vector<std::string> TakeJournal() {
    std::vector<std::string> out;
    out.swap(Journal());
    return out;
}

}  // namespace gptest
