/*
 * Turns a press of Esc into one step back. The key is polled on each update, and Back runs through
 * a fixed list of things that may be open, closes the first it finds and returns, so stacked
 * panels go one per press. The order of the checks is thus the priority: boxes found by searching
 * the world come before the panels reached through the game manager, and the quit question on the
 * title comes last. No state is kept between presses.
 */
#include "game/ui/EscapeKey.h"

#include "game/core/GameManager.h"
#include "game/core/LoadBox.h"
#include "game/core/SaveManager.h"
#include "game/dialog/DialogManager.h"
#include "game/dialog/QuestBox.h"
#include "game/inventory/BagManager.h"
#include "game/inventory/StorageManager.h"
#include "game/inventory/ToolManager.h"
#include "game/places/MapManager.h"
#include "game/ui/AlertBox.h"
#include "game/ui/LanguageSelector.h"
#include "game/ui/MenuController.h"
#include "game/ui/MenuLinks.h"
#include "game/ui/MoreGames.h"
#include "game/ui/RateBox.h"
#include "game/ui/Setting.h"
#include "game/ui/Tutorial.h"
#include "game/ui/UIManager.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/system/Device.h"

namespace game {

namespace {
template <class T>
T* FirstActive(gp::World& world) {
    for (T* c : world.FindAll<T>(false))
        if (!c->destroyed()) return c;
    return nullptr;
}
}  // namespace

void EscapeKey::Update(float) {
    if (gp::Input::Get().KeyDown("escape")) Back();
}

bool EscapeKey::Back() {
    gp::World& w = world();
    if (Tutorial* tut = FirstActive<Tutorial>(w)) {
        w.Destroy(&tut->object());
        return true;
    }
    if (RateBox* rate = FirstActive<RateBox>(w)) {
        rate->Close();
        return true;
    }
    // Every box is asked whether it is shown: an active but hidden one may be listed first, and
    // stopping there would miss the box on screen.
    for (AlertBox* alert : w.FindAll<AlertBox>(false))
        if (alert->IsShown()) {
            alert->HideAlertBox();
            return true;
        }
    if (LoadBox* box = FirstActive<LoadBox>(w)) {
        if (box->ConfirmationShown())
            box->OnHideResult();
        else
            box->Hide();
        return true;
    }
    UIManager* ui = GameManager::Ins ? GameManager::Ins->uiManager : nullptr;
    if (ui && ui->setting && ui->setting->IsShown()) {
        // The more-games list closes alone and leaves the settings open for the next press.
        if (ui->setting->moregames && ui->setting->moregames->_toggle)
            ui->setting->moregames->Hide();
        else
            ui->setting->Hide();
        return true;
    }
    if (ui && ui->object().activeInHierarchy()) {
        // The quest box is tried before the dialog that holds it, so the dialog stays open behind
        // it.
        if (ui->dialog && ui->dialog->questBox && ui->dialog->questBox->IsShowing()) {
            ui->dialog->questBox->HideQuestBox();
            return true;
        }
        if (ui->dialog && ui->dialog->IsOpen()) {
            ui->dialog->HideDialog();
            return true;
        }
        const bool panelOpen = (ui->bag && ui->bag->IsShown()) || (ui->storage && ui->storage->IsShown()) ||
                               (ui->tool && ui->tool->IsShown()) || MenuLinks::IsAvatarOpen() ||
                               MenuLinks::IsDecoOpen();
        // Without a menu to close the panels, the press falls through to the map.
        if (panelOpen && ui->menu) {
            ui->menu->HideAll();
            return true;
        }
        if (ui->map && ui->map->object().activeSelf()) {
            ui->map->Show(false);
            return true;
        }
    }
    if (w.sceneName() == "_Menu") {
        if (gp::SceneObject* quit = w.Find("/Canvas/QuitBox"))
            if (auto* box = quit->GetComponent<AlertBox>()) {
                // Only asks: the quit request runs from the callback handed to the box.
                box->ShowAlertBox(LanguageSelector::Pick(std::string("ออกจากเกมไหม?"), std::string("Quit the game?")),
                                  [] { gp::Device::RequestQuit(); });
                return true;
            }
    }
    return false;
}

}  // namespace game
