/*
 * Turns the saved list of decorations into live scene objects and keeps the two in step while the
 * player swaps, adds, removes or drags them. Awake sets the limits before Start builds the room,
 * where each record goes to a loader chosen by its type. Fixed parts and free objects both refer
 * to records by index, so removing a record has to renumber both. A drag runs through
 * SelectObject, CheckPlacing and DeselectObject in that order, with curObj as the shared state.
 */
#include "game/customisation/DecorationManager.h"

#include <cmath>

#include "game/core/GameManager.h"
#include "game/core/SaveManager.h"
#include "game/customisation/DecorationObject.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/system/Log.h"

namespace game {

namespace {
const char* const kWallPath = "decoration/wall/";
const char* const kFloorPath = "decoration/floor/";
const char* const kObjectPath = "decoration/";
// A free object further than this outside the room (world units) cannot be reached by a
// finger any more: it is brought back into its area when the room is built.
constexpr float kReachMargin = 2.0f;

void SetWhite(gp::SpriteRenderer* sr, float alpha) {
    if (sr) sr->color = gp::Color{1, 1, 1, alpha};
}
}  // namespace

void DecorationManager::Describe(gp::Fields& f) {
    f("bedTr", bedTr);
    f("col", col);
    f("door", door);
    f("chest", chest);
    f("chestShadow", chestShadow);
}

// Reads the three limit markers and fits them to what the camera shows.
void DecorationManager::Awake() {
    auto marker = [&](const char* path, gp::Vec2& out) {
        if (gp::SceneObject* m = object().Find(path))
            out = m->position();
        else
            gp::Log::Error(std::string("DecorationManager: no limit marker \"") + path + "\".");
    };
    marker("LimitArea/LimMinXY", limMinXY);
    marker("LimitArea/LimMidXY", limMidXY);
    marker("LimitArea/LimMaxXY", limMaxXY);
    const gp::CameraView view = gp::Camera::MainView(world());
    const gp::Vec2 a = view.Min(), b = view.Max();
    // The limits shrink to the visible part and never grow: a marker at x -9 with the view
    // starting at -6 gives -6, while a marker at -4 stays. limMidXY is left as authored.
    if (a.x > limMinXY.x) limMinXY.x = a.x;
    if (a.y < limMinXY.y) limMinXY.y = a.y;
    if (b.x < limMaxXY.x) limMaxXY.x = b.x;
    if (b.y < limMaxXY.y) limMaxXY.y = b.y;
}

void DecorationManager::Start() {
    BuildRoom();
}

void DecorationManager::Resolve() {
    if (!gm) gm = GameManager::Ins;
    if (!save) save = SaveManager::Ins;
}

DecorationManager* DecorationManager::Find(gp::World& world) {
    gp::SceneObject* o = world.Find("/DecorationManager");
    return o ? o->GetComponent<DecorationManager>() : nullptr;
}

// Gives null for -1, for an index past the end and while no state is loaded, so test the result.
// The pointer refers into the vector: do not hold it across an insertion or removal, look it up
// again by index.
DecoData* DecorationManager::Record(int index) const {
    SaveManager* s = save ? save : SaveManager::Ins;
    if (!s || !s->data || index < 0) return nullptr;
    auto& list = s->data->deco_objects;
    return static_cast<size_t>(index) < list.size() ? &list[static_cast<size_t>(index)] : nullptr;
}

// Counts live objects, not records, so a record whose design could not be loaded is left out.
int DecorationManager::PlacedCount(const std::string& name) const {
    int n = 0;
    for (const auto& h : objects)
        if (DecorationObject* o = h.get())
            if (DecoData* d = Record(o->data); d && d->name == name) ++n;
    return n;
}

void DecorationManager::ReportOnce(const std::string& key, const std::string& line) {
    if (reported_.insert(key).second) gp::Log::Warn(line);
}

// Builds once per manager. built_ is set before the state is tested, so the save data has to be
// loaded before the first call.
void DecorationManager::BuildRoom() {
    Resolve();
    if (built_) return;
    built_ = true;
    if (!save || !save->data) {
        gp::Log::Error("DecorationManager: no game state to build the room from.");
        return;
    }
    // The list is walked by index: loading a part never adds or removes records.
    const auto& list = save->data->deco_objects;
    for (size_t i = 0; i < list.size(); ++i) {
        // A copy, because the loaders write the name they are given back into this same record.
        const DecoData rec = list[i];
        const int index = static_cast<int>(i);
        switch (rec.type) {
            case DecType::wall:
                // The index is stored before the load, because WriteName inside LoadWall uses it
                // to find the record.
                wallData = index;
                LoadWall(rec.name);
                break;
            case DecType::floor:
                floorData = index;
                LoadFloor(rec.name);
                break;
            case DecType::bed:
                bedData = index;
                LoadBed(rec.name);
                break;
            case DecType::door:
                doorData = index;
                LoadDoor(rec.name);
                break;
            case DecType::wallobj:
            case DecType::floorobj:
                LoadDecoObject(index);
                break;
            default:
                ReportOnce("kind:" + std::to_string(static_cast<int>(rec.type)),
                           "DecorationManager: the room's record \"" + rec.name + "\" has an unknown kind " +
                               std::to_string(static_cast<int>(rec.type)) + "; it is kept but not shown.");
        }
    }
}

// Tries the wanted template, then the default one, and gives null if neither exists. For a
// wallpaper wall9 without a template, decoration/wall/wall1 is shown while the record still says
// wall9.
gp::SceneObject* DecorationManager::LoadPart(const std::string& path, const std::string& fallbackPath,
                                             gp::SceneObject* parent) {
    if (!world().AssetExists(gp::AssetKind::Template, path)) {
        ReportOnce(path, "DecorationManager: no design \"" + path + "\"; the room shows \"" + fallbackPath +
                             "\" and keeps the record.");
        if (!world().AssetExists(gp::AssetKind::Template, fallbackPath)) return nullptr;
        return world().Instantiate(fallbackPath, parent);
    }
    return world().Instantiate(path, parent);
}

// With no record for the part (index -1) nothing is written, so the new design shows but is not
// recorded.
void DecorationManager::WriteName(int index, const std::string& name) {
    if (DecoData* d = Record(index)) d->name = name;
}

// The old wallpaper is destroyed before the new one is loaded, so a failed load leaves an empty
// handle and no wallpaper.
void DecorationManager::LoadWall(const std::string& name) {
    WriteName(wallData, name);
    if (wallObj) world().Destroy(wallObj.get());
    gp::SceneObject* o = LoadPart(kWallPath + name, std::string(kWallPath) + "wall1", &object());
    wallObj = o ? o->handle() : gp::Handle<gp::SceneObject>();
}

void DecorationManager::LoadFloor(const std::string& name) {
    WriteName(floorData, name);
    if (floorObj) world().Destroy(floorObj.get());
    gp::SceneObject* o = LoadPart(kFloorPath + name, std::string(kFloorPath) + "floor1", &object());
    floorObj = o ? o->handle() : gp::Handle<gp::SceneObject>();
}

void DecorationManager::LoadBed(const std::string& name) {
    WriteName(bedData, name);
    if (bedObj) world().Destroy(bedObj.get());
    gp::SceneObject* o = LoadPart(kObjectPath + name, std::string(kObjectPath) + "bed1", bedTr ? bedTr.get() : &object());
    bedObj = o ? o->handle() : gp::Handle<gp::SceneObject>();
    // Cleared before the early return, so SetAvailable cannot reach the sprites of the destroyed
    // bed when no new one was loaded.
    bedSp.Reset();
    shadowBedSp.Reset();
    if (!o) return;
    o->localPosition = {0, 0};
    if (auto* sr = o->GetComponent<gp::SpriteRenderer>()) bedSp = sr->HandleAs<gp::SpriteRenderer>();
    if (gp::SceneObject* s = o->FindChild("shadow"))
        if (auto* sr = s->GetComponent<gp::SpriteRenderer>()) shadowBedSp = sr->HandleAs<gp::SpriteRenderer>();
    // A bed swapped in moving mode takes the dimmed look at once.
    const float alpha = mode == Mode::EDITING ? kFixtureAlpha : 1.0f;
    SetWhite(bedSp.get(), alpha);
    SetWhite(shadowBedSp.get(), alpha);
}

// The door keeps its place, collider and way out; only its picture follows the design.
void DecorationManager::LoadDoor(const std::string& name) {
    WriteName(doorData, name);
    if (!door) return;
    const std::string sprite = kObjectPath + name;
    if (!world().AssetExists(gp::AssetKind::Sprite, sprite)) {
        ReportOnce(sprite, "DecorationManager: no door design \"" + sprite + "\"; the door keeps its look.");
        return;
    }
    door->sprite = sprite;
}

void DecorationManager::LoadDecoObject(int recordIndex) {
    Resolve();
    DecoData* rec = Record(recordIndex);
    if (!rec) return;
    const std::string path = kObjectPath + rec->name;
    if (!world().AssetExists(gp::AssetKind::Template, path)) {
        ReportOnce(path, "DecorationManager: no design \"" + path + "\"; its record is kept but not shown.");
        return;
    }
    gp::SceneObject* o = world().Instantiate(path, &object());
    DecorationObject* obj = o ? o->GetComponent<DecorationObject>() : nullptr;
    if (!obj) {
        ReportOnce(path + "#component", "DecorationManager: the design \"" + path + "\" is no DecorationObject.");
        if (o) world().Destroy(o);
        return;
    }
    obj->data = recordIndex;
    obj->manager = HandleAs<DecorationManager>();
    // NaN makes the comparisons of the distance test further down false, so it would pass there.
    // Such a position is caught here and replaced by the origin until BringInside picks a place.
    const bool finite = std::isfinite(rec->position.x) && std::isfinite(rec->position.y);
    o->SetPosition(finite ? gp::Vec2{rec->position.x, rec->position.y} : gp::Vec2{0, 0});
    objects.push_back(obj->HandleAs<DecorationObject>());
    if (!finite) {
        ReportOnce("position:" + rec->name, "DecorationManager: \"" + rec->name + "\" had no usable position.");
        BringInside(*obj);
        return;
    }
    // Slightly outside is left as recorded and fitted at the next drag; far away (beyond the
    // room's reach) would be lost to the player, so it comes back inside its area.
    const gp::Vec2 p = o->position();
    // The object's origin is tested, not its footprint. With limMaxXY.x at 5, an object at x 6.5
    // stays as recorded and one at 7.5 is brought in.
    if (p.x < limMinXY.x - kReachMargin || p.x > limMaxXY.x + kReachMargin || p.y < limMinXY.y - kReachMargin ||
        p.y > limMaxXY.y + kReachMargin) {
        ReportOnce("position:" + rec->name, "DecorationManager: \"" + rec->name + "\" lay far outside the room at (" +
                                                std::to_string(p.x) + ", " + std::to_string(p.y) +
                                                "); it is put back inside.");
        BringInside(*obj);
    }
}

void DecorationManager::BringInside(DecorationObject& obj) {
    gp::Vec2 min, max;
    AreaOf(obj.decType, min, max);
    // Start from the middle of the area, then fit the footprint like a drop would.
    const gp::Vec2 centre{(min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f};
    // Subtracting dif puts the footprint, not the object's origin, on the centre. Fit then has
    // something to correct only if the footprint is larger than the area.
    obj.object().SetPosition(centre - obj.dif);
    const gp::Rect b = obj.Bounds();
    const gp::Vec2 at = Fit(obj.decType, obj.object().position(), obj.dif, {b.w * 0.5f, b.h * 0.5f});
    obj.object().SetPosition(at);
    if (DecoData* d = Record(obj.data)) d->position = at;
}

void DecorationManager::RemoveDecoObject(const std::string& name) {
    for (size_t i = 0; i < objects.size(); ++i) {
        DecorationObject* obj = objects[i].get();
        DecoData* rec = obj ? Record(obj->data) : nullptr;
        if (!rec || rec->name != name) continue;
        const int removed = obj->data;
        // The record goes first, then the indices above it drop by one, and the object is
        // destroyed last. Removing record 5 turns an object's index 7 into 6 and leaves a doorData
        // of 3 alone; without this, objects would write into their neighbours' records.
        save->data->deco_objects.erase(save->data->deco_objects.begin() + removed);
        // Every later record moves up one place.
        for (auto& h : objects)
            if (DecorationObject* o = h.get(); o && o->data > removed) --o->data;
        for (int* fixed : {&bedData, &wallData, &floorData, &doorData})
            if (*fixed > removed) --*fixed;
        objects.erase(objects.begin() + static_cast<std::ptrdiff_t>(i));
        if (curObj.get() == obj) curObj.Reset();
        // From here Record gives null for this object, so it can no longer write into the record
        // that took over its index.
        obj->data = -1;
        obj->Remove();
        return;
    }
    gp::Log::Warn("DecorationManager: no placed \"" + name + "\" to take back.");
}

void DecorationManager::SetAvailable(bool val) {
    mode = val ? Mode::EDITING : Mode::NONE;
    for (auto& c : col)
        if (c) c->SetEnabled(!val);
    const float alpha = val ? kFixtureAlpha : 1.0f;
    for (auto* sr : {chestShadow.get(), chest.get(), shadowBedSp.get(), bedSp.get(), door.get()}) SetWhite(sr, alpha);
    for (auto& h : objects)
        if (DecorationObject* o = h.get()) o->SetAvailable(val);
}

// The dragged object is left as it is, while the others are dimmed and locked so that no second
// drag can start.
void DecorationManager::SelectObject(DecorationObject* obj) {
    curObj = obj ? obj->HandleAs<DecorationObject>() : gp::Handle<DecorationObject>();
    for (auto& h : objects)
        if (DecorationObject* o = h.get(); o && o != obj) o->EnableObject(false);
}

void DecorationManager::DeselectObject() {
    curObj.Reset();
    for (auto& h : objects)
        if (DecorationObject* o = h.get()) o->EnableObject(true);
}

// limMidXY is the floor's upper right corner, and its y is also where the wall begins. With y
// values of -4, 0 and 5 in the three limits, the floor spans -4 to 0 and the wall 0 to 5.
void DecorationManager::AreaOf(DecType kind, gp::Vec2& min, gp::Vec2& max) const {
    if (kind == DecType::floorobj) {
        min = limMinXY;
        max = limMidXY;
    } else {
        min = {limMinXY.x, limMidXY.y};
        max = limMaxXY;
    }
}

// p + dif is the centre of the footprint; dif is taken off again because the result is a position
// for the object's origin. With an area ending at x 3, p.x 3, dif.x 0.2 and e.x 0.5, the right
// edge is at 3.7, so x becomes 2.3 and the edge lands on 3.
gp::Vec2 DecorationManager::Fit(DecType kind, gp::Vec2 p, gp::Vec2 dif, gp::Vec2 e) const {
    gp::Vec2 min, max;
    AreaOf(kind, min, max);
    gp::Vec2 at = p;
    if (p.x + dif.x - e.x < min.x)
        at.x = min.x + e.x - dif.x;
    else if (p.x + dif.x + e.x > max.x)
        at.x = max.x - e.x - dif.x;
    // The upper edge is tested first, so a footprint that crosses both edges is aligned with the
    // top. In x the left edge has this priority.
    if (p.y + dif.y + e.y > max.y)
        at.y = max.y - e.y - dif.y;
    else if (p.y + dif.y - e.y < min.y)
        at.y = min.y + e.y - dif.y;
    return at;
}

// Moves the placement, not the object itself. The position comes from the object and only the size
// from Bounds, since the footprint may still lie where the last step fitted it.
void DecorationManager::CheckPlacing() {
    DecorationObject* obj = curObj.get();
    if (!obj || !obj->Place()) return;
    const gp::Rect b = obj->Bounds();
    const gp::Vec2 at = Fit(obj->decType, obj->object().position(), obj->dif, {b.w * 0.5f, b.h * 0.5f});
    obj->Place()->SetPosition(at);
}

}  // namespace game
