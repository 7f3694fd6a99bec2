/*
 * Turns a tap on a plot into one timed player action, then applies its result to the saved record.
 * StartArea binds that record through Load, and until then Action and the callbacks return without
 * doing anything. Action reads the record, bag and tool, picks one branch and passes a callback to
 * StartAction, which stores it on the player. The callback runs later, so it checks the state
 * again before it edits the record and updates the spots. The member index caches the stage last
 * drawn by CheckGrowth, and randomGather carries the chosen harvest from Action to Gather.
 */
#include "game/farming/Plot.h"

#include <algorithm>

#include "game/characters/Character.h"
#include "game/characters/CharacterManager.h"
#include "game/core/GameManager.h"
#include "game/core/SaveManager.h"
#include "game/farming/PlotGrowth.h"
#include "game/farming/Soil.h"
#include "game/inventory/BagManager.h"
#include "game/inventory/ItemSlot.h"
#include "game/places/FieldLinks.h"
#include "game/ui/ParticlesManager.h"
#include "platform/scene/Fields.h"
#include "platform/scene/World.h"
#include "platform/system/Log.h"
#include "platform/system/Random.h"

namespace game {

using ItemType = NameList::ItemType;

namespace {
// The selected bag slot when it holds an item of this kind, else nullptr.
ItemSlot* SelectedOfType(ItemType type) {
    BagManager* bag = FieldLinks::Bag();
    ItemSlot* slot = bag ? bag->curItem : nullptr;
    return slot && !slot->IsEmpty() && slot->type == type ? slot : nullptr;
}
}  // namespace

void Plot::Describe(gp::Fields& f) {
    UsefulArea::Describe(f);
    f("point", point);
}

void Plot::Awake() {
    // The order found here gives each spot its number: lifespan and harvest_index in the record
    // refer to positions in soils. Load loops over this list, so it has to be filled first.
    soils = object().GetComponentsInChildren<Soil>(true);
}

void Plot::StartArea() {
    UsefulArea::StartArea();
    if (!save || !save->data) return;
    // The record is bound by reference, so later edits through data go straight into the save
    // data.
    Load(save->data->plots[key()]);
}

// The seed stage shares one picture for all crops. Later stages append the number, so "tomato" at
// stage 2 gives "vegetable/tomato2".
std::string Plot::StagePath(const std::string& crop, int stage) {
    if (stage <= 0) return "vegetable/seed";
    return "vegetable/" + crop + std::to_string(stage);
}

void Plot::Load(PlotData& plotData) {
    data = &plotData;
    if (data->digged) {
        for (Soil* s : soils) {
            s->Show();
            s->SetWatered(data->watering);
        }
        // A dug plot without a crop stays as bare soil, because CheckGrowth would return at once.
        if (PlotGrowth::HasCrop(*data)) CheckGrowth();
    } else {
        for (Soil* s : soils) s->Hide();
    }
}

// Without a player, or with the player at exactly the same x, the result is 1.
int Plot::FacingTo(gp::Vec2 target) {
    Character* player = FieldLinks::Player();
    return player && player->object().position().x < target.x ? -1 : 1;
}

// Falls back to the plot's own position when the list is too short or the entry is unset.
gp::Vec2 Plot::PointAt(int i) const {
    if (i < static_cast<int>(point.size()) && point[i]) return point[i]->position();
    return object().position();
}

void Plot::StartAction(gp::Vec2 standAt, void (Plot::*callback)(),
                       const std::function<void(Character&)>& start) {
    Character* player = FieldLinks::Player();
    if (!player) return;
    player->object().SetPosition(standAt);
    // The callback holds a handle instead of a raw pointer, so an action that ends after the plot
    // is gone does nothing.
    player->action = [self = HandleAs<Plot>(), callback] {
        if (Plot* p = self.get()) (p->*callback)();
    };
    player->actionTransform = object().handle();
    // Runs last, so the position, the callback and the target are in place when the animation
    // begins.
    start(*player);
}

// The checks run from general to specific: night, remaining actions and junk first, then the state
// of the soil and crop. The first one that applies decides the outcome, so moving a branch changes
// what a tap does.
void Plot::Action(bool showMsg) {
    if (!data) return;
    if (FieldLinks::IsDark()) return FieldLinks::Message("dark");
    if (FieldLinks::NoGatheringLeft()) return FieldLinks::Message("needSleep");
    if (!isJunkCleared) return FieldLinks::Message("clearArea");
    // Used for refusals that must also halt the player; the plain messages leave the player's
    // movement alone.
    auto refuse = [](const char* key) {
        FieldLinks::StopPlayer();
        FieldLinks::Message(key);
    };
    const int dir = FacingTo(object().position());

    if (!PlotGrowth::HasCrop(*data)) {
        if (data->digged) {
            if (FieldLinks::EnergyEmpty()) return refuse("noEnergy");
            BagManager* bag = FieldLinks::Bag();
            if (!bag || !bag->AnySeedBag()) return refuse("noSeeds");
            // Owning seeds is not enough: a seed bag has to be the selected slot, which is why
            // this message differs from the one above.
            ItemSlot* seed = SelectedOfType(ItemType::_2Seed);
            if (!seed) return refuse("noSeedCarried");
            if (Character* player = FieldLinks::Player()) player->HoldTool(seed->itemName);
            StartAction(PointAt(1), &Plot::Plant, [dir](Character& c) { c.Seeding(dir); });
            return;
        }
        // With automatic tools on, the hoe is selected before the check below, so an owned hoe
        // passes it without the player choosing it.
        if (FieldLinks::AutoTool() && FieldLinks::CurrentToolName() != "hoe" && FieldLinks::OwnsTool("hoe"))
            FieldLinks::SelectToolSilently("hoe");
        if (FieldLinks::EnergyEmpty()) return refuse("noEnergy");
        if (FieldLinks::CurrentToolName() == "hoe") {
            const ToolData* hoe = FieldLinks::ToolInHand();
            if (hoe && hoe->use <= 0) return FieldLinks::Message("toolBroken");
            StartAction(PointAt(0), &Plot::Digged, [dir](Character& c) { c.Dig(dir); });
            return;
        }
        return FieldLinks::Message(FieldLinks::OwnsTool("hoe") ? "noToolCarried" : "noHoe");
    }

    // While a picked crop regrows, index stays 2 but harvest_index is empty, so the tap falls
    // through to fertilising or watering.
    if (index == 2 && !data->harvest_index.empty()) {
        if (FieldLinks::EnergyEmpty()) return refuse("noEnergy");
        if (FieldLinks::BagFullFor(data->vegName)) {
            FieldLinks::BagFullIcon();
            return refuse("bagFull");
        }
        FieldLinks::SelectToolSilently("hand");
        // This is a position in harvest_index, not a spot number: with harvest_index {0, 2, 3}, a
        // pick of 1 means spot 2. It is kept in a member because Gather needs the same pick when
        // the animation ends.
        randomGather = gp::GameRandom().Range(0, static_cast<int>(data->harvest_index.size()) - 1);
        const int spot = data->harvest_index[randomGather];
        gp::Vec2 at = object().position();
        int spotDir = dir;
        // A spot number with no matching Soil leaves the player at the plot's own position, facing
        // as computed for the whole plot.
        if (spot >= 0 && spot < static_cast<int>(soils.size())) {
            spotDir = FacingTo(soils[spot]->object().position());
            at = soils[spot]->PointPosition();
        }
        StartAction(at, &Plot::Gather, [spotDir](Character& c) { c.Gather(spotDir); });
        return;
    }

    // Tested before the watering flag, so a crop already watered today can still be fertilised.
    if (ItemSlot* fertiliser = SelectedOfType(ItemType::_11Fertilizer)) {
        if (Character* player = FieldLinks::Player()) player->HoldTool(fertiliser->itemName);
        StartAction(PointAt(1), &Plot::Fertilized, [dir](Character& c) { c.Seeding(dir); });
        return;
    }
    if (data->watering) return FieldLinks::Message("watered");
    if (FieldLinks::AutoTool() && FieldLinks::CurrentToolName() != "wateringcan" &&
        FieldLinks::OwnsTool("wateringcan"))
        FieldLinks::SelectToolSilently("wateringcan");
    if (FieldLinks::EnergyEmpty()) return refuse("noEnergy");
    if (FieldLinks::CurrentToolName() == "wateringcan") {
        const ToolData* can = FieldLinks::ToolInHand();
        if (can && can->use <= 0) return FieldLinks::Message("toolBroken");
        StartAction(PointAt(1), &Plot::Watered, [dir](Character& c) { c.Watering(dir); });
        return;
    }
    // Only this last message depends on showMsg; the refusals above appear even when Gather calls
    // with false.
    if (!showMsg) return;
    FieldLinks::Message(FieldLinks::OwnsTool("wateringcan") ? "noToolCarried" : "noWateringcan");
}

void Plot::Digged() {
    // Digging twice would charge a second gathering action, so a dug plot is left alone.
    if (!data || data->digged) return;
    data->digged = true;
    for (Soil* s : soils) {
        s->Show();
        s->SetWatered(false);
    }
    FieldLinks::UseGatheringAction();
}

void Plot::HoldSelectedOrHand() {
    BagManager* bag = FieldLinks::Bag();
    // When the last item of a stack was used up and nothing is selected any more, the actor goes
    // back to the bare hand. Otherwise the held item is left as it is.
    if (!bag || !bag->curItem)
        if (Character* player = FieldLinks::Player()) player->HoldTool("hand");
}

void Plot::Plant() {
    if (!data || PlotGrowth::HasCrop(*data)) return;
    // The slot is looked up again because the selection can change while the animation plays;
    // without a seed nothing is sown or charged.
    ItemSlot* seed = SelectedOfType(ItemType::_2Seed);
    if (!seed) return;
    const ItemData* item = seed->itemData();
    if (!item) return;
    // The seed's name and data are read before RemoveNum below takes one from the slot.
    PlotGrowth::Plant(*data, seed->itemName, *item);
    gp::Log::Info("plant veg : " + data->vegName);
    index = -1;
    CheckGrowth();
    seed->RemoveNum(1, true);
    FieldLinks::SetCurrentBagIcon();
    HoldSelectedOrHand();
    FieldLinks::UseGatheringAction();
    FieldLinks::MarkVeggieMarkers();
}

void Plot::Fertilized() {
    if (!data) return;
    // Only a crop with nothing ripe gains a step, and it needs no watering for it, unlike the day
    // end.
    if (PlotGrowth::HasCrop(*data) && data->harvest_index.empty()) {
        PlotGrowth::GrowthStep(*data);
        if (gm && gm->particles) gm->particles->CreateParticles("wink", &object());
        FieldLinks::PlaySfx("wink", 0.6f);
    }
    CheckGrowth();
    if (ItemSlot* fertiliser = SelectedOfType(ItemType::_11Fertilizer)) fertiliser->RemoveNum(1, true);
    FieldLinks::SetCurrentBagIcon();
    HoldSelectedOrHand();
    FieldLinks::UseGatheringAction();
}

void Plot::Watered() {
    if (!data || !PlotGrowth::HasCrop(*data) || data->watering) return;
    data->watering = true;
    for (Soil* s : soils) s->SetWatered(true);
    if (gm && gm->characterManager) gm->characterManager->ResetStandPosition();
    FieldLinks::UseGatheringAction();
}

void Plot::Gather() {
    if (!data || index != 2) return;
    if (randomGather < 0 || randomGather >= static_cast<int>(data->harvest_index.size())) return;
    const int spot = data->harvest_index[randomGather];
    Soil* soil = spot >= 0 && spot < static_cast<int>(soils.size()) ? soils[spot] : nullptr;
    const std::string crop = data->vegName;
    // The product has to be created before the spot is hidden, since Hide destroys the picture
    // that supplies the starting position.
    FieldLinks::CreateProduct(crop, soil ? soil->ProductPosition() : gp::Vec2{0, 0});
    const PlotGrowth::Harvest h = PlotGrowth::HarvestAt(*data, randomGather);
    if (soil) {
        soil->ShowFruit(false);
        if (h.spotDone) soil->Hide();
    }
    // With more ripe spots, Action starts the next harvest at once. A finished plot is cleared. If
    // neither holds, the remaining spots have harvests left and wait to regrow.
    if (h.moreRipe) {
        Action(false);
    } else if (h.finished) {
        index = -1;
        for (Soil* s : soils) s->Hide();
        FieldLinks::UseGatheringAction();
        FieldLinks::MarkVeggieMarkers();
    }
    BagManager* bag = FieldLinks::Bag();
    ItemSlot* slot = bag ? bag->curItem : nullptr;
    // Harvesting switched to the hand, so a selected seed, animal food or fertiliser is put back
    // into the actor's hand.
    if (slot && !slot->IsEmpty() &&
        (slot->type == ItemType::_2Seed || slot->type == ItemType::_3AnimalFood ||
         slot->type == ItemType::_11Fertilizer))
        if (Character* player = FieldLinks::Player()) player->HoldTool(slot->itemName);
}

void Plot::CheckGrowth() {
    if (!data || !PlotGrowth::HasCrop(*data)) return;
    index = PlotGrowth::Stage(*data);
    const std::string path = StagePath(data->vegName, index);
    for (int i = 0; i < static_cast<int>(soils.size()); ++i) {
        Soil* s = soils[i];
        // A spot is alive while it has harvests left: lifespan {1, 0, 2, 1} hides spot 1 and draws
        // the others. Spots beyond the end of the list count as finished.
        const bool alive = i < static_cast<int>(data->lifespan.size()) && data->lifespan[i] != 0;
        if (!alive) {
            s->Hide();
            continue;
        }
        s->Show();
        s->ShowCrop(path);
        // At stage 2 the plant stays visible while it regrows, and only the fruit is switched per
        // spot.
        if (index == 2) s->ShowFruit(PlotGrowth::IsRipeSpot(*data, i));
    }
}

void Plot::NextDay() {
    // Repeats the conditions of DayEnd, so the spots are not redrawn as dry when the record did
    // not change.
    if (!data || !PlotGrowth::HasCrop(*data) || !data->digged || !data->watering) return;
    PlotGrowth::DayEnd(*data);
    for (Soil* s : soils) s->SetWatered(false);
    CheckGrowth();
}

void Plot::junkCleared() {
    if (!save || !save->data) return;
    SaveData& d = *save->data;
    // A key missing from the junk map counts as not cleared; only an entry whose list is empty
    // does.
    auto empty = [&](const std::string& k) {
        auto it = d.junk.find(k);
        return it != d.junk.end() && it->second.empty();
    };
    if (empty(key())) isJunkCleared = true;
    // Each plot clears itself in any scene, but only the "Farm" scene goes on to test the whole
    // set.
    if (world().sceneName() != "Farm") return;
    for (int i = 2; i <= 7; ++i)
        if (!empty("plot" + std::to_string(i))) return;
    // The search keeps the place from being listed twice when this runs again after the unlock.
    if (std::find(d.unlocked_places.begin(), d.unlocked_places.end(), "Farm") == d.unlocked_places.end())
        d.unlocked_places.push_back("Farm");
    FieldLinks::CheckUnlockedMap();
}

}  // namespace game
