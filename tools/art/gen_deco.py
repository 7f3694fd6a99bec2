"""The designs of the decorated house: wallpapers and floors (full-screen, origin at the centre,
the floor line at y = -60 like the first pair), beds and doors (origin at the bottom centre),
free objects for the wall (origin at the centre) and the floor (origin at the feet), each with
its footprint, and the catalogue picture of every design (decoration/sprites/NAME). Also writes
the templates the room loads (content/resources/decoration)."""
import json, os
from svg import svg, st, hl, g, OUT
from world import *

RES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "resources", "decoration")
W = 1400  # half width of the wall and floor canvases: wide enough for a 2340x1080 screen
ICON_BG = '<circle cx="0" cy="0" r="94" fill="#fbf3e2" stroke="#e3d3b4" stroke-width="5"/>'

def icon(name, body, scale=1.0, dy=0):
    """The catalogue picture: the drawing centred on a round cream plate, 200 x 200."""
    svg(f"decoration/sprites/{name}", (-100, -100, 200, 200), ICON_BG + "\n" + g(body, f"translate(0 {dy:g}) scale({scale:g})"))

def write_template(path, node):
    full = os.path.join(RES, path + ".json")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        json.dump(node, f, indent=2)
        f.write("\n")

# --- wallpapers -------------------------------------------------------------------------------
WALLS = {
    "wall1": None,  # drawn by gen_inhouse.py
    "wall2": ("#d8f0dc", "#c2e6c8", "stripes", "#8fc79a"),
    "wall3": ("#d6e6fb", "#c2d7f3", "stars", "#f7c948"),
    "wall4": ("#fde0e4", "#f8c9d1", "diamonds", "#e8a0ae"),
}

def wall_pattern(kind, c2, c3, x0, x1, y0, y1, step=120):
    out = []
    if kind == "stripes":
        out += [f'<rect x="{x}" y="{y0}" width="46" height="{y1 - y0}" fill="{c2}"/>' for x in range(x0, x1, step)]
        out += [f'<path d="M{x + 86} {y0} L{x + 86} {y1}" stroke="{c3}" stroke-width="5"/>' for x in range(x0, x1, step)]
    elif kind == "stars":
        for i, y in enumerate(range(y0 + 50, y1, 110)):
            for x in range(x0 + (60 if i % 2 else 0), x1, step):
                out.append(f'<path d="M{x} {y - 16} L{x + 5} {y - 5} L{x + 16} {y - 4} L{x + 8} {y + 4} L{x + 10} {y + 15} L{x} {y + 9} L{x - 10} {y + 15} L{x - 8} {y + 4} L{x - 16} {y - 4} L{x - 5} {y - 5} Z" fill="{c3}"/>')
                out.append(f'<circle cx="{x + 60}" cy="{y + 40}" r="5" fill="{c2}"/>')
    elif kind == "diamonds":
        for i, y in enumerate(range(y0 + 40, y1, 80)):
            for x in range(x0 + (60 if i % 2 else 0), x1, step):
                out.append(f'<path d="M{x} {y - 26} L{x + 22} {y} L{x} {y + 26} L{x - 22} {y} Z" fill="{c2}"/>')
                out.append(f'<circle cx="{x}" cy="{y}" r="6" fill="{c3}"/>')
    return "".join(out)

def wainscot(c):
    return f'''<rect x="-{W}" y="-170" width="{2 * W}" height="24" fill="{WOOD}" {st(4)}/>
<rect x="-{W}" y="-146" width="{2 * W}" height="86" fill="{c}"/>
{"".join(f'<rect x="{x}" y="-132" width="200" height="58" rx="6" fill="none" stroke="{WOOD}" stroke-width="5"/>' for x in range(-W + 20, W, 240))}
<rect x="-{W}" y="-74" width="{2 * W}" height="22" fill="{WOOD2}" {st(4)}/>'''

for name, look in WALLS.items():
    if look:
        base, c2, kind, c3 = look
        svg(f"decoration/{name}", (-W, -600, 2 * W, 1200), f'''<rect x="-{W}" y="-600" width="{2 * W}" height="560" fill="{base}"/>
{wall_pattern(kind, c2, c3, -W, W, -600, -170)}
{wainscot("#e0b27a")}''', size=(2 * W, 1200))
        swatch = f'<rect x="-70" y="-70" width="140" height="140" rx="18" fill="{base}" {st(5)}/>' + wall_pattern(kind, c2, c3, -50, 70, -70, 40, 60) + f'<rect x="-70" y="40" width="140" height="30" fill="#e0b27a" {st(5)}/>'
    else:
        swatch = f'<rect x="-70" y="-70" width="140" height="140" rx="18" fill="#fff1d2" {st(5)}/>' + "".join(f'<rect x="{x}" y="-70" width="20" height="110" fill="#f7e7c4"/>' for x in (-50, -10, 30)) + f'<rect x="-70" y="40" width="140" height="30" fill="#e0b27a" {st(5)}/>'
    icon(name, swatch)
    write_template(f"wall/{name}", {"name": name, "components": [
        {"type": "SpriteRenderer", "sprite": f"decoration/{name}", "sortingLayer": "Background", "sortingOrder": 0}]})

# --- floors -----------------------------------------------------------------------------------
FLOORS = {"floor1": None, "floor2": "checker", "floor3": "parquet", "floor4": "stone"}

def floor_body(kind, x0, x1, y0, y1, tile=64):
    out = []
    if kind == "checker":
        for j, y in enumerate(range(y0, y1, tile)):
            for i, x in enumerate(range(x0, x1, tile)):
                out.append(f'<rect x="{x}" y="{y}" width="{tile}" height="{tile}" fill="{"#f4efe4" if (i + j) % 2 else "#7cc4ee"}"/>')
    elif kind == "parquet":
        for j, y in enumerate(range(y0, y1, tile // 2)):
            for i, x in enumerate(range(x0 - (tile if j % 2 else 0), x1, tile * 2)):
                out.append(f'<rect x="{x}" y="{y}" width="{tile * 2}" height="{tile // 2}" fill="{"#8a5529" if (i + j) % 3 == 0 else "#a86b35" if (i + j) % 3 == 1 else "#9a5f2e"}" stroke="#6e4220" stroke-width="3"/>')
    elif kind == "stone":
        for j, y in enumerate(range(y0, y1, tile)):
            for i, x in enumerate(range(x0 - (tile // 2 if j % 2 else 0), x1, tile)):
                out.append(f'<rect x="{x + 3}" y="{y + 3}" width="{tile - 6}" height="{tile - 6}" rx="10" fill="{"#d3dae0" if (i * 7 + j * 3) % 4 else "#c0c9d2"}" stroke="#a9b4bf" stroke-width="3"/>')
    return "".join(out)

for name, kind in FLOORS.items():
    if kind:
        svg(f"decoration/{name}", (-W, -600, 2 * W, 1200), f'''<rect x="-{W}" y="-52" width="{2 * W}" height="652" fill="#8a5529"/>
{floor_body(kind, -W, W, -52, 600)}
<rect x="-{W}" y="-60" width="{2 * W}" height="14" fill="{OUT}" opacity="0.15"/>''', size=(2 * W, 1200))
        swatch = f'<rect x="-70" y="-70" width="140" height="140" rx="18" fill="#8a5529"/>' + floor_body(kind, -70, 70, -70, 70, 35 if kind != "parquet" else 40) + f'<rect x="-70" y="-70" width="140" height="140" rx="18" fill="none" {st(5)}/>'
    else:
        swatch = f'<rect x="-70" y="-70" width="140" height="140" rx="18" fill="#d29a5e" {st(5)}/>' + "".join(f'<path d="M-70 {y} L70 {y}" stroke="#b07a45" stroke-width="4"/>' for y in (-35, 0, 35)) + "".join(f'<path d="M{x} {y} L{x} {y + 35}" stroke="#b07a45" stroke-width="4"/>' for x, y in ((-20, -70), (30, -35), (-40, 0), (10, 35)))
    icon(name, swatch)
    write_template(f"floor/{name}", {"name": name, "components": [
        {"type": "SpriteRenderer", "sprite": f"decoration/{name}", "sortingLayer": "Background", "sortingOrder": 1}]})

# --- beds -------------------------------------------------------------------------------------
def bed_body(frame, frame2, quilt, quilt2, pillow="#ffffff", post="round"):
    head = (f'<rect x="-210" y="-270" width="44" height="270" rx="14" fill="{frame2}" {st(5)}/><circle cx="-188" cy="-272" r="22" fill="{frame}" {st(4)}/>'
            if post == "round" else
            f'<path d="M-214 0 L-214 -240 Q-188 -300 -162 -240 L-162 0 Z" fill="{frame2}" {st(5)}/><circle cx="-188" cy="-250" r="10" fill="{YEL}" {st(3)}/>')
    return f'''{head}
<rect x="180" y="-150" width="36" height="150" rx="12" fill="{frame2}" {st(5)}/>
<circle cx="198" cy="-152" r="18" fill="{frame}" {st(4)}/>
<rect x="-180" y="-80" width="370" height="40" rx="6" fill="{frame}" {st(5)}/>
<rect x="-176" y="-150" width="360" height="76" rx="16" fill="#ffffff" {st(5)}/>
<rect x="-160" y="-200" width="120" height="60" rx="26" fill="{pillow}" {st(5)}/>
<path d="M-60 -160 Q60 -176 190 -150 L190 -70 Q60 -60 -60 -70 Z" fill="{quilt}" {st(5)}/>
<path d="M-40 -140 L170 -136 M-40 -110 L170 -108" stroke="{quilt2}" stroke-width="8" stroke-linecap="round"/>
<path d="M-60 -160 Q-70 -116 -60 -70" fill="none" stroke="{OUT}" stroke-width="3" opacity="0.4"/>
<path d="M-170 -40 L-170 0 M170 -40 L170 0" stroke="{OUT}" stroke-width="14" stroke-linecap="round"/>'''

BEDS = {
    "bed1": None,  # drawn by gen_inhouse.py
    "bed2": (WOOD3, WOOD, PINK, "#f7c0cb", "#fff3f5", "arch"),
    "bed3": ("#7fb85a", "#5f9a3c", LEAF3, "#c5ec9f", "#ffffff", "round"),
    "bed4": (STONE3, STONE2, YEL, "#fbe39a", "#e8f4ff", "arch"),
}
for name, look in BEDS.items():
    if look:
        standing_s(f"decoration/{name}", 480, 300, bed_body(*look), 10, 0.75)
        svg(f"decoration/{name}_shadow", (-180, -30, 360, 60), f'<ellipse cx="0" cy="0" rx="172" ry="22" fill="{OUT}" opacity="0.2"/>')
        icon(name, bed_body(*look), 0.36, 50)
    else:
        icon(name, bed_body(WOOD, WOOD2, BLUE, "#8fcdf0"), 0.36, 50)
    write_template(name, {"name": name, "components": [
        {"type": "SpriteRenderer", "sprite": f"decoration/{name}", "sortingLayer": "Objects", "sortingOrder": 4}],
        "children": [{"name": "shadow", "components": [
            {"type": "SpriteRenderer", "sprite": f"decoration/{name}_shadow", "sortingLayer": "Default", "sortingOrder": 0}]}]})

# --- doors (the door keeps its place in the room; only its picture changes) --------------------
def door_body(frame, leaf, trim, window=None):
    win = ""
    if window == "round":
        win = f'<circle cx="0" cy="-240" r="40" fill="{SKY}" {st(5)}/><path d="M-40 -240 L40 -240 M0 -280 L0 -200" stroke="{trim}" stroke-width="6"/>'
    elif window == "square":
        win = f'<rect x="-56" y="-296" width="112" height="90" rx="8" fill="{SKY}" {st(5)}/><path d="M0 -296 L0 -206 M-56 -251 L56 -251" stroke="{trim}" stroke-width="6"/>'
    elif window == "heart":
        win = f'<path d="M0 -200 C-70 -250 -40 -300 0 -270 C40 -300 70 -250 0 -200 Z" fill="{PINK}" {st(5)}/>'
    return f'''<rect x="-100" y="-330" width="200" height="330" rx="14" fill="{frame}" {st(5)}/>
<rect x="-84" y="-316" width="168" height="316" rx="10" fill="{leaf}" {st(4)}/>
<rect x="-64" y="-152" width="128" height="128" rx="10" fill="none" stroke="{trim}" stroke-width="7"/>
{win}
<circle cx="60" cy="-160" r="11" fill="{YEL}" {st(4)}/>'''

DOORS = {"door1": None, "door2": (WOOD2, "#e8553f", "#c23f2d", "round"),
         "door3": ("#5f9a3c", "#8fd16a", "#4f9a3c", "square"), "door4": (WOOD2, "#5fb3e6", "#3a86c0", "heart")}
for name, look in DOORS.items():
    if look:
        standing_s(f"decoration/{name}", 220, 340, door_body(*look), 6, 0.8)
        icon(name, door_body(*look), 0.5, 84)
    else:
        icon(name, door_body(WOOD2, WOOD, WOOD2), 0.5, 84)

# --- free objects -----------------------------------------------------------------------------
def frame_pic(inner, w=200, h=150, frame=WOOD):
    return f'''<rect x="{-w / 2}" y="{-h / 2}" width="{w}" height="{h}" rx="10" fill="{frame}" {st(5)}/>
<rect x="{-w / 2 + 16}" y="{-h / 2 + 16}" width="{w - 32}" height="{h - 32}" rx="4" fill="{SKY2}" {st(3)}/>
{inner}'''

WALLOBJ = {
    # name: (half width, half height, drawing about the centre)
    "wallobj1": (100, 75, frame_pic(f'''<path d="M-84 40 Q-40 -10 0 30 Q40 -20 84 30 L84 59 L-84 59 Z" fill="{GRASS2}" {st(3)}/>
<circle cx="44" cy="-26" r="16" fill="{YEL}" {st(3)}/><path d="M-60 -20 Q-50 -30 -40 -20 M-30 -34 Q-22 -42 -14 -34" fill="none" stroke="{OUT}" stroke-width="3"/>''')),
    "wallobj2": (70, 70, f'''<circle cx="0" cy="0" r="66" fill="{RED}" {st(5)}/><circle cx="0" cy="0" r="50" fill="#ffffff" {st(4)}/>
{"".join(f'<circle cx="{x}" cy="{y}" r="4" fill="{OUT}"/>' for x, y in ((0, -40), (40, 0), (0, 40), (-40, 0)))}
<path d="M0 0 L0 -30 M0 0 L22 10" stroke="{OUT}" stroke-width="6" stroke-linecap="round"/><circle cx="0" cy="0" r="6" fill="{YEL}" {st(3)}/>'''),
    "wallobj3": (130, 70, f'''<rect x="-130" y="30" width="260" height="20" rx="6" fill="{WOOD}" {st(5)}/>
<path d="M-100 50 L-90 70 M100 50 L90 70" stroke="{WOOD2}" stroke-width="10" stroke-linecap="round"/>
<path d="M-100 30 L-96 -6 L-64 -6 L-60 30 Z" fill="{RED}" {st(4)}/><path d="M-80 -6 Q-100 -40 -90 -60 M-80 -6 Q-70 -46 -56 -58 M-80 -6 Q-82 -40 -78 -66" fill="none" stroke="{LEAF2}" stroke-width="7" stroke-linecap="round"/>
<rect x="-30" y="-40" width="22" height="70" rx="4" fill="{BLUE}" {st(4)}/><rect x="-6" y="-30" width="22" height="60" rx="4" fill="{YEL}" {st(4)}/><rect x="18" y="-46" width="20" height="76" rx="4" fill="{PURP}" {st(4)}/>
<circle cx="84" cy="10" r="20" fill="{CREAM}" {st(4)}/><path d="M70 -4 L98 -4" stroke="{OUT}" stroke-width="4"/>'''),
    "wallobj4": (110, 110, f'''<rect x="-90" y="-100" width="180" height="190" rx="12" fill="{SKY}" {st(6)}/>
<path d="M0 -100 L0 90 M-90 -5 L90 -5" stroke="#ffffff" stroke-width="12"/><path d="M0 -100 L0 90 M-90 -5 L90 -5" stroke="{OUT}" stroke-width="3" opacity="0.4"/>
<path d="M-110 -108 Q-70 -20 -100 100 L-60 100 Q-40 0 -50 -108 Z" fill="{PINK}" {st(4)}/><path d="M110 -108 Q70 -20 100 100 L60 100 Q40 0 50 -108 Z" fill="{PINK}" {st(4)}/>
<rect x="-116" y="-116" width="232" height="18" rx="8" fill="{WOOD}" {st(4)}/>'''),
    "wallobj5": (80, 100, frame_pic(f'''<path d="M0 66 L0 0" stroke="{LEAF2}" stroke-width="6"/><path d="M0 30 Q-24 18 -30 30 Q-18 44 0 36" fill="{LEAF}" {st(3)}/>
{"".join(f'<circle cx="{12 * __import__("math").cos(a * 1.2566)}" cy="{-14 + 12 * __import__("math").sin(a * 1.2566)}" r="13" fill="{PINK}" {st(3)}/>' for a in range(5))}
<circle cx="0" cy="-14" r="10" fill="{YEL}" {st(3)}/>''', 160, 200, "#f3ddb0")),
    "wallobj6": (170, 60, f'''<path d="M-170 -40 Q0 20 170 -40" fill="none" stroke="{OUT}" stroke-width="4"/>
{"".join(f'<path d="M{x - 22} {-40 + 60 * (1 - ((x / 170) ** 2)) * 0.5 - 4} L{x + 22} {-40 + 60 * (1 - ((x / 170) ** 2)) * 0.5 - 4} L{x} {-40 + 60 * (1 - ((x / 170) ** 2)) * 0.5 + 46} Z" fill="{c}" {st(4)}/>' for x, c in zip(range(-135, 170, 54), (RED, YEL, BLUE, LEAF, PINK, PURP)))}'''),
    "wallobj7": (70, 95, f'''<ellipse cx="0" cy="0" rx="66" ry="90" fill="{WOOD3}" {st(5)}/><ellipse cx="0" cy="0" rx="50" ry="72" fill="#dff3fa" {st(4)}/>
<path d="M-24 -40 L10 -60 M-30 -16 L24 -48" stroke="#ffffff" stroke-width="9" stroke-linecap="round"/><circle cx="0" cy="-90" r="10" fill="{YEL}" {st(3)}/>'''),
    "wallobj8": (75, 105, f'''<path d="M0 -105 L0 -60" stroke="{OUT}" stroke-width="4"/><path d="M-50 -60 L50 -60 L40 0 L-40 0 Z" fill="{ORA}" {st(5)}/>
<path d="M-40 -30 L40 -30" stroke="{WOOD3}" stroke-width="6"/>
<path d="M-30 0 Q-60 40 -50 100 M-10 0 Q-20 50 -14 90 M20 0 Q30 40 24 80 M36 0 Q70 30 60 96" fill="none" stroke="{LEAF2}" stroke-width="8" stroke-linecap="round"/>
{"".join(f'<ellipse cx="{x}" cy="{y}" rx="12" ry="7" fill="{LEAF}" transform="rotate({r} {x} {y})" {st(2)}/>' for x, y, r in ((-46, 40, -40), (-54, 76, 30), (-18, 50, 20), (-14, 80, -30), (28, 36, -20), (26, 66, 30), (56, 50, 40), (62, 84, -20)))}'''),
}

FLOOROBJ = {
    # name: (width, height, drawing with the feet at the origin, footprint half width)
    "floorobj1": (130, 170, f'''<path d="M-44 0 L-54 -70 L54 -70 L44 0 Z" fill="{ORA}" {st(5)}/><rect x="-60" y="-84" width="120" height="20" rx="6" fill="{WOOD3}" {st(4)}/>
{blob_canopy(0, -120, 48)}''', 50),
    "floorobj2": (220, 200, f'''<rect x="-100" y="-150" width="200" height="110" rx="40" fill="{RED}" {st(5)}/>
<rect x="-110" y="-90" width="220" height="60" rx="24" fill="{RED2}" {st(5)}/><rect x="-76" y="-110" width="152" height="40" rx="16" fill="#f0786a" {st(4)}/>
<rect x="-120" y="-110" width="44" height="90" rx="20" fill="{RED}" {st(5)}/><rect x="76" y="-110" width="44" height="90" rx="20" fill="{RED}" {st(5)}/>
<path d="M-90 -30 L-96 0 M90 -30 L96 0" stroke="{WOOD2}" stroke-width="12" stroke-linecap="round"/>{hl(-60, -130, 20, 8)}''', 100),
    "floorobj3": (110, 330, f'''<ellipse cx="0" cy="-8" rx="44" ry="12" fill="{WOOD2}" {st(4)}/><path d="M0 -10 L0 -230" stroke="{OUT}" stroke-width="9"/>
<path d="M-56 -220 L56 -220 L34 -310 L-34 -310 Z" fill="{YEL}" {st(5)}/><path d="M-40 -240 L40 -240" stroke="#fbe39a" stroke-width="6"/>''', 44),
    "floorobj4": (200, 200, f'''<rect x="-90" y="-100" width="180" height="22" rx="8" fill="{WOOD}" {st(5)}/><path d="M-70 -80 L-70 0 M70 -80 L70 0" stroke="{WOOD2}" stroke-width="14" stroke-linecap="round"/>
<path d="M-20 -100 Q-30 -130 -14 -150 L14 -150 Q30 -130 20 -100 Z" fill="{BLUE}" {st(4)}/>
{"".join(f'<circle cx="{x}" cy="{y}" r="10" fill="{c}" {st(3)}/>' for x, y, c in ((-14, -168, PINK), (10, -176, YEL), (2, -160, RED)))}''', 86),
    "floorobj5": (180, 300, f'''<rect x="-86" y="-290" width="172" height="290" rx="8" fill="{WOOD}" {st(5)}/><rect x="-72" y="-276" width="144" height="262" rx="4" fill="{WOOD2}" {st(3)}/>
{"".join(f'<rect x="-72" y="{y}" width="144" height="12" fill="{WOOD}" {st(3)}/>' for y in (-196, -112))}
{"".join(f'<rect x="{x}" y="{y - h}" width="18" height="{h}" rx="3" fill="{c}" {st(3)}/>' for x, y, h, c in ((-64, -196, 64, RED), (-44, -196, 56, BLUE), (-24, -196, 70, YEL), (-4, -196, 60, LEAF), (30, -112, 64, PURP), (50, -112, 54, ORA), (-60, -24, 60, PINK), (-40, -24, 70, BLUE3)))}
<circle cx="36" cy="-54" r="22" fill="{LEAF}" {st(3)}/>''', 86),
    "floorobj6": (300, 80, f'''<ellipse cx="0" cy="-30" rx="150" ry="44" fill="{PURP}" {st(5)}/><ellipse cx="0" cy="-30" rx="112" ry="30" fill="#d3b5f0" {st(3)}/><ellipse cx="0" cy="-30" rx="60" ry="15" fill="{PINK}" {st(3)}/>''', 150),
    "floorobj7": (120, 130, f'''<ellipse cx="0" cy="-110" rx="56" ry="18" fill="{YEL}" {st(5)}/><path d="M-44 -100 L-50 0 M44 -100 L50 0 M0 -96 L0 0" stroke="{WOOD2}" stroke-width="11" stroke-linecap="round"/><path d="M-48 -40 L48 -40" stroke="{WOOD}" stroke-width="8"/>''', 52),
    "floorobj8": (130, 150, f'''<circle cx="-36" cy="-130" r="18" fill="{WOOD}" {st(4)}/><circle cx="36" cy="-130" r="18" fill="{WOOD}" {st(4)}/>
<ellipse cx="0" cy="-46" rx="52" ry="46" fill="{WOOD}" {st(5)}/><circle cx="0" cy="-106" r="40" fill="{WOOD}" {st(5)}/><ellipse cx="0" cy="-94" rx="18" ry="13" fill="{WOOD3}" {st(3)}/>
<circle cx="-14" cy="-114" r="5" fill="{OUT}"/><circle cx="14" cy="-114" r="5" fill="{OUT}"/><circle cx="0" cy="-98" r="5" fill="{OUT}"/>
<ellipse cx="0" cy="-40" rx="26" ry="22" fill="{WOOD3}" {st(3)}/><path d="M-20 -72 L20 -72" stroke="{RED}" stroke-width="10" stroke-linecap="round"/>''', 54),
    "floorobj9": (160, 150, f'''<rect x="-76" y="-120" width="152" height="110" rx="20" fill="{ORA}" {st(5)}/><circle cx="-30" cy="-66" r="30" fill="{CREAM2}" {st(4)}/><circle cx="-30" cy="-66" r="10" fill="{OUT}" opacity="0.5"/>
<rect x="16" y="-100" width="44" height="22" rx="6" fill="{CREAM}" {st(3)}/><circle cx="28" cy="-50" r="9" fill="{RED}" {st(3)}/><circle cx="52" cy="-50" r="9" fill="{BLUE}" {st(3)}/>
<path d="M-50 -120 L-30 -150 L40 -150" fill="none" stroke="{OUT}" stroke-width="5" stroke-linecap="round"/><path d="M-60 -10 L-60 0 M60 -10 L60 0" stroke="{OUT}" stroke-width="10" stroke-linecap="round"/>''', 72),
    "floorobj10": (110, 200, f'''<path d="M-40 0 L-48 -56 L48 -56 L40 0 Z" fill="#e4b47e" {st(5)}/>
<path d="M-16 -56 L-16 -170 Q0 -196 16 -170 L16 -56 Z" fill="{LEAF}" {st(5)}/><path d="M-16 -110 L-40 -110 L-40 -140 Q-28 -156 -28 -130 L-28 -122 L-16 -122" fill="{LEAF}" {st(4)}/>
<path d="M16 -90 L40 -90 L40 -130 Q28 -146 28 -120 L28 -102 L16 -102" fill="{LEAF}" {st(4)}/><circle cx="0" cy="-186" r="9" fill="{PINK}" {st(3)}/>''', 44),
    "floorobj11": (200, 210, f'''<rect x="-96" y="-110" width="192" height="110" rx="10" fill="{WOOD}" {st(5)}/><rect x="-84" y="-98" width="84" height="86" rx="6" fill="{WOOD3}" {st(3)}/><rect x="6" y="-98" width="78" height="86" rx="6" fill="{WOOD3}" {st(3)}/>
<circle cx="-14" cy="-56" r="6" fill="{OUT}"/><circle cx="20" cy="-56" r="6" fill="{OUT}"/>
<rect x="-70" y="-200" width="140" height="90" rx="12" fill="{STONE2}" {st(5)}/><rect x="-58" y="-190" width="116" height="70" rx="8" fill="{BLUE3}" {st(3)}/>{hl(-30, -170, 20, 8)}''', 92),
}

def object_template(name, kind, w, h, order):
    """A free object: its picture, touch area and drag handle, and the footprint under "place"."""
    floor = kind == "floorobj"
    shadow_at = [0, 0]
    picture = {"type": "SpriteRenderer", "sprite": f"decoration/{name}", "sortingLayer": "Objects", "sortingOrder": order}
    # A floor object stands on its feet: the origin is 12 px above the foot of its canvas.
    if floor: picture["pivot"] = [0.5, round(12 / (h + 24), 4)]
    footprint = {"type": "SpriteRenderer", "sprite": f"decoration/{name}_shadow", "sortingLayer": "Default", "sortingOrder": 2 if floor else 0}
    # On the wall the footprint only measures the object; it is not drawn.
    if not floor: footprint["color"] = [1, 1, 1, 0]
    return {"name": name, "components": [
        picture,
        {"type": "BoxCollider2D", "size": [w / 100, h / 100], "offset": [0, h / 200 if floor else 0]},
        {"type": "Draggable"},
        {"type": "DecorationObject", "decType": kind}],
        "children": [{"name": "place", "children": [{"name": "shadow", "position": shadow_at, "components": [footprint]}]}]}

for name, (hw, hh, body) in WALLOBJ.items():
    flat(f"decoration/{name}", hw * 2 + 12, hh * 2 + 12, body)
    # The footprint of a wall object is its outline, a soft shadow cast on the wall.
    svg(f"decoration/{name}_shadow", (-hw, -hh, hw * 2, hh * 2), f'<rect x="{-hw}" y="{-hh}" width="{hw * 2}" height="{hh * 2}" rx="18" fill="{OUT}" opacity="0.16"/>')
    icon(name, body, min(1.0, 150 / (max(hw, hh) * 2)))
    write_template(name, object_template(name, "wallobj", hw * 2, hh * 2, -8))

for name, (w, h, body, fw) in FLOOROBJ.items():
    standing(f"decoration/{name}", w + 12, h + 12, body, 12)
    svg(f"decoration/{name}_shadow", (-fw, -24, fw * 2, 48), f'<ellipse cx="0" cy="0" rx="{fw}" ry="22" fill="{OUT}" opacity="0.2"/>')
    k = min(1.0, 160 / max(w, h))
    icon(name, body, k, h * k / 2)
    # The rug lies under whatever stands on it.
    write_template(name, object_template(name, "floorobj", w, h, -4 if name == "floorobj6" else 0))

# --- the wardrobe's skin colour buttons ---------------------------------------------------------
for i, (skin, dark) in enumerate((("#f4cfae", "#e0b08a"), ("#d89e6c", "#c0844f"), ("#915c3a", "#74452a")), 1):
    svg(f"ui/skin{i}", (-50, -50, 100, 100), f'<circle cx="0" cy="0" r="44" fill="{skin}" {st(6)}/><path d="M-26 14 Q0 34 26 14" fill="none" stroke="{dark}" stroke-width="7" stroke-linecap="round"/>{hl(-16, -18, 12, 7)}')
