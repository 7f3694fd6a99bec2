/*
 * Shows one wanted item of a hand-in with its counts, and gives feedback when something lands on
 * it. SetItem fills the pictures and counts and resets both halves to full opacity; after a
 * payment is chosen, the half that is not used is faded and SelectTransfom picks the picture that
 * Add will bounce. The count's authored colour is saved before it is first overwritten, so orange
 * can be undone later.
 */
#include "game/dialog/ItemSlotQuest.h"

#include "game/ui/LanguageSelector.h"
#include "platform/render/ui/CanvasGroup.h"
#include "platform/render/ui/Image.h"
#include "platform/render/ui/RectTransform.h"
#include "platform/render/ui/Text.h"
#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"

namespace game {

namespace {
std::string Fraction(int a, int b) {
    return std::to_string(a) + "/" + std::to_string(b);
}
}  // namespace

void ItemSlotQuest::Describe(gp::Fields& f) {
    f("image", image);
    f("text", text);
    f("imageToken", imageToken);
    f("textToken", textToken);
    f("itemRect", itemRect);
    f("tokenRect", tokenRect);
    f("itemGroup", itemGroup);
    f("tokenGroup", tokenGroup);
}

// The authored colour of the count is the one it takes back when enough are held.
void ItemSlotQuest::Awake() {
    // SetItem may run before this and turn the text orange; the flag keeps that orange from being
    // saved as the authored colour.
    if (text && !colorKnown_) {
        textColor_ = text->color;
        colorKnown_ = true;
    }
    // The item picture is the default target for the bounce, unless SelectTransfom has already
    // chosen one.
    if (image && !selected_) selected_ = image->object().handle();
}

void ItemSlotQuest::OnDestroy() {
    if (gp::SceneObject* s = selected_.get()) world().tweens().Kill(s);
    if (itemGroup) world().tweens().Kill(itemGroup.get());
    if (tokenGroup) world().tweens().Kill(tokenGroup.get());
    box = nullptr;
}

void ItemSlotQuest::SetItem(bool isMain, const std::string& sp, int num, int max, int numToken,
                            int maxToken) {
    if (image) image->sprite = sp;
    if (text) {
        if (!colorKnown_) {
            textColor_ = text->color;
            colorKnown_ = true;
        }
        LanguageSelector::Set(text.get(), Fraction(num, max));
        // With 2 held of 3 the count turns orange; with 3 of 3 it goes back to the saved colour.
        if (num < max)
            text->color = kShortColor;
        else if (colorKnown_)
            text->color = textColor_;
    }
    if (itemGroup) itemGroup->groupAlpha = 1.0f;
    if (tokenGroup) tokenGroup->groupAlpha = 1.0f;
    // QuestBox also passes true for a random quest that offers no token price, so this branch
    // means "no token line": the item half moves to x 0 and keeps its height.
    if (isMain) {
        if (itemRect) {
            gp::Vec2 p = itemRect->anchoredPosition;
            itemRect->SetAnchoredPosition({0.0f, p.y});
        }
        if (tokenRect) tokenRect->object().SetActive(false);
    } else {
        if (tokenRect) tokenRect->object().SetActive(true);
        if (textToken) LanguageSelector::Set(textToken.get(), Fraction(numToken, maxToken));
    }
}

void ItemSlotQuest::InactiveNormalText() {
    if (itemGroup) world().tweens().Fade(itemGroup.get(), 0.4f, 0.5f);
}

void ItemSlotQuest::InactiveTokenText() {
    if (tokenGroup) world().tweens().Fade(tokenGroup.get(), 0.4f, 0.5f);
}

void ItemSlotQuest::SelectTransfom(bool isToken) {
    gp::Image* pic = isToken ? imageToken.get() : image.get();
    if (pic) selected_ = pic->object().handle();
}

void ItemSlotQuest::Add() {
    gp::SceneObject* s = selected_.get();
    if (!s) return;
    auto& tweens = world().tweens();
    // A landing during an earlier bounce restarts it from the squashed shape, so two scale tweens
    // never pull at the same picture.
    tweens.Kill(s);
    s->localScale = {1.2f, 0.7f};
    tweens.Scale(s, 1.0f, 0.5f).SetEase(gp::Ease::OutBack);
}

}  // namespace game
