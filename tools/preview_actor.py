#!/usr/bin/env python3
"""Compose actor figures from their SVG parts into one preview sheet.

The actor is assembled at run time from separate sprites (skin, outfit, hair,
face, hat, glasses, held tool). This tool puts the same parts together the way
the actor template does, using the mount points below, so an artist can check
proportions, joints and poses without starting the game.

Usage:
  tools/preview_actor.py [--out sheet.svg] [--png sheet.png]      figures in idle pose
  tools/preview_actor.py --clips [--out clips.svg] [--png ...]    key poses of every clip
  tools/preview_actor.py --icons                                  rewrite the wardrobe icons
  tools/preview_actor.py --lint                                   check every sprite's SVG subset
  tools/preview_actor.py --layout                                 print the layout tables (markdown)

Coordinates: world units, y up, 1 unit = 100 sprite units; the standing figure
is 2.0 units tall with its root ("Main") on the ground between the feet. Every
part sprite is drawn with its pivot at the viewBox origin (0, 0) and y down.
Rotations are degrees, counter-clockwise positive in world space.
"""
import argparse
import os
import re
import subprocess
import sys
import xml.etree.ElementTree as ET

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SPRITES = os.path.join(ROOT, "content", "sprites")
PX = 100.0  # sprite units per world unit

# Mount points: name -> (parent, local offset (x, y) in world units, local scale (sx, sy),
# rest rotation in degrees). A clip key sets a node's rotation absolutely; a node
# that a key does not name keeps its rest rotation.
# "Main" is the body root (ground, between the feet). "Body" is a suggested pelvis
# node that carries the torso, so that a clip can bob or lean the upper body
# without moving the feet.
NODES = {
    "Main": (None, (0.0, 0.0), (1, 1), 0),
    "legRTf": ("Main", (0.11, 0.50), (1, 1), 0),
    "legLTf": ("Main", (-0.11, 0.50), (1, 1), 0),
    "Body": ("Main", (0.0, 0.50), (1, 1), 0),
    "dressTf": ("Body", (0.0, 0.0), (1, 1), 0),
    "headTf": ("Body", (0.0, 0.68), (1, 1), 0),
    "hairTf": ("headTf", (0.0, 0.0), (1, 1), 0),
    "eyeRTf": ("headTf", (0.15, 0.28), (1, 1), 0),
    "eyeLTf": ("headTf", (-0.12, 0.28), (1, 1), 0),
    "eyebrowRTf": ("headTf", (0.15, 0.415), (1, 1), 0),
    "eyebrowLTf": ("headTf", (-0.12, 0.415), (-1, 1), 0),
    "mouthTf": ("headTf", (0.02, 0.13), (1, 1), 0),
    "handRTf": ("Body", (0.20, 0.58), (1, 1), 0),
    "toolTf": ("handRTf", (0.0, -0.41), (1, 1), 0),
    "handLTf": ("Body", (-0.20, 0.58), (1, 1), 0),
}

# Sorting order inside one actor (higher is drawn later, in front).
ORDER = {
    "hairBack": 0, "handLSp": 1, "handL": 2, "legLSp": 3, "legL": 4,
    "legRSp": 5, "legR": 6, "bodySp": 7, "dress": 8, "headSp": 9,
    "cheek": 10, "beard": 11, "mouth": 12, "eyeR": 13, "eyeL": 13,
    "eyebrowR": 14, "eyebrowL": 14, "hair": 15, "glasses": 16, "hat": 17,
    "tool": 18, "handRSp": 19, "handR": 20,
}

# Suggested face sets (CharacterManager.face): gender 0 male, 1 female.
FACES = [
    {"gender": 0, "eye": 1, "eyebrow": 1, "beard": 0},
    {"gender": 0, "eye": 2, "eyebrow": 2, "beard": 1},
    {"gender": 1, "eye": 1, "eyebrow": 1, "beard": 0},
    {"gender": 1, "eye": 2, "eyebrow": 2, "beard": 0},
]

# Tool pivots are the grip (centre of the fist). "point" is where the held
# object's child named "point" goes, in sprite units (y down): the working end
# of the tool (soil smoke, hit spot), the spout of the can, the rod's tip (the
# fishing line is tied there), the mouth of a bag or scoop (seeds, feed).
TOOL_POINTS = {
    "hoe": (38.8, -24.1), "hammer": (32.4, -20.1), "axe": (41.5, -17.3),
    "sickle": (36.7, -31.4), "wateringcan": (37, 7), "fishingrod": (54, -102),
    "seedbag": (0, -5), "fertilizer": (0, -5), "chicken_food": (3, 12),
    "animal_food": (0, -2), "empty_bottle": (0, -27),
}


def parts_for(c):
    """List (sprite name, node, order key) for one appearance record."""
    face = FACES[c["face"] - 1]
    g = "male" if face["gender"] == 0 else "female"
    sk = "actor/skin%d/" % c["body"]
    d = "dress/%d/" % c["dress"]
    p = [
        (sk + "body", "Body", "bodySp"), (sk + "head", "headTf", "headSp"),
        (sk + "hand", "handRTf", "handRSp"), (sk + "hand", "handLTf", "handLSp"),
        (sk + "leg", "legRTf", "legRSp"), (sk + "leg", "legLTf", "legLSp"),
        (d + "dress", "dressTf", "dress"), (d + "hand", "handRTf", "handR"),
        (d + "hand", "handLTf", "handL"), (d + "leg", "legRTf", "legR"),
        (d + "leg", "legLTf", "legL"),
        ("face/%s/eyebrow%d" % (g, face["eyebrow"]), "eyebrowRTf", "eyebrowR"),
        ("face/%s/eyebrow%d" % (g, face["eyebrow"]), "eyebrowLTf", "eyebrowL"),
        ("face/%s/eyeR%d" % (g, face["eye"]), "eyeRTf", "eyeR"),
        ("face/%s/eyeL%d" % (g, face["eye"]), "eyeLTf", "eyeL"),
        ("actor/mouth", "mouthTf", "mouth"),
    ]
    if g == "female":
        p.append(("face/cheek1", "headTf", "cheek"))
    elif face["beard"]:
        p.append(("face/male/beard%d" % face["beard"], "mouthTf", "beard"))
    if c.get("hair"):
        p.append(("hair/%d" % c["hair"], "hairTf", "hair"))
        if os.path.exists(sprite_file("hair/%d_back" % c["hair"])):
            p.append(("hair/%d_back" % c["hair"], "hairTf", "hairBack"))
    if c.get("hat"):
        p.append(("hat/%d" % c["hat"], "headTf", "hat"))
    if c.get("glasses"):
        p.append(("glasses/%d" % c["glasses"], "headTf", "glasses"))
    if c.get("tool") and c["tool"] != "hand":
        p.append(("tool/" + c["tool"], "toolTf", "tool"))
    return p


def sprite_file(name):
    return os.path.join(SPRITES, name + ".svg")


_cache = {}


def inner(name):
    """The drawing inside one sprite file (its children, without the <svg> wrapper)."""
    if name not in _cache:
        if not os.path.exists(sprite_file(name)):
            print("missing sprite: " + name, file=sys.stderr)
            _cache[name] = ""
            return ""
        with open(sprite_file(name), encoding="utf-8") as f:
            text = f.read()
        m = re.search(r"<svg[^>]*>(.*)</svg>", text, re.S)
        _cache[name] = m.group(1) if m else ""
    return _cache[name]


def node_chain(node):
    chain = []
    while node:
        chain.append(node)
        node = NODES[node][0]
    return list(reversed(chain))


def fmt(v):
    return ("%.3f" % v).rstrip("0").rstrip(".")


def node_transform(node, pose):
    _, (ox, oy), (sx, sy), rest = NODES[node]
    rot, dx, dy = pose.get(node, (rest, 0, 0))
    t = "translate(%s %s)" % (fmt((ox + dx) * PX), fmt(-(oy + dy) * PX))
    if rot:
        t += " rotate(%s)" % fmt(-rot)
    if sx != 1 or sy != 1:
        t += " scale(%s %s)" % (fmt(sx), fmt(sy))
    return t


def figure(c, pose=None, facing=1):
    """SVG group of one whole actor standing with its root at (0, 0)."""
    pose = dict(pose or {})
    out = []
    parts = sorted(parts_for(c), key=lambda p: ORDER[p[2]])
    for name, node, _ in parts:
        opened = 0
        s = ""
        for n in node_chain(node):
            t = node_transform(n, pose)
            if n == "Main" and facing == -1:
                t = "scale(-1 1)"
            s += '<g transform="%s">' % t
            opened += 1
        s += inner(name) + "</g>" * opened
        out.append(s)
    return "\n".join(out)


def normalise_pose(p):
    r = {}
    for k, v in p.items():
        if isinstance(v, (int, float)):
            r[k] = (v, 0, 0)
        else:
            r[k] = tuple(v) + (0,) * (3 - len(v))
    return r


# Suggested key poses of the ten clips: slot, name, length (s), loop, keys
# [(time, {node: rotation or (rotation, dx, dy)})], events [(time, hook)].
# Nodes not named in a key are at rest; keys interpolate linearly (ease in-out
# where it reads better). Every clip starts and ends on its first key so it loops.
CLIPS = [
    (0, "idle", 1.6, True, [
        (0.0, {"Body": (0, 0, 0), "headTf": 0, "handRTf": 3, "handLTf": -3}),
        (0.8, {"Body": (0, 0, -0.012), "headTf": (-2, 0, -0.004), "handRTf": 6, "handLTf": -6}),
        (1.6, {"Body": (0, 0, 0), "headTf": 0, "handRTf": 3, "handLTf": -3}),
    ], []),
    (1, "dig", 1.0, True, [
        (0.0, {"handRTf": 50, "handLTf": 40, "toolTf": -165, "Body": -6, "headTf": -4}),
        (0.45, {"handRTf": 150, "handLTf": 140, "toolTf": -95, "Body": 6, "headTf": 4}),
        (0.6, {"handRTf": 60, "handLTf": 50, "toolTf": -165, "Body": (-12, 0.01, -0.02), "headTf": -6}),
        (1.0, {"handRTf": 50, "handLTf": 40, "toolTf": -165, "Body": -6, "headTf": -4}),
    ], [(0.6, "SFX_Dig"), (0.62, "FX_SoilSmoke")]),
    (2, "seeding", 1.0, True, [
        (0.0, {"handRTf": 25, "toolTf": -15, "handLTf": -5, "Body": -4, "headTf": -6}),
        (0.5, {"handRTf": 75, "toolTf": -55, "handLTf": 10, "Body": -8, "headTf": -8}),
        (1.0, {"handRTf": 25, "toolTf": -15, "handLTf": -5, "Body": -4, "headTf": -6}),
    ], [(0.5, "SFX_Seed")]),
    (3, "watering", 1.2, True, [
        (0.0, {"handRTf": 60, "toolTf": -85, "handLTf": 10, "Body": -4, "headTf": -6}),
        (0.6, {"handRTf": 66, "toolTf": -98, "handLTf": 14, "Body": -5, "headTf": -7}),
        (1.2, {"handRTf": 60, "toolTf": -85, "handLTf": 10, "Body": -4, "headTf": -6}),
    ], [(0.0, "SFX_Watering")]),
    (4, "gather", 0.9, True, [
        (0.0, {"Body": (-12, 0.01, -0.03), "headTf": -4, "handRTf": 45, "handLTf": 20}),
        (0.45, {"Body": (-15, 0.012, -0.04), "headTf": -6, "handRTf": 20, "handLTf": 45}),
        (0.9, {"Body": (-12, 0.01, -0.03), "headTf": -4, "handRTf": 45, "handLTf": 20}),
    ], []),
    (5, "chop", 0.9, True, [
        (0.0, {"handRTf": 60, "handLTf": 50, "toolTf": -150}),
        (0.4, {"handRTf": 150, "handLTf": 140, "toolTf": -90, "Body": 6, "headTf": 4}),
        (0.55, {"handRTf": 70, "handLTf": 60, "toolTf": -160, "Body": -10, "headTf": -4}),
        (0.9, {"handRTf": 60, "handLTf": 50, "toolTf": -150}),
    ], [(0.55, "SFX_Chop"), (0.55, "BounceTransform")]),
    (6, "slash", 0.8, True, [
        (0.0, {"handRTf": 20, "toolTf": -90, "handLTf": -10, "Body": -4}),
        (0.3, {"handRTf": -35, "toolTf": -70, "handLTf": -25, "Body": 4, "headTf": 2}),
        (0.45, {"handRTf": 85, "toolTf": -120, "handLTf": 10, "Body": -10, "headTf": -4}),
        (0.8, {"handRTf": 20, "toolTf": -90, "handLTf": -10, "Body": -4}),
    ], [(0.45, "SFX_Slash"), (0.45, "BounceTransform")]),
    (7, "smash", 0.8, True, [
        (0.0, {"handRTf": 50, "toolTf": -150, "handLTf": 40, "Body": -4}),
        (0.35, {"handRTf": 150, "toolTf": -90, "handLTf": 140, "Body": 6, "headTf": 4}),
        (0.5, {"handRTf": 45, "toolTf": -170, "handLTf": 35, "Body": -12, "headTf": -6}),
        (0.8, {"handRTf": 50, "toolTf": -150, "handLTf": 40, "Body": -4}),
    ], [(0.5, "SFX_Smash"), (0.5, "BounceTransform")]),
    (8, "fishing", 2.0, True, [
        (0.0, {"handRTf": 45, "toolTf": -63, "handLTf": 35, "Body": 2}),
        (1.0, {"handRTf": 49, "toolTf": -60, "handLTf": 39, "Body": (3, 0, -0.006)}),
        (2.0, {"handRTf": 45, "toolTf": -63, "handLTf": 35, "Body": 2}),
    ], []),
    (9, "pullrod", 0.7, False, [
        (0.0, {"handRTf": 45, "toolTf": -63, "handLTf": 35, "Body": 2}),
        (0.25, {"handRTf": 105, "toolTf": -50, "handLTf": 95, "Body": 9, "headTf": 6}),
        (0.7, {"handRTf": 85, "toolTf": -55, "handLTf": 75, "Body": 5, "headTf": 3}),
    ], [(0.7, "EndFishing (see LAYOUT.md)")]),
]

CLIP_TOOL = {"idle": None, "dig": "hoe", "seeding": "seedbag", "watering": "wateringcan",
             "gather": None, "chop": "axe", "slash": "sickle", "smash": "hammer",
             "fishing": "fishingrod", "pullrod": "fishingrod"}

COMBOS = [
    {"body": 1, "face": 1, "hair": 1, "dress": 1, "hat": 0, "glasses": 0, "tool": "hoe"},
    {"body": 2, "face": 3, "hair": 3, "dress": 3, "hat": 0, "glasses": 0, "tool": "wateringcan"},
    {"body": 3, "face": 2, "hair": 2, "dress": 4, "hat": 1, "glasses": 0, "tool": "axe"},
    {"body": 1, "face": 4, "hair": 5, "dress": 5, "hat": 0, "glasses": 1, "tool": "seedbag"},
    {"body": 2, "face": 1, "hair": 6, "dress": 6, "hat": 2, "glasses": 2, "tool": "fishingrod"},
    {"body": 3, "face": 3, "hair": 4, "dress": 2, "hat": 3, "glasses": 3, "tool": "hammer"},
    {"body": 1, "face": 2, "hair": 1, "dress": 2, "hat": 4, "glasses": 0, "tool": "sickle"},
    {"body": 2, "face": 4, "hair": 2, "dress": 1, "hat": 0, "glasses": 0, "tool": "chicken_food"},
]


def sheet(cells, cols, cell_w=260, cell_h=270, labels=None):
    rows = (len(cells) + cols - 1) // cols
    w, h = cols * cell_w, rows * cell_h
    out = ['<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 %d %d" width="%d" height="%d">'
           % (w, h, w, h), '<rect x="0" y="0" width="%d" height="%d" fill="#e9f2dc"/>' % (w, h)]
    for i, body in enumerate(cells):
        x = (i % cols) * cell_w + cell_w / 2
        y = (i // cols) * cell_h + cell_h - 30
        out.append('<line x1="%d" y1="%d" x2="%d" y2="%d" stroke="#b8c9a0" stroke-width="2"/>'
                   % (x - cell_w / 2 + 10, y, x + cell_w / 2 - 10, y))
        out.append('<line x1="%d" y1="%d" x2="%d" y2="%d" stroke="#b8c9a0" stroke-width="1"/>'
                   % (x - cell_w / 2 + 10, y - 200, x + cell_w / 2 - 10, y - 200))
        out.append('<g transform="translate(%s %s)">%s</g>' % (fmt(x), fmt(y), body))
    out.append("</svg>")
    return "\n".join(out)


def write(path, text, png=None, zoom=2):
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)
    if png:
        subprocess.run(["rsvg-convert", "-z", str(zoom), "-o", png, path], check=True)


# ---------------------------------------------------------------- wardrobe icons
ICON = '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 128 128">\n%s\n</svg>\n'
ICON_BG = ('<circle cx="64" cy="64" r="58" fill="#fbf3e2" stroke="#e3d3b4" stroke-width="3"/>')


def head_group(c, parts_filter, scale, cx, cy):
    """A head (and what sits on it) drawn from the parts, neck placed at (cx, cy)."""
    pose = {}
    keep = [p for p in sorted(parts_for(c), key=lambda p: ORDER[p[2]]) if parts_filter(p)]
    s = ""
    for name, node, _ in keep:
        chain = node_chain(node)
        chain = chain[chain.index("headTf") + 1:] if "headTf" in chain else []
        opened = 0
        for n in chain:
            s += '<g transform="%s">' % node_transform(n, pose)
            opened += 1
        s += inner(name) + "</g>" * opened
    return '<g transform="translate(%s %s) scale(%s)">%s</g>' % (fmt(cx), fmt(cy), fmt(scale), s)


def make_icons():
    """Writes the wardrobe slot pictures (hair, face, hat, glasses, dress) from the parts."""
    head_parts = ("headSp", "eyeR", "eyeL", "eyebrowR", "eyebrowL", "mouth", "cheek", "beard")
    for n in range(1, 7):
        c = {"body": 1, "face": 1, "hair": n, "dress": 1}
        keys = head_parts + ("hair", "hairBack")
        g = head_group(c, lambda p: p[2] in keys, 0.92, 64, 98)
        save_icon("hair/sprites/%d" % n, ICON_BG + "\n" + g)
    for n in range(1, 5):
        c = {"body": 1, "face": n, "hair": 0, "dress": 1}
        g = head_group(c, lambda p: p[2] in head_parts, 1.3, 64, 112)
        save_icon("face/sprites/%d" % n, ICON_BG + "\n" + g)
    for n in range(1, 5):
        c = {"body": 1, "face": 1, "hair": 0, "dress": 1, "hat": n}
        g = head_group(c, lambda p: p[2] == "hat", 1.0, 64, 148)
        save_icon("hat/sprites/%d" % n, ICON_BG + "\n" + g)
    for n in range(1, 4):
        c = {"body": 1, "face": 1, "hair": 0, "dress": 1, "glasses": n}
        g = head_group(c, lambda p: p[2] == "glasses", 1.45, 62, 104)
        save_icon("glasses/sprites/%d" % n, ICON_BG + "\n" + g)
    for n in range(1, 7):
        c = {"body": 1, "face": 1, "hair": 0, "dress": n}
        keep = ("dress", "handR", "handL", "legR", "legL")
        body = figure_filtered(c, lambda p: p[2] in keep)
        save_icon("dress/sprites/%d" % n, ICON_BG + '\n<g transform="translate(64 117) scale(0.88)">'
                  '<g transform="translate(0 50)">%s</g></g>' % body)


def figure_filtered(c, keep):
    out = []
    for name, node, _ in sorted(parts_for(c), key=lambda p: ORDER[p[2]]):
        if not keep((name, node, _)):
            continue
        chain = node_chain(node)[1:]  # drop Main
        s = ""
        for n in chain:
            s += '<g transform="%s">' % node_transform(n, {})
        s += inner(name) + "</g>" * len(chain)
        out.append(s)
    return '<g transform="translate(0 -50)">' + "\n".join(out) + "</g>"


def save_icon(name, body):
    path = sprite_file(name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(ICON % body)


# ---------------------------------------------------------------- lint
ALLOWED = {"svg", "g", "path", "rect", "circle", "ellipse", "polygon", "polyline", "line"}
ATTRS = {"xmlns", "viewBox", "d", "x", "y", "width", "height", "rx", "ry", "cx", "cy", "r",
         "points", "x1", "y1", "x2", "y2", "fill", "stroke", "stroke-width", "opacity",
         "transform", "stroke-linejoin", "stroke-linecap", "fill-opacity", "stroke-opacity"}
OWNED = ["actor", "tool", "ui/tools", "dress", "hair", "face", "hat", "glasses"]


def lint():
    """Checks every owned sprite for the small rasteriser's SVG subset."""
    bad = 0
    count = 0
    for top in OWNED:
        for dirpath, _, files in os.walk(os.path.join(SPRITES, top)):
            for fn in sorted(files):
                if not fn.endswith(".svg"):
                    continue
                count += 1
                path = os.path.join(dirpath, fn)
                try:
                    tree = ET.parse(path)
                except ET.ParseError as e:
                    print("%s: parse error %s" % (path, e))
                    bad += 1
                    continue
                root = tree.getroot()
                if "viewBox" not in root.attrib:
                    print("%s: no viewBox" % path)
                    bad += 1
                for el in root.iter():
                    tag = el.tag.split("}")[-1]
                    if tag not in ALLOWED:
                        print("%s: element <%s> not allowed" % (path, tag))
                        bad += 1
                    for a in el.attrib:
                        if a.split("}")[-1] not in ATTRS:
                            print("%s: attribute %s on <%s> not allowed" % (path, a, tag))
                            bad += 1
                    if "url(" in "".join(el.attrib.values()):
                        print("%s: url() reference" % path)
                        bad += 1
    print("%d sprites checked, %d problems" % (count, bad))
    return bad == 0


# ---------------------------------------------------------------- layout tables
def world_pos(node):
    """Rest position of a node relative to Main, in world units."""
    x = y = 0.0
    sx = 1
    for n in node_chain(node)[1:]:
        _, (ox, oy), (nsx, _), _ = NODES[n]
        x += ox * sx
        y += oy
        sx *= nsx
    return x, y


def viewbox(name):
    with open(sprite_file(name), encoding="utf-8") as f:
        m = re.search(r'viewBox="([-\d. ]+)"', f.read())
    return [float(v) for v in m.group(1).split()]


def print_parts():
    """Every part sprite with its canvas and pivot (the viewBox origin)."""
    print("| sprite | viewBox (min-x min-y width height) | pivot from top-left (0..1) |")
    print("|---|---|---|")
    for top in ["actor", "dress", "hair", "face", "hat", "glasses", "tool"]:
        for dirpath, dirs, files in sorted(os.walk(os.path.join(SPRITES, top))):
            dirs.sort()
            if os.path.basename(dirpath) == "sprites":
                continue
            for fn in sorted(files):
                if not fn.endswith(".svg"):
                    continue
                name = os.path.relpath(os.path.join(dirpath, fn), SPRITES)[:-4]
                x, y, w, h = viewbox(name)
                print("| `%s` | %s %s %s %s | (%s, %s) |" % (
                    name, fmt(x), fmt(y), fmt(w), fmt(h), fmt(-x / w), fmt(-y / h)))


def print_layout():
    print("| mount point | parent | local offset (x, y) | local scale | rest rotation | offset from Main |")
    print("|---|---|---|---|---|---|")
    for n, (parent, (ox, oy), (sx, sy), rot) in NODES.items():
        wx, wy = world_pos(n)
        print("| `%s` | %s | (%s, %s) | (%s, %s) | %s | (%s, %s) |" % (
            n, "`%s`" % parent if parent else "-", fmt(ox), fmt(oy), fmt(sx), fmt(sy),
            fmt(rot), fmt(wx), fmt(wy)))
    print()
    print("| held object | point (sprite units) | point (world units from toolTf) |")
    print("|---|---|---|")
    for k, (px, py) in TOOL_POINTS.items():
        print("| `tool/%s` | (%s, %s) | (%s, %s) |" % (k, fmt(px), fmt(py), fmt(px / PX), fmt(-py / PX)))
    print()
    print_parts()
    print()
    print("| part | sorting order |")
    print("|---|---|")
    for k, v in sorted(ORDER.items(), key=lambda kv: kv[1]):
        print("| %s | %d |" % (k, v))
    print()
    print("| slot | clip | length s | loop | key (time s: mount rotation deg / (rot, dx, dy)) | events |")
    print("|---|---|---|---|---|---|")
    for slot, name, length, loop, keys, events in CLIPS:
        ks = []
        for t, p in keys:
            items = []
            for k, v in p.items():
                if isinstance(v, (int, float)):
                    items.append("%s %s" % (k, fmt(v)))
                else:
                    items.append("%s (%s)" % (k, ", ".join(fmt(a) for a in v)))
            ks.append("**%s**: %s" % (fmt(t), "; ".join(items)))
        ev = ", ".join("%s@%s" % (h, fmt(t)) for t, h in events) or "-"
        print("| %d | %s | %s | %s | %s | %s |" % (slot, name, fmt(length), "yes" if loop else "no",
                                                  "<br>".join(ks), ev))


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--clips", action="store_true")
    ap.add_argument("--icons", action="store_true")
    ap.add_argument("--lint", action="store_true")
    ap.add_argument("--layout", action="store_true")
    ap.add_argument("--flip", action="store_true", help="draw the figures facing left")
    ap.add_argument("--out", default="/tmp/actor_preview.svg")
    ap.add_argument("--png", default=None)
    ap.add_argument("--zoom", type=float, default=2)
    a = ap.parse_args()
    if a.lint:
        sys.exit(0 if lint() else 1)
    if a.layout:
        print_layout()
        return
    if a.icons:
        make_icons()
        return
    if a.clips:
        cells = []
        for slot, name, length, loop, keys, events in CLIPS:
            for t, p in keys[:-1] if loop else keys:
                c = dict(COMBOS[0])
                c["tool"] = CLIP_TOOL[name]
                cells.append(figure(c, normalise_pose(p), -1 if a.flip else 1))
        text = sheet(cells, 6)
    else:
        cells = [figure(c, normalise_pose(CLIPS[0][4][0][1]), -1 if a.flip else 1) for c in COMBOS]
        text = sheet(cells, 4)
    write(a.out, text, a.png, a.zoom)


if __name__ == "__main__":
    main()
