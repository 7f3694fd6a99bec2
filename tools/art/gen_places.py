"""Place backgrounds (2400x1200, origin at the centre: the camera's home view covers x -1067..1067)
and the buildings that stand on them (origin at the bottom centre)."""
import math, random
from svg import svg, st, hl, g, OUT
from world import *
import ui_icons as I

VB = (-1200, -600, 2400, 1200)
HORIZON = -330

def clouds(rng, n=5):
    out = []
    for i in range(n):
        x = -1100 + i * (2200 / n) + rng.uniform(0, 200)
        y = rng.uniform(-560, -450)
        s = rng.uniform(0.7, 1.2)
        out.append(f'<g transform="translate({x:.0f} {y:.0f}) scale({s:.2f})" opacity="0.95">'
                   f'<ellipse cx="0" cy="10" rx="90" ry="26" fill="#ffffff"/><circle cx="-34" cy="0" r="34" fill="#ffffff"/>'
                   f'<circle cx="16" cy="-14" r="44" fill="#ffffff"/><circle cx="58" cy="4" r="28" fill="#ffffff"/>'
                   f'<ellipse cx="0" cy="28" rx="84" ry="8" fill="#e3f1f7"/></g>')
    return "\n".join(out)

def sky_and_hills(rng, hill=True, trees=True, sky=SKY):
    out = [f'<rect x="-1200" y="-600" width="2400" height="320" fill="{sky}"/>',
           f'<rect x="-1200" y="-420" width="2400" height="100" fill="{SKY2}" opacity="0.6"/>',
           clouds(rng)]
    if hill:
        out.append(f'<path d="M-1200 -360 Q-900 -470 -600 -380 Q-300 -300 0 -400 Q300 -480 640 -380 Q900 -320 1200 -420 L1200 -300 L-1200 -300 Z" fill="#c4e6a4"/>')
    if trees:
        t = []
        x = -1240
        while x < 1260:
            r = rng.uniform(46, 80)
            y = HORIZON - rng.uniform(0, 24)
            t.append((x, y, r))
            x += r * rng.uniform(1.1, 1.6)
        out.append("".join(f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{r + 2:.0f}" fill="#5e9a44"/>' for x, y, r in t))
        out.append("".join(f'<circle cx="{x:.0f}" cy="{y - 6:.0f}" r="{r - 6:.0f}" fill="#74b453"/>' for x, y, r in t))
        out.append("".join(f'<circle cx="{x - r * 0.3:.0f}" cy="{y - r * 0.4:.0f}" r="{r * 0.3:.0f}" fill="#8cc868"/>' for x, y, r in t))
    return "\n".join(out)

def ground(color=GRASS, top=HORIZON + 10):
    return (f'<rect x="-1200" y="{top}" width="2400" height="{600 - top}" fill="{color}"/>'
            f'<path d="M-1200 {top} L1200 {top}" stroke="#7fb85a" stroke-width="8"/>')

def patch(cx, cy, rx, ry, color=GRASS2):
    return f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{color}"/>'

def road(d, w=170, color=DIRT, edge=DIRT2):
    return roads([(d, w)], color, edge)

def roads(items, color=DIRT, edge=DIRT2):
    """Paths drawn edges first, then fills, so that crossings merge cleanly."""
    e = "".join(f'<path d="{d}" fill="none" stroke="{edge}" stroke-width="{w + 16}" stroke-linecap="round" stroke-linejoin="round"/>' for d, w in items)
    f = "".join(f'<path d="{d}" fill="none" stroke="{color}" stroke-width="{w}" stroke-linecap="round" stroke-linejoin="round"/>' for d, w in items)
    return e + "\n" + f

def lot(cx, cy, w, h, color=DIRT, edge=DIRT2):
    """A worn earth lot where an area (plot, hen run, pasture) is laid out."""
    return (f'<rect x="{cx - w / 2 - 8}" y="{cy - h / 2 - 4}" width="{w + 16}" height="{h + 16}" rx="{min(w, h) * 0.22:.0f}" fill="{edge}"/>'
            f'<rect x="{cx - w / 2}" y="{cy - h / 2}" width="{w}" height="{h}" rx="{min(w, h) * 0.2:.0f}" fill="{color}"/>')

def bgtree(x, y, r):
    return (f'<ellipse cx="{x}" cy="{y + 6}" rx="{r * 1.1:.0f}" ry="{r * 0.3:.0f}" fill="{OUT}" opacity="0.15"/>'
            f'<rect x="{x - 12}" y="{y - r * 1.1:.0f}" width="24" height="{r * 1.1 + 4:.0f}" fill="{WOOD2}" {st(4)}/>'
            + blob_canopy(x, y - r * 1.6, r))

def scatter(rng, avoid, tufts_n=70, flowers_n=30, top=HORIZON + 40):
    return (tufts(rng, tufts_n, -1180, 1180, top, 590, avoid=avoid) + "\n" +
            flowers(rng, flowers_n, -1180, 1180, top, 590, avoid=avoid))

def inside(cx, cy, rx, ry):
    return lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 < 1
def box(x0, y0, x1, y1):
    return lambda x, y: x0 < x < x1 and y0 < y < y1

def place_bg(name, body):
    svg(f"place/{name}_bg", VB, body, size=(2400, 1200))

# ===================== Home =====================
# house at (-560, -130); plot1 lot centred (250, 400); hen_area1 lot centred (860, -40); exits right and bottom-left
rng = random.Random(1)
av = [box(-900, -360, -200, -60), box(-700, -120, 1300, 300), box(20, 260, 500, 560), box(560, -230, 1160, 150)]
place_bg("Home", "\n".join([
    sky_and_hills(rng), ground(),
    patch(-820, 420, 420, 140), patch(900, 470, 300, 100),
    roads([("M-560 -120 Q-560 60 -380 150 Q-200 230 200 220 Q700 200 1250 230", 170), ("M-420 170 Q-560 380 -640 640", 150)]),
    lot(250, 400, 460, 270),                      # plot1
    lot(860, -40, 560, 340, GRASS2, "#86c25c"),   # hen_area1
    scatter(rng, av),
    bgtree(-1090, -200, 74), bgtree(-180, -250, 56), bgtree(1110, 330, 70),
]))

# the house front (door is its own sprite, see place/home_door)
HOUSE = f'''{shadow(320, 26)}
<rect x="-280" y="-330" width="560" height="330" fill="{CREAM}" {st(5)}/>
<path d="M-280 -60 L280 -60" stroke="{CREAM2}" stroke-width="10"/>
<rect x="-280" y="-60" width="560" height="60" fill="#e0c39a" {st(5)}/>
<rect x="-280" y="-330" width="560" height="330" fill="none" {st(5)}/>
<rect x="150" y="-500" width="60" height="120" fill="{RED2}" {st(5)}/>
<rect x="140" y="-512" width="80" height="22" rx="4" fill="#8f2c20" {st(4)}/>
<path d="M-330 -310 L0 -500 L330 -310 Z" fill="{RED}" {st(6)}/>
<path d="M-300 -322 L0 -488 L300 -322" fill="none" stroke="#f07a5f" stroke-width="8" stroke-linecap="round"/>
<path d="M-200 -370 L-160 -392 M-80 -430 L-40 -452 M60 -440 L100 -418 M160 -380 L200 -358" stroke="{RED2}" stroke-width="6" stroke-linecap="round"/>
<path d="M-330 -310 L0 -500 L330 -310 Z" fill="none" {st(6)}/>
<circle cx="0" cy="-390" r="34" fill="#bfe6f5" {st(5)}/><path d="M0 -424 L0 -356 M-34 -390 L34 -390" stroke="{OUT}" stroke-width="4"/>
<rect x="-230" y="-250" width="120" height="110" rx="8" fill="#bfe6f5" {st(5)}/>
<path d="M-170 -250 L-170 -140 M-230 -195 L-110 -195" stroke="{OUT}" stroke-width="4"/>
<path d="M-222 -244 L-196 -244" stroke="#ffffff" stroke-width="6" stroke-linecap="round"/>
<rect x="-240" y="-144" width="140" height="22" rx="6" fill="{WOOD}" {st(4)}/>
{"".join(f'<circle cx="{x}" cy="-150" r="12" fill="{c}" {st(3)}/>' for x, c in [(-220, PINK), (-190, YEL), (-160, PINK), (-130, "#ffffff")])}
<rect x="110" y="-250" width="120" height="110" rx="8" fill="#bfe6f5" {st(5)}/>
<path d="M170 -250 L170 -140 M110 -195 L230 -195" stroke="{OUT}" stroke-width="4"/>
<path d="M118 -244 L144 -244" stroke="#ffffff" stroke-width="6" stroke-linecap="round"/>
<rect x="-86" y="-244" width="172" height="244" rx="10" fill="{CREAM2}" {st(4)}/>
<path d="M-110 -250 L110 -250 L92 -282 L-92 -282 Z" fill="{RED2}" {st(4)}/>
<rect x="-100" y="-8" width="200" height="20" rx="4" fill="{STONE}" {st(4)}/>'''
# drawn large and shipped at 0.85, so the roof stays inside the camera with the house at y = -1.3
svg("place/home_house", (-340 * 0.85, -520 * 0.85, 680 * 0.85, 540 * 0.85), f'<g transform="scale(0.85)">\n{HOUSE}\n</g>')
# the door, placed on the house front at (0, -8) in house space
svg("place/home_door", (-75 * 0.85, -230 * 0.85, 150 * 0.85, 232 * 0.85), '<g transform="scale(0.85)">' + f'''<rect x="-70" y="-226" width="140" height="226" rx="10" fill="{WOOD}" {st(5)}/>
<rect x="-50" y="-204" width="100" height="80" rx="8" fill="none" stroke="{WOOD2}" stroke-width="6"/>
<rect x="-50" y="-106" width="100" height="86" rx="8" fill="none" stroke="{WOOD2}" stroke-width="6"/>
<circle cx="46" cy="-112" r="9" fill="{YEL}" {st(3.5)}/>
<path d="M-56 -214 L-56 -140" stroke="{WOOD3}" stroke-width="6" stroke-linecap="round"/>''' + '</g>')
svg("place/home_door_open", (-75 * 0.85, -230 * 0.85, 150 * 0.85, 232 * 0.85), '<g transform="scale(0.85)">' + f'''<rect x="-70" y="-226" width="140" height="226" rx="10" fill="#5c4330" {st(5)}/>
<rect x="-60" y="-216" width="120" height="216" fill="#3f2e22"/>
<path d="M-70 -226 L-40 -210 L-40 -14 L-70 0 Z" fill="{WOOD}" {st(4)}/>
<rect x="-60" y="-40" width="120" height="40" fill="#7a5a3a" opacity="0.6"/>''' + '</g>')

# ===================== Engineer =====================
rng = random.Random(2)
av = [box(-900, -380, 200, -40), box(-1200, -60, 1200, 200), box(300, -250, 800, 0)]
place_bg("Engineer", "\n".join([
    sky_and_hills(rng), ground(),
    lot(-300, -120, 1000, 200, "#e6d3a8", "#d2bc8c"),
    road("M-1250 120 Q-400 80 0 100 Q600 130 1250 90"),
    patch(500, 420, 500, 150), patch(-700, 460, 400, 110),
    pebbles(rng, 50, -800, 200, -200, -40, color="#c9b48a"),
    scatter(rng, av),
    bgtree(880, -150, 80), bgtree(1080, -200, 70),
]))
svg("place/engineer_workshop", (-400, -520, 800, 540), f'''{shadow(380, 26)}
<rect x="-360" y="-320" width="720" height="320" fill="#d8ccb6" {st(5)}/>
{"".join(f'<path d="M{x} -320 L{x} 0" stroke="#c4b69c" stroke-width="6"/>' for x in range(-320, 360, 60))}
<rect x="-360" y="-320" width="720" height="320" fill="none" {st(5)}/>
<path d="M-400 -300 L-300 -440 L300 -440 L400 -300 Z" fill="#7c8794" {st(6)}/>
<path d="M-370 -316 L-290 -426 L290 -426 L370 -316" fill="none" stroke="#a9b4bf" stroke-width="8" stroke-linecap="round"/>
<path d="M-400 -300 L-300 -440 L300 -440 L400 -300 Z" fill="none" {st(6)}/>
<rect x="-220" y="-250" width="300" height="250" rx="6" fill="#5c6670" {st(5)}/>
{"".join(f'<path d="M-216 {y} L76 {y}" stroke="#7c8794" stroke-width="6"/>' for y in range(-226, 0, 28))}
<rect x="-220" y="-250" width="300" height="250" rx="6" fill="none" {st(5)}/>
<rect x="-236" y="-272" width="332" height="26" rx="6" fill="{ORA}" {st(4)}/>
<rect x="150" y="-240" width="150" height="110" rx="8" fill="#bfe6f5" {st(5)}/>
<path d="M225 -240 L225 -130 M150 -185 L300 -185" stroke="{OUT}" stroke-width="4"/>
<rect x="-80" y="-520" width="160" height="90" rx="16" fill="{WOOD3}" {st(5)}/>
{g(I.gear(YEL), "translate(-36 -512) scale(0.56)")}
<rect x="300" y="-470" width="40" height="110" fill="#7c8794" {st(4)}/>''')
standing("place/engineer_repair", 360, 240, f'''{shadow(160, 18)}
<path d="M-140 0 L-140 -110 M140 0 L140 -110 M-120 0 L-120 -110 M120 0 L120 -110" stroke="{OUT}" stroke-width="14" stroke-linecap="round"/>
<path d="M-140 0 L-140 -110 M140 0 L140 -110" stroke="{WOOD2}" stroke-width="6" stroke-linecap="round"/>
<rect x="-150" y="-60" width="300" height="14" fill="{WOOD2}" {st(3.5)}/>
<rect x="-170" y="-130" width="340" height="30" rx="6" fill="{WOOD}" {st(4)}/>
<path d="M-160 -122 L-40 -122" stroke="{WOOD3}" stroke-width="5" stroke-linecap="round"/>
<rect x="70" y="-176" width="60" height="46" rx="6" fill="#7c8794" {st(4)}/>
<rect x="60" y="-196" width="80" height="22" rx="5" fill="#a9b4bf" {st(4)}/>
<path d="M130 -160 L168 -160" stroke="{OUT}" stroke-width="10" stroke-linecap="round"/>
{g(I.toolbox(), "translate(-150 -226) scale(0.75)")}
<path d="M-10 -134 L40 -150" stroke="{OUT}" stroke-width="12" stroke-linecap="round"/><path d="M-10 -134 L40 -150" stroke="#a9b4bf" stroke-width="5" stroke-linecap="round"/>
<path d="M-50 -90 L-30 -70 M-20 -90 L-40 -70" stroke="{OUT}" stroke-width="3"/>''', 20)
# the repair sign, shown while a tool is broken
standing("place/engineer_fixsign", 180, 260, f'''{shadow(50, 10)}
<rect x="-8" y="-160" width="16" height="160" fill="{WOOD2}" {st(4)}/>
<rect x="-76" y="-250" width="152" height="120" rx="16" fill="{WOOD2}" {st(4)}/>
<rect x="-76" y="-256" width="152" height="120" rx="16" fill="{WOOD3}" {st(4)}/>
{g(I.toolbox(), "translate(-56 -246) scale(0.78)")}
<circle cx="52" cy="-238" r="24" fill="{RED}" stroke="#ffffff" stroke-width="4"/><circle cx="52" cy="-238" r="26" fill="none" {st(2.5)}/>
<rect x="48" y="-254" width="8" height="20" rx="4" fill="#ffffff"/><circle cx="52" cy="-225" r="4.5" fill="#ffffff"/>''', 14)

# ===================== Farm: six plot lots =====================
rng = random.Random(3)
lots = [(x, y) for y in (-60, 300) for x in (-640, 0, 640)]
av = [box(x - 240, y - 170, x + 240, y + 170) for x, y in lots] + [box(-1200, 80, 1200, 180)]
place_bg("Farm", "\n".join([
    sky_and_hills(rng), ground(),
    roads([("M-1250 120 L1250 120", 120), ("M-320 -200 L-320 640 M320 -200 L320 640", 90)]),
    *[lot(x, y, 440, 290, "#e3c48c", "#cfae72") for x, y in lots],
    scatter(rng, av, 60, 20),
    bgtree(-1080, -220, 70), bgtree(1060, -230, 76),
]))

# ===================== Livestock =====================
rng = random.Random(4)
av = [box(-1150, -240, -200, 420), box(-100, -240, 1150, 460)]
place_bg("Livestock", "\n".join([
    sky_and_hills(rng), ground(),
    lot(-680, 100, 900, 560, "#d8c48e", "#c4ae74"),                        # hen_area2
    lot(520, 110, 1160, 620, "#93cf68", "#86c25c"),                        # livestock_area1 (pasture)
    road("M-150 -260 L-150 640", 120),
    tufts(rng, 40, -60, 1080, -180, 400, color="#6faa4a"),
    pebbles(rng, 30, -1100, -260, -160, 360, color="#c4ae74"),
    scatter(rng, av, 40, 16),
]))

# ===================== Lakehouse =====================
rng = random.Random(5)
lake = "M-300 60 Q-320 -80 -80 -120 Q300 -170 800 -140 Q1260 -120 1260 60 L1260 640 L-500 640 Q-620 420 -460 260 Q-300 160 -300 60 Z"
av = [inside(500, 250, 1000, 420), box(-1000, -300, -300, -40)]
place_bg("Lakehouse", "\n".join([
    sky_and_hills(rng), ground(),
    f'<path d="{lake}" fill="{DIRT2}" transform="translate(0 -12) scale(1.02)"/>',
    f'<path d="{lake}" fill="{BLUE}" {st(6)}/>',
    f'<path d="M-200 80 Q-200 -40 0 -70 Q400 -110 800 -90 Q1180 -70 1200 60 L1200 600 L-380 600 Q-460 420 -340 300 Q-200 200 -200 80 Z" fill="{BLUE3}"/>',
    "".join(f'<path d="M{x} {y} q30 -10 60 0" fill="none" stroke="#ffffff" stroke-width="6" stroke-linecap="round" opacity="0.7"/>' for x, y in [(0, 40), (300, -20), (640, 60), (900, 200), (200, 300), (560, 420), (-100, 480), (960, 480)]),
    # jetty from the shore into the lake; its end and its side are the fishing spots
    f'<rect x="-280" y="130" width="600" height="90" fill="{WOOD2}" {st(5)}/>',
    "".join(f'<path d="M{x} 134 L{x} 216" stroke="{WOOD3}" stroke-width="4" opacity="0.7"/>' for x in range(-240, 320, 40)),
    f'<path d="M-280 130 L320 130 M-280 220 L320 220" fill="none" {st(5)}/>',
    "".join(f'<rect x="{x - 10}" y="216" width="20" height="40" fill="#5c4330" {st(3)}/>' for x in (-200, 0, 200, 300)),
    road("M-1250 -130 Q-700 -160 -420 -80 Q-320 0 -300 170", 130),
    scatter(rng, av, 50, 20),
    bgtree(-1050, -160, 70), bgtree(1080, -250, 60),
]))
svg("place/lakehouse_house", (-360, -540, 720, 560), f'''{shadow(330, 24)}
{"".join(f'<rect x="{x - 12}" y="-130" width="24" height="130" fill="#5c4330" {st(4)}/>' for x in (-260, -90, 90, 260))}
<rect x="-300" y="-150" width="600" height="30" fill="{WOOD}" {st(5)}/>
<rect x="-250" y="-400" width="500" height="250" fill="#f3ddb0" {st(5)}/>
{"".join(f'<path d="M{x} -400 L{x} -150" stroke="#e0c39a" stroke-width="6"/>' for x in range(-210, 250, 40))}
<rect x="-250" y="-400" width="500" height="250" fill="none" {st(5)}/>
<path d="M-320 -380 L0 -540 L320 -380 Z" fill="{BLUE2}" {st(6)}/>
<path d="M-290 -392 L0 -528 L290 -392" fill="none" stroke="{BLUE}" stroke-width="8" stroke-linecap="round"/>
<path d="M-320 -380 L0 -540 L320 -380 Z" fill="none" {st(6)}/>
<rect x="-60" y="-330" width="120" height="180" rx="8" fill="{WOOD}" {st(5)}/>
<circle cx="40" cy="-240" r="7" fill="{YEL}" {st(3)}/>
<rect x="-210" y="-340" width="110" height="100" rx="8" fill="#bfe6f5" {st(5)}/>
<rect x="100" y="-340" width="110" height="100" rx="8" fill="#bfe6f5" {st(5)}/>
<path d="M-155 -340 L-155 -240 M155 -340 L155 -240" stroke="{OUT}" stroke-width="4"/>
<path d="M-300 -150 L-300 -200 L300 -200 L300 -150" fill="none" {st(8)}/>
<path d="M-300 -150 L-300 -200 L300 -200 L300 -150" fill="none" stroke="{WOOD3}" stroke-width="3"/>
<circle cx="0" cy="-450" r="30" fill="#bfe6f5" {st(5)}/><path d="M-14 -450 Q0 -466 14 -450 Q0 -434 -14 -450 Z M14 -450 L24 -460 L24 -440 Z" fill="{BLUE2}" stroke="none"/>''')
standing("prop/boat", 320, 110, f'''<ellipse cx="0" cy="0" rx="150" ry="16" fill="#ffffff" opacity="0.35"/>
<path d="M-150 -70 L150 -70 Q130 -10 90 0 L-90 0 Q-130 -10 -150 -70 Z" fill="{RED}" {st(5)}/>
<path d="M-140 -56 L140 -56" stroke="#ffffff" stroke-width="8"/>
<path d="M-150 -70 L150 -70" fill="none" {st(5)}/>
<path d="M-60 -70 L-60 -40 M60 -70 L60 -40" stroke="{OUT}" stroke-width="4"/>''', 20)

# ===================== FlowerShop =====================
rng = random.Random(6)
av = [box(-560, -300, 560, 40), box(-1200, 40, 1200, 200), box(-1000, 180, -400, 480), box(400, 180, 1000, 480)]
beds = ""
for cx in (-700, 700):
    beds += lot(cx, 330, 520, 240, "#c48450", "#a86b35")
    for row, y in enumerate(range(270, 420, 50)):
        for x in range(cx - 210 + (row % 2) * 30, cx + 220, 60):
            c = (PINK, YEL, "#ffffff", PURP, RED)[(x // 60 + row) % 5]
            beds += (f'<path d="M{x} {y + 16} L{x} {y}" stroke="{LEAF2}" stroke-width="5" stroke-linecap="round"/>'
                     + "".join(f'<circle cx="{x + 9 * math.cos(a * 1.2566):.0f}" cy="{y + 9 * math.sin(a * 1.2566):.0f}" r="7" fill="{c}" stroke="{OUT}" stroke-width="2.5"/>' for a in range(5))
                     + f'<circle cx="{x}" cy="{y}" r="5" fill="{ORA}" stroke="{OUT}" stroke-width="2"/>')
place_bg("FlowerShop", "\n".join([
    sky_and_hills(rng), ground(),
    lot(0, -150, 1100, 240, "#e6d3a8", "#d2bc8c"),
    roads([("M-1250 120 Q0 80 1250 120", 140), ("M0 -60 L0 120", 120)]),
    beds,
    scatter(rng, av, 50, 40),
    bgtree(-1000, -180, 80), bgtree(1000, -180, 80),
]))
svg("place/flowershop_shop", (-380, -540, 760, 560), f'''{shadow(350, 24)}
<rect x="-320" y="-330" width="640" height="330" fill="#fff3d6" {st(5)}/>
<path d="M-320 -330 L320 -330 L340 -300 L-340 -300 Z" fill="{PINK2}" {st(4)}/>
<path d="M-360 -290 L-320 -460 L320 -460 L360 -290 Z" fill="{PINK}" {st(6)}/>
<path d="M-330 -304 L-296 -446 L296 -446 L330 -304" fill="none" stroke="#f7b0bc" stroke-width="8" stroke-linecap="round"/>
<path d="M-360 -290 L-320 -460 L320 -460 L360 -290 Z" fill="none" {st(6)}/>
<path d="M-340 -300 L340 -300 L320 -236 L-320 -236 Z" fill="#ffffff" {st(4)}/>
{"".join(f'<path d="M{x} -300 L{x * 0.94:.0f} -236" stroke="{PINK}" stroke-width="30"/>' for x in range(-300, 340, 80))}
<path d="M-340 -300 L340 -300 L320 -236 L-320 -236 Z" fill="none" {st(4)}/>
{"".join(f'<path d="M{x} -236 q20 22 40 0" fill="#ffffff" {st(3.5)}/>' for x in range(-320, 320, 40))}
<rect x="-70" y="-210" width="140" height="210" rx="10" fill="{LEAF}" {st(5)}/>
<rect x="-50" y="-190" width="100" height="100" rx="6" fill="#bfe6f5" {st(4)}/>
<circle cx="46" cy="-80" r="7" fill="{YEL}" {st(3)}/>
<rect x="-280" y="-200" width="160" height="130" rx="8" fill="#bfe6f5" {st(5)}/>
<rect x="120" y="-200" width="160" height="130" rx="8" fill="#bfe6f5" {st(5)}/>
<path d="M-270 -190 L-240 -190 M130 -190 L160 -190" stroke="#ffffff" stroke-width="6" stroke-linecap="round"/>
<rect x="-290" y="-74" width="180" height="40" rx="6" fill="{WOOD}" {st(4)}/><rect x="110" y="-74" width="180" height="40" rx="6" fill="{WOOD}" {st(4)}/>
{"".join(f'<circle cx="{x}" cy="-84" r="14" fill="{c}" {st(3)}/><circle cx="{x}" cy="-84" r="5" fill="{YEL}"/>' for x, c in [(-270, PINK), (-236, "#ffffff"), (-202, PURP), (-168, RED), (-134, PINK), (130, YEL), (164, PINK), (198, "#ffffff"), (232, PURP), (266, PINK)])}
<rect x="-110" y="-540" width="220" height="90" rx="20" fill="#ffffff" {st(5)}/>
{g(I.heart(PINK), "translate(-32 -530) scale(0.5)")}
<path d="M-80 -495 L-60 -495 M60 -495 L80 -495" stroke="{LEAF}" stroke-width="8" stroke-linecap="round"/>''')
standing("prop/flowerpot", 110, 120, f'''{shadow(44, 8)}
<path d="M-36 -50 L36 -50 L28 0 L-28 0 Z" fill="#d9794a" {st(4)}/>
<rect x="-42" y="-60" width="84" height="16" rx="4" fill="#c9663a" {st(4)}/>
{blob_canopy(0, -78, 26, lobes=[(-0.6, 0.2, 0.6), (0.6, 0.2, 0.6), (0, -0.2, 0.7)], w=3.5)}
{"".join(f'<circle cx="{x}" cy="{y}" r="8" fill="{c}" {st(2.5)}/><circle cx="{x}" cy="{y}" r="3" fill="{YEL}"/>' for x, y, c in [(-16, -92, PINK), (14, -100, "#ffffff"), (20, -74, PINK)])}''', 12)

# ===================== Farmhouse =====================
rng = random.Random(7)
av = [box(-1000, -300, -100, 0), box(-500, -20, 1150, 560)]
place_bg("Farmhouse", "\n".join([
    sky_and_hills(rng), ground(),
    lot(-560, -140, 900, 200, "#e6d3a8", "#d2bc8c"),
    lot(330, 270, 1500, 560, "#9fd873", "#8cc862"),     # roaming area
    road("M-1250 60 Q-800 40 -560 -60", 130),
    tufts(rng, 40, -400, 1060, 20, 540, color="#6faa4a"),
    flowers(rng, 24, -400, 1060, 20, 540),
    scatter(rng, av, 40, 10),
    bgtree(700, -200, 80), bgtree(900, -240, 66), bgtree(1100, -190, 76),
]))
svg("place/farmhouse_barn", (-400, -580, 800, 600), f'''{shadow(370, 26)}
<path d="M-330 0 L-330 -330 L-200 -470 L200 -470 L330 -330 L330 0 Z" fill="{RED}" {st(6)}/>
{"".join(f'<path d="M{x} -460 L{x} 0" stroke="{RED2}" stroke-width="6"/>' for x in range(-290, 330, 50))}
<path d="M-330 0 L-330 -330 L-200 -470 L200 -470 L330 -330 L330 0 Z" fill="none" {st(6)}/>
<path d="M-360 -320 L-210 -490 L210 -490 L360 -320" fill="none" {st(34)}/>
<path d="M-360 -320 L-210 -490 L210 -490 L360 -320" fill="none" stroke="#fff3d6" stroke-width="22" stroke-linecap="round" stroke-linejoin="round"/>
<rect x="-140" y="-250" width="280" height="250" fill="{RED2}" {st(6)}/>
<path d="M-140 -250 L140 0 M140 -250 L-140 0 M0 -250 L0 0" stroke="#fff3d6" stroke-width="14"/>
<rect x="-140" y="-250" width="280" height="250" fill="none" stroke="#fff3d6" stroke-width="14"/>
<rect x="-150" y="-260" width="300" height="270" fill="none" {st(5)}/>
<rect x="-70" y="-410" width="140" height="110" rx="8" fill="#5c4330" {st(5)}/>
<path d="M-70 -410 L70 -300 M70 -410 L-70 -300" stroke="#fff3d6" stroke-width="8"/>
<rect x="-70" y="-410" width="140" height="110" rx="8" fill="none" {st(5)}/>
<rect x="-280" y="-200" width="80" height="80" rx="6" fill="#ffe9a8" {st(5)}/>
<rect x="200" y="-200" width="80" height="80" rx="6" fill="#ffe9a8" {st(5)}/>
<path d="M0 -470 L0 -560 M0 -560 L40 -540 L0 -520" fill="{YEL}" {st(5)}/>''')

# ===================== markets =====================
def cobbles(rng, y0, y1, base="#e3d3b4", stone="#d4c09a"):
    out = [f'<rect x="-1200" y="{y0}" width="2400" height="{y1 - y0}" fill="{base}"/>']
    y = y0 + 20
    row = 0
    while y < y1:
        x = -1200 + (30 if row % 2 else 0)
        while x < 1200:
            w = rng.uniform(46, 70)
            out.append(f'<rect x="{x:.0f}" y="{y:.0f}" width="{w - 8:.0f}" height="30" rx="10" fill="{stone}"/>')
            x += w
        y += 40
        row += 1
    return "\n".join(out)

def rooftops(rng):
    out = []
    x = -1240
    while x < 1240:
        w = rng.uniform(180, 300)
        h = rng.uniform(80, 170)
        c = rng.choice(["#e7b58a", "#d9a37a", "#c9b59a", "#e0c8a8"])
        rc = rng.choice(["#c96a50", "#b5705a", "#a0786a"])
        out.append(f'<rect x="{x:.0f}" y="{-330 - h:.0f}" width="{w:.0f}" height="{h + 10:.0f}" fill="{c}"/>'
                   f'<path d="M{x - 10:.0f} {-330 - h:.0f} L{x + w / 2:.0f} {-330 - h - 60:.0f} L{x + w + 10:.0f} {-330 - h:.0f} Z" fill="{rc}"/>'
                   f'<rect x="{x + w * 0.3:.0f}" y="{-330 - h * 0.7:.0f}" width="{w * 0.16:.0f}" height="{h * 0.3:.0f}" fill="#b7d9e6"/>'
                   f'<rect x="{x + w * 0.6:.0f}" y="{-330 - h * 0.7:.0f}" width="{w * 0.16:.0f}" height="{h * 0.3:.0f}" fill="#b7d9e6"/>')
        x += w + rng.uniform(0, 30)
    return "\n".join(out)

for name, seed in (("MarketUp", 8), ("MarketDown", 9)):
    rng = random.Random(seed)
    place_bg(name, "\n".join([
        sky_and_hills(rng, hill=False, trees=False),
        rooftops(rng),
        f'<rect x="-1200" y="-340" width="2400" height="260" fill="#e6d3a8"/>',
        f'<path d="M-1200 -340 L1200 -340" stroke="#c4ae84" stroke-width="8"/>',
        cobbles(rng, -80, 600),
        f'<rect x="-1200" y="-90" width="2400" height="24" fill="#c4ae84"/>',
        f'<rect x="-1200" y="{540 if name == "MarketUp" else 520}" width="2400" height="16" fill="#c4ae84" opacity="0.6"/>',
    ]))

def shophouse(name, wall, awning, icon, door=WOOD):
    stripes = "".join(f'<path d="M{x} -300 L{x * 0.95:.0f} -232" stroke="#ffffff" stroke-width="26"/>' for x in range(-220, 260, 70))
    svg(f"place/{name}", (-290, -520, 580, 540), f'''{shadow(270, 20)}
<rect x="-250" y="-440" width="500" height="440" fill="{wall}" {st(5)}/>
<rect x="-270" y="-460" width="540" height="34" rx="6" fill="{awning}" {st(5)}/>
<path d="M-260 -300 L260 -300 L240 -232 L-240 -232 Z" fill="{awning}" {st(4)}/>
{stripes}
<path d="M-260 -300 L260 -300 L240 -232 L-240 -232 Z" fill="none" {st(4)}/>
{"".join(f'<path d="M{x} -232 q15 18 30 0" fill="{awning}" {st(3)}/>' for x in range(-240, 240, 30))}
<rect x="-60" y="-200" width="120" height="200" rx="8" fill="{door}" {st(5)}/>
<rect x="-42" y="-182" width="84" height="80" rx="6" fill="#bfe6f5" {st(4)}/>
<rect x="-220" y="-196" width="130" height="120" rx="8" fill="#bfe6f5" {st(5)}/>
<rect x="90" y="-196" width="130" height="120" rx="8" fill="#bfe6f5" {st(5)}/>
<path d="M-210 -186 L-184 -186 M100 -186 L126 -186" stroke="#ffffff" stroke-width="6" stroke-linecap="round"/>
<rect x="-226" y="-80" width="142" height="20" rx="4" fill="{WOOD}" {st(4)}/><rect x="84" y="-80" width="142" height="20" rx="4" fill="{WOOD}" {st(4)}/>
<rect x="-90" y="-420" width="180" height="100" rx="18" fill="#fffaf0" {st(5)}/>
{g(icon, "translate(-38 -408) scale(0.6)")}
<rect x="-200" y="-400" width="70" height="70" rx="6" fill="#bfe6f5" {st(4)}/><rect x="130" y="-400" width="70" height="70" rx="6" fill="#bfe6f5" {st(4)}/>''')

def cup():
    return f'''<path d="M30 50 L98 50 L90 104 Q88 112 80 112 L48 112 Q40 112 38 104 Z" fill="#ffffff" {st(5)}/>
<path d="M96 62 Q118 62 116 80 Q114 96 92 94" fill="none" {st(6)}/>
<path d="M34 62 L94 62" stroke="#8a5529" stroke-width="8"/>
<path d="M52 38 Q44 26 54 16 M74 38 Q66 26 76 16" fill="none" stroke="#a9b4bf" stroke-width="5" stroke-linecap="round"/>'''
def bread():
    return f'''<path d="M16 88 Q12 40 64 36 Q116 40 112 88 Q112 100 100 100 L28 100 Q16 100 16 88 Z" fill="#e0a050" {st(5)}/>
<path d="M40 56 L48 72 M62 50 L68 68 M84 56 L90 72" stroke="#b87030" stroke-width="6" stroke-linecap="round"/>'''
def pot():
    return f'''<path d="M20 56 L108 56 L100 104 Q98 112 88 112 L40 112 Q30 112 28 104 Z" fill="#7c8794" {st(5)}/>
<rect x="12" y="48" width="104" height="14" rx="6" fill="#a9b4bf" {st(4)}/>
<path d="M46 40 Q38 26 48 14 M66 40 Q58 26 68 14 M86 40 Q78 26 88 14" fill="none" stroke="#a9b4bf" stroke-width="5" stroke-linecap="round"/>'''
def chair():
    return f'''<rect x="34" y="14" width="60" height="56" rx="8" fill="{WOOD}" {st(5)}/>
<rect x="26" y="66" width="76" height="16" rx="5" fill="{WOOD3}" {st(5)}/>
<path d="M34 82 L34 116 M94 82 L94 116" stroke="{OUT}" stroke-width="12" stroke-linecap="round"/>
<path d="M34 82 L34 116 M94 82 L94 116" stroke="{WOOD}" stroke-width="5" stroke-linecap="round"/>'''
shophouse("market_cafe", "#e7d2b0", "#8a5529", cup())
shophouse("market_bakery", "#f7e3c0", ORA, bread())
shophouse("market_kitchen", "#f3ddb0", RED, pot())
shophouse("market_clothes", "#e9e3f5", PURP, I.shirt())
shophouse("market_furniture", "#e3ead2", LEAF2, chair())

# stalls for the activities square: two person points, one either side of the counter
def stall(name, awning, goods):
    stripes = "".join(f'<rect x="{x}" y="-250" width="30" height="56" fill="#ffffff"/>' for x in range(-130, 140, 60))
    svg(f"prop/{name}", (-170, -290, 340, 310), f'''{shadow(150, 16)}
<path d="M-130 0 L-130 -220 M130 0 L130 -220" stroke="{OUT}" stroke-width="16" stroke-linecap="round"/>
<path d="M-130 0 L-130 -220 M130 0 L130 -220" stroke="{WOOD3}" stroke-width="7" stroke-linecap="round"/>
<rect x="-150" y="-250" width="300" height="56" rx="6" fill="{awning}"/>
{stripes}
<rect x="-150" y="-250" width="300" height="56" rx="6" fill="none" {st(5)}/>
{"".join(f'<path d="M{x} -194 q15 18 30 0" fill="{awning}" {st(3)}/>' for x in range(-150, 150, 30))}
<path d="M-160 -250 L0 -286 L160 -250 Z" fill="{awning}" {st(4)}/>
<rect x="-140" y="-110" width="280" height="110" rx="6" fill="{WOOD}" {st(5)}/>
<path d="M-140 -70 L140 -70 M-140 -36 L140 -36" stroke="{WOOD2}" stroke-width="5"/>
<rect x="-140" y="-110" width="280" height="110" rx="6" fill="none" {st(5)}/>
<rect x="-150" y="-124" width="300" height="22" rx="5" fill="{WOOD3}" {st(4)}/>
{goods}''')
veg = "".join(f'<circle cx="{x}" cy="-138" r="16" fill="{c}" {st(3.5)}/>' for x, c in [(-100, RED), (-70, RED), (-40, "#f08a32"), (40, "#7fc650"), (70, "#7fc650"), (100, YEL)]) + \
      f'<rect x="-20" y="-150" width="40" height="28" rx="4" fill="{WOOD2}" {st(3.5)}/>'
stall("stall_greengrocer", LEAF, veg)
jars = "".join(f'<rect x="{x - 14}" y="-164" width="28" height="40" rx="6" fill="{c}" {st(3.5)}/><rect x="{x - 16}" y="-172" width="32" height="10" rx="3" fill="{WOOD2}" {st(3)}/>' for x, c in [(-96, "#f7b0bc"), (-56, "#bfe6f5"), (56, "#ffe9a8"), (96, "#c8e8b0")]) + \
       f'<path d="M-30 -124 L-20 -170 L20 -170 L30 -124 Z" fill="{BLUE}" {st(3.5)}/>'
stall("stall_merchant", BLUE, jars)
stall("stall_plain", ORA, "")

# ===================== Activities =====================
rng = random.Random(10)
place_bg("Activities", "\n".join([
    sky_and_hills(rng), ground(),
    f'<ellipse cx="0" cy="150" rx="1150" ry="380" fill="#d4c09a"/>',
    f'<ellipse cx="0" cy="140" rx="1130" ry="364" fill="#e3d3b4"/>',
    "".join(f'<ellipse cx="{x}" cy="{y}" rx="{rng.uniform(20, 34):.0f}" ry="12" fill="#d4c09a"/>' for x, y in
            [(rng.uniform(-1000, 1000), rng.uniform(-160, 440)) for _ in range(80)] if ((x / 1100) ** 2 + ((y - 140) / 360) ** 2) < 0.95),
    # stall positions: flat stone pads, four along the back
    "".join(f'<rect x="{x - 170}" y="-170" width="340" height="120" rx="20" fill="#cdb68c"/>' for x in (-720, -240, 240, 720)),
    tufts(rng, 40, -1180, 1180, -300, 590, avoid=[inside(0, 150, 1150, 380)]),
    flowers(rng, 16, -1180, 1180, -300, 590, avoid=[inside(0, 150, 1150, 380)]),
]))
flat_w = 700
standing("prop/bunting", 720, 140, f'''<path d="M-350 -120 Q0 -40 350 -120" fill="none" {st(4)}/>
{"".join(f'<path d="M{x:.0f} {-120 + 40 * (1 - (x / 350) ** 2) - 2:.0f} l18 44 l18 -44 Z" fill="{c}" {st(3)}/>' for x, c in zip(range(-320, 330, 48), [RED, YEL, BLUE, LEAF, ORA, PINK, PURP] * 3))}
<path d="M-350 -130 L-350 0 M350 -130 L350 0" stroke="{OUT}" stroke-width="14" stroke-linecap="round"/>
<path d="M-350 -130 L-350 0 M350 -130 L350 0" stroke="{WOOD}" stroke-width="6" stroke-linecap="round"/>''', 10)
standing("prop/fountain", 420, 300, f'''{shadow(200, 30)}
<ellipse cx="0" cy="-40" rx="190" ry="56" fill="{STONE}" {st(5)}/>
<path d="M-190 -40 L-190 -10 Q0 60 190 -10 L190 -40" fill="{STONE2}" {st(5)}/>
<ellipse cx="0" cy="-44" rx="160" ry="40" fill="{BLUE}" {st(4)}/>
<path d="M-80 -50 q20 -8 40 0 M40 -36 q20 -8 40 0" stroke="#ffffff" stroke-width="5" stroke-linecap="round" fill="none"/>
<rect x="-20" y="-190" width="40" height="150" fill="{STONE}" {st(4)}/>
<ellipse cx="0" cy="-190" rx="70" ry="20" fill="{STONE}" {st(4)}/>
<ellipse cx="0" cy="-194" rx="54" ry="12" fill="{BLUE}"/>
<path d="M0 -200 Q-10 -260 -60 -230 M0 -200 Q10 -260 60 -230 M0 -200 L0 -270" fill="none" stroke="{BLUE3}" stroke-width="10" stroke-linecap="round"/>
<path d="M0 -200 Q-10 -260 -60 -230 M0 -200 Q10 -260 60 -230 M0 -200 L0 -270" fill="none" stroke="#ffffff" stroke-width="4" stroke-linecap="round" opacity="0.8"/>''', 40)

# buildings are drawn large and shipped smaller so that, standing on the back line of a place
# (y about -1.2), their roofs stay inside the camera's 12 units
from svg import rescale
for n, k in [("place/engineer_workshop", 0.85), ("place/lakehouse_house", 0.85), ("place/flowershop_shop", 0.85),
             ("place/farmhouse_barn", 0.8), ("place/market_cafe", 0.85), ("place/market_bakery", 0.85),
             ("place/market_kitchen", 0.85), ("place/market_clothes", 0.85), ("place/market_furniture", 0.85)]:
    rescale(n, k)
