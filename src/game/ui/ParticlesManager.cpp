/*
 * Builds effects and news markers from templates looked up by name. The public methods all go
 * through Build and differ only in what they do to the new object afterwards: leave it in place,
 * move it, or anchor and scale it. Loading checks the template paths early, while an unknown name
 * is reported only when it is asked for.
 */
#include "game/ui/ParticlesManager.h"

#include "platform/render/ParticleSystem.h"
#include "platform/render/ui/RectTransform.h"
#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"

namespace game {

void ParticlesManager::Describe(gp::Fields& f) {
    f("particles", particles);
    // The paths are checked only while loading, and only if the context supplies an asset lookup;
    // other passes just handle the field.
    if (f.loading() && f.context() && f.context()->assetExists)
        for (const auto& [name, path] : particles)
            if (!f.context()->assetExists(gp::AssetKind::Template, path))
                f.context()->Error("particles." + name, "missing template \"" + path + "\"");
}

gp::SceneObject* ParticlesManager::Build(const std::string& name, gp::SceneObject* parent) {
    auto it = particles.find(name);
    if (it == particles.end()) {
        world().ReportContentError({"GameManager", object().Path() + " ParticlesManager.particles",
                                    "no effect named \"" + name + "\""});
        // The callers use the result without a null test, so an unknown name still has to give
        // them an object.
        return world().CreateObject(name, parent);
    }
    return world().Instantiate(it->second, parent);
}

gp::SceneObject* ParticlesManager::CreateParticles(const std::string& name) {
    return Build(name, nullptr);
}

gp::SceneObject* ParticlesManager::CreateParticles(const std::string& name, gp::SceneObject* parent) {
    return Build(name, parent);
}

gp::SceneObject* ParticlesManager::CreateParticles(const std::string& name, gp::Vec2 position) {
    gp::SceneObject* obj = Build(name, nullptr);
    obj->SetPosition(position);
    // The effect woke (and burst) where it was built; burst again where it belongs.
    for (gp::ParticleSystem* ps : obj->GetComponentsInChildren<gp::ParticleSystem>(true))
        if (ps->isPlaying()) {
            // Clear removes the particles already thrown at the template's own place; Play alone
            // would leave them visible there. Inactive children are searched too, but systems that
            // are not playing are left alone.
            ps->Clear();
            ps->Play();
        }
    return obj;
}

gp::SceneObject* ParticlesManager::CreateNotification(gp::SceneObject* parent, gp::Vec2 position,
                                                      float scale) {
    gp::SceneObject* marker = Build("noti", parent);
    if (auto* rt = marker->GetComponent<gp::RectTransform>()) rt->SetAnchoredPosition(position);
    // A scale of exactly 1 means "keep the template's own scale", so it does not force the marker
    // to size 1.
    if (scale != 1.0f) marker->localScale = {scale, scale};
    return marker;
}

}  // namespace game
