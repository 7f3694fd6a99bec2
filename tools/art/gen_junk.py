"""Junk pieces on the ground: cover kinds and regrowing kinds. Origin at the bottom centre."""
from svg import st, hl, g, OUT
from world import *

def J(name, w, h, body):
    standing("junk/" + name, w, h, body, 14)

J("rock1", 160, 130, f'''{shadow(70, 14)}
<path d="M-66 0 Q-74 -40 -50 -70 Q-30 -104 10 -100 Q52 -96 66 -60 Q78 -26 66 0 Z" fill="{STONE}" {st(4)}/>
<path d="M-66 0 Q-50 -10 -20 -6 Q20 -2 66 0 Z" fill="{STONE2}" {st(4)}/>
<path d="M-40 -66 Q-20 -88 10 -86" fill="none" stroke="{STONE3}" stroke-width="8" stroke-linecap="round"/>
<path d="M20 -70 Q36 -46 24 -20 M-20 -40 L-6 -30" fill="none" stroke="{STONE2}" stroke-width="5" stroke-linecap="round"/>
<path d="M-70 0 Q-72 -14 -60 -18 Q-56 -6 -48 0 M60 0 Q70 -16 80 -6" fill="{LEAF}" {st(3)}/>''')
J("smalltree1", 150, 190, f'''{shadow(56, 12)}
<path d="M-10 0 Q-6 -50 -8 -90 L8 -90 Q6 -50 10 0 Z" fill="{WOOD2}" {st(4)}/>
<path d="M4 -60 Q24 -70 30 -88" fill="none" {st(8)}/>
<path d="M4 -60 Q24 -70 30 -88" fill="none" stroke="{WOOD2}" stroke-width="3" stroke-linecap="round"/>
{blob_canopy(0, -128, 50, fill="#7fb85a", dark="#5e9a44", light="#a6d477")}
<path d="M-18 0 Q-30 -8 -34 -2 M18 0 Q30 -8 34 -2" fill="none" {st(5)}/>''')
blades = ""
for i, (x, hgt, lean) in enumerate([(-50, 70, -14), (-34, 96, -8), (-18, 84, 4), (-4, 110, -4), (10, 92, 10), (26, 104, 6), (40, 80, 16), (54, 64, 20)]):
    c = "#e0c068" if i % 2 else "#d2a94e"
    blades += f'<path d="M{x - 8} 0 Q{x + lean * 0.3:.0f} {-hgt * 0.6:.0f} {x + lean} {-hgt} Q{x + 4} {-hgt * 0.5:.0f} {x + 8} 0 Z" fill="{c}" {st(3.5)}/>\n'
J("drygrass1", 150, 130, f'''{shadow(62, 12)}
{blades}
<path d="M-60 0 L60 0" stroke="{OUT}" stroke-width="4" stroke-linecap="round"/>''')
wblades = ""
for i, (x, hgt, lean) in enumerate([(-40, 56, -16), (-24, 74, -6), (-8, 60, 2), (8, 80, 6), (24, 64, 14), (38, 50, 18)]):
    c = LEAF if i % 2 else "#7fc650"
    wblades += f'<path d="M{x - 8} 0 Q{x + lean * 0.3:.0f} {-hgt * 0.6:.0f} {x + lean} {-hgt} Q{x + 4} {-hgt * 0.5:.0f} {x + 8} 0 Z" fill="{c}" {st(3.5)}/>\n'
J("weed1", 130, 100, f'''{shadow(52, 10)}
{wblades}
<circle cx="-22" cy="-76" r="7" fill="{YEL}" {st(3)}/><circle cx="26" cy="-66" r="6" fill="#ffffff" {st(3)}/>''')
J("pebble1", 130, 70, f'''{shadow(56, 10)}
<ellipse cx="-28" cy="-14" rx="26" ry="16" fill="{STONE}" {st(4)}/>
<ellipse cx="20" cy="-12" rx="20" ry="13" fill="#bcc5cd" {st(4)}/>
<ellipse cx="0" cy="-30" rx="18" ry="12" fill="{STONE}" {st(4)}/>
<ellipse cx="42" cy="-8" rx="10" ry="7" fill="{STONE2}" {st(3.5)}/>
<path d="M-40 -20 Q-32 -26 -22 -26 M-8 -34 Q0 -38 8 -36" fill="none" stroke="{STONE3}" stroke-width="4" stroke-linecap="round"/>''')
def stick(x1, y1, x2, y2, w=12):
    return (f'<path d="M{x1} {y1} L{x2} {y2}" stroke="{OUT}" stroke-width="{w + 8}" stroke-linecap="round"/>'
            f'<path d="M{x1} {y1} L{x2} {y2}" stroke="{WOOD}" stroke-width="{w}" stroke-linecap="round"/>')
J("twig1", 150, 80, f'''{shadow(62, 10)}
{stick(-56, -12, 50, -28)}
{stick(-40, -34, 56, -8, 10)}
{stick(0, -20, 14, -50, 6)}
{stick(-20, -44, 30, -40, 8)}
<ellipse cx="16" cy="-56" rx="9" ry="5" fill="{LEAF}" {st(2.5)} transform="rotate(-30 16 -56)"/>''')
J("bush_wild1", 170, 130, f'''{shadow(72, 14)}
{blob_canopy(0, -54, 56, fill="#7fb85a", dark="#5e9a44", light="#a6d477", lobes=[(-0.7, 0.25, 0.5), (0.7, 0.25, 0.5), (0, -0.2, 0.65), (-0.35, 0.3, 0.55), (0.35, 0.3, 0.55)])}
<path d="M-50 -80 L-60 -96 M40 -92 L48 -110 M0 -104 L-4 -122" fill="none" {st(7)}/>
<path d="M-50 -80 L-60 -96 M40 -92 L48 -110 M0 -104 L-4 -122" fill="none" stroke="{WOOD2}" stroke-width="3" stroke-linecap="round"/>''')
J("stump1", 150, 110, f'''{shadow(66, 12)}
<path d="M-50 0 Q-40 -10 -40 -60 L40 -60 Q40 -10 50 0 Z" fill="{WOOD2}" {st(4)}/>
<ellipse cx="0" cy="-60" rx="40" ry="16" fill="{WOOD3}" {st(4)}/>
<ellipse cx="0" cy="-60" rx="26" ry="10" fill="none" stroke="{WOOD}" stroke-width="4"/>
<ellipse cx="0" cy="-60" rx="11" ry="4" fill="none" stroke="{WOOD}" stroke-width="4"/>
<path d="M-24 -40 L-24 -10 M10 -38 L12 -8" stroke="#8a5529" stroke-width="4" stroke-linecap="round"/>
<path d="M-64 0 Q-56 -20 -44 -14 M64 0 Q56 -18 46 -12" fill="none" {st(8)}/>
<path d="M-64 0 Q-56 -20 -44 -14 M64 0 Q56 -18 46 -12" fill="none" stroke="{WOOD2}" stroke-width="3" stroke-linecap="round"/>''')
J("ore1", 150, 120, f'''{shadow(66, 12)}
<path d="M-60 0 Q-66 -50 -30 -84 Q0 -98 34 -82 Q66 -60 62 0 Z" fill="#8d8f99" {st(4)}/>
<path d="M-36 -70 Q-14 -86 12 -82" fill="none" stroke="#b4b6c0" stroke-width="7" stroke-linecap="round"/>
<path d="M-30 -40 L-16 -52 L-4 -36 L-18 -26 Z" fill="#d07a3a" {st(3)}/>
<path d="M14 -60 L30 -66 L34 -50 L20 -44 Z" fill="#e09a4a" {st(3)}/>
<path d="M16 -26 L30 -32 L36 -16 L20 -12 Z" fill="#d07a3a" {st(3)}/>
<path d="M-60 0 Q0 -12 62 0 Z" fill="#6f717c" {st(4)}/>''')
J("trash1", 150, 100, f'''{shadow(62, 12)}
<path d="M-50 0 Q-40 -30 -10 -30 Q20 -36 40 -20 Q56 -10 54 0 Z" fill="#b9a88a" {st(4)}/>
<g transform="rotate(-70 -20 -36)"><rect x="-40" y="-52" width="40" height="30" rx="5" fill="#d8594a" {st(4)}/><rect x="-32" y="-52" width="12" height="30" fill="#f3ddb0"/><rect x="-40" y="-52" width="40" height="30" rx="5" fill="none" {st(4)}/></g>
<g transform="rotate(-20 24 -30)"><rect x="0" y="-42" width="50" height="22" rx="10" fill="#bfe3f2" {st(4)}/><rect x="48" y="-38" width="12" height="14" rx="3" fill="{BLUE}" {st(3)}/><rect x="12" y="-40" width="16" height="18" fill="#ffffff" opacity="0.6"/></g>
<path d="M-56 0 Q-50 -14 -44 0 M44 0 Q52 -18 58 0" fill="{LEAF}" {st(3)}/>''')
J("trash2", 150, 110, f'''{shadow(62, 12)}
<path d="M-44 -2 L-44 -70 Q-44 -84 -30 -84 L-6 -84 Q6 -84 6 -70 L6 -40 Q30 -40 44 -30 Q56 -20 54 -2 Z" fill="#8a5a36" {st(4)}/>
<path d="M-44 -2 L54 -2 L54 8 L-44 8 Z" fill="#5c4330" {st(4)}/>
<path d="M-30 -66 L-10 -66 M-30 -52 L-10 -52" stroke="#c49a6a" stroke-width="4" stroke-linecap="round"/>
<path d="M20 -34 Q28 -24 24 -12" fill="none" stroke="#5c4330" stroke-width="4" stroke-linecap="round"/>
<path d="M-58 6 Q-52 -16 -42 4 M50 6 Q60 -14 66 6" fill="{LEAF}" {st(3)}/>''')
# water hyacinth floats on the lake: origin at the water line
J("hyacinth1", 160, 130, f'''<ellipse cx="0" cy="0" rx="70" ry="14" fill="#ffffff" opacity="0.35"/>
<ellipse cx="-34" cy="-14" rx="30" ry="16" fill="{LEAF}" {st(3.5)} transform="rotate(-20 -34 -14)"/>
<ellipse cx="34" cy="-14" rx="30" ry="16" fill="{LEAF}" {st(3.5)} transform="rotate(20 34 -14)"/>
<ellipse cx="0" cy="-20" rx="26" ry="18" fill="#7fc650" {st(3.5)}/>
<path d="M0 -30 L0 -80" stroke="{OUT}" stroke-width="9" stroke-linecap="round"/>
<path d="M0 -30 L0 -80" stroke="{LEAF2}" stroke-width="4" stroke-linecap="round"/>
{"".join(f'<circle cx="{x}" cy="{y}" r="10" fill="{c}" {st(3)}/>' for x, y, c in [(-10, -80, PURP), (10, -86, "#c9a2ee"), (-4, -100, PURP), (12, -104, "#c9a2ee"), (2, -118, PURP)])}
<circle cx="2" cy="-100" r="3" fill="{YEL}"/>''')
