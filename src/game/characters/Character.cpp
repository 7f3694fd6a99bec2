#include "game/characters/Character.h"

#include "game/characters/CharacterManager.h"
#include "game/core/Database.h"
#include "game/core/GameManager.h"
#include "game/core/SaveManager.h"
#include "platform/anim/Animator.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/input/TapReceiver.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Fields.h"
#include "platform/scene/World.h"
#include "platform/system/Log.h"

namespace game {

namespace {
const PersonData kNoPerson{};
}

void TakeLook(PersonSaveData& record, const PersonData& authored) {
    record.body = authored.body;
    record.face = authored.face;
    record.hair = authored.hair;
    record.dress = authored.dress;
    record.hat = authored.hat;
    record.glasses = authored.glasses;
}

// The body sprites, the mount points and the clip names, as the actor template sets them.
void Character::Describe(gp::Fields& f) {
    f("bodySp", bodySp);
    f("headSp", headSp);
    f("handRSp", handRSp);
    f("handLSp", handLSp);
    f("legRSp", legRSp);
    f("legLSp", legLSp);
    f("dressTf", dressTf);
    f("headTf", headTf);
    f("hairTf", hairTf);
    f("eyebrowRTf", eyebrowRTf);
    f("eyebrowLTf", eyebrowLTf);
    f("eyeRTf", eyeRTf);
    f("eyeLTf", eyeLTf);
    f("mouthTf", mouthTf);
    f("handRTf", handRTf);
    f("handLTf", handLTf);
    f("legRTf", legRTf);
    f("legLTf", legLTf);
    f("toolTf", toolTf);
    f.Asset("clips", clips, gp::AssetKind::Clip);
}

// Finds the body root and starts idling at a random point of the clip, so that figures
// standing together do not move in step.
void Character::Awake() {
    if (gp::SceneObject* m = object().FindChild("Main"))
        main_ = m->handle();
    else
        gp::Log::Error("Character: the actor \"" + object().name() + "\" has no body root \"Main\".");
    animator_ = GetComponent<gp::Animator>();
    PlayClip(kIdle);
    if (state_ && state_->duration() > 0) state_->SetTime(world().random().Range(0.0f, state_->duration()));
}

// A hidden or destroyed actor stops everything it was doing and stops reacting to taps.
void Character::OnDisable() {
    KillTimer();
    if (animator_) animator_->Stop();
    if (auto* col = GetComponent<gp::BoxCollider2D>()) col->SetEnabled(false);
    if (tapReceiver_) world().Destroy(tapReceiver_.get());
    tapReceiver_.Reset();
    if (charTrade) world().Destroy(charTrade.get());
    charTrade.Reset();
}

// The character service on the long-lived object (nullptr when there is none).
CharacterManager* Character::Manager() const {
    return GameManager::Ins ? GameManager::Ins->characterManager : nullptr;
}

// ---------------------------------------------------------------- assembly

// Builds a part template under its mount point and gives it the figure's tint: on its own
// sprite, or on every sprite inside it when it has none of its own or when asked.
gp::SceneObject* Character::MakePart(const std::string& path, gp::SceneObject* mount, bool tintInside) {
    if (!mount) {
        gp::Log::Error("Character: no mount point for \"" + path + "\" on \"" + object().name() + "\".");
        return nullptr;
    }
    gp::SceneObject* part = world().Instantiate(path, mount);
    if (!part || !mat_) return part;
    auto* own = part->GetComponent<gp::SpriteRenderer>();
    if (own && !tintInside) {
        own->material = mat_;
    } else {
        for (auto* sr : part->GetComponentsInChildren<gp::SpriteRenderer>(true)) sr->material = mat_;
    }
    return part;
}

// Removes a part from the figure.
void Character::DestroyPart(gp::Handle<gp::SceneObject>& part) {
    if (part) world().Destroy(part.get());
    part.Reset();
}

// Makes this actor show the character `charName`.
void Character::SetCharacter(const std::string& charName, std::shared_ptr<gp::Material> mat) {
    career = charName;
    mat_ = std::move(mat);
    GameManager* gm = GameManager::Ins;
    personData = (gm && gm->database) ? &gm->database->Person(career) : &kNoPerson;

    SaveManager* save = SaveManager::Ins;
    if (!save || !save->data) {
        gp::Log::Error("Character: no game state for \"" + career + "\".");
        return;
    }
    auto& people = save->data->people;
    auto it = people.find(career);
    if (it == people.end()) {
        PersonSaveData fresh(career);
        TakeLook(fresh, *personData);
        it = people.emplace(career, std::move(fresh)).first;
    }
    data = &it->second;
    data->curIndQuest = 0;

    TintTemplateSprites();
    ShowLook(*data);
}

// Dresses the figure in a record's appearance; the record itself is left as it is.
void Character::ShowLook(const PersonSaveData& look) {
    ChangeSkinColor(look.body);
    ApplyDress(look.dress);
    ChangeHair(look.hair);
    ChangeFace(look.face);
    RemoveHat();
    if (look.hat != 0) ChangeHat(look.hat);
    RemoveGlasses();
    if (look.glasses != 0) ChangeGlasses(look.glasses);
}

// The skin sprites and the mouth belong to the template, not to a part: they take the tint
// too, so that a fade reaches the whole figure.
void Character::TintTemplateSprites() {
    if (!main_) return;
    for (auto* sr : main_->GetComponentsInChildren<gp::SpriteRenderer>(true)) {
        if (sr->object().destroyed()) continue;
        sr->material = mat_;
    }
}

// Puts skin set body, hand, head, leg on the body sprites.
void Character::ApplySkin(const BodySpriteSet& set) {
    auto put = [&](gp::Handle<gp::SpriteRenderer>& sr, size_t i) {
        if (sr && i < set.sprites.size()) sr->sprite = set.sprites[i];
    };
    put(bodySp, 0);
    put(handRSp, 1);
    put(handLSp, 1);
    put(headSp, 2);
    put(legRSp, 3);
    put(legLSp, 3);
}

// Replaces the outfit: torso piece, both sleeves and both legs.
void Character::ApplyDress(int id) {
    DestroyPart(parts_.dress);
    DestroyPart(parts_.handR);
    DestroyPart(parts_.handL);
    DestroyPart(parts_.legR);
    DestroyPart(parts_.legL);
    const std::string base = "dress/" + std::to_string(id);
    auto make = [&](const std::string& path, gp::Handle<gp::SceneObject>& mount,
                    gp::Handle<gp::SceneObject>& slot) {
        if (gp::SceneObject* p = MakePart(path, mount.get(), false)) slot = p->handle();
    };
    make(base + "/dress", dressTf, parts_.dress);
    make(base + "/hand", handRTf, parts_.handR);
    make(base + "/hand", handLTf, parts_.handL);
    make(base + "/leg", legRTf, parts_.legR);
    make(base + "/leg", legLTf, parts_.legL);
    // One sleeve or leg template serves both sides: each copy draws just above the skin of the
    // limb it sits on (the far arm and leg are behind the body, the near ones in front).
    auto sitOn = [](gp::Handle<gp::SceneObject>& part, gp::Handle<gp::SpriteRenderer>& skin) {
        if (!part || !skin) return;
        for (auto* sr : part->GetComponentsInChildren<gp::SpriteRenderer>(true)) {
            sr->sortingLayer = skin->sortingLayer;
            sr->sortingOrder = skin->sortingOrder + 1;
        }
    };
    sitOn(parts_.handR, handRSp);
    sitOn(parts_.handL, handLSp);
    sitOn(parts_.legR, legRSp);
    sitOn(parts_.legL, legLSp);
}

// Replaces eyebrows, eyes, beard and cheek from a face set.
void Character::ApplyFace(const FaceSet& set) {
    DestroyPart(parts_.eyebrowR);
    DestroyPart(parts_.eyebrowL);
    DestroyPart(parts_.eyeR);
    DestroyPart(parts_.eyeL);
    DestroyPart(parts_.beard);
    DestroyPart(parts_.cheek);
    const bool male = set.gender == 0;
    const std::string g = male ? "face/male/" : "face/female/";
    auto make = [&](const std::string& path, gp::SceneObject* mount, gp::Handle<gp::SceneObject>& slot,
                    bool tintInside) {
        if (gp::SceneObject* p = MakePart(path, mount, tintInside)) slot = p->handle();
    };
    make(g + "eyebrow" + std::to_string(set.eyebrow), eyebrowRTf.get(), parts_.eyebrowR, false);
    make(g + "eyebrow" + std::to_string(set.eyebrow), eyebrowLTf.get(), parts_.eyebrowL, false);
    make(g + "eyeR" + std::to_string(set.eye), eyeRTf.get(), parts_.eyeR, false);
    make(g + "eyeL" + std::to_string(set.eye), eyeLTf.get(), parts_.eyeL, false);
    if (!male)
        make("face/cheek1", headTf.get(), parts_.cheek, true);
    else if (set.beard != 0)
        make("face/male/beard" + std::to_string(set.beard), mouthTf.get(), parts_.beard, false);
}

// Replaces the hair; 0 leaves the head bare.
void Character::ChangeHair(int id) {
    DestroyPart(parts_.hair);
    if (id == 0) return;
    if (gp::SceneObject* p = MakePart("hair/" + std::to_string(id), hairTf.get(), false))
        parts_.hair = p->handle();
}

// Replaces the hat.
void Character::ChangeHat(int id) {
    DestroyPart(parts_.hat);
    if (gp::SceneObject* p = MakePart("hat/" + std::to_string(id), headTf.get(), false))
        parts_.hat = p->handle();
}

void Character::RemoveHat() {
    DestroyPart(parts_.hat);
}

// Replaces the glasses.
void Character::ChangeGlasses(int id) {
    DestroyPart(parts_.glasses);
    if (gp::SceneObject* p = MakePart("glasses/" + std::to_string(id), headTf.get(), false))
        parts_.glasses = p->handle();
}

void Character::RemoveGlasses() {
    DestroyPart(parts_.glasses);
}

// Shows skin set `id` (counted from 1).
void Character::ChangeSkinColor(int id) {
    CharacterManager* cm = Manager();
    const BodySpriteSet* set = cm ? cm->BodySet(id) : nullptr;
    if (!set) {
        gp::Log::Error("Character: no skin set " + std::to_string(id) + " for \"" + career + "\".");
        return;
    }
    ApplySkin(*set);
}

// Shows face set `id` (counted from 1).
void Character::ChangeFace(int id) {
    CharacterManager* cm = Manager();
    const FaceSet* set = cm ? cm->FaceSetFor(id) : nullptr;
    if (!set) {
        gp::Log::Error("Character: no face set " + std::to_string(id) + " for \"" + career + "\".");
        return;
    }
    ApplyFace(*set);
}

// Shows outfit `id`; 0 keeps the outfit on.
void Character::ChangeDress(int id) {
    if (id == 0) return;
    ApplyDress(id);
}

// ---------------------------------------------------------------- facing, hand, taps

// Turns the figure: 1 right, -1 left.
void Character::SetDirection(int dir) {
    if (dir != 1 && dir != -1) return;
    if (main_) main_->localScale.x = static_cast<float>(dir);
}

// The facing now (1 when there is no body root).
int Character::Direction() const {
    return (main_ && main_->localScale.x < 0) ? -1 : 1;
}

// Puts a tool or an item in the hand; the same name again keeps it.
void Character::HoldTool(const std::string& toolName) {
    if (toolName != "hand" && toolName == toolName_) return;
    if (tool_) world().Destroy(tool_.get());
    tool_.Reset();
    DestroyToolEffect();
    toolName_ = toolName;
    if (toolName == "hand") return;
    if (gp::SceneObject* t = MakePart("tool/" + toolName, toolTf.get(), false)) tool_ = t->handle();
}

// The held tool's "point" child, or nullptr.
gp::SceneObject* Character::GetToolPointTransform() const {
    return tool_ ? tool_->FindChild("point") : nullptr;
}

// The player's actor: taps on it do nothing.
void Character::DisableInteract() {
    if (auto* col = GetComponent<gp::BoxCollider2D>()) col->SetEnabled(false);
    if (tapReceiver_) world().Destroy(tapReceiver_.get());
    tapReceiver_.Reset();
}

// A villager: a tap on it calls the tap handler.
void Character::AddInteract() {
    if (auto* col = GetComponent<gp::BoxCollider2D>()) col->SetEnabled(true);
    if (tapReceiver_) world().Destroy(tapReceiver_.get());
    auto* receiver = object().AddComponent<gp::TapReceiver>();
    receiver->AddListener([this](const gp::PointerEvent&) {
        if (onTapped) onTapped(*this);
    });
    tapReceiver_ = receiver->HandleAs<gp::TapReceiver>();
}

}  // namespace game
