"""Map panel: frame, village drawing, place pictures and markers."""
from svg import svg, st, hl, g, OUT
import ui_icons as I
from gen_ui import icon_in, CREAM, CREAM2, CREAM3, WOOD, WOOD2, GREEN, GREEN2, GREEN3, RED, RED2, YEL, ORA, BLUE, BLUE2

# frame: wooden border round a parchment, 1640x960
svg("ui/map_frame", (0, 0, 1640, 960), f'''<rect x="8" y="22" width="1624" height="930" rx="56" fill="{WOOD2}" {st(7)}/>
<rect x="8" y="8" width="1624" height="930" rx="56" fill="{WOOD}" {st(7)}/>
<path d="M60 26 L700 26" stroke="#e0a96b" stroke-width="8" stroke-linecap="round"/>
<rect x="44" y="44" width="1552" height="858" rx="30" fill="#f6e7c1" {st(6)}/>
<circle cx="30" cy="30" r="9" fill="{YEL}" {st(3)}/><circle cx="1610" cy="30" r="9" fill="{YEL}" {st(3)}/>
<circle cx="30" cy="914" r="9" fill="{YEL}" {st(3)}/><circle cx="1610" cy="914" r="9" fill="{YEL}" {st(3)}/>''')

# the village as seen from above, 1540x840 (fits inside the frame's parchment)
trees = ""
for (x, y, r) in [(90, 90, 34), (150, 70, 26), (1450, 100, 36), (1390, 70, 24), (80, 760, 30), (1470, 770, 34),
                  (700, 80, 24), (760, 60, 30), (1000, 770, 28), (420, 800, 26), (1200, 430, 26), (300, 450, 24)]:
    trees += f'<circle cx="{x}" cy="{y + 6}" r="{r}" fill="#4f9a3c" {st(4)}/><circle cx="{x}" cy="{y}" r="{r}" fill="{GREEN}" {st(4)}/>{hl(x - r * 0.35, y - r * 0.35, r * 0.3, r * 0.16, -40, 0.4)}\n'
MAPROADS = [("M140 420 Q400 400 560 420 Q760 440 960 420 Q1160 400 1400 420", 40),
            ("M560 420 Q540 300 600 200", 30), ("M960 420 Q990 300 940 190", 30), ("M760 432 Q770 560 720 660", 30),
            ("M1160 410 Q1200 520 1180 600", 30), ("M400 410 Q360 540 420 660", 30)]
fields = "".join(f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="14" fill="#93cf68"/>' for x, y, w, h in [(180, 120, 200, 120), (1120, 140, 180, 110), (160, 620, 180, 120), (880, 700, 200, 100)])
fl = "".join(f'<circle cx="{x}" cy="{y}" r="5" fill="{c}"/>' for x, y, c in [(230, 520, "#f08fa0"), (260, 540, "#ffffff"), (640, 760, "#f7c948"), (1010, 560, "#f08fa0"), (1040, 580, "#ffffff"), (480, 160, "#f7c948"), (820, 300, "#ffffff"), (1350, 330, "#f08fa0"), (300, 300, "#ffffff"), (1210, 760, "#f7c948")])
svg("ui/map_bg", (0, 0, 1540, 840), f'''<rect x="0" y="0" width="1540" height="840" rx="26" fill="#a6dc7a"/>
<path d="M0 560 Q160 520 260 600 Q340 680 300 840 L0 840 Z" fill="#93cf68"/>
<path d="M1540 200 Q1380 240 1300 160 Q1240 90 1280 0 L1540 0 Z" fill="#93cf68"/>
<path d="M1050 0 Q1020 120 1100 200 Q1180 280 1260 260 Q1380 230 1440 320 Q1500 420 1540 420 L1540 0 Z" fill="none"/>
{fields}
{fl}
<ellipse cx="1300" cy="640" rx="200" ry="130" fill="{BLUE}" {st(6)}/>
<ellipse cx="1280" cy="620" rx="150" ry="86" fill="#7cc4ee" stroke="none"/>
<path d="M1210 600 Q1240 590 1270 600 M1310 660 Q1340 650 1370 660" fill="none" stroke="#ffffff" stroke-width="5" stroke-linecap="round" opacity="0.7"/>
{"".join(f'<path d="{d}" fill="none" stroke="{OUT}" stroke-width="{w + 10}" stroke-linecap="round" stroke-linejoin="round"/>' for d, w in MAPROADS)}
{"".join(f'<path d="{d}" fill="none" stroke="#f0d59a" stroke-width="{w}" stroke-linecap="round" stroke-linejoin="round"/>' for d, w in MAPROADS)}
{"".join(f'<path d="{d}" fill="none" stroke="#f7e3b5" stroke-width="6" stroke-linecap="round" opacity="0.8"/>' for d, w in MAPROADS[:1])}
{trees}
<rect x="0" y="0" width="1540" height="840" rx="26" fill="none" stroke="#7fb85a" stroke-width="6"/>''')

# place pictures on the map (about 220x180)
def place(name, body, sprite=None):
    svg(sprite or f"ui/map_place_{name}", (0, 0, 220, 180), f'<ellipse cx="110" cy="160" rx="96" ry="18" fill="{OUT}" opacity="0.18"/>\n' + body)

def building(x, y, w, h, wall, roof, door=WOOD, roofh=44, windows=True):
    cx = x + w / 2
    win = (f'<rect x="{x + 12}" y="{y + 14}" width="22" height="20" rx="3" fill="#bfe6f5" {st(3.5)}/>'
           f'<rect x="{x + w - 34}" y="{y + 14}" width="22" height="20" rx="3" fill="#bfe6f5" {st(3.5)}/>') if windows else ""
    return f'''<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="{wall}" {st(5)}/>
<path d="M{x - 14} {y + 4} L{cx} {y - roofh} L{x + w + 14} {y + 4} Z" fill="{roof}" {st(5)}/>
<rect x="{cx - 14}" y="{y + h - 40}" width="28" height="40" rx="4" fill="{door}" {st(4)}/>
{win}'''

place("Home", building(60, 86, 100, 76, CREAM, RED) + f'<rect x="128" y="30" width="16" height="30" fill="{RED2}" {st(4)}/>')
place("Engineer", building(50, 86, 120, 76, "#d8ccb6", "#7c8794") + "\n" + g(I.gear(YEL), "translate(84 28) scale(0.4)"))
place("Farm", f'''<path d="M20 150 L60 70 L180 70 L206 150 Z" fill="#a86b35" {st(5)}/>
<path d="M50 134 L196 134 M60 112 L188 112 M70 90 L182 90" fill="none" stroke="#8a5529" stroke-width="6" stroke-linecap="round"/>
{"".join(f'<path d="M{x} {y} q-8 -14 0 -20 q8 6 0 20" fill="{GREEN}" {st(3)}/>' for x, y in [(70, 130), (110, 130), (150, 130), (90, 108), (130, 108), (170, 108), (100, 86), (140, 86)])}''')
place("Livestock", f'''{building(40, 90, 90, 70, "#e8553f", "#c23f2d", "#fff3d6", 40, False)}
<path d="M48 130 L122 130 M48 100 L122 160 M122 100 L48 160" fill="none" stroke="#fff3d6" stroke-width="5" stroke-linecap="round"/>
<path d="M140 160 L140 110 M170 160 L170 110 M200 160 L200 110" fill="none" {st(6)}/>
<path d="M134 124 L206 124 M134 146 L206 146" fill="none" stroke="{OUT}" stroke-width="8" stroke-linecap="round"/>
<path d="M134 124 L206 124 M134 146 L206 146" fill="none" stroke="#e0b27a" stroke-width="3" stroke-linecap="round"/>''')
place("Lakehouse", f'''<ellipse cx="110" cy="138" rx="100" ry="32" fill="{BLUE}" {st(5)}/>
<path d="M60 132 Q80 126 100 132 M120 146 Q140 140 160 146" fill="none" stroke="#ffffff" stroke-width="4" stroke-linecap="round"/>
{building(40, 60, 80, 62, "#f3ddb0", BLUE2, WOOD, 36, False)}
<rect x="118" y="110" width="80" height="12" fill="{WOOD}" {st(4)}/>
<path d="M130 122 L130 140 M186 122 L186 140" fill="none" {st(5)}/>''')
flowers = "".join(f'<circle cx="{x}" cy="{y}" r="8" fill="{c}" {st(3)}/><circle cx="{x}" cy="{y}" r="3" fill="{YEL}"/>' for x, y, c in [(30, 150, "#f08fa0"), (54, 156, YEL), (170, 152, "#b98ae0"), (194, 146, "#f08fa0")])
place("FlowerShop", building(55, 86, 110, 76, "#fff3d6", "#f08fa0") + f'''
<path d="M50 92 L170 92 L162 110 L58 110 Z" fill="#ffffff" {st(4)}/>
<path d="M78 92 L74 110 M104 92 L104 110 M130 92 L134 110" fill="none" stroke="#f08fa0" stroke-width="7"/>
{flowers}''')
place("Farmhouse", f'''<path d="M30 160 L30 80 L70 40 L150 40 L190 80 L190 160 Z" fill="{RED}" {st(5)}/>
<path d="M22 86 L70 36 L150 36 L198 86" fill="none" stroke="#fff3d6" stroke-width="8" stroke-linecap="round" stroke-linejoin="round"/>
<path d="M22 86 L70 36 L150 36 L198 86" fill="none" {st(3)}/>
<rect x="78" y="96" width="64" height="64" fill="{RED2}" {st(5)}/>
<path d="M78 96 L142 160 M142 96 L78 160" fill="none" stroke="#fff3d6" stroke-width="5"/>
<circle cx="110" cy="66" r="12" fill="#fff3d6" {st(4)}/>''')
# a lot cleared of its junk, nothing built yet: raked bare ground with the plot staked out by
# four pegs and a string, and a small board on a post showing the plan of the house to come
def cleared_lot():
    ground = "M22 132 Q18 96 52 84 Q90 70 130 76 Q188 80 200 110 Q210 146 168 156 Q110 168 56 160 Q24 154 22 132 Z"
    rake = "".join(f'<path d="M{x} {y} q{w / 2} -6 {w} 0" fill="none" stroke="#a8773f" stroke-width="4" stroke-linecap="round"/>'
                   for x, y, w in [(50, 104, 30), (150, 96, 26), (46, 140, 28), (120, 148, 34), (170, 128, 20)])
    pebbles = "".join(f'<ellipse cx="{x}" cy="{y}" rx="{r}" ry="{r * 0.7:g}" fill="#c9c3b5" {st(2.5)}/>'
                      for x, y, r in [(40, 120, 5), (188, 118, 4), (100, 154, 4), (146, 80, 3.5)])
    pegs = [(72, 96), (168, 96), (180, 142), (60, 142)]
    string = "M" + " L".join(f"{x} {y - 12}" for x, y in pegs) + " Z"
    stakes = "".join(f'<path d="M{x} {y} L{x} {y - 20}" fill="none" {st(9)}/>'
                     f'<path d="M{x} {y} L{x} {y - 20}" fill="none" stroke="{WOOD}" stroke-width="3" stroke-linecap="round"/>'
                     f'<circle cx="{x}" cy="{y - 20}" r="4" fill="{RED}" {st(2.5)}/>' for x, y in pegs)
    tufts = "".join(f'<path d="M{x} {y} q-4 -12 2 -16 M{x} {y} q6 -10 10 -10" fill="none" stroke="{GREEN2}" stroke-width="4" stroke-linecap="round"/>'
                    for x, y in [(28, 128), (196, 132), (110, 80)])
    board = f'''<path d="M44 128 L44 78" fill="none" {st(10)}/>
<path d="M44 128 L44 78" fill="none" stroke="{WOOD}" stroke-width="4" stroke-linecap="round"/>
<rect x="14" y="40" width="60" height="44" rx="5" fill="{BLUE2}" {st(5)}/>
<path d="M28 74 L28 58 L44 48 L60 58 L60 74 Z M40 74 L40 64 L48 64 L48 74" fill="none" stroke="#ffffff" stroke-width="3" stroke-linejoin="round" stroke-linecap="round"/>
<path d="M20 46 L68 46" fill="none" stroke="#7cc4ee" stroke-width="3" stroke-linecap="round"/>'''
    return f'''<path d="{ground}" fill="#c99a5e" {st(5)}/>
<path d="M40 120 Q44 98 70 90 Q110 80 150 86" fill="none" stroke="#d9b47a" stroke-width="6" stroke-linecap="round"/>
{rake}
{pebbles}
{tufts}
<path d="{string}" fill="none" stroke="{OUT}" stroke-width="5" stroke-linejoin="round"/>
<path d="{string}" fill="none" stroke="#fff3d6" stroke-width="2" stroke-linejoin="round"/>
{stakes}
{board}'''
place("cleared", cleared_lot(), "ui/map_cleared")

def stalls(c1, c2):
    out = ""
    for i, (x, c) in enumerate(((20, c1), (116, c2))):
        stripes = "".join(f'<path d="M{x + 8 + k * 20} 76 L{x + 8 + k * 20} 100" stroke="#ffffff" stroke-width="10"/>' for k in range(4))
        out += f'''<rect x="{x + 6}" y="100" width="76" height="56" fill="#e0b27a" {st(4)}/>
<path d="M{x + 10} 100 L{x + 10} 156 M{x + 78} 100 L{x + 78} 156" fill="none" {st(5)}/>
<rect x="{x}" y="76" width="88" height="26" rx="4" fill="{c}" {st(0)}/>
{stripes}
<rect x="{x}" y="76" width="88" height="26" rx="4" fill="none" {st(4)}/>
<rect x="{x + 2}" y="130" width="84" height="14" rx="3" fill="{WOOD}" {st(4)}/>
<circle cx="{x + 26}" cy="124" r="8" fill="{RED}" {st(3)}/><circle cx="{x + 46}" cy="124" r="8" fill="{YEL}" {st(3)}/><circle cx="{x + 64}" cy="124" r="8" fill="{GREEN}" {st(3)}/>'''
    return out
place("MarketUp", stalls(RED, BLUE))
place("MarketDown", stalls(GREEN, ORA))
flags = "".join(f'<path d="M{x} 40 L{x + 16} 52 L{x + 32} 40 Z" fill="{c}" {st(3)}/>' for x, c in [(30, RED), (62, YEL), (94, BLUE), (126, GREEN), (158, ORA)])
place("Activities", f'''<ellipse cx="110" cy="128" rx="94" ry="34" fill="#e9d3a0" {st(5)}/>
<path d="M24 36 Q110 56 196 36" fill="none" {st(3)}/>
{flags}
<path d="M20 150 L20 30 M200 150 L200 30" fill="none" {st(7)}/>
<path d="M20 150 L20 30 M200 150 L200 30" fill="none" stroke="{WOOD}" stroke-width="3" stroke-linecap="round"/>
<rect x="78" y="80" width="64" height="50" fill="#fff3d6" {st(4)}/>
<path d="M70 84 L110 58 L150 84 Z" fill="#b98ae0" {st(4)}/>''')

# markers: a white disc with an icon (96x96), and overlays without a disc
def disc(body, box=70, ring="#ffffff"):
    return f'''<circle cx="48" cy="51" r="42" fill="{OUT}" opacity="0.25"/>
<circle cx="48" cy="47" r="42" fill="{ring}" {st(4)}/>
{icon_in(body, 128, box, 48, 47)}'''
svg("ui/map_open", (0, 0, 96, 116), f'''<path d="M48 112 C30 86 8 70 8 46 C8 22 26 6 48 6 C70 6 88 22 88 46 C88 70 66 86 48 112 Z" fill="{GREEN}" {st(5)}/>
<circle cx="48" cy="46" r="30" fill="#ffffff" {st(4)}/>
{icon_in(I.house(), 128, 48, 48, 44)}''')
svg("ui/map_locked", (0, 0, 96, 96), disc(I.padlock(), 62, "#ddd6ca"))
svg("ui/map_junk", (0, 0, 160, 128), g(I.junkpile(), "scale(1.25 1)"))
svg("ui/map_construction", (0, 0, 128, 128), I.construction_stripes())
svg("ui/map_villager", (0, 0, 96, 96), disc(I.villager(), 74))
svg("ui/map_person_frame", (0, 0, 96, 96), f'''<circle cx="48" cy="51" r="42" fill="{OUT}" opacity="0.25"/>
<circle cx="48" cy="47" r="42" fill="#ffffff" {st(4)}/>
<circle cx="48" cy="47" r="34" fill="none" stroke="{YEL}" stroke-width="5"/>''')
svg("ui/map_sprout", (0, 0, 96, 96), disc(I.sprout(), 72))
svg("ui/map_chicken", (0, 0, 96, 96), disc(I.chicken(), 72, "#fff1b8"))
svg("ui/map_cow", (0, 0, 96, 96), disc(I.cow(), 72, "#e0f2c8"))
svg("ui/map_goat", (0, 0, 96, 96), disc(I.goat(), 72, "#e0f2c8"))
svg("ui/map_foodtray", (0, 0, 96, 96), disc(I.tray(False), 72))
svg("ui/map_foodtray_full", (0, 0, 96, 96), disc(I.tray(True), 72))
svg("ui/map_you", (0, 0, 96, 116), f'''<path d="M48 112 C30 86 8 70 8 46 C8 22 26 6 48 6 C70 6 88 22 88 46 C88 70 66 86 48 112 Z" fill="{RED}" {st(5)}/>
<circle cx="48" cy="46" r="30" fill="#ffffff" {st(4)}/>
{icon_in(I.star(), 128, 44, 48, 46)}''')
svg("ui/map_people_box", (0, 0, 128, 64), f'<rect x="3" y="3" width="122" height="58" rx="29" fill="#ffffff" fill-opacity="0.75" {st(3)}/>')

# title logo: a big leaf sprouting from a tilled patch (no letters; the title text is set in the font)
svg("ui/logo", (0, 0, 800, 480), f'''<ellipse cx="400" cy="430" rx="330" ry="40" fill="{OUT}" opacity="0.18"/>
<path d="M110 360 Q120 300 200 290 L600 290 Q680 300 690 360 Q690 420 620 424 L180 424 Q110 420 110 360 Z" fill="#8a5529" {st(8)}/>
<path d="M120 350 Q130 300 200 296 L600 296 Q670 300 680 350 Q600 370 400 370 Q200 370 120 350 Z" fill="#a86b35" stroke="none"/>
<path d="M180 330 Q400 350 620 330 M170 380 Q400 400 630 380" fill="none" stroke="#6e4220" stroke-width="10" stroke-linecap="round"/>
<path d="M110 360 Q120 300 200 290 L600 290 Q680 300 690 360 Q690 420 620 424 L180 424 Q110 420 110 360 Z" fill="none" {st(8)}/>
<path d="M400 330 Q396 240 410 170" fill="none" {st(26)}/>
<path d="M400 330 Q396 240 410 170" fill="none" stroke="{GREEN2}" stroke-width="12" stroke-linecap="round"/>
<path d="M404 210 C360 120 260 90 150 110 C170 220 280 270 404 210 Z" fill="{GREEN}" {st(8)}/>
<path d="M396 200 Q300 160 190 130" fill="none" stroke="{GREEN2}" stroke-width="8" stroke-linecap="round"/>
<path d="M410 180 C440 70 550 20 670 40 C660 160 550 220 410 180 Z" fill="#8fd16a" {st(8)}/>
<path d="M420 172 Q520 110 630 66" fill="none" stroke="{GREEN2}" stroke-width="8" stroke-linecap="round"/>
{hl(250, 130, 40, 14, -20, 0.45)}
{hl(560, 70, 40, 13, -25, 0.45)}
<circle cx="230" cy="316" r="16" fill="{RED}" {st(6)}/>
<circle cx="580" cy="318" r="13" fill="{YEL}" {st(6)}/>
<path d="M700 130 L712 158 L740 170 L712 182 L700 210 L688 182 L660 170 L688 158 Z" fill="{YEL}" {st(5)}/>
<path d="M110 60 L118 78 L136 86 L118 94 L110 112 L102 94 L84 86 L102 78 Z" fill="#ffffff" {st(4)}/>''')
