#include "playthrough/Player.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <set>
#include <sstream>

#include "app/GreenpatchGame.h"
#include "game/characters/CharTradeUI.h"
#include "game/dialog/QuestObject.h"
#include "game/farming/Plot.h"
#include "game/fishing/FishingSpot.h"
#include "game/inventory/ItemSlot.h"
#include "game/livestock/ChickenArea.h"
#include "game/livestock/ChickenHatch.h"
#include "game/livestock/Cow.h"
#include "game/livestock/Foodtray.h"
#include "game/places/CollectableItem.h"
#include "game/places/Junk.h"
#include "game/places/TrashBin.h"
#include "game/places/UsefulArea.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/input/HitTester.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/ui/Button.h"
#include "platform/render/ui/UiLayout.h"
#include "platform/render/ui/Text.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/storage/Paths.h"
#include "support/GameDriver.h"

namespace playthrough {

namespace {
const std::string kUi = "~/GameManager/MainCanvas/";
const std::vector<std::string> kPlaces = {"Farm",      "Lakehouse", "FlowerShop", "Livestock",
                                          "Farmhouse", "MarketUp",  "MarketDown", "Activities"};
const std::map<std::string, int> kTopLevel = {{"hammer", 4}, {"sickle", 4},      {"axe", 4},
                                              {"hoe", 2},    {"wateringcan", 2}, {"fishingrod", 3}};

// A path the automation finds: the object's path from its root, without the leading slash.
std::string TapPath(const gp::SceneObject& o) {
    std::string p = o.Path();
    while (!p.empty() && p.front() == '/') p.erase(0, 1);
    return p;
}
// The first active object of a name under a root, or nullptr.
gp::SceneObject* FindActive(gp::SceneObject* root, const std::string& name) {
    if (!root || !root->activeInHierarchy()) return nullptr;
    if (root->name() == name) return root;
    for (const auto& child : root->children())
        if (gp::SceneObject* found = FindActive(child.get(), name)) return found;
    return nullptr;
}
bool Within(const gp::SceneObject* outer, const gp::SceneObject* o) {
    for (; o; o = o->parent())
        if (o == outer) return true;
    return false;
}
}  // namespace

// A tap on a thing in the world where the finger reaches it: its middle, or another part of it
// when something (the player standing in front, a twin piece) covers the middle.
bool Player::TapThing(gp::SceneObject& thing) {
    auto* col = thing.GetComponent<gp::BoxCollider2D>();
    if (!col || !col->enabled()) return Tap(TapPath(thing));
    gp::UiLayout::Run(driver_->world());
    const gp::CameraView view = gp::Camera::MainView(driver_->world());
    const gp::Vec2 c = col->WorldCenter();
    const gp::Vec2 half{col->size.x * 0.35f, col->size.y * 0.35f};
    for (gp::Vec2 d : {gp::Vec2{0, 0}, gp::Vec2{0, half.y}, gp::Vec2{-half.x, 0}, gp::Vec2{half.x, 0},
                       gp::Vec2{0, -half.y}, gp::Vec2{-half.x, half.y}, gp::Vec2{half.x, half.y}}) {
        const gp::Vec2 at = view.WorldToScreen({c.x + d.x, c.y + d.y});
        if (at.x < 0 || at.y < 0 || at.x >= gp::Screen::Width() || at.y >= gp::Screen::Height()) continue;
        if (!col->OverlapPoint({c.x + d.x, c.y + d.y})) continue;
        const gp::HitResult hit = gp::HitTester::Test(driver_->world(), at);
        if (hit && Within(&thing, hit.object)) return TapAt(at.x, at.y);
    }
    return false;
}

Player::Player(unsigned long long seed) : hooks_(std::make_unique<gp::GreenpatchGame>()) {
    db_.Load(gp::Paths::Join(gp::Paths::ContentDir(), "db"));
    // The usual screen; nothing is drawn (the player reads the record and the scene), so its
    // size costs nothing.
    auto options = gptest::GameDriver::Options::Game(*hooks_);
    options.width = 1280;
    options.height = 720;
    options.draw = false;
    driver_ = std::make_unique<gptest::GameDriver>(options);
    if (!driver_->ok()) return;
    driver_->seed(seed);
    driver_->prefsSet("tut", "1");
    Wait(1.2f);
    Tap("Canvas/StartButton");
    Wait(1.5f);
    Note();
}

Player::~Player() = default;

std::string Player::Scene() { return driver_->scene(); }

bool Player::ok() const { return driver_ && driver_->ok(); }

// The record as the automation prints it, read once between two acts (the player looks at the
// same record many times while it decides).
nlohmann::json Player::State(const std::string& pointer) {
    auto it = seenState_.find(pointer);
    if (it == seenState_.end()) it = seenState_.emplace(pointer, driver_->state(pointer)).first;
    return it->second;
}

bool Player::Tap(const std::string& path) {
    seenState_.clear();
    return driver_->tap(path);
}
bool Player::TapAt(float x, float y) {
    seenState_.clear();
    return driver_->tapAt(x, y);
}
void Player::Press() {
    seenState_.clear();
    driver_->press();
}
void Player::Wait(float seconds) {
    seenState_.clear();
    driver_->wait(seconds);
}

void Player::PlayDay() {
    LeaveHouse();
    WorkHere();
    // The other places while the day lasts, the most worth the trip first: the engineer's
    // bench when a tool is broken, lots that can be cleared with the tools at hand, crops to
    // tend, the lake while lures last, animals, and a place not seen for a while (its
    // villagers' quests). A locked place is visited too: its lot is cleared there.
    std::set<std::string> visited = {"Home"};
    while (Hour() < 15) {
        std::string best;
        int bestScore = 0;
        for (const std::string& place : {"Farm", "Lakehouse", "Engineer", "FlowerShop", "Livestock", "Farmhouse",
                                         "MarketDown", "MarketUp", "Activities"}) {
            if (visited.count(place)) continue;
            const int score = Worth(place);
            if (score > bestScore) best = place, bestScore = score;
        }
        // Home in the middle of the day only for a villager who waits there with a quest to pay.
        if (!visited.count("Home again") && Scene() != "Home")
            if (const int score = Awaited("Home"); score > bestScore) best = "Home again", bestScore = score;
        if (best.empty()) break;
        // A bag nearly full takes no catch, no reward and no new kind of goods: home first, to
        // put the goods in the chest (once a day).
        const int free = FreeSlots();
        if ((free < 4 || !roomWantedAt_.empty()) && !visited.count("unload") && Hour() < 14) {
            visited.insert("unload");
            Travel("Home");
            Tap("House/Door");
            Wait(1.5f);
            KeepInChest();
            LeaveHouse();
            // Back to the villager whose reward found no room.
            if (!roomWantedAt_.empty()) visited.erase(roomWantedAt_);
            roomWantedAt_.clear();
            continue;
        }
        visited.insert(best);
        Travel(best == "Home again" ? "Home" : best);
        WorkHere();
    }
    Travel("Home");
    WorkHere();
    LogDay();
    Sleep();
    Note();
    ++day_;
}

// What a trip to a place is worth today, from what the player learnt there before.
int Player::Worth(const std::string& place) {
    auto seen = lastVisit_.find(place);
    if (seen == lastVisit_.end()) return 50;  // never been: worth a look
    int score = std::min(day_ - seen->second, 5);  // its villagers, now and then
    const auto junk = State("/junk");
    const auto piles = State("/junk_random");
    for (const std::string& area : areasAt_[place]) {
        // The cover of a lot opens something: each piece the tools at hand clear counts, and
        // much more when the goods for the construction on it are at hand (only the junk
        // keeps it back).
        if (junk.contains(area)) {
            int clearable = 0;
            for (const auto& piece : junk[area])
                if (Clearable(piece.value("name", ""), areaLevel_[area])) ++clearable;
            score += 10 * clearable;
            if (clearable > 0)
                for (const auto& [who, q] : OpenMainQuests()) {
                    if (!OpensPlace(*q) || q->unlock.unlock != area) continue;
                    bool held = true;
                    for (const auto& it : q->item) held &= BagCount(it.item) >= it.num;
                    if (held) score += 60;
                }
        }
        // A regrowing pile counts when it has come back and gives what the quests still need.
        if (piles.contains(area))
            for (const auto& piece : piles[area]) {
                const std::string kind = piece.value("name", "");
                if (piece.value("day", 0) > 0 || !Clearable(kind, 0)) continue;
                const auto k = kinds_.find(kind);
                const std::string item = k == kinds_.end() ? "" : k->second.item;
                score += BagCount(item) < Need(item) ? 4 : 1;
            }
    }
    if (place == "Engineer" && BagCount("repair_parts") > 0)
        for (const auto& t : State("/unlocked_tool"))
            if (!ToolUsable(t.get<std::string>())) score += 100;
    const auto plots = State("/plots");
    bool seeds = false;
    for (const auto& slot : State("/bag")) seeds |= slot.value("name", "").rfind("seed_", 0) == 0;
    for (const std::string& area : areasAt_[place]) {
        if (!plots.contains(area)) continue;
        if (LowEnergy() && LotsWaiting()) continue;  // the lots first while energy is short
        if (!plots[area].value("vegName", "").empty())
            score += 8;  // a crop to water and harvest
        else if (seeds && junk.contains(area) && junk[area].empty())
            score += 6;  // a cleared plot to sow
    }
    score += Awaited(place);
    if (place == "Lakehouse" && Owns("fishingrod") && BagCount("fish_lure") > 0) score += FishWanted() ? 30 : 6;
    if (place == "Livestock" && !State("/livestock").empty())
        score += Need("milk_cow") + Need("milk_goat") > BagCount("milk_cow") + BagCount("milk_goat") ? 25 : 8;
    // Nothing to do there but chat: not worth the hours while there is work elsewhere.
    return score;
}

// A villager who is there when the player arrives (as the map shows) with a quest on the way to
// a tool or a place that the bag and the chest can pay.
int Player::Awaited(const std::string& place) {
    int score = 0;
    const int arrival = Hour() + 2;  // a trip takes one to three hours
    const auto people = State("/people");
    const auto passed = State("/passed_quest");
    for (const auto& [who, q] : OpenMainQuests()) {
        if (!OnTheWay(q->name) || !people.contains(who)) continue;
        const auto& person = people[who];
        if (person.value("place", "") != place) continue;
        if (person.value("startTime", 0) > arrival || person.value("endTime", 24) <= arrival) continue;
        if (person.value("friendship", 0) < q->friendship) continue;
        if (!q->passedQuest.empty() && std::find(passed.begin(), passed.end(), q->passedQuest) == passed.end()) continue;
        bool payable = !q->item.empty();
        for (const auto& it : q->item) payable &= BagCount(it.item) >= it.num;
        if (payable) score += 40;
    }
    return score;
}

// Everything a player does on arriving somewhere: the villagers first (their quests may give
// the tool or seed the work needs), food when the bar is low, then the work of the place, and
// the villagers again with what the work brought.
void Player::WorkHere() {
    DismissPrompts();
    const std::string here = driver_->scene();
    lastVisit_[here] = day_;
    for (game::UsefulArea* area : driver_->world().FindAll<game::UsefulArea>()) {
        areasAt_[here].insert(area->key());
        areaLevel_[area->key()] = area->needToolLevel;
    }
    for (game::Junk* j : driver_->world().FindAll<game::Junk>()) {
        Kind& k = kinds_[j->object().name()];
        k.tool = j->requiredTool;
        k.item = j->returnItem;
        if (!j->isCover) k.level = j->needToolLevel;
    }
    if (std::getenv("GP_PLAYTHROUGH_LOG")) {
        std::cerr << "   at " << here << ":";
        for (game::Junk* j : driver_->world().FindAll<game::Junk>())
            std::cerr << " " << j->object().name() << (j->isCover ? "" : "*") << "(" << j->requiredTool << j->needToolLevel << ")";
        for (game::ChickenArea* a : driver_->world().FindAll<game::ChickenArea>())
            std::cerr << " coop " << a->key() << " " << State("/chickens/" + a->key()).dump().substr(0, 200);
        std::cerr << "\n";
    }
    TalkToVillagers();
    if (driver_->scene() == "Engineer") RepairTools();
    ThrowTrash();
    CareForAnimals();
    if (FishWanted()) Fish();  // before the piles fill the bag
    ClearJunk();
    Farm();
    PickPlants();
    Fish();
    CareForAnimals();  // an animal asleep at the first try may be awake now
    TalkToVillagers();
    Farm();  // seeds a quest just gave
}

int Player::Hour() { return State("/time/time").get<int>(); }

// Out of energy or gathering for today, or too dark to work. The last point goes too: only an
// empty bar gets energy back in the night.
bool Player::Tired() {
    Refuel();
    return State("/numGather").get<int>() <= 0 || State("/energy").get<int>() <= 0 || Hour() >= 18;
}

bool Player::Owns(const std::string& tool) {
    const auto owned = State("/unlocked_tool");
    return std::find(owned.begin(), owned.end(), tool) != owned.end();
}

int Player::ToolLevel(const std::string& tool) {
    const auto d = State("/tool_data/" + tool);
    return d.is_object() ? d.value("level", 1) : 1;
}

bool Player::ToolUsable(const std::string& tool) {
    const auto d = State("/tool_data/" + tool);
    return !d.is_object() || d.value("use", 1.0) > 0.0;
}

bool Player::Active(const std::string& path) {
    gp::SceneObject* o = driver_->world().Find(path);
    return o && !o->destroyed() && o->activeInHierarchy();
}

bool Player::Interactable(const std::string& path) {
    gp::SceneObject* o = driver_->world().Find(path);
    if (!o || o->destroyed() || !o->activeInHierarchy()) return false;
    gp::Button* b = o->GetComponent<gp::Button>();
    return b && b->interactable;
}

// One line a day of what the player ends the day with (GP_PLAYTHROUGH_LOG=1 prints it).
void Player::LogDay() {
    std::ostringstream line;
    line << "day " << day_ << " " << State("/time/time").get<int>() << "h energy " << State("/energy").get<int>()
         << " gather " << State("/numGather").get<int>() << " bag";
    for (const auto& slot : State("/bag"))
        if (slot.is_object() && !slot.value("name", "").empty()) line << " " << slot.value("name", "") << "x" << slot.value("num", 0);
    if (std::getenv("GP_PLAYTHROUGH_LOG")) {
        line << " chest";
        for (const auto& slot : State("/storage"))
            if (slot.is_object() && !slot.value("name", "").empty()) line << " " << slot.value("name", "") << "x" << slot.value("num", 0);
    }
    line << " junk";
    const auto junk = State("/junk");
    for (auto it = junk.begin(); it != junk.end(); ++it)
        if (!it->empty()) line << " " << it.key() << ":" << it->size();
    line << " quests";
    const auto people = State("/people");
    for (auto it = people.begin(); it != people.end(); ++it)
        if (it->is_object() && it->contains("quest_random"))
            for (const auto& q : (*it)["quest_random"]) line << " " << it.key() << "/" << q.dump();
    if (std::getenv("GP_PLAYTHROUGH_LOG")) {
        // The first two main quests waiting at each villager, with what they ask and what is held.
        std::map<std::string, int> shown;
        for (const auto& [who, q] : OpenMainQuests()) {
            if (shown[who]++ >= 2) continue;
            std::cerr << "    wants " << who << "/" << q->name << " (friendship " << q->friendship << "/"
                      << State("/people/" + who + "/friendship") << ", after " << q->passedQuest << "):";
            for (const auto& it : q->item) std::cerr << " " << it.item << " " << BagCount(it.item) << "/" << it.num;
            std::cerr << "\n";
        }
    }
    log_.push_back(line.str());
    if (std::getenv("GP_PLAYTHROUGH_LOG")) std::cerr << line.str() << "\n";
}

// The rating prompt asks now and then: "Later".
void Player::DismissPrompts() {
    for (gp::SceneObject* root : {driver_->world().persistentRoot(), driver_->world().sceneRoot()})
        if (gp::SceneObject* box = FindActive(root, "RateBox")) {
            const std::string prefix = root == driver_->world().persistentRoot() ? "~/" : "";
            Tap(prefix + box->Path() + "/Box/Close");
            Wait(0.8f);
        }
}

void Player::LeaveHouse() {
    DismissPrompts();
    if (driver_->scene() == "InHouse") {
        TakeFromChest();
        Tap("door");
        Wait(1.5f);
    }
}

void Player::Travel(const std::string& place) {
    if (driver_->scene() == place) return;
    if (std::getenv("GP_PLAYTHROUGH_LOG"))
        std::cerr << "  " << Hour() << "h to " << place << " energy " << State("/energy").get<int>() << " gather "
                  << State("/numGather").get<int>() << "\n";
    Tap(kUi + "Menu/Map");
    Wait(0.6f);
    if (!Tap(kUi + "MapPanel/Frame/Bg/" + place) && std::getenv("GP_PLAYTHROUGH_LOG"))
        std::cerr << "  " << driver_->lastLine() << "\n";
    Wait(1.5f);
    if (driver_->scene() != place) {
        // A place being built shows nothing to tap on the map.
        if (std::getenv("GP_PLAYTHROUGH_LOG")) std::cerr << "  still at " << driver_->scene() << "\n";
        if (Active(kUi + "MapPanel")) Tap(kUi + "Menu/Map");  // the map closed again
        Wait(0.6f);
    }
}

void Player::Sleep() {
    Travel("Home");
    Tap("House/Door");
    Wait(1.5f);
    KeepInChest();
    Tap("Sleep");
    Wait(0.8f);
    Tap(kUi + "AlertBox/Box/Panel/OK");
    Wait(3.5f);
}

// Opens the bag, chooses a slot, taps one of the panel's buttons ("" for none) and closes it.
void Player::UseBagSlot(int slot, const std::string& button) {
    Tap(kUi + "Menu/Bag");
    Wait(0.5f);
    Tap(kUi + "BagPanel/Panel/Slots/Slot" + std::to_string(slot));
    Wait(0.4f);
    if (!button.empty()) {
        Tap(kUi + "BagPanel/Panel/" + button);
        Wait(0.8f);
    }
    Tap(kUi + "BagPanel/Panel/Close");
    Wait(0.5f);
}

// The bar is empty while gathering actions and daylight are left: one food the quests do not
// ask for, the smallest first, so that the big meals come when the day is long.
bool Player::Refuel() {
    if (State("/energy").get<int>() > 0 || State("/numGather").get<int>() <= 0 || Hour() >= 17) return false;
    int slot = -1, best = 1000000;
    const auto bag = State("/bag");
    for (std::size_t i = 0; i < bag.size(); ++i) {
        const std::string name = bag[i].value("name", "");
        const game::ItemData* item = db_.FindItem(name);
        if (!item || item->energy <= 0 || item->type != game::NameList::ItemType::_1Food) continue;
        if (BagCount(name) <= MainNeed(name)) continue;  // kept for a quest
        if (item->energy < best) best = item->energy, slot = static_cast<int>(i);
    }
    if (slot < 0) return false;
    UseBagSlot(slot, "Eat");
    return State("/energy").get<int>() > 0;
}

int Player::FoodEnergy() {
    int total = 0;
    for (const char* where : {"/bag", "/storage"})
        for (const auto& slot : State(where)) {
            const std::string name = slot.value("name", "");
            const game::ItemData* item = db_.FindItem(name);
            if (item && item->energy > 0 && item->type == game::NameList::ItemType::_1Food)
                total += item->energy * slot.value("num", 0);
        }
    return total;
}

void Player::SelectTool(const std::string& tool) {
    Tap(kUi + "Menu/Tool");
    Wait(0.4f);
    Tap(kUi + "ToolPanel/Panel/Slots/" + tool);
    Tap(kUi + "ToolPanel/Panel/Close");
    Wait(0.4f);
}

int Player::FreeSlots() {
    int free = 0;
    for (const auto& slot : State("/bag")) free += slot.value("name", "").empty() ? 1 : 0;
    return free;
}

int Player::BagCount(const std::string& item) {
    int n = 0;
    for (const char* where : {"/bag", "/storage"})
        for (const auto& slot : State(where))
            if (slot.is_object() && slot.value("name", "") == item) n += slot.value("num", 0);
    return n;
}

const game::QuestData* Player::FindQuest(const std::string& villager, const std::string& name) const {
    const game::PersonData* person = db_.FindPerson(villager);
    if (!person) return nullptr;
    for (const auto& q : person->quest_main)
        if (q.name == name) return &q;
    for (const auto& set : person->quest_random)
        for (const auto& q : set.quests)
            if (q.name == name) return &q;
    return nullptr;
}

// How many of an item the player keeps back from trades: the most any main quest still open
// among the villagers here asks for, and what the random quests they hold could ask.
std::vector<std::pair<std::string, const game::QuestData*>> Player::OpenMainQuests() {
    std::vector<std::pair<std::string, const game::QuestData*>> open;
    const auto people = State("/people");
    for (const auto& v : State("/people_available")) {
        const std::string who = v.get<std::string>();
        const game::PersonData* person = db_.FindPerson(who);
        if (!person || !people.contains(who)) continue;
        const auto& passed = people[who]["quest_main_passed"];
        for (const auto& q : person->quest_main)
            if (std::find(passed.begin(), passed.end(), q.name) == passed.end()) open.emplace_back(who, &q);
    }
    return open;
}

int Player::MainNeed(const std::string& item) {
    int need = 0;
    for (const auto& [who, q] : OpenMainQuests())
        for (const auto& it : q->item)
            if (it.item == item) need = std::max(need, it.num);
    return need;
}

int Player::Reserve(const std::string& item) {
    int keep = MainNeed(item);
    const auto people = State("/people");
    for (const auto& v : State("/people_available")) {
        const std::string who = v.get<std::string>();
        if (!people.contains(who)) continue;
        for (const auto& held : people[who]["quest_random"])
            if (const game::QuestData* q = FindQuest(who, held.get<std::string>()))
                for (const auto& it : q->item)
                    if (it.item == item) keep = std::max(keep, it.num);
    }
    return keep;
}

// Talks to every villager standing here and hands in every quest the bag can pay for.
void Player::TalkToVillagers() {
    gp::SceneObject* people = driver_->world().Find("~/GameManager/People");
    if (!people) return;
    std::vector<std::string> here;
    for (const auto& child : people->children())
        if (child->activeInHierarchy()) here.push_back(child->name());
    for (const std::string& v : here)
        for (int i = 0; i < 8 && HandIn(v); ++i) {
        }
}

// The trade bubble of a visitor at Home: pages to a good held beyond what the quests need and
// trades it; false (and the bubble put away for the talk) when nothing is spare.
bool Player::TradeWithVisitor(const std::string& villager) {
    const std::string bubble = "~/GameManager/People/" + villager + "/CharTrade";
    gp::SceneObject* obj = driver_->world().Find(bubble);
    game::CharTradeUI* trade = obj ? obj->GetComponent<game::CharTradeUI>() : nullptr;
    if (!trade) return false;
    for (std::size_t page = 0; page < trade->items.size(); ++page) {
        if (trade->item && !trade->item->IsEmpty()) {
            const std::string good = trade->item->itemName;
            if (BagCount(good) - 2 >= Reserve(good)) {
                Tap(bubble + "/Req");
                Wait(0.8f);
                if (!Tap(bubble + "/Trade/Button")) return false;
                Wait(2.0f);
                return true;
            }
        }
        if (!Active(bubble + "/Req/Next") || !Tap(bubble + "/Req/Next")) break;
        Wait(0.3f);
    }
    return false;
}

bool Player::HandIn(const std::string& villager) {
    const std::string who = "~/GameManager/People/" + villager;
    if (!Tap(who)) return false;
    Wait(1.0f);
    if (Active(who + "/CharTrade/Req")) {
        if (TradeWithVisitor(villager)) return true;
        if (!Active(who + "/CharTrade/Req/Talk")) return false;
        Tap(who + "/CharTrade/Req/Talk");
        Wait(1.0f);
    }
    if (!Active(kUi + "Dialog/Box")) return false;
    Wait(1.0f);
    Tap(kUi + "Dialog/Box/TextPanel");
    Wait(1.0f);
    bool done = false;
    gp::SceneObject* list = driver_->world().Find(kUi + "Dialog/Box/QuestList/List");
    if (list) {
        std::vector<std::string> offered;
        for (const auto& child : list->children())
            if (child->activeInHierarchy()) offered.push_back(child->name());
        const int tokens = BagCount("token");
        if (std::getenv("GP_PLAYTHROUGH_LOG")) {
            std::cerr << "    " << villager << " offers:";
            for (const std::string& name : offered) std::cerr << " " << name;
            std::cerr << "\n";
        }
        for (const std::string& name : offered) {
            const game::QuestData* quest = FindQuest(villager, name);
            if (!quest) continue;
            // A quick look at the bag spares opening quests that cannot be paid.
            bool maybe = false;
            for (const auto& it : quest->item) maybe |= BagCount(it.item) >= it.num || tokens >= it.numToken;
            if (!maybe) continue;
            // A main quest off the way to the tools and places (a decoration, clothes, goods)
            // waits while what it asks is still short for one on the way.
            const bool mainQuest = std::any_of(db_.FindPerson(villager)->quest_main.begin(),
                                               db_.FindPerson(villager)->quest_main.end(),
                                               [&](const game::QuestData& q) { return q.name == name; });
            if (mainQuest && !OnTheWay(quest->name)) {
                bool short_ = false;
                for (const auto& it : quest->item) short_ |= BagCount(it.item) - it.num < MilestoneNeed(it.item);
                if (short_) continue;
            }
            // What opens a place comes first: another main quest (a coop, the trough, an animal)
            // leaves the goods that a construction on offer still needs. The tools are not held
            // back: their levels clear the construction lots.
            if (mainQuest && !OpensPlace(*quest) && quest->rewardType != game::NameList::RewardType::Tool &&
                quest->name != "farmer_first_cow") {
                bool short_ = false;
                for (const auto& it : quest->item) short_ |= BagCount(it.item) - it.num < PlaceNeed(it.item);
                if (short_) continue;
            }
            if (!Tap(kUi + "Dialog/Box/QuestList/List/" + name)) continue;
            Wait(1.5f);
            const std::string buttons = kUi + "Dialog/Box/QuestBox/Box/Buttons/";
            // Tokens pay for a random quest when they buy something: not tokens back, and with
            // a few tokens left for the next shop quest.
            bool tokenReward = quest->rewardType == game::NameList::RewardType::Item && quest->reward_item.item == "token";
            // A random quest asks for one of its items (drawn when the box first shows it):
            // goods go only when the main quests still have what they need; else tokens.
            bool spare = true, shop = false, isRandom = false;
            int price = 0;
            if (gp::SceneObject* entry = driver_->world().Find(kUi + "Dialog/Box/QuestList/List/" + name))
                if (auto* qo = entry->GetComponent<game::QuestObject>();
                    qo && !qo->isMain && qo->questID >= 0 && qo->questID < static_cast<int>(quest->item.size())) {
                    const game::QuestItem& wanted = quest->item[static_cast<std::size_t>(qo->questID)];
                    isRandom = true;
                    shop = wanted.item == "token";
                    price = shop ? wanted.num : wanted.numToken;
                    spare = shop || BagCount(wanted.item) - wanted.num >= std::max(MainNeed(wanted.item), MilestoneNeed(wanted.item));
                }
            // What tokens buy: goods worth having now, an animal while the yards have room, or
            // the friendship a villager still holds a quest back for.
            bool buys = false;
            if (quest->rewardType == game::NameList::RewardType::Item && !tokenReward)
                buys = WorthBuying(quest->reward_item.item, quest->reward_item.num);
            else if (quest->rewardType == game::NameList::RewardType::Animal) {
                buys = quest->unlock.unlock == "hen" ? Hens() < 4 : tokens >= price + 20;
            }
            if (FriendshipGated(villager) && tokens >= price + 10) buys = true;
            if (shop && !buys) {
                Tap(kUi + "Dialog/Box/QuestBox/Box/Back");
                Wait(1.0f);
                continue;
            }
            if (!isRandom && !Interactable(buttons + "Trade") && std::getenv("GP_PLAYTHROUGH_LOG")) {
                std::cerr << "    cannot pay " << name << ":";
                for (const auto& it : quest->item) std::cerr << " " << it.item << " " << BagCount(it.item) << "/" << it.num;
                std::cerr << "\n";
            }
            if (spare && Interactable(buttons + "Trade")) {
                Tap(buttons + "Trade");
            } else if (isRandom && buys && Interactable(buttons + "Token")) {
                Tap(buttons + "Token");
            } else {
                Tap(kUi + "Dialog/Box/QuestBox/Box/Back");
                Wait(1.0f);
                continue;
            }
            Wait(3.0f);
            if (!Active(buttons + "Complete")) {
                // Refused (the site not cleared, the bag full): back to the list. A reward the
                // bag has no room for sends the player home to the chest and back again.
                if (!isRandom && quest->rewardType == game::NameList::RewardType::Item && OnTheWay(quest->name)) {
                    if (FreeSlots() == 0) roomWantedAt_ = driver_->scene();
                }
                if (std::getenv("GP_PLAYTHROUGH_LOG")) {
                    std::cerr << "    refused " << name << ":";
                    for (gp::Text* t : driver_->world().FindAll<gp::Text>())
                        if (t->object().parent() && t->object().parent()->name() == "Bubble") std::cerr << " [" << t->text << "]";
                    std::cerr << "\n";
                }
                Wait(1.5f);
                if (Active(kUi + "Dialog/Box/QuestBox/Box/Back")) Tap(kUi + "Dialog/Box/QuestBox/Box/Back");
                Wait(1.0f);
                continue;
            }
            Tap(buttons + "Complete");
            Wait(2.0f);
            for (int page = 0; page < 6 && Active(kUi + "Dialog/Box/TextPanel"); ++page) {
                Tap(kUi + "Dialog/Box/TextPanel");
                Wait(1.0f);
            }
            done = true;
            break;
        }
        if (!done) done = Redraw(villager, offered);
    }
    if (Active(kUi + "Dialog/Box/Close")) Tap(kUi + "Dialog/Box/Close");
    Wait(1.0f);
    return done;
}

// A villager's random quests stay on offer until done or cancelled, so the shop quest that sells
// what the player runs out of (the seed of a crop a main quest asks, the hens' feed) may not be
// among them for days. Then a random quest asking goods the player cannot spare is cancelled
// ("Remove this request?"), and the villager draws another at once; twice a day at most.
// True when one was cancelled.
bool Player::Redraw(const std::string& villager, const std::vector<std::string>& offered) {
    const game::PersonData* person = db_.FindPerson(villager);
    auto& [day, cancels] = redraws_[villager];
    if (day != day_) day = day_, cancels = 0;
    if (!person || cancels >= 2) return false;
    auto lacking = [&](const std::string& item) {
        if (item.rfind("seed_", 0) == 0) {
            const std::string crop = item.substr(5);
            return BagCount(item) == 0 && Need(crop) > BagCount(crop);
        }
        if (item == "chicken_food") return Hens() > 0 && BagCount(item) == 0;
        if (item == "animal_food" || item == "empty_bottle")
            return State("/livestock").is_object() && !State("/livestock").empty() && BagCount(item) == 0;
        return false;
    };
    const int friendship = State("/people/" + villager + "/friendship").get<int>();
    bool missing = false;
    for (const auto& set : person->quest_random)
        if (set.requiredFriendship <= friendship)
            for (const auto& q : set.quests)
                missing |= q.item.size() == 1 && q.item[0].item == "token" && BagCount("token") >= q.item[0].num &&
                           lacking(q.reward_item.item) &&
                           std::find(offered.begin(), offered.end(), q.name) == offered.end();
    if (!missing) return false;
    for (const std::string& name : offered) {
        gp::SceneObject* entry = driver_->world().Find(kUi + "Dialog/Box/QuestList/List/" + name);
        auto* qo = entry ? entry->GetComponent<game::QuestObject>() : nullptr;
        const game::QuestData* q = FindQuest(villager, name);
        if (!qo || qo->isMain || !q || qo->questID < 0 || qo->questID >= static_cast<int>(q->item.size())) continue;
        const game::QuestItem& asked = q->item[static_cast<std::size_t>(qo->questID)];
        // A shop quest costs nothing to keep; goods the bag can spare pay the quest instead.
        if (asked.item == "token" ||
            BagCount(asked.item) - asked.num >= std::max(MainNeed(asked.item), MilestoneNeed(asked.item)))
            continue;
        if (!Active(kUi + "Dialog/Box/QuestList/List/" + name + "/Close")) continue;
        if (std::getenv("GP_PLAYTHROUGH_LOG")) std::cerr << "    cancels " << villager << "/" << name << "\n";
        Tap(kUi + "Dialog/Box/QuestList/List/" + name + "/Close");
        Wait(1.0f);
        Tap(kUi + "AlertBox/Box/Panel/OK");
        Wait(1.0f);
        ++cancels;
        return true;
    }
    return false;
}

// Clears the junk on screen with the tool each piece needs, the lots that open something
// (cover pieces) before the regrowing piles, while energy and gathering last.
void Player::ClearJunk() {
    std::set<const gp::SceneObject*> failed;
    for (int guard = 0; guard < 60 && !Tired(); ++guard) {
        game::Junk* pick = nullptr;
        // The lots first, then the piles that give what the quests lack, then the others while
        // the energy lasts (only a cleared spot grows a new pile, and the iron ore and the
        // hardwood come only that way).
        for (int pass : {0, 1, 2}) {
            if (pass == 2 && LowEnergy()) break;
            if (pass > 0 && State("/numGather").get<int>() <= GathersKept()) break;
            for (game::Junk* j : driver_->world().FindAll<game::Junk>()) {
                if (j->isCover != (pass == 0) || failed.count(&j->object())) continue;
                const bool lacking = BagCount(j->returnItem) < std::max(Need(j->returnItem), Reserve(j->returnItem));
                if (pass == 1 && !lacking) continue;
                if (pass == 2 && !Fits(j->returnItem, 4)) continue;  // the last slots for what is wanted
                const std::string& tool = j->requiredTool;
                if (!tool.empty() && (!Owns(tool) || ToolLevel(tool) < j->needToolLevel || !ToolUsable(tool))) continue;
                pick = j;
                break;
            }
            if (pick) break;
        }
        if (!pick) return;
        // A piece taken by hand is gone after the tap: what is needed of it is noted first.
        const std::string tool = pick->requiredTool;
        const gp::SceneObject* piece = &pick->object();
        if (!tool.empty()) SelectTool(tool);
        const int before = State("/numGather").get<int>() + State("/energy").get<int>();
        const std::string path = TapPath(pick->object());
        if (!TapThing(pick->object())) {
            failed.insert(piece);
            continue;
        }
        Wait(tool.empty() ? 1.5f : 5.0f);
        // A tap that did nothing (the bag full for its item...): that piece is left for now.
        if (!tool.empty() && State("/numGather").get<int>() + State("/energy").get<int>() == before) {
            if (std::getenv("GP_PLAYTHROUGH_LOG")) {
                std::cerr << "  no effect: " << driver_->scene() << " " << path;
                for (gp::Text* t : driver_->world().FindAll<gp::Text>())
                    if (t->object().parent() && t->object().parent()->name() == "Bubble") std::cerr << " [" << t->text << "]";
                std::cerr << "\n";
            }
            failed.insert(piece);
        }
    }
}

// The engineer's bench: every broken tool mended with a repair part.
void Player::RepairTools() {
    std::vector<std::string> broken;
    for (const auto& t : State("/unlocked_tool"))
        if (!ToolUsable(t.get<std::string>())) broken.push_back(t.get<std::string>());
    if (broken.empty() || BagCount("repair_parts") <= 0 || !Tap("Repair")) return;
    Wait(0.8f);
    for (const std::string& tool : broken) {
        if (BagCount("repair_parts") <= 0) break;
        Tap(kUi + "ToolPanel/Panel/Slots/" + tool);
        Wait(0.3f);
        if (Interactable(kUi + "ToolPanel/Panel/RepairBox/Repair")) Tap(kUi + "ToolPanel/Panel/RepairBox/Repair");
        Wait(0.5f);
    }
    Tap(kUi + "ToolPanel/Panel/Close");
    Wait(0.4f);
}

// Whether a quest open now asks for a fish not held.
bool Player::FishWanted() {
    for (const auto& [who, q] : OpenMainQuests())
        for (const auto& it : q->item) {
            const game::ItemData* item = db_.FindItem(it.item);
            if (item && item->type == game::NameList::ItemType::_6Fish && BagCount(it.item) < it.num) return true;
        }
    return false;
}

// Casts at the lake's spots while lures, energy and the rod last, and pulls when the gauge's
// pointer is inside its window.
void Player::Fish() {
    auto spots = driver_->world().FindAll<game::FishingSpot>();
    if (spots.empty() || !Owns("fishingrod")) return;
    for (int cast = 0; cast < 8; ++cast) {
        // Fish for the quests, and for trades while the bar is comfortable.
        const bool wanted = FishWanted();
        const int free = FreeSlots();
        const char* stop = Tired()                          ? "tired"
                           : BagCount("fish_lure") <= 0     ? "no lures"
                           : !ToolUsable("fishingrod")      ? "rod broken"
                           : !wanted && LowEnergy()         ? "no fish wanted, energy short"
                           : free < 1                       ? "bag full"
                                                            : nullptr;
        if (stop) {
            if (std::getenv("GP_PLAYTHROUGH_LOG") && wanted) std::cerr << "    no fishing: " << stop << "\n";
            return;
        }
        // The spot where the rod reaches a fish a quest wants (the shore for the catfish);
        // else the spots in turn.
        // The fish of a quest that can be handed in now count most (the rod upgrade before
        // the market that needs the better rod).
        game::FishingSpot* at = spots[static_cast<std::size_t>(cast) % spots.size()];
        const std::size_t reach = static_cast<std::size_t>(ToolLevel("fishingrod")) + 1;
        if (wanted) {
            const auto passed = State("/passed_quest");
            std::map<std::string, int> lack;
            for (const auto& [who, q] : OpenMainQuests()) {
                const bool ready = q->passedQuest.empty() ||
                                   std::find(passed.begin(), passed.end(), q->passedQuest) != passed.end();
                for (const auto& it : q->item) lack[it.item] += ready ? 10 * it.num : it.num;
            }
            int bestLack = 0;
            for (game::FishingSpot* s : spots) {
                int sum = 0;
                for (std::size_t i = 0; i < s->item.size() && i < reach && i < 4; ++i)
                    if (Need(s->item[i]) > BagCount(s->item[i])) sum += lack[s->item[i]];
                if (sum > bestLack) bestLack = sum, at = s;
            }
        }
        SelectTool("fishingrod");
        const std::string spot = TapPath(at->object());
        if (!Tap(spot)) return;
        bool pressed = false;
        for (int frame = 0; frame < 60 * 8 && !pressed; ++frame) {
            Wait(1.0f / 60.0f);
            const auto f = State("/fishing");
            if (!f.is_object()) {
                if (frame > 30) break;  // no line out
                continue;
            }
            const double angle = f.value("angle", 0.0);
            if (f.value("bitten", false) && !f.value("pulled", false) && (angle < 12.0 || angle > 348.0)) {
                Press();
                pressed = true;
                Wait(0.5f);
                if (std::getenv("GP_PLAYTHROUGH_LOG"))
                    std::cerr << "    cast at " << spot << ": " << State("/fishing/catch").dump() << "\n";
            }
        }
        Wait(2.5f);
    }
}

// The hens, the food trays and the milk animals of this place: feed, fill, milk. Eggs lie
// about as things to pick up (PickPlants).
void Player::CareForAnimals() {
    for (game::ChickenArea* area : driver_->world().FindAll<game::ChickenArea>()) {
        if (Tired() || BagCount("chicken_food") <= 0) break;
        const std::string path = TapPath(area->object());
        const auto d = State("/chickens/" + area->key());
        if (!d.is_object() || d.value("feed", false) || d["chicken"].empty()) continue;
        Carry("chicken_food");
        TapThing(area->object());
        Wait(6.5f);
    }
    // The milk first: an animal that has eaten sleeps a while and cannot be milked.
    for (game::Cow* animal : driver_->world().FindAll<game::Cow>()) {
        if (Tired() || BagCount("empty_bottle") <= 0) break;
        // An animal asleep after its meal takes no bottle: a few tries, a few seconds apart.
        for (int attempt = 0; attempt < 4 && !Tired() && BagCount("empty_bottle") > 0; ++attempt) {
            const game::HerbivoreData* d = animal->data();
            if (!d || d->milked) break;  // a figure of the yard without a record, or milked today
            Carry("empty_bottle");
            TapThing(animal->object());
            Wait(6.5f);
        }
    }
    if (std::getenv("GP_PLAYTHROUGH_LOG"))
        for (game::Foodtray* tray : driver_->world().FindAll<game::Foodtray>())
            std::cerr << "    tray " << TapPath(tray->object()) << (tray->hasFood ? " full" : " empty") << " food "
                      << BagCount("animal_food") << " bottles " << BagCount("empty_bottle") << " animals "
                      << driver_->world().FindAll<game::Cow>().size() << "\n";
    for (game::Foodtray* tray : driver_->world().FindAll<game::Foodtray>()) {
        if (Tired() || BagCount("animal_food") <= 0) break;
        if (tray->hasFood) continue;
        Carry("animal_food");
        TapThing(tray->object());
        Wait(6.5f);
    }
}

// Takes an item of the bag in hand (the feed for a coop or a tray, a bottle for milking).
void Player::Carry(const std::string& item) {
    const auto bag = State("/bag");
    for (std::size_t i = 0; i < bag.size(); ++i)
        if (bag[i].value("name", "") == item) {
            UseBagSlot(static_cast<int>(i), "");
            return;
        }
}

// In the morning, from the chest: the seeds of the crops the quests lack and the animals'
// feed and bottles the bag has run out of (the chest keeps what the bag has no room for).
void Player::TakeFromChest() {
    const auto chest = State("/storage");
    if (!chest.is_array() || chest.empty()) return;
    std::vector<int> take;
    const int free = FreeSlots();
    for (std::size_t i = 0; i < chest.size() && static_cast<int>(take.size()) < free - 3; ++i) {
        const std::string name = chest[i].value("name", "");
        bool inBag = false;
        for (const auto& slot : State("/bag")) inBag |= slot.value("name", "") == name;
        if (name.empty() || inBag) continue;
        bool wanted = false;
        if (name.rfind("seed_", 0) == 0) {
            const std::string crop = name.substr(5);
            wanted = BagCount(crop) < std::max(Need(crop), Reserve(crop));
        }
        for (const char* hand : {"chicken_food", "animal_food", "empty_bottle", "fish_lure", "repair_parts"})
            wanted |= name == hand;
        if (wanted) take.push_back(static_cast<int>(i));
    }
    if (take.empty()) return;
    if (!Tap("chest")) return;
    Wait(0.8f);
    for (int i : take) {
        Tap(kUi + "StoragePanel/Panel/Slots/Slot" + std::to_string(i));
        Wait(0.8f);
    }
    Wait(1.0f);
    Tap(kUi + "StoragePanel/Panel/Close");
    Wait(0.5f);
}

// The bin by the house takes the cans, bottles, boots and weeds in one go: they fill the bag
// and the chest, and only a few random quests ask for them.
void Player::ThrowTrash() {
    bool trash = false;
    for (const auto& slot : State("/bag")) {
        const game::ItemData* item = db_.FindItem(slot.value("name", ""));
        trash |= item && item->type == game::NameList::ItemType::_13Trash && Reserve(slot.value("name", "")) == 0;
    }
    if (!trash) return;
    for (game::TrashBin* bin : driver_->world().FindAll<game::TrashBin>()) {
        TapThing(bin->object());
        Wait(1.5f);
    }
}

// In the house before bed: the bag's goods into the chest, so that the bag has room for
// tomorrow (quests and trades take from both).
void Player::KeepInChest() {
    const auto chest = State("/chest");
    if (!chest.is_array() || chest.empty()) return;
    std::set<int> full;  // slots the chest has no room for
    for (int guard = 0; guard < 20; ++guard) {
        const auto bag = State("/bag");
        int slot = -1;
        for (std::size_t i = 0; i < bag.size() && slot < 0; ++i) {
            if (full.count(static_cast<int>(i))) continue;
            const game::ItemData* item = db_.FindItem(bag[i].value("name", ""));
            if (!item) continue;
            using T = game::NameList::ItemType;
            // Food to eat, the seeds of crops the quests lack, feed, lures and parts stay at hand (the
            // bag's twenty slots fill up over a day); goods, materials, tokens (the villagers
            // take them from the chest too), the meals kept for a quest and the other seeds go.
            const std::string name = bag[i].value("name", "");
            if (item->type == T::_1Food && MainNeed(name) == 0) continue;
            if (name.rfind("seed_", 0) == 0 && BagCount(name.substr(5)) < std::max(Need(name.substr(5)), Reserve(name.substr(5))))
                continue;
            for (const char* hand : {"repair_parts", "fish_lure", "chicken_food", "animal_food", "empty_bottle"})
                if (bag[i].value("name", "") == hand) item = nullptr;
            if (item) slot = static_cast<int>(i);
        }
        if (slot < 0) return;
        const auto before = bag[static_cast<std::size_t>(slot)];
        Tap(kUi + "Menu/Bag");
        Wait(0.5f);
        Tap(kUi + "BagPanel/Panel/Slots/Slot" + std::to_string(slot));
        Wait(0.3f);
        const bool kept = Interactable(kUi + "BagPanel/Panel/Keep") && Tap(kUi + "BagPanel/Panel/Keep");
        Wait(0.8f);
        Tap(kUi + "BagPanel/Panel/Close");
        Wait(0.5f);
        if (!kept || State("/bag/" + std::to_string(slot)) == before) full.insert(slot);
    }
}

void Player::PickPlants() {
    std::set<const gp::SceneObject*> failed;
    // A yard of fewer than three birds keeps its first eggs to hatch: a hen lives about two
    // weeks, and the eggs the quests want come from the young ones.
    for (game::Egg* egg : driver_->world().FindAll<game::Egg>()) {
        const auto yard = State("/chickens/" + egg->areaName);
        if (!yard.is_object()) continue;
        const int birds = static_cast<int>(yard["chicken"].size());
        const auto& eggs = yard["chicken_hatch"]["eggs"];
        for (std::size_t i = 0; i < eggs.size() && static_cast<int>(i) < 3 - birds; ++i)
            if (eggs[i].value("iHatch", -1) == egg->eggData.iHatch) failed.insert(&egg->object());
    }
    for (int guard = 0; guard < 16; ++guard) {
        game::CollectableItem* pick = nullptr;
        for (game::CollectableItem* c : driver_->world().FindAll<game::CollectableItem>())
            if (!failed.count(&c->object()) &&
                (Fits(c->itemName, 3) || BagCount(c->itemName) < std::max(Need(c->itemName), Reserve(c->itemName))))
                pick = c;
        if (!pick) return;
        const gp::SceneObject* plant = &pick->object();  // a picked plant is gone after the tap
        if (!TapThing(pick->object())) failed.insert(plant);
        Wait(1.2f);
    }
}

// Little energy left for today and in the food held.
bool Player::LowEnergy() { return State("/energy").get<int>() + FoodEnergy() < 25; }

// Whether the tools at hand clear a piece of this kind (a cover piece needs its lot's level).
int Player::Hens() {
    int hens = 0;
    const auto yards = State("/chickens");
    for (const auto& [key, area] : yards.items())
        if (area.is_object()) hens += static_cast<int>(area["chicken"].size());
    return hens;
}

bool Player::Clearable(const std::string& kind, int coverLevel) {
    const auto k = kinds_.find(kind);
    if (k == kinds_.end()) return true;  // not seen yet: worth a look
    if (k->second.tool.empty()) return true;
    const int level = coverLevel > 0 ? coverLevel : k->second.level;
    return Owns(k->second.tool) && ToolLevel(k->second.tool) >= level && ToolUsable(k->second.tool);
}

int Player::Need(const std::string& item) {
    if (item.empty()) return 0;
    int need = 0;
    for (const auto& [who, q] : OpenMainQuests())
        for (const auto& it : q->item)
            if (it.item == item) need += it.num;
    return need;
}

// A villager keeps a tool, a chest upgrade or a construction back until friendship grows.
// Whether a main quest gives a tool, a chest upgrade or a construction, or must be done before
// one (its chain of earlier quests), or is the first cow, whose milk the markets wait on.
bool Player::OnTheWay(const std::string& quest) {
    if (onTheWay_.empty()) {
        using R = game::NameList::RewardType;
        std::map<std::string, std::string> before;
        std::vector<std::string> open;
        for (const auto& [key, person] : db_.people)
            for (const auto& q : person.quest_main) {
                before[q.name] = q.passedQuest;
                if (q.rewardType == R::Tool || q.rewardType == R::Construction || q.name == "farmer_first_cow")
                    open.push_back(q.name);
            }
        for (std::string name : open)
            for (int guard = 0; guard < 50 && !name.empty() && onTheWay_.insert(name).second; ++guard) name = before[name];
    }
    return onTheWay_.count(quest) > 0;
}

// What the open main quests on the way to a tool, a chest upgrade or a construction ask for.
int Player::MilestoneNeed(const std::string& item) {
    int need = 0;
    for (const auto& [who, q] : OpenMainQuests())
        if (OnTheWay(q->name))
            for (const auto& it : q->item)
                if (it.item == item) need += it.num;
    return need;
}

bool Player::OpensPlace(const game::QuestData& quest) {
    return quest.rewardType == game::NameList::RewardType::Construction &&
           std::find(kPlaces.begin(), kPlaces.end(), quest.unlock.unlock) != kPlaces.end();
}

// What the constructions of places that are on offer now (friendship and earlier quest done)
// ask for in all.
int Player::PlaceNeed(const std::string& item) {
    int need = 0;
    const auto people = State("/people");
    const auto passed = State("/passed_quest");
    for (const auto& [who, q] : OpenMainQuests()) {
        if (!OpensPlace(*q) || !people.contains(who) || people[who].value("friendship", 0) < q->friendship) continue;
        if (!q->passedQuest.empty() && std::find(passed.begin(), passed.end(), q->passedQuest) == passed.end()) continue;
        for (const auto& it : q->item)
            if (it.item == item) need += it.num;
    }
    return need;
}

bool Player::FriendshipGated(const std::string& villager) {
    const auto people = State("/people");
    if (!people.contains(villager)) return false;
    const int friendship = people[villager].value("friendship", 0);
    using R = game::NameList::RewardType;
    for (const auto& [who, q] : OpenMainQuests())
        if (who == villager && q->friendship > friendship && (q->rewardType == R::Tool || q->rewardType == R::Construction))
            return true;
    return false;
}

// A sensible shopper: food when the stock runs low, seeds of a kind nearly gone, lures for the
// fish a quest wants, parts, feed and bottles for the animals there are; nothing to hoard.
bool Player::WorthBuying(const std::string& item, int num) {
    const game::ItemData* data = db_.FindItem(item);
    const int held = BagCount(item);
    if (data && data->type == game::NameList::ItemType::_1Food) return Need(item) > held || FoodEnergy() < 80;
    // A new kind needs a bag slot of its own; the last slots are kept for what a quest asks.
    int free = 0;
    bool stacked = false;
    for (const auto& slot : State("/bag")) {
        free += slot.value("name", "").empty() ? 1 : 0;
        stacked |= slot.value("name", "") == item;
    }
    if (!stacked && free < 1) return false;
    if (Need(item) > held) return true;  // a quest asks for it
    if (item.rfind("seed_", 0) == 0) {
        const std::string crop = item.substr(5);
        return held < 4 && BagCount(crop) < std::max(Need(crop), Reserve(crop));
    }
    // What keeps the work going comes before the nice to have.
    if (item == "fish_lure") return held < 4 || (FishWanted() && held < 10);
    if (item == "repair_parts") return held < 3;
    if (item == "chicken_food") {
        const auto places = State("/unlocked_places");
        const bool coop = std::find(places.begin(), places.end(), "hen_area1") != places.end();
        return coop && held < 2 * Hens() + 3;
    }
    const bool herd = State("/livestock").is_object() && !State("/livestock").empty();
    if (item == "animal_food" || item == "empty_bottle") return herd && held < 4;
    (void)num;
    return false;
}

// Milking refuses once the day's gathering actions are spent, and the tray and the far coop take
// one each: a few are kept for the yard while it has not been seen today.
int Player::GathersKept() {
    if (driver_->scene() == "Livestock" || lastVisit_["Livestock"] == day_) return 0;
    const auto herd = State("/livestock");
    return herd.is_object() && !herd.empty() ? 3 : 0;
}

// Whether the bag takes an item and still keeps `spare` slots free (a stack of it takes more).
bool Player::Fits(const std::string& item, int spare) {
    int free = 0;
    for (const auto& slot : State("/bag")) {
        if (slot.value("name", "") == item) return true;
        free += slot.value("name", "").empty() ? 1 : 0;
    }
    return free > spare;
}

// Whether a lot the player has seen still has cover junk its tools can clear.
bool Player::LotsWaiting() {
    const auto junk = State("/junk");
    for (auto it = junk.begin(); it != junk.end(); ++it) {
        if (it->empty() || !areaLevel_.count(it.key())) continue;
        for (const char* tool : {"hammer", "axe", "sickle"})
            if (Owns(tool) && ToolLevel(tool) >= areaLevel_[it.key()]) return true;
    }
    return false;
}

// Digs, sows, waters and harvests the cleared plots here; while energy is short and lots
// wait to be cleared, only the harvest (the lots open the village, the crops can wait).
void Player::Farm() {
    const auto owned = State("/unlocked_tool");
    auto has = [&](const char* t) { return std::find(owned.begin(), owned.end(), t) != owned.end(); };
    if (!has("hoe")) return;
    for (game::Plot* plot : driver_->world().FindAll<game::Plot>()) {
        const std::string name = plot->object().name();
        if (!plot->Pieces().empty()) continue;
        for (int step = 0; step < 4; ++step) {
            if (Tired()) return;
            const auto p = State("/plots/" + name);
            const bool chores = !(LowEnergy() && LotsWaiting()) && State("/numGather").get<int>() > GathersKept();
            // While the lots keep the energy, a plot is still tended for a crop that a quest on the
            // way to a tool or a place lacks (its seed at hand, or growing there).
            bool wanted = false;
            if (!chores && !p.is_null() && p.value("digged", false)) {
                const std::string crop = p.value("vegName", "");
                auto lacks = [&](const std::string& c) { return MilestoneNeed(c) > BagCount(c); };
                if (!crop.empty()) {
                    wanted = lacks(crop);
                } else {
                    for (const auto& slot : State("/bag")) {
                        const std::string seed = slot.value("name", "");
                        wanted |= seed.rfind("seed_", 0) == 0 && lacks(seed.substr(5));
                    }
                }
            }
            if (!chores && !wanted && (p.is_null() || p["harvest_index"].empty())) break;
            if (p.is_null() || !p.value("digged", false)) {
                SelectTool("hoe");
                TapThing(plot->object());
                Wait(6.0f);
            } else if (p.value("vegName", "").empty()) {
                // The seed of the crop the quests lack most (what they ask, less what is held
                // and what already grows), else the crop held least.
                int slot = -1, bestNeed = -1000000;
                const auto bag = State("/bag");
                const auto plots = State("/plots");
                for (std::size_t i = 0; i < bag.size(); ++i) {
                    const std::string seed = bag[i].value("name", "");
                    if (seed.rfind("seed_", 0) != 0) continue;
                    const std::string crop = seed.substr(5);
                    int growing = 0;
                    for (auto it = plots.begin(); it != plots.end(); ++it)
                        growing += it->value("vegName", "") == crop ? 1 : 0;
                    const int lack = Reserve(crop) - BagCount(crop) - 4 * growing;
                    // With nothing lacking, the crop held least: a bit of everything at hand
                    // for the villagers still to come.
                    const int need = lack > 0 ? 1000 + lack : -1000 - BagCount(crop) - 4 * growing;
                    if (need > bestNeed) bestNeed = need, slot = static_cast<int>(i);
                }
                if (slot < 0) break;
                UseBagSlot(slot, "");
                TapThing(plot->object());
                Wait(6.0f);
            } else if (!p["harvest_index"].empty()) {
                TapThing(plot->object());
                Wait(6.0f * static_cast<float>(p["harvest_index"].size()));
            } else if (!p.value("watering", false) && has("wateringcan")) {
                SelectTool("wateringcan");
                TapThing(plot->object());
                Wait(6.0f);
            } else {
                break;
            }
        }
    }
}

void Player::Note() {
    auto mark = [&](const std::string& what) {
        if (seen_.emplace(what, day_).second) milestones_.push_back({what, day_});
    };
    for (const auto& p : State("/unlocked_places")) mark("place:" + p.get<std::string>());
    for (const auto& v : State("/people_available")) mark("villager:" + v.get<std::string>());
    for (const auto& c : State("/chest")) mark("chest:" + c.get<std::string>());
    // A chest upgrade adds slots to the chest: the quest that grants it tells.
    const auto passed = State("/passed_quest");
    for (const auto& [key, person] : db_.people)
        for (const auto& q : person.quest_main)
            if (q.unlock.unlock.rfind("chest", 0) == 0 && q.unlock.unlock != "chest" &&
                std::find(passed.begin(), passed.end(), q.name) != passed.end())
                mark("chest:" + q.unlock.unlock);
    const auto tools = State("/tool_data");
    for (const auto& t : State("/unlocked_tool")) {
        const std::string tool = t.get<std::string>();
        const int level = tools.contains(tool) ? tools[tool].value("level", 1) : 1;
        for (int l = 1; l <= level; ++l) mark("tool:" + tool + ":" + std::to_string(l));
    }
}

int Player::DayOf(const std::string& what) const {
    auto it = seen_.find(what);
    return it == seen_.end() ? 0 : it->second;
}

bool Player::Finished() const {
    for (const std::string& p : kPlaces)
        if (!DayOf("place:" + p)) return false;
    for (const auto& [key, person] : db_.people)
        if (key != "main" && !DayOf("villager:" + key)) return false;
    for (const auto& [tool, top] : kTopLevel)
        if (!DayOf("tool:" + tool + ":" + std::to_string(top))) return false;
    return true;
}

const std::vector<Target>& Player::Targets() {
    static const std::vector<Target> targets = {
        {"tool:hoe:1", 1, "day 1"},
        {"tool:wateringcan:1", 1, "day 1"},
        {"place:Farm", 3, "days 2-3"},
        {"chest:chest", 4, "day 4"},
        {"place:hen_area1", 6, "asked on day 4, 2 days"},
        {"place:Lakehouse", 7, "days 6-7"},
        {"villager:fisherman", 7, "days 6-7"},
        {"tool:fishingrod:1", 7, "days 6-7"},
        {"chest:chest1", 7, "days 6-7"},
        {"tool:hammer:2", 14, "week 2"},
        {"tool:axe:2", 14, "week 2"},
        {"tool:sickle:2", 14, "week 2"},
        {"place:FlowerShop", 14, "week 2"},
        {"villager:gardener", 14, "week 2"},
        {"tool:wateringcan:2", 14, "week 2"},
        {"chest:chest2", 14, "week 2"},
        {"place:Livestock", 14, "week 2"},
        {"place:Farmhouse", 21, "weeks 2-3"},
        {"villager:farmer", 21, "weeks 2-3"},
        {"tool:hoe:2", 21, "weeks 2-3"},
        {"tool:fishingrod:2", 21, "weeks 2-3"},
        {"tool:hammer:3", 21, "weeks 2-3"},
        {"tool:axe:3", 21, "weeks 2-3"},
        {"tool:sickle:3", 21, "weeks 2-3"},
        {"place:MarketUp", 21, "week 3"},
        {"villager:cook", 21, "week 3"},
        {"villager:barista", 21, "week 3"},
        {"place:MarketDown", 28, "week 4"},
        {"villager:baker", 28, "week 4"},
        {"chest:chest3", 28, "week 4"},
        {"tool:hammer:4", 28, "week 4"},
        {"tool:axe:4", 28, "week 4"},
        {"tool:sickle:4", 28, "week 4"},
        {"tool:fishingrod:3", 28, "week 4"},
        {"place:Activities", 35, "weeks 4-5"},
        {"villager:merchant1", 35, "weeks 4-5"},
    };
    return targets;
}

std::vector<std::string> Player::Late() const {
    std::vector<std::string> late;
    const int played = day_ - 1;
    for (const Target& t : Targets()) {
        const int got = DayOf(t.what);
        if (got > LateAfter(t.day) || (!got && played >= LateAfter(t.day)))
            late.push_back(t.what + " (design note: day " + std::to_string(t.day) + ", played: " +
                           (got ? "day " + std::to_string(got) : "not by day " + std::to_string(played)) + ")");
    }
    return late;
}

std::string Player::Report() const {
    std::ostringstream out;
    out << "# Playthrough from a new game\n\n"
        << "Written by the playthrough (`tools/playthrough.sh`): a player program that plays the real game\n"
        << "from a new game by taps, the map and sleep, and notes the day on which each milestone was first\n"
        << "seen at the end of the day. " << (Finished() ? "Every place open, every villager arrived and every tool at its top level after "
                                                       : "Not finished after ")
        << day_ - 1 << " days.\n\n"
        << "## Against the design note (docs/progression.md)\n\n"
        << "A milestone is late when it comes more than a week, or more than half again the target day, after\n"
        << "the design note's day.\n\n| Milestone | Design note | Target day | Played | |\n|---|---|---|---|---|\n";
    for (const Target& t : Targets()) {
        const int got = DayOf(t.what);
        const bool late = got > LateAfter(t.day) || (!got && day_ - 1 >= LateAfter(t.day));
        out << "| " << t.what << " | " << t.note << " | " << t.day << " | " << (got ? std::to_string(got) : "-") << " | "
            << (late ? "late" : got > t.day ? "+" + std::to_string(got - t.day) : "") << " |\n";
    }
    out << "\n## Every milestone\n\n| Day | Milestone |\n|---|---|\n";
    for (const Milestone& m : milestones_) out << "| " << m.day << " | " << m.what << " |\n";
    out << "\n## Each evening\n\n";
    for (const std::string& line : log_) out << "    " << line.substr(0, 400) << "\n";
    return out.str();
}

std::string Player::Chart() const {
    // One row per milestone of the design note: a bar to the day it came in the played game,
    // and a dark mark at the day the design note names.
    const std::vector<Target>& rows = Targets();
    int days = std::max(35, day_);
    for (const Target& t : rows) days = std::max(days, DayOf(t.what));
    const int w = 720, rowH = 18, left = 150, top = 44;
    const int h = top + rowH * static_cast<int>(rows.size()) + 34;
    const double scale = (w - left - 30) / static_cast<double>(days);
    std::ostringstream svg;
    svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << w << "\" height=\"" << h
        << "\" font-family=\"sans-serif\" font-size=\"11\">\n<rect width=\"100%\" height=\"100%\" fill=\"#fbf7ec\"/>\n"
        << "<text x=\"10\" y=\"18\" font-size=\"13\" fill=\"#4a3b2a\">Day each milestone came in the playthrough ("
        << day_ - 1 << " days played)</text>\n"
        << "<text x=\"10\" y=\"34\" fill=\"#4a3b2a\">bar: played (green on time, orange late, grey not reached); "
           "dark mark: the design note's day</text>\n";
    for (int d = 0; d <= days; d += 7)
        svg << "<line x1=\"" << left + d * scale << "\" y1=\"" << top - 4 << "\" x2=\"" << left + d * scale << "\" y2=\""
            << h - 24 << "\" stroke=\"#d8cfb8\"/><text x=\"" << left + d * scale - 4 << "\" y=\"" << h - 10
            << "\" fill=\"#4a3b2a\">" << d << "</text>\n";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int y = top + static_cast<int>(i) * rowH;
        const int got = DayOf(rows[i].what);
        const bool late = got > LateAfter(rows[i].day) || (!got && day_ - 1 >= LateAfter(rows[i].day));
        const int bar = got ? got : day_ - 1;
        const char* colour = !got ? "#b9b2a3" : late ? "#e08a3c" : "#7fb069";
        svg << "<text x=\"10\" y=\"" << y + 12 << "\" fill=\"#4a3b2a\">" << rows[i].what << "</text>"
            << "<rect x=\"" << left << "\" y=\"" << y + 3 << "\" width=\"" << bar * scale
            << "\" height=\"11\" rx=\"3\" fill=\"" << colour << "\"/>"
            << "<rect x=\"" << left + rows[i].day * scale - 1.5 << "\" y=\"" << y + 1 << "\" width=\"3\" height=\"15\" fill=\"#4a3b2a\"/>"
            << "<text x=\"" << left + std::max(bar, rows[i].day) * scale + 5 << "\" y=\"" << y + 12 << "\" fill=\"#4a3b2a\">"
            << (got ? std::to_string(got) : "-") << " / " << rows[i].day << "</text>\n";
    }
    svg << "</svg>\n";
    return svg.str();
}

}  // namespace playthrough
