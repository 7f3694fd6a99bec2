/*
 * Draws one spot as its plot directs and keeps no growth rules. The crop picture is an object
 * created from a template and owned through tree, with treePath_ remembering which template it
 * came from. ShowCrop replaces it, while Hide and ClearCrop destroy it.
 */
#include "game/farming/Soil.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Fields.h"
#include "platform/scene/World.h"

namespace game {

void Soil::Describe(gp::Fields& f) {
    f("plantTf", plantTf);
    f("point", point);
    f("soilSp", soilSp);
    f("wetSprite", wetSprite);
}

gp::Vec2 Soil::PointPosition() const {
    return point ? point->position() : object().position();
}

gp::Vec2 Soil::ProductPosition() const {
    if (!tree) return {0, 0};
    if (gp::SceneObject* product = tree->FindChild("product")) return product->position();
    return tree->position();
}

void Soil::Show() {
    object().SetActive(true);
}

void Soil::Hide() {
    ClearCrop();
    SetWatered(false);
    object().SetActive(false);
}

void Soil::SetWatered(bool watered) {
    gp::SpriteRenderer* sp = soilSp.get();
    if (!sp) return;
    sp->color = watered ? kWatered : kDry;
    if (wetSprite.empty()) return;
    // The dry picture must be remembered before the wet one overwrites it. Once stored it is not
    // replaced, so repeated watering keeps the original.
    if (drySprite_.empty() && sp->sprite != wetSprite) drySprite_ = sp->sprite;
    if (watered)
        sp->sprite = wetSprite;
    else if (!drySprite_.empty())
        sp->sprite = drySprite_;
}

void Soil::ClearCrop() {
    if (tree) world().Destroy(tree.get());
    tree = nullptr;
    treePath_.clear();
}

bool Soil::ShowCrop(const std::string& templatePath) {
    // CheckGrowth asks for the picture on each redraw; the same template keeps the existing object
    // instead of building it again.
    if (tree && treePath_ == templatePath) return true;
    ClearCrop();
    gp::SceneObject* parent = plantTf ? plantTf.get() : &object();
    gp::SceneObject* obj = world().Instantiate(templatePath, parent);
    if (!obj) return false;
    obj->localPosition = {0, 0};
    tree = obj->handle();
    treePath_ = templatePath;
    return true;
}

void Soil::ShowFruit(bool value) {
    if (!tree) return;
    if (gp::SceneObject* product = tree->FindChild("product")) product->SetActive(value);
}

bool Soil::FruitShown() const {
    if (!tree) return false;
    gp::SceneObject* product = tree->FindChild("product");
    return product && product->activeSelf();
}

}  // namespace game
