#!/usr/bin/env python3
"""Quick sanity check of the authored content database under content/db.

Checks that every file parses, that the items, characters and message keys the
game relies on exist with both languages, that every item has an icon drawn in
the SVG subset our rasteriser reads, that every seed has its harvest item, and
that the villager records are well formed. Quests are checked too when present.

Usage: tools/check_content_db.py [--root REPO_ROOT]
Exit status 0 when there are no errors (warnings are printed but allowed).
"""
import argparse
import json
import os
import sys
import unicodedata
import xml.etree.ElementTree as ET

ITEM_TYPES = ["_1Food", "_2Seed", "_3AnimalFood", "_4Veg", "_5Product", "_6Fish", "_7Ingredient",
              "_8MixedIngredient", "_9FixParts", "_10Kitchenware", "_11Fertilizer", "_12Misc",
              "_13Trash", "_14None"]
PLACES = ["Farmhouse", "Farm", "Livestock", "Engineer", "Lakehouse", "FlowerShop", "MarketUp",
          "MarketDown", "Home", "Activities"]
PHASES = ["Morning", "Noon", "Evening", "Night"]
REWARD_TYPES = ["Item", "Recipe", "Tool", "Money", "Mix", "Decorate", "Dress", "Construction", "Animal"]
DECO_TYPES = ["wall", "floor", "wallobj", "floorobj", "bed", "door"]

# Items the game's rules name directly, with the kind each must have (None: any kind).
REQUIRED_ITEMS = {
    "repair_parts": "_9FixParts", "garlic_bread": "_1Food", "seed_tomato": "_2Seed",
    "token": None, "egg": "_5Product", "chicken_food": "_3AnimalFood",
    "animal_food": "_3AnimalFood", "empty_bottle": None, "fish_lure": None,
    "coffeecup": "_1Food", "chocolatecup": "_1Food", "milk_cow": "_5Product",
    "milk_goat": "_5Product",
}
REQUIRED_PEOPLE = ["main", "engineer", "villager1", "villager2", "villager3", "villager4",
                   "villager5", "gardener", "farmer", "fisherman", "cook", "barista", "clothier",
                   "baker", "fernituremaker", "greengrocer", "mysticdealer", "merchant1"]
REQUIRED_MESSAGES = ["dark", "needSleep", "noEnergy", "clearArea", "bagFull", "toolBroken",
                     "noToolCarried", "noTool", "noHoe", "noWateringcan", "watered", "noSeeds",
                     "noSeedCarried", "needToolLV2", "needToolLV3", "needToolLV4", "noFishingRod",
                     "noFishlure", "noChicken", "noChickenFood", "noChickenFoodCarried",
                     "noAnimalFood", "noAnimalFoodCarried", "noBottles", "noBottleCarried",
                     "sleepCondition", "removeQuest", "start"]
# Confirmation-box questions may be longer than a speech bubble.
LONG_MESSAGES = {"sleepCondition", "removeQuest"}
BUBBLE_EN_MAX = 45
BUBBLE_TH_MAX = 30

SVG_ELEMENTS = {"svg", "path", "rect", "circle", "ellipse", "polygon", "polyline", "line", "g"}
SVG_ATTRS = {"xmlns", "viewBox", "width", "height", "d", "x", "y", "rx", "ry", "cx", "cy", "r",
             "x1", "y1", "x2", "y2", "points", "fill", "stroke", "stroke-width", "stroke-linejoin",
             "stroke-linecap", "opacity", "transform"}
PATH_COMMANDS = set("MLHVCQZmlhvcqz")


class Report:
    """Collects errors and warnings so that one run lists every problem."""

    def __init__(self):
        self.errors = []
        self.warnings = []

    def error(self, where, msg):
        self.errors.append(f"{where}: {msg}")

    def warn(self, where, msg):
        self.warnings.append(f"{where}: {msg}")


def load_json(path, rep):
    """Parse one JSON file, reporting a parse failure instead of stopping."""
    try:
        with open(path, encoding="utf-8") as f:
            return json.load(f)
    except FileNotFoundError:
        rep.error(path, "missing")
    except (json.JSONDecodeError, UnicodeDecodeError) as e:
        rep.error(path, f"does not parse: {e}")
    return None


def has_thai(text):
    return any("\u0e00" <= ch <= "\u0e7f" for ch in text)


def visible_len(text):
    """Length as the eye sees it: Thai vowel and tone marks sit on their consonant."""
    return sum(1 for ch in text if unicodedata.category(ch) not in ("Mn", "Me"))


def check_text_pair(where, rec, rep, keys=("TH", "EN")):
    """A two-language text: both fields present, non-empty, Thai in TH and none in EN."""
    if not isinstance(rec, dict):
        rep.error(where, "expected an object with TH and EN")
        return False
    ok = True
    for lang in keys:
        val = rec.get(lang)
        if not isinstance(val, str) or not val.strip():
            rep.error(where, f"{lang} text missing or empty")
            ok = False
    if ok:
        if not has_thai(rec["TH"]):
            rep.error(where, "TH text has no Thai in it")
        if has_thai(rec["EN"]):
            rep.error(where, "EN text contains Thai")
    return ok


def check_name_desc(where, rec, rep, need_desc=True):
    """`{"TH": {"name","desc"}, "EN": {...}}` as used by items and characters."""
    for lang in ("TH", "EN"):
        d = rec.get(lang)
        if not isinstance(d, dict):
            rep.error(where, f"{lang} name/desc block missing")
            continue
        fields = ("name", "desc") if need_desc else ("name",)
        for fld in fields:
            if not isinstance(d.get(fld), str) or not d[fld].strip():
                rep.error(where, f"{lang}.{fld} missing or empty")
    th, en = rec.get("TH"), rec.get("EN")
    if isinstance(th, dict) and isinstance(en, dict):
        if isinstance(th.get("name"), str) and th["name"] and not has_thai(th["name"]):
            rep.error(where, "TH name has no Thai in it")
        for fld in ("name", "desc"):
            if isinstance(en.get(fld), str) and has_thai(en[fld]):
                rep.error(where, f"EN {fld} contains Thai")


def sprite_file(root, name):
    """The file behind a sprite name, or None."""
    for ext in (".svg", ".png"):
        p = os.path.join(root, "content", "sprites", name + ext)
        if os.path.isfile(p):
            return p
    return None


def check_svg(path, rep):
    """Only the elements and attributes the game's small rasteriser understands."""
    try:
        tree = ET.parse(path)
    except ET.ParseError as e:
        rep.error(path, f"SVG does not parse: {e}")
        return
    root = tree.getroot()
    if root.get("viewBox") != "0 0 128 128":
        rep.error(path, f"viewBox is {root.get('viewBox')!r}, expected '0 0 128 128'")
    for el in root.iter():
        tag = el.tag.split("}")[-1]
        if tag not in SVG_ELEMENTS:
            rep.error(path, f"element <{tag}> is outside the supported subset")
        for attr in el.attrib:
            a = attr.split("}")[-1]
            if a not in SVG_ATTRS:
                rep.error(path, f"attribute {a!r} on <{tag}> is outside the supported subset")
        if tag == "path":
            letters = {ch for ch in el.get("d", "") if ch.isalpha()}
            bad = letters - PATH_COMMANDS
            if bad:
                rep.error(path, f"path commands {''.join(sorted(bad))} are not supported")


def check_database(root, rep):
    path = os.path.join(root, "content", "db", "database.json")
    db = load_json(path, rep)
    if db is None:
        return
    for key in ("dayChick", "dayChicken", "dayHerbivore"):
        v = db.get(key)
        if not isinstance(v, int) or isinstance(v, bool) or v <= 0:
            rep.error(path, f"{key} must be a positive integer, is {v!r}")


def check_items(root, rep):
    path = os.path.join(root, "content", "db", "items.json")
    items = load_json(path, rep)
    if not isinstance(items, dict):
        if items is not None:
            rep.error(path, "expected an object keyed by item name")
        return {}
    for name, rec in items.items():
        where = f"items[{name}]"
        if not isinstance(rec, dict):
            rep.error(where, "expected an object")
            continue
        kind = rec.get("type", "_14None")
        if kind not in ITEM_TYPES:
            rep.error(where, f"unknown type {kind!r}")
        check_name_desc(where, rec, rep)
        for fld, default in (("price", 1), ("value", 1), ("max", 99), ("addValue", 1), ("energy", 0)):
            v = rec.get(fld, default)
            if not isinstance(v, int) or isinstance(v, bool):
                rep.error(where, f"{fld} must be an integer, is {v!r}")
            elif v < 0:
                rep.error(where, f"{fld} must not be negative")
        if isinstance(rec.get("max", 99), int) and rec.get("max", 99) < 1:
            rep.error(where, "max must be at least 1")
        image = rec.get("image", "item/" + name)
        f = sprite_file(root, image)
        if f is None:
            rep.error(where, f"icon {image!r} has no file under content/sprites")
        elif f.endswith(".svg"):
            check_svg(f, rep)
        if name.startswith("seed_"):
            crop = name[5:]
            if kind != "_2Seed":
                rep.error(where, "a seed_ item must be of type _2Seed")
            if crop not in items:
                rep.error(where, f"its harvest item {crop!r} is missing")
            if rec.get("addValue", 1) < 1:
                rep.error(where, "addValue (days to ripen) must be at least 1")
            if rec.get("value", 1) < 1:
                rep.error(where, "value (harvests per spot) must be at least 1")
        elif kind == "_2Seed":
            rep.error(where, "a seed must be named seed_ + its crop")
        if kind == "_1Food" and rec.get("energy", 0) <= 0:
            rep.warn(where, "a food that restores no energy cannot be eaten")
    for name, kind in REQUIRED_ITEMS.items():
        if name not in items:
            rep.error("items", f"required item {name!r} missing")
        elif kind and items[name].get("type", "_14None") != kind:
            rep.error(f"items[{name}]", f"must be of type {kind}")
    if "token" in items and items["token"].get("max", 99) < 999:
        rep.warn("items[token]", "tokens usually stack to 999")
    fish = [n for n, r in items.items() if isinstance(r, dict) and r.get("type") == "_6Fish"]
    if len(fish) < 4:
        rep.error("items", f"a fishing spot needs four good catches; only {len(fish)} fish")
    return items


def check_messages(root, rep):
    path = os.path.join(root, "content", "db", "messages.json")
    msgs = load_json(path, rep)
    if not isinstance(msgs, dict):
        if msgs is not None:
            rep.error(path, "expected an object keyed by message key")
        return
    for key in REQUIRED_MESSAGES:
        if key not in msgs:
            rep.error("messages", f"key {key!r} missing")
    for key, rec in msgs.items():
        where = f"messages[{key}]"
        if not check_text_pair(where, rec, rep):
            continue
        if key in LONG_MESSAGES:
            continue
        if len(rec["EN"]) > BUBBLE_EN_MAX:
            rep.warn(where, f"EN is {len(rec['EN'])} characters, long for a speech bubble")
        if visible_len(rec["TH"]) > BUBBLE_TH_MAX:
            rep.warn(where, f"TH is {visible_len(rec['TH'])} characters, long for a speech bubble")


def check_quest(where, q, items, names, rep):
    if not isinstance(q, dict) or not isinstance(q.get("name"), str) or not q["name"]:
        rep.error(where, "a quest needs a name")
        return
    name = q["name"]
    if name in names:
        rep.error(where, f"quest name {name!r} used twice")
    names.add(name)
    for it in q.get("item", []):
        if it.get("item") not in items:
            rep.error(where, f"{name}: requested item {it.get('item')!r} is not an item")
        if it.get("num", 1) < 1:
            rep.error(where, f"{name}: requested count must be at least 1")
    rt = q.get("rewardType", "Item")
    if rt not in REWARD_TYPES:
        rep.error(where, f"{name}: unknown rewardType {rt!r}")
    if rt == "Item":
        ri = q.get("reward_item", {}).get("item")
        if ri not in items:
            rep.error(where, f"{name}: reward item {ri!r} is not an item")
    deco = q.get("deco")
    if deco is not None and deco.get("type", "floorobj") not in DECO_TYPES:
        rep.error(where, f"{name}: unknown deco type {deco.get('type')!r}")
    for fld in ("intro", "reward"):
        if fld in q:
            check_text_pair(f"{where} {name}.{fld}", q[fld], rep)


def check_people(root, items, rep):
    folder = os.path.join(root, "content", "db", "people")
    if not os.path.isdir(folder):
        rep.error(folder, "missing")
        return
    quest_names = set()
    keys = sorted(f[:-5] for f in os.listdir(folder) if f.endswith(".json"))
    for key in REQUIRED_PEOPLE:
        if key not in keys:
            rep.error("people", f"character file {key}.json missing")
    for key in keys:
        path = os.path.join(folder, key + ".json")
        rec = load_json(path, rep)
        if not isinstance(rec, dict):
            continue
        where = f"people[{key}]"
        check_name_desc(where, rec, rep)
        if rec.get("image") != "portrait/" + key:
            rep.warn(where, f"image is {rec.get('image')!r}, expected 'portrait/{key}'")
        for fld, lo, hi in (("body", 1, 3), ("face", 1, 4), ("hair", 1, 6), ("dress", 1, 6),
                            ("hat", 0, 4), ("glasses", 0, 3)):
            v = rec.get(fld)
            if not isinstance(v, int) or isinstance(v, bool) or not lo <= v <= hi:
                rep.error(where, f"{fld} must be an integer {lo}..{hi}, is {v!r}")
        mf = rec.get("maxFriendship", 999)
        if not isinstance(mf, int) or mf < 1:
            rep.error(where, "maxFriendship must be a positive integer")
        appear = rec.get("appear", [])
        if key != "main" and not appear:
            rep.error(where, "a villager without appear conditions never shows up")
        for i, a in enumerate(appear):
            aw = f"{where}.appear[{i}]"
            if a.get("place") not in PLACES:
                rep.error(aw, f"unknown place {a.get('place')!r}")
            c = a.get("chance")
            if not isinstance(c, (int, float)) or isinstance(c, bool) or not 0 <= c <= 1:
                rep.error(aw, f"chance must be 0..1, is {c!r}")
            for fld, default in (("randomTime", [6, 18]), ("randomStayTime", [4, 12])):
                pair = a.get(fld, default)
                if (not isinstance(pair, list) or len(pair) != 2
                        or not all(isinstance(x, int) and not isinstance(x, bool) for x in pair)
                        or pair[0] > pair[1] or pair[0] < 0):
                    rep.error(aw, f"{fld} must be two ordered whole numbers, is {pair!r}")
            if rec.get("activityShop") and a.get("place") != "Activities":
                rep.warn(aw, "a stall keeper is only ever shown at its stall in Activities")
        greeting = rec.get("greeting", {})
        for phase in PHASES:
            lines = greeting.get(phase, [])
            if key != "main" and not lines:
                rep.error(where, f"no {phase} greeting")
            elif len(lines) < 2:
                rep.warn(where, f"only {len(lines)} {phase} greeting(s)")
            for j, g in enumerate(lines):
                check_text_pair(f"{where}.greeting.{phase}[{j}]", g, rep)
        for fld in ("quest_main", "quest_random"):
            if not isinstance(rec.get(fld, []), list):
                rep.error(where, f"{fld} must be a list")
        for i, q in enumerate(rec.get("quest_main", [])):
            check_quest(f"{where}.quest_main[{i}]", q, items, quest_names, rep)
        for i, s in enumerate(rec.get("quest_random", [])):
            for j, q in enumerate(s.get("quests", [])):
                check_quest(f"{where}.quest_random[{i}][{j}]", q, items, quest_names, rep)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--root", default=os.path.dirname(here), help="repository root")
    ap.add_argument("-q", "--quiet", action="store_true", help="do not print warnings")
    args = ap.parse_args()

    rep = Report()
    check_database(args.root, rep)
    items = check_items(args.root, rep)
    check_messages(args.root, rep)
    check_people(args.root, items, rep)

    if not args.quiet:
        for w in rep.warnings:
            print("warning:", w)
    for e in rep.errors:
        print("error:", e)
    print(f"{len(items)} items checked; {len(rep.errors)} error(s), {len(rep.warnings)} warning(s)")
    return 1 if rep.errors else 0


if __name__ == "__main__":
    sys.exit(main())
