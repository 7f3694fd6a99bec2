# The hen yards, the grazing yard, the egg and the food tray: writes content/resources/animal/
# HenYard1, HenYard2, GrazingYard, Egg, Foodtray and the count panel's two sprites. The yards
# are built from the village props (fence, nests, hen house, feed, tray); sizes are world units.
import json, os
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..')
R = os.path.join(ROOT, 'content', 'resources', 'animal')
S = os.path.join(ROOT, 'content', 'sprites', 'animal')
OL = '#4a3b2c'
def dump(path, data):
    json.dump(data, open(path, 'w'), indent=1, ensure_ascii=False); open(path, 'a').write('\n')
def obj(name, pos=None, comps=None, children=None, z=None, active=None, scale=None):
    o = {"name": name}
    if active is not None: o["active"] = active
    if pos is not None: o["position"] = [round(pos[0], 3), round(pos[1], 3)]
    if scale is not None: o["scale"] = scale
    if z is not None: o["z"] = round(z, 3)
    if comps: o["components"] = comps
    if children: o["children"] = children
    return o
import re
def origin_pivot(name):
    """The pivot fraction of a sprite's viewBox origin (where the props stand on the ground)."""
    text = open(os.path.join(ROOT, 'content', 'sprites', name + '.svg')).read()
    x, y, w, h = (float(v) for v in re.search(r'viewBox="([^"]+)"', text).group(1).split())
    return [round(-x / w, 4), round((y + h) / h, 4)]
def spr(name, order=0, layer="Characters", pivot=None):
    c = {"type": "SpriteRenderer", "sprite": name, "sortingLayer": layer, "sortingOrder": order,
         "pivot": pivot or origin_pivot(name)}
    return c
def fence(w, h, s, gate):
    """Back rail, two sides and a front rail with a gate; each drawn by its depth."""
    top, bottom = h / 2, -h / 2
    step = 2.0 * s
    n = max(1, round(w / step))
    step = w / n
    kids = []
    for i in range(n):
        x = -w / 2 + step * (i + 0.5)
        kids.append(obj(f"Back{i}", [x, top], [spr("prop/fence_h")], z=top + 0.2, scale=[step / 2.0, s]))
    for side, x in (("Left", -w / 2), ("Right", w / 2)):
        kids.append(obj(side, [x, bottom], [spr("prop/fence_side")], z=top + 0.1, scale=[s, h / 2.5]))
    for i in range(n):
        x = -w / 2 + step * (i + 0.5)
        sprite = "prop/fence_gate" if (gate and i == 0) else "prop/fence_h"
        kids.append(obj(f"Front{i}", [x, bottom], [spr(sprite)], z=bottom - 0.3, scale=[step / 2.0, s]))
    return obj("Fence", [0, 0], None, kids)
def junk_positions(w, h, cols, rows):
    kids = []
    for r in range(rows):
        for c in range(cols):
            x = -w / 2 + w * (c + 0.5) / cols
            y = h / 2 - 0.5 - (h - 0.9) * (r + 0.5) / rows
            kids.append(obj(f"P{r * cols + c}", [x, y]))
    return obj("JunkPositions", [0, 0], None, kids)
def hen_info(y):
    return obj("HenInfo", [0, y], [
        {"type": "Canvas", "renderMode": "WorldSpace", "sortingLayer": "Front", "sortingOrder": 40},
        {"type": "RectTransform", "pivot": [0.5, 0.5], "sizeDelta": [250, 96]},
        {"type": "Image", "sprite": "animal/count_panel", "raycastTarget": False}], [
        obj("Icon", None, [{"type": "RectTransform", "anchoredPosition": [-76, 2], "sizeDelta": [74, 74]},
                           {"type": "Image", "sprite": "animal/count_hen", "raycastTarget": False}]),
        obj("Count", None, [{"type": "RectTransform", "anchoredPosition": [36, 0], "sizeDelta": [150, 80]},
                            {"type": "Text", "text": "0/0", "fontSize": 46, "alignment": "MiddleCenter",
                             "color": OL, "raycastTarget": False}])], scale=[0.01, 0.01], active=False)
def hen_yard(name, w, h):
    top, bottom = h / 2, -h / 2
    nests = []
    for i in range(5):
        x = -w / 2 + 0.55 + (w - 2.3) * i / 4
        nests.append(obj(f"H{i}", [x, top - 0.35], [spr("prop/nest", -1)], z=top - 0.3, scale=[0.45, 0.45]))
    food = [obj(f"Feed{i}", p, [spr("prop/hen_food", -2)], scale=[0.7, 0.7]) for i, p in
            enumerate([[-w * 0.22, -0.1], [w * 0.12, 0.25], [w * 0.05, -h * 0.3]])]
    return obj(name, None, [
        {"type": "BoxCollider2D", "size": [w, h]},
        {"type": "ChickenArea", "tmpTr": "JunkPositions", "numJunk": 9, "needToolLevel": 1,
         "henTemplates": ["animal/Hen1", "animal/Hen2", "animal/Hen3"], "chickTemplate": "animal/Chick",
         "henInfo": "HenInfo", "numHenTxt": "HenInfo/Count", "henFood": "HenFood", "hatch": "Hatch",
         "point": ["Feed"], "unlockObjects": ["Fence", "Hatch", "HenHouse"]}], [
        obj("LT", [-w / 2 + 0.45, top - 0.85]),
        obj("RB", [w / 2 - 1.0, bottom + 0.35]),
        obj("Feed", [-w / 2 - 0.7, -0.4]),
        fence(w, h, 0.55, True),
        obj("HenHouse", [w / 2 - 0.75, top - 0.15], [spr("prop/henhouse")], z=top - 0.1, scale=[0.42, 0.42]),
        obj("Hatch", [0, 0], [{"type": "ChickenHatch", "eggTemplate": "animal/Egg",
                              "hatchPos": [f"H{i}" for i in range(5)]}], nests),
        obj("HenFood", [0, 0], None, food, active=False),
        junk_positions(w, h, 4, 3),
        hen_info(top + 1.1)])
dump(os.path.join(R, 'HenYard1.json'), hen_yard("HenYard1", 5.0, 2.9))
dump(os.path.join(R, 'HenYard2.json'), hen_yard("HenYard2", 5.0, 4.0))
def grazing_yard(w, h):
    top, bottom = h / 2, -h / 2
    return obj("GrazingYard", None, [
        {"type": "LivestockArea", "tmpTr": "JunkPositions", "numJunk": 9, "needToolLevel": 1,
         "animalTemplates": ["animal/Cow1", "animal/Cow2", "animal/Goat1", "animal/Goat2"],
         "eatPoints": ["EatPoint0", "EatPoint1"]}], [
        obj("LT", [-w / 2 + 1.2, top - 1.3]),
        obj("RB", [w / 2 - 1.2, bottom + 0.3]),
        obj("EatPoint0", [-w / 2 + 0.9, top - 1.0]),
        obj("EatPoint1", [-w / 2 + 3.9, top - 1.0]),
        fence(w, h, 0.7, False),
        junk_positions(w, h, 4, 3)])
dump(os.path.join(R, 'GrazingYard.json'), grazing_yard(7.2, 5.0))
dump(os.path.join(R, 'Egg.json'), obj("Egg", None, [
    {"type": "BoxCollider2D", "size": [0.55, 0.6], "offset": [0, 0.2]},
    {"type": "Egg", "itemName": "egg"},
    spr("animal/egg", 1)], scale=[1.0, 1.0]))
dump(os.path.join(R, 'Foodtray.json'), obj("Foodtray", None, [
    {"type": "BoxCollider2D", "size": [1.9, 1.0], "offset": [0, 0.45]},
    spr("prop/foodtray", 0)], [
    obj("Food", [0, 0], [spr("prop/foodtray_food", 0)], z=-0.002, active=False),
    obj("Stand", [-1.5, -0.3])], scale=[0.8, 0.8]))
# (the scene adds the Foodtray component, which names its yard and its counter)
# the count panel: a small cream board and a hen's head
def svg(vb, body):
    x, y, w, h = vb
    return f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{x} {y} {w} {h}" width="{w}" height="{h}">\n{body}\n</svg>\n'
open(os.path.join(S, 'count_panel.svg'), 'w').write(svg((0, 0, 250, 96),
    f'<rect x="4" y="6" width="242" height="86" rx="26" fill="{OL}" opacity="0.2"/>\n'
    f'<rect x="4" y="3" width="242" height="84" rx="26" fill="#fff7e4" stroke="{OL}" stroke-width="4"/>\n'
    '<path d="M24 14 C60 10 170 10 224 14" fill="none" stroke="#ffffff" stroke-width="4" stroke-linecap="round" opacity="0.8"/>'))
open(os.path.join(S, 'count_hen.svg'), 'w').write(svg((0, 0, 74, 74),
    f'<path d="M26 16 C24 8 32 6 34 12 C35 4 44 4 44 11 C48 6 55 10 51 17 Z" fill="#e0412f" stroke="{OL}" stroke-width="3" stroke-linejoin="round"/>\n'
    f'<circle cx="37" cy="38" r="22" fill="#fbf7ee" stroke="{OL}" stroke-width="4"/>\n'
    f'<path d="M57 34 L70 40 L57 46 Z" fill="#f2a531" stroke="{OL}" stroke-width="3" stroke-linejoin="round"/>\n'
    f'<path d="M55 48 C60 52 60 60 55 60 C50 60 50 52 55 48 Z" fill="#e0412f" stroke="{OL}" stroke-width="3"/>\n'
    f'<circle cx="45" cy="33" r="4" fill="{OL}"/><circle cx="46.4" cy="31.6" r="1.4" fill="#ffffff"/>'))
