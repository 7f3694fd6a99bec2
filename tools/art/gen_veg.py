"""Crop pictures: vegetable/seed (stage 0, every crop), CROP1 (young), CROP2 (grown, no fruit)
and CROP2_product (the ripe fruit, same canvas as CROP2 so it overlays exactly). Origin at the plant's foot."""
import math
from svg import svg, st, hl, g, OUT
from world import *

def leaf(x, y, L, W, ang, fill=LEAF, vein=LEAF2, sw=3):
    """A pointed leaf from (x, y) along angle `ang` (degrees, 0 = up, clockwise)."""
    return (f'<g transform="translate({x:g} {y:g}) rotate({ang:g})">'
            f'<path d="M0 0 Q{W:g} {-L * 0.35:g} 0 {-L:g} Q{-W:g} {-L * 0.35:g} 0 0 Z" fill="{fill}" {st(sw)}/>'
            f'<path d="M0 -4 L0 {-L * 0.75:g}" stroke="{vein}" stroke-width="2.5" stroke-linecap="round"/></g>')

def stem(d, w=6, color=LEAF2):
    return (f'<path d="{d}" fill="none" stroke="{OUT}" stroke-width="{w + 6}" stroke-linecap="round" stroke-linejoin="round"/>'
            f'<path d="{d}" fill="none" stroke="{color}" stroke-width="{w}" stroke-linecap="round" stroke-linejoin="round"/>')

SCALE = 0.75   # drawn large, shipped at three quarters so a crop fits its planting spot

def V(name, h, body, w=180):
    k = SCALE
    svg("vegetable/" + name, (-w * k / 2, -h * k, w * k, (h + 18) * k), f'<g transform="scale({k:g})">\n{body}\n</g>')

mound = f'<ellipse cx="0" cy="0" rx="30" ry="9" fill="{SOIL2}" {st(3)}/>'
# stage 0: a seed just sprouting
V("seed", 60, f'''{mound}
<ellipse cx="-14" cy="-2" rx="5" ry="3.5" fill="#e9c75a" {st(2)}/>
<ellipse cx="14" cy="-1" rx="5" ry="3.5" fill="#e9c75a" {st(2)}/>
{stem("M0 -2 Q-2 -16 2 -26", 4, LEAF)}
{leaf(2, -24, 22, 10, -55, LEAF3)}
{leaf(2, -24, 20, 9, 50, LEAF)}''', 80)

def young(leaves, hgt=50, col=LEAF):
    """Generic young plant: a stem and a few leaves."""
    return f'''{mound}
{stem(f"M0 0 Q-2 {-hgt * 0.5} 0 {-hgt}", 5, LEAF2)}
{leaves}'''

crops = {}
# ---- tomato ----
def tomato_leaves(cx, cy, s=1.0, ang=0):
    return "".join(leaf(cx, cy, 26 * s, 12 * s, ang + a, LEAF if i % 2 else LEAF3) for i, a in enumerate((-60, -20, 25, 65)))
V("tomato1", 90, young(tomato_leaves(0, -40, 1.1) + tomato_leaves(0, -70, 0.9), 70))
V("tomato2", 170, f'''{mound}
<rect x="26" y="-160" width="8" height="164" rx="3" fill="{WOOD3}" {st(3)}/>
{stem("M0 0 Q-8 -50 4 -90 Q16 -130 6 -150", 6)}
{stem("M2 -60 Q-24 -70 -36 -90", 4)}{stem("M6 -100 Q30 -104 40 -120", 4)}
{tomato_leaves(-36, -88, 1.2, -30)}{tomato_leaves(40, -118, 1.2, 30)}{tomato_leaves(6, -148, 1.0)}
{tomato_leaves(-10, -40, 1.1, -40)}{tomato_leaves(14, -70, 1.0, 40)}
<path d="M30 -60 L36 -64 M30 -110 L36 -114" stroke="#c9a23a" stroke-width="3"/>''')
def fruit_tomato(x, y, r=14):
    return (f'<circle cx="{x}" cy="{y}" r="{r}" fill="{RED}" {st(3)}/>'
            f'<path d="M{x - 6} {y - r + 2} L{x} {y - r + 6} L{x + 6} {y - r + 2}" fill="none" stroke="{LEAF2}" stroke-width="3.5" stroke-linecap="round"/>'
            f'<circle cx="{x - r * 0.4:.1f}" cy="{y - r * 0.3:.1f}" r="{r * 0.25:.1f}" fill="#ffffff" opacity="0.6"/>')
V("tomato2_product", 170, fruit_tomato(-22, -64) + fruit_tomato(-4, -52, 12) + fruit_tomato(22, -96) + fruit_tomato(-18, -118, 12) + fruit_tomato(34, -76, 11))

# ---- morning glory (water spinach): hollow stems with arrow leaves ----
def arrow_leaf(x, y, ang, s=1.0, fill=LEAF):
    L, W = 34 * s, 12 * s
    return (f'<g transform="translate({x:g} {y:g}) rotate({ang:g})">'
            f'<path d="M0 0 L{-W:g} {-L * 0.2:g} Q{-W * 0.6:g} {-L * 0.6:g} 0 {-L:g} Q{W * 0.6:g} {-L * 0.6:g} {W:g} {-L * 0.2:g} Z" fill="{fill}" {st(3)}/>'
            f'<path d="M0 -3 L0 {-L * 0.75:g}" stroke="{LEAF2}" stroke-width="2.5" stroke-linecap="round"/></g>')
V("morning_glory1", 80, f'''{mound}
{stem("M-6 0 Q-10 -30 -20 -50", 4, "#9fcf5a")}{stem("M6 0 Q10 -30 18 -54", 4, "#9fcf5a")}
{arrow_leaf(-20, -50, -30)}{arrow_leaf(18, -54, 30, 1, LEAF3)}{arrow_leaf(0, -10, 0, 0.8)}''')
V("morning_glory2", 130, f'''{mound}
{stem("M-10 0 Q-20 -50 -46 -90", 5, "#9fcf5a")}{stem("M0 0 Q0 -60 -4 -112", 5, "#9fcf5a")}{stem("M10 0 Q24 -50 46 -86", 5, "#9fcf5a")}
{stem("M-30 -60 Q-50 -64 -60 -56", 4, "#9fcf5a")}{stem("M30 -54 Q50 -56 62 -46", 4, "#9fcf5a")}
{arrow_leaf(-46, -90, -40, 1.1)}{arrow_leaf(-4, -112, 0, 1.1, LEAF3)}{arrow_leaf(46, -86, 40, 1.1)}
{arrow_leaf(-60, -56, -80)}{arrow_leaf(62, -46, 80, 1, LEAF3)}{arrow_leaf(-20, -40, -20, 0.9, LEAF3)}{arrow_leaf(20, -36, 20, 0.9)}''')
def trumpet(x, y, ang):
    return (f'<circle cx="{x:g}" cy="{y:g}" r="15" fill="#d9b8f2" {st(3)}/>'
            f'<path d="M{x:g} {y - 12:g} L{x:g} {y + 12:g} M{x - 12:g} {y:g} L{x + 12:g} {y:g}" stroke="{PURP}" stroke-width="3" stroke-linecap="round"/>'
            f'<circle cx="{x:g}" cy="{y:g}" r="5" fill="#ffffff" {st(2)}/>')
V("morning_glory2_product", 130, arrow_leaf(-30, -74, -30, 1.0, "#8fe06a") + arrow_leaf(28, -70, 30, 1.0, "#8fe06a") + trumpet(-14, -100, -20) + trumpet(22, -104, 25) + trumpet(-50, -66, -50))

# ---- chili ----
def small_leaves(cx, cy, s=1.0):
    return "".join(leaf(cx + dx * s, cy + dy * s, 20 * s, 9 * s, a, LEAF if i % 2 else LEAF3, sw=2.5) for i, (dx, dy, a) in enumerate(
        [(-10, 0, -60), (10, 0, 60), (0, -6, 0), (-6, 6, -110), (6, 6, 110)]))
V("chili1", 80, young(small_leaves(0, -46, 1.2) + small_leaves(0, -26, 1.0), 56))
V("chili2", 140, f'''{mound}
{stem("M0 0 Q-2 -40 0 -70", 6)}{stem("M0 -50 Q-30 -70 -40 -100", 4)}{stem("M0 -50 Q30 -70 42 -96", 4)}{stem("M0 -70 Q4 -100 0 -120", 4)}
{small_leaves(-40, -100, 1.4)}{small_leaves(42, -96, 1.4)}{small_leaves(0, -120, 1.4)}{small_leaves(-24, -66, 1.2)}{small_leaves(24, -64, 1.2)}{small_leaves(0, -30, 1.0)}''')
def chili(x, y, ang, c=RED):
    return (f'<g transform="translate({x:g} {y:g}) rotate({ang:g})">'
            f'<path d="M-5 0 Q-8 24 2 40 Q8 24 6 0 Z" fill="{c}" {st(3)}/>'
            f'<rect x="-5" y="-6" width="10" height="8" rx="3" fill="{LEAF2}" {st(2.5)}/></g>')
V("chili2_product", 140, chili(-30, -90, 15) + chili(-10, -76, -5, "#4f9a3c") + chili(20, -88, -15) + chili(38, -70, -25, ORA) + chili(8, -52, 10))

# ---- corn ----
def blade(x, y, L, ang, fill=LEAF):
    return (f'<g transform="translate({x:g} {y:g}) rotate({ang:g})">'
            f'<path d="M-5 0 Q-12 {-L * 0.5:g} 4 {-L:g} Q10 {-L * 0.5:g} 5 0 Z" fill="{fill}" {st(3)}/></g>')
V("corn1", 110, f'''{mound}
{stem("M0 0 L0 -70", 7, "#8fd16a")}
{blade(0, -20, 60, -50)}{blade(0, -36, 64, 45, LEAF3)}{blade(0, -60, 50, -15)}{blade(0, -66, 40, 20, LEAF3)}''')
V("corn2", 240, f'''{mound}
{stem("M0 0 L0 -200", 9, "#8fd16a")}
<path d="M0 -200 L-8 -228 M0 -200 L0 -232 M0 -200 L10 -226" stroke="{OUT}" stroke-width="8" stroke-linecap="round"/>
<path d="M0 -200 L-8 -228 M0 -200 L0 -232 M0 -200 L10 -226" stroke="#e0c068" stroke-width="3.5" stroke-linecap="round"/>
{blade(0, -30, 80, -60)}{blade(0, -50, 84, 58, LEAF3)}{blade(0, -90, 84, -48, LEAF3)}{blade(0, -110, 80, 50)}{blade(0, -150, 66, -35)}{blade(0, -170, 60, 35, LEAF3)}''')
def cob(x, y, ang):
    return (f'<g transform="translate({x:g} {y:g}) rotate({ang:g})">'
            f'<path d="M0 0 Q-14 -20 -6 -54 Q0 -62 6 -54 Q14 -20 0 0 Z" fill="{YEL}" {st(3)}/>'
            f'<path d="M-5 -14 L5 -14 M-7 -26 L7 -26 M-6 -38 L6 -38 M0 -6 L0 -54" stroke="#d9a030" stroke-width="2.5" stroke-linecap="round"/>'
            f'<path d="M0 0 Q-20 -18 -14 -46 Q-6 -24 0 -8 Z M0 0 Q20 -18 14 -46 Q6 -24 0 -8 Z" fill="#9fcf5a" {st(3)}/>'
            f'<path d="M0 -56 Q-4 -66 -10 -70 M0 -56 Q4 -66 8 -72" fill="none" stroke="#c9862a" stroke-width="3" stroke-linecap="round"/></g>')
V("corn2_product", 240, cob(-4, -84, -30) + cob(4, -128, 28))

# ---- carrot ----
def fern(x, y, L, ang):
    pts = "".join(f'<path d="M0 {-L * t:.0f} L{s * L * 0.22:.0f} {-L * t - L * 0.14:.0f}" stroke="{LEAF}" stroke-width="6" stroke-linecap="round"/>' for t in (0.3, 0.5, 0.7) for s in (-1, 1))
    out = "".join(f'<path d="M0 {-L * t:.0f} L{s * L * 0.22:.0f} {-L * t - L * 0.14:.0f}" stroke="{OUT}" stroke-width="11" stroke-linecap="round"/>' for t in (0.3, 0.5, 0.7) for s in (-1, 1))
    return (f'<g transform="translate({x:g} {y:g}) rotate({ang:g})">{out}'
            f'<path d="M0 0 L0 {-L}" stroke="{OUT}" stroke-width="10" stroke-linecap="round"/>{pts}'
            f'<path d="M0 0 L0 {-L}" stroke="{LEAF2}" stroke-width="4" stroke-linecap="round"/>'
            f'<circle cx="0" cy="{-L}" r="7" fill="{LEAF3}" {st(3)}/></g>')
V("carrot1", 80, f'''{mound}{fern(-4, -2, 46, -20)}{fern(4, -2, 54, 15)}''')
V("carrot2", 130, f'''{mound}{fern(-6, -4, 80, -35)}{fern(0, -4, 100, -5)}{fern(6, -4, 90, 25)}{fern(4, -4, 70, 50)}{fern(-4, -4, 66, -60)}''')
def carrot_top(x):
    return f'''<g transform="translate({x} 0)"><path d="M-14 4 Q-16 -8 -10 -14 L10 -14 Q16 -8 14 4 Q8 12 0 14 Q-8 12 -14 4 Z" fill="#f08a32" {st(3.5)}/>
<path d="M-8 -4 L-2 -4" stroke="#c96a20" stroke-width="3" stroke-linecap="round"/><ellipse cx="-5" cy="-10" rx="4" ry="2" fill="#ffffff" opacity="0.5"/></g>'''
V("carrot2_product", 130, carrot_top(-26) + carrot_top(26) + f'''<path d="M-20 4 Q-22 -10 -14 -16 L14 -16 Q22 -10 20 4 Q10 16 0 18 Q-10 16 -20 4 Z" fill="#f08a32" {st(3.5)}/>
<path d="M-12 -6 L-4 -6 M4 2 L12 2" stroke="#c96a20" stroke-width="3" stroke-linecap="round"/>
<ellipse cx="-8" cy="-12" rx="5" ry="2.5" fill="#ffffff" opacity="0.5"/>''')

# ---- cabbage ----
def cab_leaf(x, y, r, ang, fill="#9fd46e"):
    return (f'<g transform="translate({x:g} {y:g}) rotate({ang:g})">'
            f'<path d="M0 0 Q{-r:g} {-r * 0.4:g} {-r * 0.7:g} {-r * 1.2:g} Q0 {-r * 1.6:g} {r * 0.7:g} {-r * 1.2:g} Q{r:g} {-r * 0.4:g} 0 0 Z" fill="{fill}" {st(3.5)}/>'
            f'<path d="M0 -4 L0 {-r * 1.1:g}" stroke="#cfeeb0" stroke-width="4" stroke-linecap="round"/></g>')
V("cabbage1", 70, f'''{mound}{cab_leaf(-6, -2, 22, -50)}{cab_leaf(6, -2, 22, 50)}{cab_leaf(0, -2, 24, 0, "#b6e08a")}''')
V("cabbage2", 110, f'''{mound}{cab_leaf(-10, -4, 36, -70, "#7fc650")}{cab_leaf(10, -4, 36, 70, "#7fc650")}{cab_leaf(-6, -4, 38, -30)}{cab_leaf(6, -4, 38, 30)}{cab_leaf(0, -4, 30, 0, "#b6e08a")}''')
V("cabbage2_product", 110, f'''<circle cx="0" cy="-36" r="32" fill="#c6ec9a" {st(4)}/>
<path d="M-26 -24 Q-10 -50 20 -56 M-20 -10 Q6 -24 28 -44 M0 -68 Q-10 -50 -30 -44" fill="none" stroke="#8fd16a" stroke-width="4" stroke-linecap="round"/>
<path d="M-34 -28 Q-40 0 0 2 Q40 0 34 -28 Q20 -10 0 -12 Q-20 -10 -34 -28 Z" fill="#9fd46e" {st(3.5)}/>
{hl(-12, -52, 8, 4, -30, 0.5)}''')

# ---- eggplant ----
def broad(x, y, L, ang, fill=LEAF):
    return leaf(x, y, L, L * 0.55, ang, fill)
V("eggplant1", 80, young(broad(0, -40, 34, -55) + broad(0, -44, 32, 55, LEAF3) + broad(0, -56, 26, 0), 56))
V("eggplant2", 150, f'''{mound}
{stem("M0 0 Q-4 -50 0 -100", 7, "#7a6a9a")}{stem("M0 -60 Q-30 -80 -44 -110", 5, "#7a6a9a")}{stem("M0 -60 Q30 -76 44 -104", 5, "#7a6a9a")}
{broad(-44, -108, 50, -40)}{broad(44, -102, 50, 40, LEAF3)}{broad(0, -98, 48, 0, LEAF3)}{broad(-10, -50, 44, -80)}{broad(10, -46, 44, 80)}{broad(0, -20, 30, -120, LEAF3)}''')
def aubergine(x, y, ang):
    return (f'<g transform="translate({x:g} {y:g}) rotate({ang:g})">'
            f'<path d="M-8 0 Q-18 30 -6 48 Q8 58 14 40 Q16 20 8 0 Z" fill="#7b4aa8" {st(3.5)}/>'
            f'<path d="M-12 2 L0 -8 L12 2 L4 8 L-4 8 Z" fill="{LEAF2}" {st(3)}/>'
            f'<ellipse cx="-4" cy="24" rx="3" ry="9" fill="#ffffff" opacity="0.4"/></g>')
V("eggplant2_product", 150, aubergine(-26, -88, 20) + aubergine(18, -84, -15) + aubergine(-2, -60, 5))

# ---- pumpkin (vine on the ground) ----
def round_leaf(x, y, r, fill=LEAF):
    return (f'<path d="M{x} {y} Q{x - r} {y - r * 0.2} {x - r * 0.8} {y - r} Q{x - r * 0.3} {y - r * 1.4} {x} {y - r * 1.1} Q{x + r * 0.3} {y - r * 1.4} {x + r * 0.8} {y - r} Q{x + r} {y - r * 0.2} {x} {y} Z" fill="{fill}" {st(3.5)}/>'
            f'<path d="M{x} {y - 4} L{x} {y - r * 0.9} M{x} {y - r * 0.5} L{x - r * 0.45} {y - r * 0.85} M{x} {y - r * 0.5} L{x + r * 0.45} {y - r * 0.85}" stroke="{LEAF2}" stroke-width="2.5" stroke-linecap="round"/>')
V("pumpkin1", 70, f'''{mound}{stem("M0 0 Q-10 -14 -20 -20 M0 0 Q10 -14 22 -18", 4)}{round_leaf(-20, -18, 24)}{round_leaf(22, -16, 22, LEAF3)}''')
V("pumpkin2", 110, f'''{mound}
{stem("M0 0 Q-30 -4 -60 -10 M0 0 Q30 -6 62 -4 M0 0 Q-4 -30 0 -50", 4)}
<path d="M-60 -10 q-6 -12 4 -16 M62 -4 q8 -10 -2 -16" fill="none" stroke="{LEAF2}" stroke-width="3" stroke-linecap="round"/>
{round_leaf(-50, -8, 30)}{round_leaf(52, -4, 30, LEAF3)}{round_leaf(0, -40, 34)}{round_leaf(-20, 2, 22, LEAF3)}{round_leaf(24, 2, 22)}
<circle cx="30" cy="-50" r="8" fill="{YEL}" {st(3)}/>''')
V("pumpkin2_product", 110, f'''<ellipse cx="0" cy="-24" rx="40" ry="28" fill="#f08a32" {st(4)}/>
<path d="M-14 -50 Q-24 -24 -14 2 M14 -50 Q24 -24 14 2 M0 -52 L0 4" fill="none" stroke="#c96a20" stroke-width="4" stroke-linecap="round"/>
<path d="M0 -50 L4 -64" stroke="{OUT}" stroke-width="11" stroke-linecap="round"/><path d="M0 -50 L4 -64" stroke="#8a6a3a" stroke-width="5" stroke-linecap="round"/>
{hl(-22, -36, 8, 4, -30, 0.55)}''')

# ---- strawberry ----
def trefoil(x, y, s=1.0, fill=LEAF):
    return "".join(f'<g transform="translate({x:g} {y:g}) rotate({a})"><ellipse cx="0" cy="{-14 * s:g}" rx="{10 * s:g}" ry="{14 * s:g}" fill="{fill}" {st(3)}/><path d="M0 {-4 * s:g} L0 {-22 * s:g}" stroke="{LEAF2}" stroke-width="2"/></g>' for a in (-55, 0, 55))
V("strawberry1", 60, f'''{mound}{stem("M0 0 L-10 -24 M0 0 L12 -22", 3)}{trefoil(-10, -24, 0.9)}{trefoil(12, -22, 0.9, LEAF3)}''')
V("strawberry2", 90, f'''{mound}
{stem("M0 0 L-30 -36 M0 0 L0 -50 M0 0 L30 -34 M0 0 L-44 -10 M0 0 L44 -12", 3)}
{trefoil(-30, -36, 1.2)}{trefoil(0, -50, 1.2, LEAF3)}{trefoil(30, -34, 1.2)}{trefoil(-44, -10, 1.0, LEAF3)}{trefoil(44, -12, 1.0, LEAF3)}
<circle cx="-16" cy="-16" r="6" fill="#ffffff" {st(2.5)}/><circle cx="-16" cy="-16" r="2" fill="{YEL}"/>''')
def berry(x, y):
    return (f'<path d="M{x - 11} {y - 2} Q{x - 12} {y + 14} {x} {y + 20} Q{x + 12} {y + 14} {x + 11} {y - 2} Q{x} {y - 8} {x - 11} {y - 2} Z" fill="#e8403a" {st(3)}/>'
            f'<path d="M{x - 9} {y - 4} L{x} {y - 1} L{x + 9} {y - 4} L{x} {y - 10} Z" fill="{LEAF}" {st(2.5)}/>'
            + "".join(f'<circle cx="{x + dx}" cy="{y + dy}" r="1.6" fill="#ffe08a"/>' for dx, dy in [(-5, 4), (4, 6), (-2, 11), (5, 13)]))
V("strawberry2_product", 90, berry(-22, -12) + berry(18, -20) + berry(-2, -6) + berry(36, -2))

# ---- watermelon ----
V("watermelon1", 70, f'''{mound}{stem("M0 0 Q-12 -10 -22 -14 M0 0 Q12 -12 20 -20", 4)}{round_leaf(-22, -12, 20, LEAF3)}{round_leaf(20, -18, 22)}''')
V("watermelon2", 100, f'''{mound}
{stem("M0 0 Q-34 -2 -64 -12 M0 0 Q34 -8 64 -8 M0 0 Q6 -24 0 -40", 4)}
<path d="M-64 -12 q-8 -10 0 -16 q8 -2 4 6 M64 -8 q8 -10 0 -16" fill="none" stroke="{LEAF2}" stroke-width="3" stroke-linecap="round"/>
{round_leaf(-40, -4, 26, LEAF3)}{round_leaf(44, -4, 26)}{round_leaf(2, -34, 28)}{round_leaf(-64, -10, 18)}{round_leaf(64, -6, 18, LEAF3)}
<circle cx="-26" cy="-40" r="7" fill="{YEL}" {st(3)}/>''')
V("watermelon2_product", 100, f'''<ellipse cx="0" cy="-24" rx="46" ry="30" fill="#4fa03a" {st(4)}/>
<path d="M-30 -46 Q-40 -24 -30 0 M-10 -53 Q-18 -24 -10 5 M10 -53 Q18 -24 10 5 M30 -46 Q40 -24 30 0" fill="none" stroke="#2f6f2a" stroke-width="6" stroke-linecap="round"/>
{hl(-22, -38, 10, 4, -20, 0.45)}''')
