/*
 * Runs the house interior and the night as a chain of callbacks. A tap on the bed opens the
 * confirmation box, its OK calls Sleep, the finished fade to black calls NextDay, and the finished
 * fade back clears sleeping_. That flag blocks a second night while one is under way. The delayed
 * callbacks hold a handle to the scene and do nothing if it is gone by then. Managers that a build
 * does not have are skipped step by step.
 */
#include "game/time/InHouseScene.h"

#include <algorithm>

#include "game/characters/Character.h"
#include "game/characters/CharacterManager.h"
#include "game/core/Database.h"
#include "game/core/GameManager.h"
#include "game/core/SaveManager.h"
#include "game/inventory/BagManager.h"
#include "game/inventory/StorageManager.h"
#include "game/inventory/ToolManager.h"
#include "game/places/MapManager.h"
#include "game/time/TimeManager.h"
#include "game/ui/AlertBox.h"
#include "game/ui/MenuController.h"
#include "game/ui/UIManager.h"
#include "platform/audio/AudioManager.h"
#include "platform/input/TapReceiver.h"
#include "platform/render/ui/Image.h"
#include "platform/scene/Fields.h"
#include "platform/scene/World.h"
#include "platform/storage/Preferences.h"
#include "platform/system/Log.h"
#include "platform/tween/Tweens.h"

namespace game {

namespace {
void Sfx(const char* name, float volume) {
    if (SaveManager::Ins && SaveManager::Ins->IsSFX_ON()) gp::AudioManager::Get().PlaySfx(name, volume);
}
}  // namespace

void InHouseScene::Describe(gp::Fields& f) {
    AScene::Describe(f);
    f("nightObj", nightObj);
    f("dark", dark);
    f("chest", chest);
}

void InHouseScene::Awake() {
    AScene::Awake();
    // The bed is looked up by its path in the scene; without a "Sleep" object, bed keeps its
    // initial value and no tap listener is added.
    if (gp::SceneObject* sleep = world().Find("/Sleep")) {
        bed = sleep->position();
        if (auto* tap = sleep->GetComponent<gp::TapReceiver>())
            tap->AddListener([this](const gp::PointerEvent&) { ShowBedCondition(); });
    }
    if (chest)
        if (auto* tap = chest->GetComponent<gp::TapReceiver>())
            tap->AddListener([this](const gp::PointerEvent&) { ShowStorage(); });
}

void InHouseScene::Start() {
    AScene::Start();
    // The tutorial and the rating box are panels of the settings screens; a build without them
    // simply skips them.
    if (save && !save->Prefs().HasKey("tut") && world().AssetExists(gp::AssetKind::Template, "Tut"))
        if (gp::SceneObject* canvas = world().Find("/Manager/Canvas2")) world().Instantiate("Tut", canvas);
    // The overlay is hidden on entry because only Sleep may show it.
    if (nightObj) nightObj->SetActive(false);
    UIManager* ui = gm ? gm->uiManager : nullptr;
    if (gm && gm->characterManager) gm->characterManager->ResetStandPosition();
    if (ui && ui->bag) ui->bag->DeselectSlot();
    if (ui && ui->tool) ui->tool->SelectTool("hand", false);
    if (ui && ui->menu) ui->menu->ShowDecoIcon(true);
    if (chest) {
        // The chest counts as owned when the saved list holds the entry "chest"; without a record
        // it stays hidden.
        const bool owned =
            save && save->data &&
            std::find(save->data->chest.begin(), save->data->chest.end(), "chest") != save->data->chest.end();
        chest->SetActive(owned);
    }
    if (gm) gm->StartGame();
    if (ui && ui->map && ui->map->LastScene() == "Home") Sfx("door", 0.9f);
}

void InHouseScene::ShowBedCondition() {
    // Taps during the night are ignored, so the box cannot open again over the fade.
    if (sleeping_) return;
    if (gm && gm->characterManager)
        if (Character* player = gm->characterManager->currentCharacter()) player->object().SetPosition(bed);
    UIManager* ui = gm ? gm->uiManager : nullptr;
    if (!ui || !ui->alert) {
        gp::Log::Warn("InHouseScene: no confirmation box in this build; the bed does nothing");
        return;
    }
    std::string text;
    // gm needs no check here: ui was taken from it, and a null ui has already returned. Without a
    // database the box opens with an empty text.
    if (gm->database && save) text = gm->database->MessageText("sleepCondition", save->lang);
    ui->alert->ShowAlertBox(text, [self = HandleAs<InHouseScene>()] {
        if (InHouseScene* s = self.get()) s->Sleep();
    });
}

void InHouseScene::Sleep() {
    if (sleeping_) return;
    // Set before the save and the fade, so a second call during the night returns above and the
    // day is rolled over once.
    sleeping_ = true;
    if (save) save->Save(true);
    if (nightObj) nightObj->SetActive(true);
    // Without the black image there is no fade to wait for, so the rollover runs at once.
    if (!dark) {
        NextDay();
        return;
    }
    // The fade starts from fully transparent black, whatever colour the image was left with.
    dark->color = {0, 0, 0, 0};
    world().tweens().Fade(dark.get(), 1.0f, kFadeSeconds).OnComplete([self = HandleAs<InHouseScene>()] {
        if (InHouseScene* s = self.get()) s->NextDay();
    });
}

void InHouseScene::NextDay() {
    // The rollover happens while the screen is black, and it must come before the save below,
    // which stores its result.
    if (gm && gm->time) gm->time->NextDay();
    // The evening was saved before the night; the new morning is saved too, so a game killed
    // after waking starts again on the new day instead of replaying the night.
    if (save) save->Save(true);
    // Both endings share this step. With the black image it runs after the 0.5 s delay and the 1 s
    // fade, so sleeping_ stays true for about 1.5 s after the rollover; without the image it runs
    // immediately.
    auto wake = [self = HandleAs<InHouseScene>()] {
        InHouseScene* s = self.get();
        if (!s) return;
        if (s->nightObj) s->nightObj->SetActive(false);
        s->sleeping_ = false;
    };
    if (dark)
        world().tweens().Fade(dark.get(), 0.0f, kFadeSeconds).SetDelay(kWakeDelay).OnComplete(wake);
    else
        wake();
    CountNightForRating();
}

void InHouseScene::CountNightForRating() {
    if (!save) return;
    gp::Preferences& prefs = save->Prefs();
    const int rate = prefs.GetInt("rate", 0);
    // -1 means the offer has been used up, and nothing is counted from then on.
    if (rate == -1) return;
    // Four nights raise the count from 0 to 4. The fifth reads 4, which is no longer below the
    // limit, so it stores -1 and offers the box. The -1 is stored even when the canvas or the
    // template is absent.
    if (rate < kNightsBeforeRating) {
        prefs.SetInt("rate", rate + 1);
    } else {
        prefs.SetInt("rate", -1);
        gp::SceneObject* canvas = world().Find("/Manager/Canvas2");
        if (canvas && world().AssetExists(gp::AssetKind::Template, "RateBox")) world().Instantiate("RateBox", canvas);
    }
    prefs.Save();
}

void InHouseScene::ShowStorage() {
    UIManager* ui = gm ? gm->uiManager : nullptr;
    if (ui && ui->storage) ui->storage->Show(true);
    Sfx("chest", 1.0f);
}

}  // namespace game
