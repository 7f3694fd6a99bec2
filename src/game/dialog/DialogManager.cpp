#include "game/dialog/DialogManager.h"

#include "game/characters/Character.h"
#include "game/characters/CharacterManager.h"
#include "game/core/Database.h"
#include "game/core/GameManager.h"
#include "game/dialog/QuestBox.h"
#include "game/dialog/QuestList.h"
#include "game/ui/LanguageSelector.h"
#include "platform/render/Material.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/ui/Button.h"
#include "platform/render/ui/CanvasGroup.h"
#include "platform/render/ui/Image.h"
#include "platform/render/ui/RectTransform.h"
#include "platform/render/ui/Text.h"
#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/system/Log.h"
#include "platform/tween/Tweens.h"

namespace game {

namespace {

// The keys of the quest box's messages; the database's texts fill the ones not authored.
const char* const kQuestBoxMessages[] = {"noHenArea", "noLivestockArea", "constructionDeny", "bagFull"};

// Splits UTF-8 text into its code points, so that Thai letters type one by one whole.
std::vector<std::string> CodePoints(const std::string& s) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
        if (i + n > s.size()) n = s.size() - i;
        out.push_back(s.substr(i, n));
        i += n;
    }
    return out;
}

// Hides the hand-in box's panel (nothing when the box has none).
void HideQuestBoxPanel(QuestBox* questBox) {
    if (!questBox) return;
    gp::SceneObject* panel = questBox->box ? questBox->box.get() : &questBox->object();
    panel->SetActive(false);
}

}  // namespace

void DialogManager::ConversationField::Describe(gp::Fields& f) {
    f("TH", TH);
    f("EN", EN);
}

void DialogManager::Describe(gp::Fields& f) {
    f("character", character);
    f("charPos", charPos);
    f("box", box);
    f("bgFade", bgFade);
    f("bgText", bgText);
    f("charGroup", charGroup);
    f("text", text);
    f("nameText", nameText);
    f("friendshipText", friendshipText);
    f("next", next);
    f("closeBtn", closeBtn);
    f("plusText", plusText);
    f("plusTransform", plusTransform);
    f("portraitOrder", portraitOrder);
    f("portraitLayer", portraitLayer);
    f("conversations", authoredConversations_);
}

void DialogManager::Awake() {
    // The two panels that live inside the box learn that this is their dialog.
    questList = object().GetComponentInChildren<QuestList>(true);
    if (questList) questList->dialog = this;
    questBox = object().GetComponentInChildren<QuestBox>(true);
    if (questBox) questBox->dialog = this;

    // The quest box's messages: the authored ones, then the message table's for the rest.
    for (const auto& [key, script] : authoredConversations_) conversations[key] = script;
    if (GameManager::Ins && GameManager::Ins->database)
        for (const char* key : kQuestBoxMessages)
            if (!conversations.count(key))
                if (const ConversationScript* m = GameManager::Ins->database->FindMessage(key))
                    conversations[key] = *m;

    // The portrait: a figure of its own, tinted through one material so that it fades whole.
    charMat = gp::Material::Make(gp::Color{1, 1, 1, 0});
    if (!character) {
        std::string path = "actor/Character";
        if (GameManager::Ins && GameManager::Ins->characterManager)
            path = GameManager::Ins->characterManager->charTemplate;
        gp::SceneObject* parent = charPos ? charPos.get() : &object();
        if (gp::SceneObject* actor = world().Instantiate(path, parent)) {
            actor->SetName("Portrait");
            actor->localPosition = {0, 0};
            if (auto* c = actor->GetComponent<Character>()) character = c->HandleAs<Character>();
        }
        if (!character) gp::Log::Error("DialogManager: no portrait could be made from \"" + path + "\".");
    }
    if (character) {
        character->DisableInteract();
        SortPortrait();
    }

    if (bgText)
        if (auto* b = bgText->GetComponent<gp::Button>()) b->AddListener([this] { OnNext(); });
    if (closeBtn) closeBtn->AddListener([this] { HideDialog(); });
}

void DialogManager::Start() {
    if (plusTransform) {
        RememberPlusPosition();
        plusTransform->SetActive(false);
    }
    // Hidden here rather than at Awake so that everything inside the box wakes first; a box
    // opened before its first frame stays open.
    if (opened_) return;
    if (character) character->object().SetActive(false);
    if (box) box->SetActive(false);
    if (next) next->SetActive(false);
    HideQuestBoxPanel(questBox);
    if (questList) questList->HideQuestList();
}

void DialogManager::AddText(const std::string& msg) {
    messages.clear();
    size_t start = 0;
    while (true) {
        size_t amp = msg.find('&', start);
        if (amp == std::string::npos) {
            messages.push_back(msg.substr(start));
            break;
        }
        messages.push_back(msg.substr(start, amp - start));
        start = amp + 1;
    }
}

void DialogManager::ShowDialog(const std::string& career, const std::string& charName,
                               std::function<void()> onEndMessage, bool autoInvokeEndArg,
                               std::function<void()> onDialogComplete, bool autoHideArg, bool showIconEndArg,
                               bool lockNextArg) {
    if (messages.empty()) return;
    opened_ = true;
    OnEndMessage = std::move(onEndMessage);
    autoInvokeEnd = autoInvokeEndArg;
    OnDialogComplete = std::move(onDialogComplete);
    autoHide = autoHideArg;
    showIconEnd = showIconEndArg;

    HideQuestBoxPanel(questBox);
    if (questList) questList->HideQuestList();

    if (character) {
        gp::SceneObject& actor = character->object();
        if (charPos && charPos->ChildCount() == 0) {
            actor.SetParent(charPos.get());
            actor.localPosition = {0, 0};
        }
        actor.SetActive(true);
        if (character->career != career) {
            character->SetCharacter(career, charMat);
            SortPortrait();
            ++portraitBuilds_;
        }
        character->Stand();
    }

    if (box) box->SetActive(true);
    isFinished = false;
    SetPageText("");
    if (nameText) nameText->SetText(charName);
    UpdateFriendship();

    // The opening: the screen darkens, the panel comes up, then the figure and its plate.
    gp::Tweens& tw = world().tweens();
    KillFades();
    if (bgFade) {
        bgFade->color = gp::Color{0, 0, 0, 0};
        tw.Fade(bgFade.get(), kBgAlpha, kFadeBgIn);
    }
    if (bgText) {
        bgText->color = gp::Color{1, 1, 1, 0};
        tw.Fade(bgText.get(), 1.0f, kFadeBgIn).SetDelay(kTextDelay);
    }
    if (charGroup) {
        charGroup->groupAlpha = 0;
        tw.Fade(charGroup.get(), 1.0f, kPortraitFade).SetDelay(kPortraitDelay);
    }
    charMat->color = gp::Color{1, 1, 1, 0};
    std::shared_ptr<gp::Material> mat = charMat;
    opening_ = tw.To(
                     charMat->color, gp::Color{1, 1, 1, 1}, kPortraitFade,
                     [mat](gp::Color c) { mat->color = c; }, this)
                   .SetDelay(kPortraitDelay)
                   .OnComplete([this] { CheckMessage(); });

    if (next) next->SetActive(false);
    isNext = false;
    lockNext = lockNextArg;
    index = 0;
    ind = 0;
    char_length = 0;
    _char.clear();
}

void DialogManager::ShowDialogStatic(std::function<void()> onEndMessage,
                                     std::function<void()> onDialogComplete, bool showIconEndArg,
                                     bool autoHideArg, bool lockNextArg) {
    OnEndMessage = std::move(onEndMessage);
    OnDialogComplete = std::move(onDialogComplete);
    showIconEnd = showIconEndArg;
    autoHide = autoHideArg;
    lockNext = lockNextArg;
    isFinished = false;
    SetPageText("");
    if (next) next->SetActive(false);
    isNext = false;
    index = 0;
    CheckMessage();
}

// Starts the next page, or ends the conversation after the last one.
void DialogManager::CheckMessage() {
    if (next) next->SetActive(false);
    isNext = false;
    if (index < static_cast<int>(messages.size())) {
        reveal_.Kill();
        SetPageText("");
        _char = CodePoints(messages[static_cast<size_t>(index)]);
        char_length = static_cast<int>(_char.size());
        index += 1;
        ind = 0;
        // The figure bobs while it talks.
        if (character) {
            gp::SceneObject& actor = character->object();
            world().tweens().Kill(&actor);
            actor.localScale = {1, 1};
            world().tweens().ScaleY(&actor, 1.02f, 0.13f).SetLoops(8, gp::LoopType::Yoyo);
        }
        RevealText();
        return;
    }
    isFinished = true;
    // The callback may show new pages (and so replace the flags): read autoHide after it.
    if (OnEndMessage) {
        auto callback = OnEndMessage;
        callback();
    }
    if (autoHide) HideDialog();
}

// Shows one more character, or completes the page.
void DialogManager::RevealText() {
    if (ind < char_length) {
        pageText_ += _char[static_cast<size_t>(ind)];
        if (text) text->SetText(pageText_);
        ind += 1;
        reveal_ = world().tweens().DelayedCall(
            kRevealStep, [this] { RevealText(); }, true, this);
        return;
    }
    if (index > 0) SetPageText(messages[static_cast<size_t>(index - 1)]);
    const bool lastPage = index >= static_cast<int>(messages.size());
    if (autoInvokeEnd && lastPage) {
        CheckMessage();
        return;
    }
    if (next && (!lastPage || showIconEnd)) next->SetActive(true);
    isNext = true;
}

void DialogManager::OnNext() {
    if ((lockNext && !isNext) || isFinished) return;
    // Before the first page has started a tap would skip it: the opening is not a page.
    if (opening_.active()) return;
    if (ind >= char_length) {
        CheckMessage();
        return;
    }
    reveal_.Kill();
    ind = char_length;
    RevealText();
}

void DialogManager::HideDialog() {
    reveal_.Kill();
    opening_.Kill();
    SetPageText("");
    if (questList) questList->Clear();

    gp::Tweens& tw = world().tweens();
    KillFades();
    std::shared_ptr<gp::Material> mat = charMat;
    tw.To(
        charMat->color, gp::Color{charMat->color.r, charMat->color.g, charMat->color.b, 0}, kCloseSeconds,
        [mat](gp::Color c) { mat->color = c; }, this);
    if (charGroup) tw.Fade(charGroup.get(), 0.0f, kCloseSeconds);
    if (bgText) tw.Fade(bgText.get(), 0.0f, kCloseSeconds / 2);
    auto finish = [this] {
        if (character) character->object().SetActive(false);
        if (box) box->SetActive(false);
        if (OnDialogComplete) {
            auto callback = OnDialogComplete;
            callback();
        }
    };
    if (bgFade)
        tw.Fade(bgFade.get(), 0.0f, kCloseSeconds).OnComplete(finish);
    else
        tw.DelayedCall(kCloseSeconds, finish, false, this);

    HideQuestBoxPanel(questBox);
    if (questList) questList->HideQuestList();
    if (next) next->SetActive(false);
    isFinished = true;
    isNext = false;
}

void DialogManager::UpdateFriendship() {
    if (!friendshipText) return;
    const int value = (character && character->data) ? character->data->friendship : 0;
    LanguageSelector::Set(friendshipText.get(), std::to_string(value));
}

void DialogManager::ShowFriendshipFX(const std::string& num) {
    if (!plusTransform) return;
    if (!plusRemembered_) RememberPlusPosition();
    if (plusText) LanguageSelector::Set(plusText.get(), num);
    gp::SceneObject* fx = plusTransform.get();
    world().tweens().Kill(fx);
    fx->SetActive(true);
    // The rise is given in world units; an interface element moves in its canvas's units.
    auto* rt = fx->GetComponent<gp::RectTransform>();
    const float parentScale = fx->parent() ? fx->parent()->lossyScale().y : 1.0f;
    const float rise = parentScale > 0 ? kPlusRise / parentScale : kPlusRise;
    auto hide = [fx] { fx->SetActive(false); };
    if (rt) {
        rt->SetAnchoredPosition(plusPosition_);
        world()
            .tweens()
            .To(
                plusPosition_, gp::Vec2{plusPosition_.x, plusPosition_.y + rise}, kPlusSeconds,
                [rt](gp::Vec2 p) { rt->SetAnchoredPosition(p); }, fx)
            .OnComplete(hide);
    } else {
        fx->localPosition = plusPosition_;
        world()
            .tweens()
            .Move(fx, gp::Vec2{plusPosition_.x, plusPosition_.y + rise}, kPlusSeconds, gp::Space::Local)
            .OnComplete(hide);
    }
}

// Where the effect starts: its anchored position on the interface, else its local position.
void DialogManager::RememberPlusPosition() {
    if (!plusTransform) return;
    auto* rt = plusTransform->GetComponent<gp::RectTransform>();
    plusPosition_ = rt ? rt->anchoredPosition : plusTransform->localPosition;
    plusRemembered_ = true;
}

const std::string& DialogManager::shownText() const {
    return pageText_;
}

bool DialogManager::IsOpen() const {
    return box ? box->activeInHierarchy() : opened_;
}

bool DialogManager::nextIconShown() const {
    return next && next->activeInHierarchy();
}

void DialogManager::SetPageText(const std::string& value) {
    pageText_ = value;
    if (text) text->SetText(value);
}

// Stops every fade of the box so that an opening and a closing never fight.
void DialogManager::KillFades() {
    gp::Tweens& tw = world().tweens();
    if (bgFade) tw.Kill(bgFade.get());
    if (bgText) tw.Kill(bgText.get());
    if (charGroup) tw.Kill(charGroup.get());
    tw.Kill(this);
    opening_ = gp::Tween();
}

// The portrait draws as interface: every sprite of the figure moves to the interface layer,
// above the canvas it stands in, keeping the figure's own order among its parts.
void DialogManager::SortPortrait() {
    if (!character) return;
    for (auto* sr : character->object().GetComponentsInChildren<gp::SpriteRenderer>(true)) {
        if (sr->sortingLayer == portraitLayer) continue;
        sr->sortingLayer = portraitLayer;
        sr->sortingOrder += portraitOrder;
    }
}

}  // namespace game
