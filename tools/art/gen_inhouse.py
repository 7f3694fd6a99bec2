"""The house interior pieces that decorations replace. Wall and floor share the full-screen canvas
(origin at the centre, like a place background): the wall fills the top down to the floor line at y = -60,
the floor fills the rest. Bed, door and chest stand on the floor (origin at the bottom centre)."""
from svg import svg, st, hl, g, OUT
from world import *

FULL = (-1400, -600, 2800, 1200)  # wide enough for a 2340x1080 screen
stripes = "".join(f'<rect x="{x}" y="-600" width="40" height="440" fill="#f7e7c4"/>' for x in range(-1400, 1400, 120))
dots = "".join(f'<circle cx="{x + 60}" cy="{y}" r="6" fill="#f0d8a8"/>' for x in range(-1400, 1400, 120) for y in range(-560, -180, 90))
svg("decoration/wall1", FULL, f'''<rect x="-1400" y="-600" width="2800" height="560" fill="#fff1d2"/>
{stripes}
{dots}
<rect x="-1400" y="-170" width="2800" height="24" fill="{WOOD}" {st(4)}/>
<rect x="-1400" y="-146" width="2800" height="86" fill="#e0b27a"/>
{"".join(f'<rect x="{x}" y="-132" width="200" height="58" rx="6" fill="none" stroke="{WOOD}" stroke-width="5"/>' for x in range(-1380, 1400, 240))}
<rect x="-1400" y="-74" width="2800" height="22" fill="{WOOD2}" {st(4)}/>''', size=(2800, 1200))
planks = []
for i, y in enumerate(range(-52, 600, 64)):
    off = (i % 3) * 140
    planks.append(f'<rect x="-1400" y="{y}" width="2800" height="64" fill="{"#d9a066" if i % 2 else "#d29a5e"}"/>')
    planks.append(f'<path d="M-1400 {y} L1400 {y}" stroke="#b07a45" stroke-width="4"/>')
    planks.append("".join(f'<path d="M{x} {y} L{x} {y + 64}" stroke="#b07a45" stroke-width="4"/>' for x in range(-1400 + off, 1400, 420)))
    planks.append("".join(f'<path d="M{x + 60} {y + 22} L{x + 160} {y + 22}" stroke="#e4b47e" stroke-width="4" stroke-linecap="round"/>' for x in range(-1300 + off, 1400, 840)))
svg("decoration/floor1", FULL, f'''{"".join(planks)}
<rect x="-1400" y="-60" width="2800" height="14" fill="{OUT}" opacity="0.15"/>''', size=(2800, 1200))
standing_s("decoration/bed1", 480, 300, f'''<rect x="-210" y="-270" width="44" height="270" rx="14" fill="{WOOD2}" {st(5)}/>
<circle cx="-188" cy="-272" r="22" fill="{WOOD}" {st(4)}/>
<rect x="180" y="-150" width="36" height="150" rx="12" fill="{WOOD2}" {st(5)}/>
<circle cx="198" cy="-152" r="18" fill="{WOOD}" {st(4)}/>
<rect x="-180" y="-80" width="370" height="40" rx="6" fill="{WOOD}" {st(5)}/>
<rect x="-176" y="-150" width="360" height="76" rx="16" fill="#ffffff" {st(5)}/>
<rect x="-160" y="-200" width="120" height="60" rx="26" fill="#ffffff" {st(5)}/>
<path d="M-140 -186 Q-100 -194 -64 -186" fill="none" stroke="#e3ddd2" stroke-width="5" stroke-linecap="round"/>
<path d="M-60 -160 Q60 -176 190 -150 L190 -70 Q60 -60 -60 -70 Z" fill="{BLUE}" {st(5)}/>
<path d="M-40 -140 L170 -136 M-40 -110 L170 -108" stroke="#8fcdf0" stroke-width="8" stroke-linecap="round"/>
<path d="M-60 -160 Q-70 -116 -60 -70" fill="none" stroke="{BLUE2}" stroke-width="6"/>
<path d="M-170 -40 L-170 0 M170 -40 L170 0" stroke="{OUT}" stroke-width="14" stroke-linecap="round"/>''', 10, 0.75)
svg("decoration/bed1_shadow", (-180, -30, 360, 60), f'<ellipse cx="0" cy="0" rx="172" ry="22" fill="{OUT}" opacity="0.2"/>')
standing_s("decoration/door1", 220, 340, f'''<rect x="-100" y="-330" width="200" height="330" rx="14" fill="{WOOD2}" {st(5)}/>
<rect x="-84" y="-316" width="168" height="316" rx="10" fill="{WOOD}" {st(4)}/>
<rect x="-64" y="-294" width="128" height="120" rx="10" fill="none" stroke="{WOOD2}" stroke-width="7"/>
<rect x="-64" y="-152" width="128" height="128" rx="10" fill="none" stroke="{WOOD2}" stroke-width="7"/>
<circle cx="60" cy="-160" r="11" fill="{YEL}" {st(4)}/>
<path d="M-70 -300 L-70 -200" stroke="{WOOD3}" stroke-width="6" stroke-linecap="round"/>''', 6, 0.8)
