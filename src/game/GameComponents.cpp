/*
 * Fills the engine's component registry with the game's types in a single pass. Some types are
 * registered directly, while the livestock, screen fitting, customisation, fishing and shell
 * groups each go through a function of their own. GreenpatchGame::RegisterComponents calls it
 * before it sets up the content checks, so a normal start and the content check work with the same
 * set of types. It has to run before a scene or template is built.
 */
#include "game/GameComponents.h"

#include "game/livestock/LivestockComponents.h"
#include "game/characters/CharDialog.h"
#include "game/characters/CharUI.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterManager.h"
#include "game/core/Database.h"
#include "game/customisation/CustomisationComponents.h"
#include "game/core/GameManager.h"
#include "game/dialog/DialogManager.h"
#include "game/dialog/QuestList.h"
#include "game/dialog/QuestObject.h"
#include "game/dialog/QuestBox.h"
#include "game/dialog/ItemSlotQuest.h"
#include "game/characters/CharTradeUI.h"
#include "game/ui/StartAtZero.h"
#include "game/inventory/BagManager.h"
#include "game/inventory/ItemSlot.h"
#include "game/inventory/Product.h"
#include "game/inventory/ProductManager.h"
#include "game/inventory/StorageManager.h"
#include "game/inventory/ToolManager.h"
#include "game/inventory/ToolSlot.h"
#include "game/time/Atmosphere.h"
#include "game/time/EnergyBar.h"
#include "game/time/TimeManager.h"
#include "game/time/InHouseScene.h"
#include "game/ui/FontStyleAsset.h"
#include "game/ui/LanguageSelector.h"
#include "game/ui/MenuController.h"
#include "game/ui/ParticlesManager.h"
#include "game/ui/Remover.h"
#include "game/ui/AlertBox.h"
#include "game/ui/ScreenFitComponents.h"
#include "game/ui/UIManager.h"
#include "game/ui/ShellComponents.h"
#include "game/farming/Plot.h"
#include "game/farming/Soil.h"
#include "game/fishing/FishingComponents.h"
#include "game/time/DayHud.h"
#include "game/places/AScene.h"
#include "game/places/ActivitiesScene.h"
#include "game/places/EngineerScene.h"
#include "game/places/FarmScene.h"
#include "game/places/FarmhouseScene.h"
#include "game/places/FlowerShopScene.h"
#include "game/places/GoToScene.h"
#include "game/places/HomeScene.h"
#include "game/places/LakeScene.h"
#include "game/places/LivestockScene.h"
#include "game/places/MapManager.h"
#include "game/places/MarketDownScene.h"
#include "game/places/MarketUpScene.h"
#include "game/places/PersonPoint.h"
#include "game/places/ShopActivities.h"
#include "game/places/BloomArea.h"
#include "game/places/CollectableItem.h"
#include "game/places/Junk.h"
#include "game/places/TrashBin.h"
#include "game/places/JunkArea.h"
#include "game/places/UsefulArea.h"
#include "platform/scene/ComponentRegistry.h"

namespace game {

// A new component needs its header included above and either a line here or one in its group's
// function. SaveManager has no line in this list: GreenpatchGame::OnStart adds it from code to an
// object of its own, before the "GameManager" template is built.
void RegisterGameComponents() {
    // Bound by reference so that the registrations land in the shared registry and not in a local
    // copy.
    auto& r = gp::ComponentRegistry::Get();
    r.Register<GameManager>();
    // The group functions take no argument, so they have to reach the registry by themselves
    // instead of through `r`.
    RegisterLivestockComponents();
    RegisterScreenFitComponents();
    // Database is also used without a scene object: the content check makes one as a local
    // variable and calls Load on it. It must therefore stay default constructible, and Load must
    // not rely on an owning object.
    r.Register<Database>();
    r.Register<StartAtZero>();
    r.Register<UIManager>();
    r.Register<MenuController>();
    r.Register<ItemSlot>();
    r.Register<BagManager>();
    r.Register<StorageManager>();
    r.Register<ToolManager>();
    r.Register<ToolSlot>();
    r.Register<Product>();
    r.Register<ProductManager>();
    r.Register<Character>();
    r.Register<CharacterManager>();
    r.Register<CharUI>();
    r.Register<CharDialog>();
    r.Register<TimeManager>();
    r.Register<Atmosphere>();
    r.Register<EnergyBar>();
    r.Register<LanguageSelector>();
    r.Register<FontStyleAsset>();
    r.Register<ParticlesManager>();
    r.Register<Remover>();
    // The places are registered type by type, so a new place class needs its own line even when it
    // shares code with another.
    r.Register<AScene>();
    r.Register<PersonPoint>();
    r.Register<GoToScene>();
    r.Register<MapManager>();
    r.Register<HomeScene>();
    r.Register<EngineerScene>();
    r.Register<FarmScene>();
    r.Register<LivestockScene>();
    r.Register<LakeScene>();
    r.Register<FlowerShopScene>();
    r.Register<FarmhouseScene>();
    r.Register<MarketUpScene>();
    r.Register<MarketDownScene>();
    r.Register<ActivitiesScene>();
    r.Register<ShopActivities>();
    r.Register<UsefulArea>();
    r.Register<Junk>();
    r.Register<JunkArea>();
    r.Register<Plot>();
    r.Register<Soil>();
    r.Register<CollectableItem>();
    r.Register<BloomArea>();
    r.Register<TrashBin>();
    r.Register<AlertBox>();
    r.Register<DialogManager>();
    r.Register<QuestList>();
    r.Register<QuestObject>();
    r.Register<QuestBox>();
    r.Register<ItemSlotQuest>();
    r.Register<CharTradeUI>();
    r.Register<InHouseScene>();
    r.Register<DayHud>();
    // These groups are registered last, but nothing above uses a result of theirs, nor they one
    // from this function.
    RegisterCustomisationComponents();
    RegisterFishingComponents();
    RegisterShellComponents();
}

}  // namespace game
