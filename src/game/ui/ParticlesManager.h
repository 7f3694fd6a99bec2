#pragma once
// The particle service on the persistent "GameManager" object (GameManager::Ins->particles):
// builds named one-shot visual effects ("eat", "confetti", "soilsmoke"...) from their templates
// and the red news marker ("noti") on interface elements. The effect templates remove
// themselves (Remover); a marker stays until its owner destroys it.
#include <map>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Math.h"

namespace gp {
class SceneObject;
}

namespace game {

class ParticlesManager : public gp::Component {
    GP_COMPONENT(ParticlesManager)
  public:
    // Effect name -> template path under content/resources ("particles/eat").
    std::map<std::string, std::string> particles;

    void Describe(gp::Fields& f) override;

    // A copy of the effect where its template stands, in the current scene.
    gp::SceneObject* CreateParticles(const std::string& name);
    // A copy of the effect as a child of `parent`.
    gp::SceneObject* CreateParticles(const std::string& name, gp::SceneObject* parent);
    // A copy of the effect moved to a world position.
    gp::SceneObject* CreateParticles(const std::string& name, gp::Vec2 position);
    // The news marker under an interface element at an anchored position; a scale other than 1
    // replaces the marker's authored scale.
    gp::SceneObject* CreateNotification(gp::SceneObject* parent, gp::Vec2 position, float scale);

  private:
    // Builds the named template under parent. A name the dictionary lacks is a content error:
    // it is reported and an empty object stands in, so callers never receive nothing.
    gp::SceneObject* Build(const std::string& name, gp::SceneObject* parent);
};

}  // namespace game
