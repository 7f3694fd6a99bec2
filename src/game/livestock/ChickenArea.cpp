/*
 * Builds the birds, eggs and count panel of a yard from its saved record, and carries a feeding
 * back into that record. StartArea makes sure an open yard has a record before Build reads it.
 * From then on Update compares the number of records with `shownFor_` and either adds birds or
 * builds everything again. A tap runs through the checks in Action, which hands FeededChicken to
 * the player as a callback; the feed flag and the food change there, not at the tap.
 */
#include "game/livestock/ChickenArea.h"

#include <algorithm>

#include "game/characters/Character.h"
#include "game/core/SaveManager.h"
#include "game/inventory/BagManager.h"
#include "game/inventory/ItemSlot.h"
#include "game/livestock/Chicken.h"
#include "game/livestock/ChickenHatch.h"
#include "game/livestock/LivestockLinks.h"
#include "game/places/FieldLinks.h"
#include "platform/render/ui/Text.h"
#include "platform/scene/Fields.h"
#include "platform/scene/World.h"
#include "platform/system/Log.h"
#include "platform/tween/Tweens.h"

namespace game {

void ChickenArea::Describe(gp::Fields& f) {
    UsefulArea::Describe(f);
    f.Asset("henTemplates", henTemplates, gp::AssetKind::Template);
    f.Asset("chickTemplate", chickTemplate, gp::AssetKind::Template);
    f("henInfo", henInfo);
    f("numHenTxt", numHenTxt);
    f("henFood", henFood);
    f("hatch", hatch);
    f("point", point);
    f("unlockObjects", unlockObjects);
}

ChickenAreaData* ChickenArea::data() const {
    if (!save || !save->data) return nullptr;
    auto& areas = save->data->chickens;
    auto it = areas.find(key());
    return it == areas.end() ? nullptr : &it->second;
}

ChickenData* ChickenArea::ChickenAt(int index) const {
    ChickenAreaData* d = data();
    // The pointer leads into the vector, so it must be used at once and not kept across a change
    // to the list.
    if (!d || index < 0 || index >= static_cast<int>(d->chicken.size())) return nullptr;
    return &d->chicken[static_cast<size_t>(index)];
}

void ChickenArea::StartArea() {
    UsefulArea::StartArea();
    if (henInfo) henInfo->SetActive(false);
    if (henFood) henFood->SetActive(false);
    if (!save || !save->data) return;
    const auto& open = save->data->unlocked_places;
    unlocked = std::find(open.begin(), open.end(), key()) != open.end();
    if (!unlocked) {
        for (auto& obj : unlockObjects)
            if (obj) obj->SetActive(false);
        // A closed yard stops here without getting a record or any birds, and Update also leaves
        // it alone.
        return;
    }
    for (auto& obj : unlockObjects)
        if (obj) obj->SetActive(true);
    // emplace leaves an existing record untouched and adds an empty one otherwise. The unchecked
    // data()->feed below relies on the record being there.
    save->data->chickens.emplace(key(), ChickenAreaData{});
    Build();
    ShowInfo();
    feeded = data()->feed;
    if (henFood) henFood->SetActive(feeded);
}

void ChickenArea::SpawnBird(const ChickenData& record, int index) {
    std::string path;
    // Status 3 uses a hen template chosen by variety; any other status uses the chick template.
    if (record.growStatus == 3) {
        int type = record.type;
        // With 4 templates, type 7 or -1 is drawn as type 0. The record itself keeps its type.
        if (type < 0 || type >= static_cast<int>(henTemplates.size())) {
            gp::Log::WarnOnce(key() + ":type", key() + ": a hen of unknown variety " + std::to_string(type) +
                                                   " is shown with the first variety's look");
            type = 0;
        }
        if (!henTemplates.empty()) path = henTemplates[static_cast<size_t>(type)];
    } else {
        path = chickTemplate;
    }
    if (path.empty()) return;
    gp::SceneObject* obj = world().Instantiate(path, &object());
    if (!obj) return;
    Chicken* bird = obj->GetComponent<Chicken>();
    if (!bird) {
        gp::Log::Error(path + " has no Chicken component");
        // Removed again, so that no object without a bird's behaviour stays in the yard.
        world().Destroy(obj);
        return;
    }
    // The order matters: Decision reads the yard's fed flag through `area`, and Move needs the
    // corners and sizes that SetData takes from the parent.
    bird->area = HandleAs<ChickenArea>();
    bird->SetData(index);
    bird->Decision();
}

void ChickenArea::Build() {
    // The old birds and eggs go before the record is looked up, so a rebuild never doubles them
    // and a yard whose record has vanished ends up empty.
    for (Chicken* bird : Birds()) world().Destroy(&bird->object());
    if (hatch) hatch->Clear();
    ChickenAreaData* d = data();
    if (!d) return;
    const int count = static_cast<int>(d->chicken.size());
    // A record holding more birds than the yard takes keeps them all; only the yard's worth is
    // shown (the count panel tells the true number).
    const int capacity = LivestockLinks::Capacity(key());
    int shown = count;
    // A capacity of 0 or less sets no limit. With 12 records and a capacity of 10, birds 0 to 9
    // are created and the panel reads "12/10".
    if (capacity > 0 && count > capacity) {
        gp::Log::WarnOnce(key() + ":over", key() + " holds " + std::to_string(count) + " chickens for " +
                                               std::to_string(capacity) + " places; " +
                                               std::to_string(capacity) + " are shown");
        shown = capacity;
    }
    bool negative = false;
    for (int i = 0; i < shown; ++i) {
        const ChickenData& c = d->chicken[static_cast<size_t>(i)];
        // Negative days are only gathered here and reported once after the loops, so many bad
        // records give one warning.
        negative = negative || c.dayGrowth < 0 || c.lifespan < 0;
        SpawnBird(c, i);
    }
    for (const EggData& egg : d->chicken_hatch.eggs) negative = negative || egg.day < 0;
    if (negative)
        gp::Log::WarnOnce(key() + ":days", key() + ": a record holds a negative day count; it is shown as it is");
    // Holds the number of records, not of birds shown. If the 10 shown out of 12 were stored,
    // Update would see a difference on every frame and keep adding or rebuilding.
    shownFor_ = count;
    if (hatch) {
        const std::vector<EggData> eggs = d->chicken_hatch.eggs;  // AddEgg may log, never edits
        for (const EggData& egg : eggs) hatch->AddEgg(egg, key());
    }
    if (numHenTxt) numHenTxt->SetText(CountText());
}

void ChickenArea::Update(float) {
    if (!unlocked) return;
    ChickenAreaData* d = data();
    if (!d) return;
    const int count = static_cast<int>(d->chicken.size());
    if (count == shownFor_) return;
    // A reward added a bird while the yard is shown: it walks in at once.
    if (count > shownFor_ && shownFor_ >= 0) {
        const int capacity = LivestockLinks::Capacity(key());
        const int limit = capacity > 0 ? std::min(count, capacity) : count;
        // Existing birds keep walking, and only the missing indexes are created, which relies on
        // new records being appended. With 3 birds, 5 records and a capacity of 4, only index 3 is
        // spawned.
        for (int i = static_cast<int>(Birds().size()); i < limit; ++i) SpawnBird(d->chicken[static_cast<size_t>(i)], i);
        shownFor_ = count;
        if (numHenTxt) numHenTxt->SetText(CountText());
        ShowInfo();
        return;
    }
    // With fewer records the indexes held by the birds may point at other chickens, so all of them
    // are made anew. A yard not built so far also comes here.
    Build();
}

void ChickenArea::OnDisable() {
    tw.Kill();
}

std::string ChickenArea::CountText() const {
    const ChickenAreaData* d = data();
    const int count = d ? static_cast<int>(d->chicken.size()) : 0;
    // A missing record counts as 0 chickens.
    return std::to_string(count) + "/" + std::to_string(LivestockLinks::Capacity(key()));
}

std::vector<Chicken*> ChickenArea::Birds() const {
    std::vector<Chicken*> out;
    for (const auto& child : object().children())
        if (!child->destroyed())
            if (Chicken* c = child->GetComponent<Chicken>()) out.push_back(c);
    return out;
}

void ChickenArea::ShowInfo() {
    if (!henInfo) return;
    if (numHenTxt) numHenTxt->SetText(CountText());
    henInfo->SetActive(true);
    // Cancels the earlier timer: a panel shown again after 2 s stays for a full 3 s more instead
    // of closing after 1 s.
    tw.Kill();
    // The callback gets a copy of the handle, so it can tell whether the panel still exists when
    // the time is up.
    auto info = henInfo;
    tw = gp::Tweens::Get().DelayedCall(3.0f, [info] {
        if (gp::SceneObject* o = info.get()) o->SetActive(false);
    }, true, this);
}

void ChickenArea::Action(bool) {
    // The checks run in a fixed order and the first that fails gives the message, so a tap shows
    // one reason at most.
    if (FieldLinks::IsDark()) return FieldLinks::Message("dark");
    if (FieldLinks::NoGatheringLeft()) return FieldLinks::Message("needSleep");
    if (!isJunkCleared) return FieldLinks::Message("clearArea");
    if (!unlocked) return;  // cleared, not built yet: nothing to feed
    // Comes before the fed check, so a tap on a yard already fed still shows the count.
    if (henInfo && !henInfo->activeSelf()) ShowInfo();
    ChickenAreaData* d = data();
    if (!d || d->feed) return;
    if (d->chicken.empty()) return FieldLinks::Message("noChicken");
    if (FieldLinks::EnergyEmpty()) return FieldLinks::Message("noEnergy");
    BagManager* bag = FieldLinks::Bag();
    if (!bag || !bag->AnyChickenFood()) return FieldLinks::Message("noChickenFood");
    // Only the automatic tool setting puts the food in hand by itself. The selection is read again
    // below, so the feeding goes on only if the food really is selected.
    if (FieldLinks::AutoTool() && LivestockLinks::SelectedItem() != "chicken_food") bag->CarryItem("chicken_food");
    Character* player = FieldLinks::Player();
    if (LivestockLinks::SelectedItem() != "chicken_food" || !player) {
        FieldLinks::StopPlayer();
        return FieldLinks::Message("noChickenFoodCarried");
    }
    player->HoldTool("chicken_food");
    // Without a first stand point the player is put at the yard's own position.
    const gp::Vec2 at = !point.empty() && point[0] ? point[0]->position() : object().position();
    player->object().SetPosition(at);
    // Set before FeedChicken starts the action. The handle covers a yard that is destroyed before
    // the action ends.
    player->action = [self = HandleAs<ChickenArea>()] {
        if (ChickenArea* a = self.get()) a->FeededChicken();
    };
    player->actionTransform = object().handle();
    // Compared after the player was moved, so the stand point decides the side: -1 left of the
    // yard's position, 1 right of it or level with it.
    player->FeedChicken(player->object().position().x < object().position().x ? -1 : 1);
}

void ChickenArea::FeededChicken() {
    // Looked up anew, since the record may have been replaced while the feeding action was
    // running.
    ChickenAreaData* d = data();
    if (!d) return;
    // The record's flag makes Action ignore further taps, while `feeded` is the copy the birds
    // read in Decision.
    d->feed = true;
    feeded = true;
    if (henFood) henFood->SetActive(true);
    LivestockLinks::ResetStandPosition();
    if (BagManager* bag = FieldLinks::Bag())
        if (bag->curItem && bag->curItem->itemName == "chicken_food") bag->curItem->RemoveNum(1, true);
    FieldLinks::SetCurrentBagIcon();
    LivestockLinks::HoldSelectedOrHand();
    FieldLinks::UseGatheringAction();
    FieldLinks::PlaySfx("hen", 1.0f);
}

void ChickenArea::junkCleared() {
    if (!save || !save->data) return;
    // Called for each cover piece that goes, but nothing changes until the yard's junk is reported
    // as cleared. The flag set then is what Action tests.
    if (!LivestockLinks::JunkCleared(*save->data, key())) return;
    isJunkCleared = true;
    LivestockLinks::OpenLivestockIfCleared(*save->data);
}

}  // namespace game
