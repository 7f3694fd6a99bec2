#include "playthrough/Player.h"

#include <algorithm>
#include <set>
#include <sstream>

#include "app/GreenpatchGame.h"
#include "game/farming/Plot.h"
#include "game/places/CollectableItem.h"
#include "game/places/Junk.h"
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
}  // namespace

Player::Player(unsigned long long seed) : hooks_(std::make_unique<gp::GreenpatchGame>()) {
    db_.Load(gp::Paths::Join(gp::Paths::ContentDir(), "db"));
    // A small screen of the usual shape: the same taps, far less to draw.
    auto options = gptest::GameDriver::Options::Game(*hooks_);
    options.width = 320;
    options.height = 180;
    options.draw = false;
    driver_ = std::make_unique<gptest::GameDriver>(options);
    if (!driver_->ok()) return;
    driver_->seed(seed);
    driver_->prefsSet("tut", "1");
    driver_->wait(1.2f);
    driver_->tap("Canvas/StartButton");
    driver_->wait(1.5f);
    Note();
}

Player::~Player() = default;

std::string Player::Scene() { return driver_->scene(); }

bool Player::ok() const { return driver_ && driver_->ok(); }

nlohmann::json Player::State(const std::string& pointer) { return driver_->state(pointer); }

void Player::PlayDay() {
    LeaveHouse();
    TalkToVillagers();
    Eat();
    ClearJunk();
    TalkToVillagers();
    PickPlants();
    Farm();
    TalkToVillagers();
    // The other places, each once a day while the day lasts (a locked place can be visited
    // too: its lot is cleared there).
    for (const std::string& place : {"Farm", "Engineer", "Lakehouse", "FlowerShop", "Livestock", "Farmhouse",
                                     "MarketDown", "MarketUp", "Activities"}) {
        if (State("/time/time").get<int>() >= 16) break;
        Travel(place);
        Eat();
        TalkToVillagers();
        ClearJunk();
        PickPlants();
        Farm();
    }
    Travel("Home");
    TalkToVillagers();
    Sleep();
    Note();
    ++day_;
}

// The rating prompt asks now and then: "Later".
void Player::DismissPrompts() {
    for (gp::SceneObject* root : {driver_->world().persistentRoot(), driver_->world().sceneRoot()})
        if (gp::SceneObject* box = FindActive(root, "RateBox")) {
            const std::string prefix = root == driver_->world().persistentRoot() ? "~/" : "";
            driver_->tap(prefix + box->Path() + "/Box/Close");
            driver_->wait(0.8f);
        }
}

void Player::LeaveHouse() {
    DismissPrompts();
    if (driver_->scene() == "InHouse") {
        driver_->tap("door");
        driver_->wait(1.5f);
    }
}

void Player::Travel(const std::string& place) {
    if (driver_->scene() == place) return;
    driver_->tap(kUi + "Menu/Map");
    driver_->wait(0.6f);
    driver_->tap(kUi + "MapPanel/Frame/Bg/" + place);
    driver_->wait(1.5f);
}

void Player::Sleep() {
    Travel("Home");
    driver_->tap("House/Door");
    driver_->wait(1.5f);
    driver_->tap("Sleep");
    driver_->wait(0.8f);
    driver_->tap(kUi + "AlertBox/Box/Panel/OK");
    driver_->wait(3.5f);
}

// Opens the bag, chooses a slot, taps one of the panel's buttons ("" for none) and closes it.
void Player::UseBagSlot(int slot, const std::string& button) {
    driver_->tap(kUi + "Menu/Bag");
    driver_->wait(0.5f);
    driver_->tap(kUi + "BagPanel/Panel/Slots/Slot" + std::to_string(slot));
    driver_->wait(0.4f);
    if (!button.empty()) {
        driver_->tap(kUi + "BagPanel/Panel/" + button);
        driver_->wait(0.8f);
    }
    driver_->tap(kUi + "BagPanel/Panel/Close");
    driver_->wait(0.5f);
}

// Eats from the bag while the bar is low and food is there.
void Player::Eat() {
    for (int guard = 0; guard < 6 && State("/energy").get<int>() < 40; ++guard) {
        int slot = -1;
        const auto bag = State("/bag");
        for (std::size_t i = 0; i < bag.size() && slot < 0; ++i) {
            const game::ItemData* item = db_.FindItem(bag[i].value("name", ""));
            if (item && item->energy > 0 && item->type == game::NameList::ItemType::_1Food) slot = static_cast<int>(i);
        }
        if (slot < 0) return;
        UseBagSlot(slot, "Eat");
    }
}

void Player::SelectTool(const std::string& tool) {
    driver_->tap(kUi + "Menu/Tool");
    driver_->wait(0.4f);
    driver_->tap(kUi + "ToolPanel/Panel/Slots/" + tool);
    driver_->tap(kUi + "ToolPanel/Panel/Close");
    driver_->wait(0.4f);
}

int Player::BagCount(const std::string& item) {
    int n = 0;
    for (const char* where : {"/bag"})
        for (const auto& slot : State(where))
            if (slot.value("name", "") == item) n += slot.value("num", 0);
    return n;
}

// Talks to every villager standing here and hands in every quest the bag can pay for.
void Player::TalkToVillagers() {
    gp::SceneObject* people = driver_->world().Find("~/GameManager/People");
    if (!people) return;
    std::vector<std::string> here;
    for (const auto& child : people->children())
        if (child->activeInHierarchy()) here.push_back(child->name());
    for (const std::string& v : here)
        for (int i = 0; i < 6 && HandIn(v); ++i) {
        }
}

bool Player::HandIn(const std::string& villager) {
    if (!driver_->tap("~/GameManager/People/" + villager)) return false;
    driver_->wait(2.0f);
    driver_->tap(kUi + "Dialog/Box/TextPanel");
    driver_->wait(1.0f);
    bool done = false;
    gp::SceneObject* list = driver_->world().Find("~/GameManager/MainCanvas/Dialog/Box/QuestList/List");
    const game::PersonData* person = db_.FindPerson(villager);
    if (list && person) {
        std::vector<std::string> offered;
        for (const auto& child : list->children())
            if (child->activeInHierarchy()) offered.push_back(child->name());
        for (const std::string& name : offered) {
            const game::QuestData* quest = nullptr;
            for (const auto& q : person->quest_main)
                if (q.name == name) quest = &q;
            for (const auto& set : person->quest_random)
                for (const auto& q : set.quests)
                    if (q.name == name) quest = &q;
            if (!quest) continue;
            bool payable = !quest->item.empty();
            for (const auto& it : quest->item) payable &= BagCount(it.item) >= it.num;
            if (!payable) continue;
            driver_->tap(kUi + "Dialog/Box/QuestList/List/" + name);
            driver_->wait(2.0f);
            driver_->tap(kUi + "Dialog/Box/QuestBox/Box/Buttons/Trade");
            driver_->wait(3.0f);
            driver_->tap(kUi + "Dialog/Box/QuestBox/Box/Buttons/Complete");
            driver_->wait(2.0f);
            for (int page = 0; page < 4; ++page) {
                driver_->tap(kUi + "Dialog/Box/TextPanel");
                driver_->wait(1.0f);
            }
            done = true;
            break;
        }
    }
    driver_->tap(kUi + "Dialog/Box/Close");
    driver_->wait(1.0f);
    return done;
}

// Clears every junk piece on screen with the tool it needs, while energy and gathering last.
void Player::ClearJunk() {
    for (int guard = 0; guard < 40; ++guard) {
        if (State("/numGather").get<int>() <= 0 || State("/energy").get<int>() < 6) return;
        if (State("/time/time").get<int>() >= 18) return;
        const auto owned = State("/unlocked_tool");
        const auto tools = State("/tool_data");
        game::Junk* pick = nullptr;
        for (game::Junk* j : driver_->world().FindAll<game::Junk>()) {
            const std::string& tool = j->requiredTool;
            if (!tool.empty()) {
                if (std::find(owned.begin(), owned.end(), tool) == owned.end()) continue;
                const int level = tools.contains(tool) ? tools[tool].value("level", 1) : 1;
                if (level < j->needToolLevel) continue;
            }
            pick = j;
            break;
        }
        if (!pick) return;
        if (!pick->requiredTool.empty()) SelectTool(pick->requiredTool);
        const std::string path = TapPath(pick->object());
        if (!driver_->tap(path)) return;
        driver_->wait(pick->requiredTool.empty() ? 1.5f : 5.0f);
    }
}

void Player::PickPlants() {
    for (int guard = 0; guard < 12; ++guard) {
        auto plants = driver_->world().FindAll<game::CollectableItem>();
        if (plants.empty()) return;
        if (!driver_->tap(TapPath(plants.front()->object()))) return;
        driver_->wait(1.2f);
    }
}

// Digs, sows, waters and harvests the cleared plots here.
void Player::Farm() {
    const auto owned = State("/unlocked_tool");
    auto has = [&](const char* t) { return std::find(owned.begin(), owned.end(), t) != owned.end(); };
    if (!has("hoe")) return;
    for (game::Plot* plot : driver_->world().FindAll<game::Plot>()) {
        const std::string name = plot->object().name();
        if (!plot->Pieces().empty()) continue;
        for (int step = 0; step < 4; ++step) {
            if (State("/energy").get<int>() < 6 || State("/time/time").get<int>() >= 18) return;
            const auto p = State("/plots/" + name);
            if (p.is_null() || !p.value("digged", false)) {
                SelectTool("hoe");
                driver_->tap(name);
                driver_->wait(6.0f);
            } else if (p.value("vegName", "").empty()) {
                // The first seed in the bag.
                int slot = -1;
                const auto bag = State("/bag");
                for (std::size_t i = 0; i < bag.size(); ++i)
                    if (bag[i].value("name", "").rfind("seed_", 0) == 0) {
                        slot = static_cast<int>(i);
                        break;
                    }
                if (slot < 0) break;
                UseBagSlot(slot, "");
                driver_->tap(name);
                driver_->wait(6.0f);
            } else if (!p["harvest_index"].empty()) {
                driver_->tap(name);
                driver_->wait(6.0f * static_cast<float>(p["harvest_index"].size()));
            } else if (!p.value("watering", false) && has("wateringcan")) {
                SelectTool("wateringcan");
                driver_->tap(name);
                driver_->wait(6.0f);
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

std::string Player::Report() const {
    std::ostringstream out;
    out << "# Playthrough from a new game\n\nDays played: " << day_ - 1 << "\n\n| Day | Milestone |\n|---|---|\n";
    for (const Milestone& m : milestones_)
        if (m.day > 1 || m.what.rfind("tool:", 0) == 0 || m.what.rfind("place:", 0) == 0) out << "| " << m.day << " | " << m.what << " |\n";
    return out.str();
}

std::string Player::Chart() const {
    // One row per milestone after the new game's own, a bar to the day it came.
    std::vector<Milestone> rows;
    for (const Milestone& m : milestones_)
        if (m.day > 1) rows.push_back(m);
    const int days = std::max(7, day_);
    const int w = 640, rowH = 18, left = 170, top = 30;
    const int h = top + rowH * static_cast<int>(rows.size()) + 30;
    const double scale = (w - left - 20) / static_cast<double>(days);
    std::ostringstream svg;
    svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << w << "\" height=\"" << h
        << "\" font-family=\"sans-serif\" font-size=\"11\">\n<rect width=\"100%\" height=\"100%\" fill=\"#fbf7ec\"/>\n"
        << "<text x=\"10\" y=\"18\" font-size=\"13\" fill=\"#4a3b2a\">Days to each milestone (" << day_ - 1
        << " days played)</text>\n";
    for (int d = 0; d <= days; d += 7)
        svg << "<line x1=\"" << left + d * scale << "\" y1=\"" << top - 4 << "\" x2=\"" << left + d * scale << "\" y2=\""
            << h - 24 << "\" stroke=\"#d8cfb8\"/><text x=\"" << left + d * scale - 4 << "\" y=\"" << h - 10
            << "\" fill=\"#4a3b2a\">" << d << "</text>\n";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int y = top + static_cast<int>(i) * rowH;
        svg << "<text x=\"10\" y=\"" << y + 12 << "\" fill=\"#4a3b2a\">" << rows[i].what << "</text>"
            << "<rect x=\"" << left << "\" y=\"" << y + 3 << "\" width=\"" << rows[i].day * scale
            << "\" height=\"11\" rx=\"3\" fill=\"#7fb069\"/>"
            << "<text x=\"" << left + rows[i].day * scale + 4 << "\" y=\"" << y + 12 << "\" fill=\"#4a3b2a\">"
            << rows[i].day << "</text>\n";
    }
    svg << "</svg>\n";
    return svg.str();
}

}  // namespace playthrough
