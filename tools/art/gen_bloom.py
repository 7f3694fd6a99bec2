"""Wild-plant stages: bloom/NAME1 (sprout), NAME2 (growing), NAME3 (ripe, the pickable one). Origin at the foot."""
from svg import svg, st, hl, g, OUT
from world import *
from gen_veg import leaf, stem, small_leaves, trefoil

def B(name, h, body, w=160):
    svg("bloom/" + name, (-w / 2, -h, w, h + 16), body)

grass = f'<path d="M-34 0 Q-30 -16 -40 -26 Q-22 -16 -20 0 Z M20 0 Q24 -18 38 -24 Q30 -12 32 0 Z" fill="{LEAF}" {st(3)}/>'
base = f'<ellipse cx="0" cy="0" rx="36" ry="8" fill="{OUT}" opacity="0.15"/>'

# mushroom: a button, a small cap, a full cluster
def cap(x, y, r, c="#e8553f"):
    return (f'<rect x="{x - r * 0.35:.1f}" y="{y - r * 0.2:.1f}" width="{r * 0.7:.1f}" height="{-y + r * 0.2:.1f}" rx="{r * 0.2:.1f}" fill="{CREAM}" {st(3)}/>'
            f'<path d="M{x - r} {y} Q{x - r} {y - r * 1.1:.1f} {x} {y - r * 1.1:.1f} Q{x + r} {y - r * 1.1:.1f} {x + r} {y} Z" fill="{c}" {st(3.5)}/>'
            f'<circle cx="{x - r * 0.4:.1f}" cy="{y - r * 0.55:.1f}" r="{r * 0.16:.1f}" fill="#ffffff"/><circle cx="{x + r * 0.35:.1f}" cy="{y - r * 0.7:.1f}" r="{r * 0.12:.1f}" fill="#ffffff"/>')
B("mushroom1", 50, base + grass + cap(0, -8, 12))
B("mushroom2", 70, base + grass + cap(-8, -14, 20) + cap(16, -6, 11))
B("mushroom3", 100, base + grass + cap(-16, -22, 30) + cap(24, -12, 20) + cap(2, -4, 12, "#f07a5f"))

# herb: a leafy sprig
def sprig(x, s, ang):
    return (f'<g transform="translate({x} 0) rotate({ang})">{stem(f"M0 0 L0 {-70 * s:.0f}", 4, LEAF2)}'
            + "".join(leaf(0, -y * s, 24 * s, 10 * s, a, LEAF if i % 2 else LEAF3, sw=2.5) for i, (y, a) in enumerate([(20, -60), (28, 60), (42, -55), (50, 55), (64, 0)]))
            + "</g>")
B("herb1", 50, base + sprig(0, 0.55, 0))
B("herb2", 80, base + sprig(-8, 0.85, -12) + sprig(10, 0.75, 14))
B("herb3", 120, base + sprig(-16, 1.25, -16) + sprig(2, 1.45, 0) + sprig(20, 1.15, 18) + f'<circle cx="2" cy="-100" r="6" fill="#ffffff" {st(2.5)}/><circle cx="-30" cy="-76" r="5" fill="#ffffff" {st(2.5)}/>')

# mulberry: a shrub that fruits
def shrub(r, y):
    return blob_canopy(0, y, r, fill="#7fc650", dark="#5e9a44", light="#a6d477", w=3.5,
                       lobes=[(-0.6, 0.2, 0.55), (0.6, 0.2, 0.55), (0, -0.15, 0.7), (-0.3, 0.3, 0.55), (0.3, 0.3, 0.55)])
def berries(x, y):
    return "".join(f'<circle cx="{x + dx}" cy="{y + dy}" r="5" fill="#4a2a5a" {st(2)}/>' for dx, dy in [(0, 0), (6, 4), (-5, 5), (2, 9), (7, 12)]) + f'<circle cx="{x - 1}" cy="{y - 1}" r="1.6" fill="#ffffff" opacity="0.7"/>'
B("mulberry1", 60, base + stem("M0 0 L0 -24", 5, WOOD2) + leaf(0, -22, 26, 14, -40, LEAF3) + leaf(0, -22, 26, 14, 40))
B("mulberry2", 100, base + stem("M0 0 L0 -30", 7, WOOD2) + shrub(36, -52))
B("mulberry3", 130, base + stem("M0 0 L0 -36", 8, WOOD2) + shrub(50, -70) + berries(-30, -76) + berries(18, -98) + berries(26, -58) + berries(-8, -50) + berries(-16, -106))

# wildflower: a rosette, a bud, a full bloom
def bloom_head(x, y, r, c):
    petals = "".join(f'<ellipse cx="{x}" cy="{y - r * 0.7:.1f}" rx="{r * 0.42:.1f}" ry="{r * 0.62:.1f}" fill="{c}" {st(3)} transform="rotate({a} {x} {y})"/>' for a in range(0, 360, 60))
    return petals + f'<circle cx="{x}" cy="{y}" r="{r * 0.42:.1f}" fill="{YEL}" {st(3)}/>'
B("wildflower1", 50, base + leaf(0, 0, 30, 10, -50) + leaf(0, 0, 30, 10, 50, LEAF3) + leaf(0, 0, 26, 9, 0))
B("wildflower2", 90, base + stem("M0 0 Q-2 -30 0 -60", 4) + leaf(0, -4, 34, 11, -55) + leaf(0, -4, 34, 11, 55, LEAF3)
  + f'<ellipse cx="0" cy="-66" rx="9" ry="13" fill="{PINK}" {st(3)}/><path d="M-8 -58 L0 -52 L8 -58" fill="{LEAF}" {st(2.5)}/>')
B("wildflower3", 130, base + stem("M-4 0 Q-10 -50 -20 -90", 4) + stem("M4 0 Q14 -40 26 -70", 4) + stem("M0 0 L2 -50", 4)
  + leaf(0, -4, 38, 12, -60) + leaf(0, -4, 38, 12, 60, LEAF3)
  + bloom_head(-20, -96, 22, PINK) + bloom_head(26, -74, 18, "#ffffff") + bloom_head(2, -52, 15, PURP))
