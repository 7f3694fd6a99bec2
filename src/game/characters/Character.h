#pragma once
// One figure on screen: the player or a villager. The body is put together at run time from
// numbered parts (outfit, hair, face, hat, glasses) built from templates under the mount points
// of the actor template; an Animator on the same object plays the ten action clips, whose
// events come back here as sound and particle hooks. The player's actor also runs every timed
// action of the game: it faces the target, plays the clip, fills the progress bar over the
// action's delay and, when the delay is over, spends the energy, wears the tool in hand and
// calls the caller back.
//
// The figure's assembly lives in Character.cpp, the timed actions in CharacterActions.cpp.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/core/ContentRecords.h"
#include "game/core/SaveData.h"
#include "platform/anim/AnimEventReceiver.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/tween/Tween.h"

namespace gp {
class Animator;
class AnimState;
class BoxCollider2D;
class SpriteRenderer;
class TapReceiver;
}  // namespace gp

namespace game {

class CharacterManager;

// Copies a character's authored appearance (skin, face, hair, outfit, hat, glasses) into a record.
void TakeLook(PersonSaveData& record, const PersonData& authored);

class Character : public gp::Component, public gp::AnimEventReceiver {
    GP_COMPONENT(Character)
  public:
    // Clip slots: which entry of `clips` each action plays.
    enum Clip {
        kIdle = 0,
        kDig,
        kSeeding,
        kWatering,
        kGather,
        kChop,
        kSlash,
        kSmash,
        kFishing,
        kPullRod,
        kClipCount
    };

    // --- the character shown
    std::string career;
    PersonSaveData* data = nullptr;          // the record inside SaveData.people
    const PersonData* personData = nullptr;  // the content record
    bool available = false;                  // set by the villager roster

    // --- authored on the actor template
    gp::Handle<gp::SpriteRenderer> bodySp, headSp, handRSp, handLSp, legRSp, legLSp;
    gp::Handle<gp::SceneObject> dressTf, headTf, hairTf, eyebrowRTf, eyebrowLTf, eyeRTf, eyeLTf, mouthTf,
        handRTf, handLTf, legRTf, legLTf, toolTf;
    // The ten clip names by slot (see Clip).
    std::vector<std::string> clips;

    // --- the running action
    std::function<void()> action;                 // called when the action completes; kept afterwards
    std::function<void()> cancelAction;           // called once when the action is stopped, then cleared
    gp::Handle<gp::SceneObject> actionTransform;  // what the action hits (bounced by the hit hook)
    int decreaseEnergy = 0;                       // energy to spend at completion, 0 when none
    // The villager's trade bubble (destroyed when the actor is disabled).
    gp::Handle<gp::SceneObject> charTrade;
    // What a tap on a villager does (set by the dialog side); empty: nothing.
    std::function<void(Character&)> onTapped;

    void Describe(gp::Fields& f) override;
    void Awake() override;
    void OnDisable() override;
    void OnAnimEvent(const std::string& name) override;

    // --- assembling the figure (Character.cpp)
    // Shows the character `charName`, creating its saved record from the content if needed.
    void SetCharacter(const std::string& charName, std::shared_ptr<gp::Material> mat);
    // Puts on the parts of an appearance (skin, outfit, hair, face, hat, glasses) without
    // touching any record: the map draws villagers' faces from a figure built this way.
    void ShowLook(const PersonSaveData& look);
    void ChangeHair(int id);
    void ChangeHat(int id);
    void RemoveHat();
    void ChangeGlasses(int id);
    void RemoveGlasses();
    void ChangeSkinColor(int id);
    void ChangeFace(int id);
    void ChangeDress(int id);
    // The tint shared by every part of this figure (none when not given).
    const std::shared_ptr<gp::Material>& material() const { return mat_; }

    // --- timed actions (CharacterActions.cpp); dir is the facing, 1 or -1
    void Dig(int dir);
    void Chop(int dir);
    void Slash(int dir);
    void Smash(int dir);
    void Seeding(int dir);
    void Watering(int dir);
    void Gather(int dir);
    void FeedChicken(int dir);
    void FeedAnimal(int dir);
    void CollectEgg();
    // The three steps of fishing; the fishing spot decides when each comes.
    void Fishing();
    void PullFishingRod();
    void EndFishing();
    // Cancels what is going on (the cancel callback runs once).
    void StopAction();
    // Back to idle without calling anything.
    void Stand();
    // Completes the running action (the action's timer calls it).
    void DidAction();
    bool IsActing() const { return acting_; }

    // 1 faces right, -1 left; anything else is ignored.
    void SetDirection(int dir);
    int Direction() const;
    // Puts a tool or a holdable item in the hand; "hand" empties it.
    void HoldTool(const std::string& toolName);
    const std::string& toolName() const { return toolName_; }
    gp::SceneObject* heldTool() const { return tool_.get(); }
    gp::SceneObject* toolEffect() const { return toolEffect_.get(); }
    // Where a fishing line is tied: the held tool's child "point", or nullptr.
    gp::SceneObject* GetToolPointTransform() const;

    // Draws this villager's next stay into its record (no change when no condition passes).
    void RandomPlaceToStay();

    // Taps: the player's actor ignores them, villagers react.
    void DisableInteract();
    void AddInteract();

    // --- hooks called by clip events
    void SFX_Seed();
    void SFX_Chop();
    void SFX_Dig();
    void SFX_Slash();
    void SFX_Smash();
    void SFX_Watering();
    void FX_SoilSmoke();
    void BounceTransform();

    // --- read by tests and tools
    gp::SceneObject* mainBody() const { return main_.get(); }
    // The clip slot played last (kIdle at creation).
    int currentClip() const { return currentClip_; }
    bool HasPendingTimer() const { return timer_.active(); }
    // The part objects now on the figure (nullptr when absent).
    struct Parts {
        gp::Handle<gp::SceneObject> dress, hair, handR, handL, legR, legL, hat, beard, cheek, eyebrowR,
            eyebrowL, eyeR, eyeL, glasses;
    };
    const Parts& parts() const { return parts_; }

  private:
    // One timed action: which clip, how much energy, how long, and the effect at the tool.
    void StartAction(Clip clip, int energy, float delay, int dir, const char* effect);
    void PlayClip(int slot);
    void KillTimer();
    void DestroyToolEffect();
    void SpendAndWear();
    // Calls across to other subsystems (CharacterLinks.cpp); each does nothing while the
    // subsystem it reaches is not there.
    void SpendEnergy(int amount);
    void WearSelectedTool();
    gp::SceneObject* CreateParticlesUnder(const std::string& name, gp::SceneObject* parent);
    gp::SceneObject* CreateParticlesAt(const std::string& name, gp::Vec2 position);
    void PlaySound(const char* name, float volume) const;
    CharacterManager* Manager() const;

    // Assembly helpers (Character.cpp).
    gp::SceneObject* MakePart(const std::string& path, gp::SceneObject* mount, bool tintInside);
    void DestroyPart(gp::Handle<gp::SceneObject>& part);
    void ApplySkin(const BodySpriteSet& set);
    void ApplyDress(int id);
    void ApplyFace(const FaceSet& set);
    void TintTemplateSprites();

    gp::Handle<gp::SceneObject> main_;
    gp::Animator* animator_ = nullptr;
    std::shared_ptr<gp::Material> mat_;
    Parts parts_;
    gp::Handle<gp::SceneObject> tool_;
    gp::Handle<gp::SceneObject> toolEffect_;
    std::string toolName_ = "hand";
    gp::Tween timer_;
    std::shared_ptr<gp::AnimState> state_;
    int currentClip_ = kIdle;
    bool acting_ = false;
    gp::Handle<gp::TapReceiver> tapReceiver_;
};

}  // namespace game
