"""Village props. Standing props: origin at the bottom centre; flat pieces: origin at the centre."""
import math
from svg import st, hl, g, OUT
from world import *
import ui_icons as I

# ---------------- lamps (same canvas on and off so they swap in place) ----------------
def lamp(on):
    glow = (f'<circle cx="0" cy="-250" r="110" fill="{YEL}" opacity="0.18"/>'
            f'<circle cx="0" cy="-250" r="70" fill="{YEL}" opacity="0.25"/>'
            f'<circle cx="0" cy="-250" r="40" fill="#fff6c8" opacity="0.45"/>') if on else ""
    glass = "#ffe680" if on else "#dfe7ec"
    inner = f'<circle cx="0" cy="-246" r="10" fill="#ffffff" opacity="0.9"/>' if on else f'<path d="M-8 -262 L-8 -236" stroke="#ffffff" stroke-width="4" stroke-linecap="round" opacity="0.8"/>'
    return f'''{shadow(44, 12)}
{glow}
<path d="M-26 0 L-18 -26 L18 -26 L26 0 Z" fill="#4f5b66" {st(4)}/>
<rect x="-7" y="-210" width="14" height="190" fill="#5f6b76" {st(4)}/>
<path d="M-30 -212 L30 -212 L22 -222 L-22 -222 Z" fill="#4f5b66" {st(4)}/>
<path d="M-22 -222 L-26 -276 L26 -276 L22 -222 Z" fill="{glass}" {st(4)}/>
{inner}
<path d="M0 -222 L0 -276" stroke="#4f5b66" stroke-width="4"/>
<path d="M-34 -276 L0 -300 L34 -276 Z" fill="#4f5b66" {st(4)}/>
<circle cx="0" cy="-304" r="7" fill="#4f5b66" {st(3)}/>'''
standing("prop/lamp_off", 240, 360, lamp(False), 20)
standing("prop/lamp_on", 240, 360, lamp(True), 20)
flat("prop/lamp_glow", 240, 240, f'''<circle cx="0" cy="0" r="116" fill="{YEL}" opacity="0.16"/>
<circle cx="0" cy="0" r="76" fill="{YEL}" opacity="0.22"/>
<circle cx="0" cy="0" r="42" fill="#fff6c8" opacity="0.4"/>''')

# ---------------- trees and bushes ----------------
standing("prop/tree1", 320, 420, f'''{shadow(120, 26)}
<path d="M-22 0 Q-14 -80 -16 -150 L16 -150 Q14 -80 22 0 Z" fill="{WOOD2}" {st(4)}/>
<path d="M-4 -20 Q0 -70 -4 -130" fill="none" stroke="{WOOD}" stroke-width="5" stroke-linecap="round"/>
<path d="M10 -110 Q40 -130 52 -160" fill="none" {st(10)}/>
<path d="M10 -110 Q40 -130 52 -160" fill="none" stroke="{WOOD2}" stroke-width="4" stroke-linecap="round"/>
{blob_canopy(0, -260, 120)}''', 30)
def tier(y, w, h):
    return (f'<path d="M0 {y - h} Q{w * 0.3:.0f} {y - h * 0.55:.0f} {w:.0f} {y - 10} Q{w + 6:.0f} {y + 4} {w - 14:.0f} {y + 4} L{-w + 14:.0f} {y + 4} Q{-w - 6:.0f} {y + 4} {-w:.0f} {y - 10} Q{-w * 0.3:.0f} {y - h * 0.55:.0f} 0 {y - h} Z" fill="{LEAF2}" {st(4)}/>'
            f'<path d="M0 {y - h + 8} Q{w * 0.26:.0f} {y - h * 0.55:.0f} {w - 12:.0f} {y - 14} Q0 {y - 2} {-w + 12:.0f} {y - 14} Q{-w * 0.26:.0f} {y - h * 0.55:.0f} 0 {y - h + 8} Z" fill="{LEAF}" stroke="none"/>'
            f'<path d="M{-w * 0.25:.0f} {y - h * 0.6:.0f} Q{-w * 0.4:.0f} {y - h * 0.35:.0f} {-w * 0.55:.0f} {y - 24}" fill="none" stroke="{LEAF3}" stroke-width="9" stroke-linecap="round"/>')
standing("prop/tree2", 240, 460, f'''{shadow(84, 20)}
<rect x="-14" y="-80" width="28" height="80" fill="{WOOD2}" {st(4)}/>
{tier(-70, 108, 170)}
{tier(-170, 88, 160)}
{tier(-270, 64, 170)}''', 24)
# coconut palm
fronds = ""
for ang, ln in [(-160, 150), (-120, 130), (-60, 130), (-20, 150), (-90, 110), (20, 120), (160, 120)]:
    a = math.radians(ang)
    ex, ey = 30 + ln * math.cos(a), -400 + ln * math.sin(a) * 0.7 + (40 if abs(ang) > 100 or ang > 0 else 0)
    mx, my = 30 + ln * 0.5 * math.cos(a), -400 + ln * 0.5 * math.sin(a) * 0.7 - 30
    fronds += f'<path d="M30 -400 Q{mx:.0f} {my - 10:.0f} {ex:.0f} {ey:.0f} Q{mx:.0f} {my + 24:.0f} 30 -392 Z" fill="{LEAF}" {st(4)}/>\n'
standing("prop/tree3", 360, 500, f'''{shadow(70, 18)}
<path d="M-18 0 Q-20 -200 24 -400 L38 -398 Q6 -200 18 0 Z" fill="#c9a06a" {st(4)}/>
<path d="M-10 -60 L12 -64 M-10 -130 L14 -132 M-6 -200 L20 -200 M4 -270 L28 -268 M14 -340 L34 -336" fill="none" stroke="#a07a48" stroke-width="4" stroke-linecap="round"/>
{fronds}
<circle cx="18" cy="-384" r="14" fill="#8a6a3a" {st(3.5)}/>
<circle cx="42" cy="-380" r="14" fill="#8a6a3a" {st(3.5)}/>
<circle cx="30" cy="-370" r="14" fill="#9a7a48" {st(3.5)}/>''', 24)
# banana plant
leaves = ""
for sx, ang in [(-1, 30), (1, 25), (-1, 70), (1, 75), (0, 90)]:
    t = f"rotate({-ang * sx if sx else 0} 0 -150)"
    leaves += f'<path d="M0 -150 Q-20 -260 0 -330 Q24 -260 0 -150 Z" fill="{LEAF3 if sx == 0 else LEAF}" {st(4)} transform="{t}"/>\n'
    leaves += f'<path d="M0 -160 L0 -320" stroke="{LEAF2}" stroke-width="3" transform="{t}"/>\n'
standing("prop/tree4", 300, 360, f'''{shadow(70, 16)}
<path d="M-16 0 Q-12 -80 -8 -160 L8 -160 Q12 -80 16 0 Z" fill="#9fcf5a" {st(4)}/>
<path d="M-4 -20 L-4 -140" stroke="#7fb85a" stroke-width="4"/>
{leaves}''', 20)
standing("prop/bush1", 200, 130, f'''{shadow(88, 16)}
{blob_canopy(0, -58, 62, lobes=[(-0.6, 0.2, 0.55), (0.6, 0.2, 0.55), (0, -0.15, 0.7), (-0.3, 0.3, 0.55), (0.3, 0.3, 0.55)])}''', 18)
bl = "".join(f'<circle cx="{x}" cy="{y}" r="9" fill="{c}" {st(3)}/><circle cx="{x}" cy="{y}" r="3" fill="{YEL}"/>' for x, y, c in [(-40, -70, PINK), (10, -98, "#ffffff"), (44, -60, PINK), (-10, -44, "#ffffff"), (24, -30, PINK), (-56, -30, PINK)])
standing("prop/bush2", 200, 130, f'''{shadow(88, 16)}
{blob_canopy(0, -58, 62, lobes=[(-0.6, 0.2, 0.55), (0.6, 0.2, 0.55), (0, -0.15, 0.7), (-0.3, 0.3, 0.55), (0.3, 0.3, 0.55)])}
{bl}''', 18)
standing("prop/grass_tuft", 80, 50, f'''<path d="M-30 0 Q-30 -24 -40 -40 Q-18 -26 -12 0 Z M-12 0 Q-6 -36 0 -48 Q8 -34 10 0 Z M10 0 Q20 -26 38 -36 Q30 -20 30 0 Z" fill="{LEAF}" {st(3)}/>''', 6)
standing("prop/flowers1", 120, 80, f'''<path d="M-36 0 Q-34 -20 -40 -40 M-10 0 Q-8 -30 -14 -56 M20 0 Q22 -24 26 -44 M40 0 Q42 -14 46 -26" fill="none" stroke="{LEAF2}" stroke-width="4" stroke-linecap="round"/>
<path d="M-30 0 Q-40 -18 -46 -14 Q-40 -2 -30 0 Z M16 0 Q30 -16 36 -10 Q30 0 16 0 Z" fill="{LEAF}" {st(3)}/>
{"".join(f'<circle cx="{x}" cy="{y}" r="11" fill="{c}" {st(3)}/><circle cx="{x}" cy="{y}" r="4" fill="{YEL}"/>' for x, y, c in [(-40, -44, PINK), (-14, -60, "#ffffff"), (26, -48, PURP), (46, -30, PINK)])}''', 8)
standing("prop/rock_deco", 120, 70, f'''{shadow(54, 10)}
<path d="M-52 0 Q-56 -30 -30 -44 Q-10 -62 20 -54 Q50 -46 54 -16 Q56 0 40 0 Z" fill="{STONE}" {st(4)}/>
<path d="M-30 -30 Q-16 -44 4 -44" fill="none" stroke="{STONE3}" stroke-width="6" stroke-linecap="round"/>
<path d="M14 -40 Q24 -22 18 -4" fill="none" stroke="{STONE2}" stroke-width="4" stroke-linecap="round"/>''', 10)

# ---------------- fences ----------------
def post(x, h=96):
    return f'''<path d="M{x - 9} 0 L{x - 9} {-h + 10} L{x} {-h} L{x + 9} {-h + 10} L{x + 9} 0 Z" fill="{WOOD3}" {st(3.5)}/>
<path d="M{x - 2} -8 L{x - 2} {-h + 18}" stroke="#f3c99a" stroke-width="3" stroke-linecap="round"/>'''
rails = f'''<rect x="-100" y="-76" width="200" height="16" fill="{WOOD}" {st(3.5)}/>
<rect x="-100" y="-40" width="200" height="16" fill="{WOOD}" {st(3.5)}/>'''
standing("prop/fence_h", 200, 104, f'''<rect x="-100" y="-4" width="200" height="8" fill="{OUT}" opacity="0.12"/>
{rails}
{post(-88)}
{post(0)}
{post(88)}''', 8)
standing("prop/fence_post", 30, 104, post(0), 6)
standing("prop/fence_side", 40, 300, f'''<rect x="-7" y="-250" width="14" height="200" fill="{WOOD}" {st(3.5)}/>
<rect x="-3" y="-246" width="6" height="190" fill="{WOOD3}"/>
{post(0, 96).replace(' 0 L', ' -200 L', 1) if False else ""}
<g transform="translate(0 -196)">{post(0, 96)}</g>
{post(0, 96)}''', 6)
standing("prop/fence_gate", 200, 120, f'''{post(-92, 110)}
{post(92, 110)}
<rect x="-80" y="-86" width="160" height="14" rx="3" fill="{WOOD}" {st(3.5)}/>
<rect x="-80" y="-34" width="160" height="14" rx="3" fill="{WOOD}" {st(3.5)}/>
<path d="M-74 -24 L74 -80" stroke="{OUT}" stroke-width="16" stroke-linecap="round"/>
<path d="M-74 -24 L74 -80" stroke="{WOOD}" stroke-width="8" stroke-linecap="round"/>
<path d="M-60 -86 L-60 -20 M0 -86 L0 -20 M60 -86 L60 -20" stroke="{OUT}" stroke-width="3"/>''', 6)

# ---------------- signs ----------------
def board(icon=None, w=150, h=90, color=WOOD3):
    ic = g(icon, f"translate({-h * 0.36:g} {-160 - h * 0.36:g}) scale({h * 0.72 / 128:g})") if icon else ""
    return f'''{shadow(50, 10)}
<rect x="-8" y="-150" width="16" height="150" fill="{WOOD2}" {st(4)}/>
<rect x="{-w / 2}" y="{-150 - h / 2 - 4}" width="{w}" height="{h}" rx="12" fill="{WOOD2}" {st(4)}/>
<rect x="{-w / 2}" y="{-150 - h / 2 - 10}" width="{w}" height="{h}" rx="12" fill="{color}" {st(4)}/>
<path d="M{-w / 2 + 16} {-150 - h / 2 + 2} L{-w / 2 + 60} {-150 - h / 2 + 2}" stroke="#f3c99a" stroke-width="5" stroke-linecap="round"/>
{ic}'''
standing("prop/sign_board", 180, 220, board(), 14)
standing("prop/sign_locked", 180, 220, board(I.padlock()), 14)
standing("prop/sign_engineer", 180, 220, board(I.gear("#a9b4bf")), 14)
standing("prop/sign_flowershop", 180, 220, board(I.heart(PINK).replace("{", "{")), 14)
standing("prop/sign_farm", 180, 220, board(I.sprout()), 14)
standing("prop/sign_house", 180, 220, board(I.house()), 14)
standing("prop/sign_arrow", 200, 220, f'''{shadow(50, 10)}
<rect x="-8" y="-170" width="16" height="170" fill="{WOOD2}" {st(4)}/>
<path d="M-80 -196 L50 -196 L84 -166 L50 -136 L-80 -136 Z" fill="{WOOD2}" {st(4)}/>
<path d="M-80 -202 L50 -202 L84 -172 L50 -142 L-80 -142 Z" fill="{WOOD3}" {st(4)}/>
<path d="M-50 -172 L30 -172 M14 -186 L30 -172 L14 -158" fill="none" stroke="{OUT}" stroke-width="8" stroke-linecap="round" stroke-linejoin="round"/>''', 14)
# ground arrow marking an exit to the next place (flip for the other side)
flat("prop/exit_arrow", 140, 100, f'''<path d="M-56 -18 L10 -18 L10 -42 L60 0 L10 42 L10 18 L-56 18 Z" fill="#ffffff" fill-opacity="0.85" {st(4)}/>''')

# ---------------- construction site ----------------
def barrier(x, y, w=180):
    n = int(w / 30)
    stripes = "".join(f'<path d="M{x - w / 2 + 14 + k * 30} {y - 78} L{x - w / 2 + 4 + k * 30} {y - 52}" stroke="{OUT}" stroke-width="9"/>' for k in range(1, n))
    return f'''<path d="M{x - w / 2 + 16} {y} L{x - w / 2 + 16} {y - 60} M{x + w / 2 - 16} {y} L{x + w / 2 - 16} {y - 60}" stroke="{OUT}" stroke-width="12" stroke-linecap="round"/>
<path d="M{x - w / 2 + 16} {y} L{x - w / 2 + 16} {y - 60} M{x + w / 2 - 16} {y} L{x + w / 2 - 16} {y - 60}" stroke="{WOOD}" stroke-width="5" stroke-linecap="round"/>
<rect x="{x - w / 2}" y="{y - 80}" width="{w}" height="30" rx="5" fill="{YEL}" {st(4)}/>
{stripes}
<rect x="{x - w / 2}" y="{y - 80}" width="{w}" height="30" rx="5" fill="none" {st(4)}/>
<path d="M{x - w / 2 + 4} {y} L{x - w / 2 + 28} {y} M{x + w / 2 - 28} {y} L{x + w / 2 - 4} {y}" stroke="{OUT}" stroke-width="7" stroke-linecap="round"/>'''
def crate(x, y, s=80):
    return f'''<rect x="{x - s / 2}" y="{y - s}" width="{s}" height="{s}" rx="4" fill="{WOOD}" {st(4)}/>
<rect x="{x - s / 2 + 8}" y="{y - s + 8}" width="{s - 16}" height="{s - 16}" fill="none" stroke="{WOOD2}" stroke-width="5"/>
<path d="M{x - s / 2 + 10} {y - 10} L{x + s / 2 - 10} {y - s + 10}" stroke="{WOOD2}" stroke-width="7" stroke-linecap="round"/>
<rect x="{x - s / 2}" y="{y - s}" width="{s}" height="{s}" rx="4" fill="none" {st(4)}/>'''
def warnsign(x, y):
    return f'''<rect x="{x - 6}" y="{y - 110}" width="12" height="110" fill="{WOOD2}" {st(4)}/>
<path d="M{x} {y - 190} L{x + 52} {y - 138} L{x} {y - 86} L{x - 52} {y - 138} Z" fill="{ORA}" {st(5)}/>
<path d="M{x - 18} {y - 124} L{x + 14} {y - 156} M{x + 6} {y - 162} L{x + 22} {y - 146}" stroke="{OUT}" stroke-width="8" stroke-linecap="round"/>
<path d="M{x - 22} {y - 120} L{x - 10} {y - 132}" stroke="{OUT}" stroke-width="12" stroke-linecap="round"/>'''
standing("prop/construction_fence", 200, 90, barrier(0, 0, 190), 10)
standing("prop/construction_sign", 120, 200, shadow(36, 8) + warnsign(0, 0), 10)
standing("prop/crates", 180, 170, shadow(80, 14) + crate(-38, 0, 84) + crate(42, 0, 70) + crate(-4, -84, 66), 14)
frame = "".join(f'<path d="M{x} -10 L{x} -240" stroke="{OUT}" stroke-width="18" stroke-linecap="round"/><path d="M{x} -10 L{x} -240" stroke="{WOOD3}" stroke-width="9" stroke-linecap="round"/>' for x in (-60, 40, 140))
frame += "".join(f'<path d="M-76 {y} L156 {y}" stroke="{OUT}" stroke-width="16" stroke-linecap="round"/><path d="M-76 {y} L156 {y}" stroke="{WOOD}" stroke-width="8" stroke-linecap="round"/>' for y in (-230, -130))
frame += f'<path d="M-60 -130 L40 -230 M40 -130 L140 -230" stroke="{OUT}" stroke-width="12" stroke-linecap="round"/><path d="M-60 -130 L40 -230 M40 -130 L140 -230" stroke="{WOOD2}" stroke-width="5" stroke-linecap="round"/>'
frame += f'<path d="M-100 -260 L40 -330 L180 -260" fill="none" stroke="{OUT}" stroke-width="16" stroke-linecap="round" stroke-linejoin="round"/><path d="M-100 -260 L40 -330 L180 -260" fill="none" stroke="{WOOD3}" stroke-width="8" stroke-linecap="round" stroke-linejoin="round"/><path d="M40 -330 L40 -240" stroke="{OUT}" stroke-width="14" stroke-linecap="round"/><path d="M40 -330 L40 -240" stroke="{WOOD3}" stroke-width="6" stroke-linecap="round"/>'
standing("prop/construction_site", 560, 350, f'''{shadow(260, 34)}
{frame}
<path d="M-200 -20 L-40 -20 L-50 -40 L-190 -40 Z" fill="{WOOD3}" {st(4)}/>
<path d="M-210 -40 L-60 -40 L-70 -58 L-200 -58 Z" fill="{WOOD}" {st(4)}/>
<path d="M60 -6 Q110 -60 160 -6 Z" fill="{DIRT2}" {st(4)}/>
<path d="M130 -10 L150 -90" stroke="{OUT}" stroke-width="10" stroke-linecap="round"/>
<path d="M130 -10 L150 -90" stroke="{WOOD}" stroke-width="4" stroke-linecap="round"/>
<path d="M120 -18 Q122 0 138 0 Q144 -14 140 -24 Z" fill="{STONE}" {st(3.5)}/>
{crate(-150, -50, 70)}
{crate(-95, -40, 60)}
{warnsign(210, -6)}
{barrier(-130, 20, 200)}
{barrier(80, 20, 200)}''', 30)

# ---------------- hens, livestock, food ----------------
standing("prop/nest", 130, 56, f'''{shadow(58, 10)}
<path d="M-58 -24 Q-60 0 0 0 Q60 0 58 -24 Q40 -40 0 -40 Q-40 -40 -58 -24 Z" fill="#d9a94e" {st(4)}/>
<path d="M-44 -26 Q0 -8 44 -26" fill="none" stroke="#b7862f" stroke-width="4" stroke-linecap="round"/>
<ellipse cx="0" cy="-30" rx="40" ry="10" fill="#b7862f"/>
<path d="M-50 -14 L-30 -20 M-14 -8 L8 -14 M24 -10 L46 -18 M-40 -30 L-56 -40 M40 -30 L58 -38" fill="none" stroke="#f2cf7a" stroke-width="4" stroke-linecap="round"/>''', 12)
def tray_body(w=170):
    return f'''<path d="M{-w / 2} -44 L{w / 2} -44 L{w / 2 - 14} -4 Q{w / 2 - 16} 0 {w / 2 - 24} 0 L{-w / 2 + 24} 0 Q{-w / 2 + 16} 0 {-w / 2 + 14} -4 Z" fill="{WOOD}" {st(4)}/>
<rect x="{-w / 2 - 6}" y="-50" width="{w + 12}" height="14" rx="5" fill="{WOOD2}" {st(4)}/>
<path d="M{-w / 2 + 20} -24 L{w / 2 - 20} -24" stroke="{WOOD2}" stroke-width="4" stroke-linecap="round"/>'''
food = f'''<path d="M-70 -48 Q-56 -76 -30 -62 Q-14 -84 10 -66 Q30 -86 50 -64 Q66 -72 72 -48 Z" fill="#e9c75a" {st(4)}/>
<path d="M-44 -56 L-36 -70 M-6 -58 L-2 -74 M30 -58 L38 -72 M54 -54 L60 -62" fill="none" stroke="#c9a23a" stroke-width="4" stroke-linecap="round"/>'''
standing("prop/foodtray", 200, 100, shadow(90, 12) + tray_body(), 14)
standing("prop/foodtray_food", 200, 100, food, 14)
standing("prop/foodtray_full", 200, 100, shadow(90, 12) + food + tray_body(), 14)
grain = "".join(f'<ellipse cx="{x}" cy="{y}" rx="6" ry="4" fill="{c}" stroke="{OUT}" stroke-width="1.5" transform="rotate({r} {x} {y})"/>'
                for x, y, c, r in [(-60, -6, "#e9c75a", 20), (-40, 10, "#f2da7a", -30), (-20, -14, "#e9c75a", 50), (0, 4, "#d9b04a", 0),
                                   (18, -10, "#f2da7a", 30), (36, 12, "#e9c75a", -10), (56, -4, "#d9b04a", 60), (-8, 20, "#e9c75a", 15),
                                   (70, 10, "#f2da7a", 40), (-74, 12, "#d9b04a", -40), (26, 24, "#e9c75a", 10), (-30, -22, "#f2da7a", 0)])
flat("prop/hen_food", 180, 70, f'<ellipse cx="0" cy="4" rx="84" ry="24" fill="#c9a23a" opacity="0.25"/>\n{grain}')
standing("prop/henhouse", 300, 320, f'''{shadow(130, 22)}
<path d="M-100 0 L-100 -70 M100 0 L100 -70 M-40 0 L-40 -70 M40 0 L40 -70" stroke="{OUT}" stroke-width="14" stroke-linecap="round"/>
<path d="M-100 0 L-100 -70 M100 0 L100 -70 M-40 0 L-40 -70 M40 0 L40 -70" stroke="{WOOD2}" stroke-width="6" stroke-linecap="round"/>
<rect x="-116" y="-200" width="232" height="136" rx="6" fill="{WOOD3}" {st(4)}/>
<path d="M-116 -166 L116 -166 M-116 -132 L116 -132 M-116 -98 L116 -98" stroke="{WOOD}" stroke-width="4"/>
<rect x="-116" y="-200" width="232" height="136" rx="6" fill="none" {st(4)}/>
<path d="M-140 -190 L0 -290 L140 -190 Z" fill="{RED}" {st(5)}/>
<path d="M-120 -200 L0 -284 L120 -200" fill="none" stroke="#f07a5f" stroke-width="6" stroke-linecap="round"/>
<path d="M-140 -190 L0 -290 L140 -190 Z" fill="none" {st(5)}/>
<path d="M-34 -64 L-34 -136 Q-34 -160 -4 -160 Q26 -160 26 -136 L26 -64 Z" fill="#5c4330" {st(4)}/>
<circle cx="0" cy="-236" r="18" fill="{CREAM}" {st(4)}/>
<path d="M26 -66 L120 0" stroke="{OUT}" stroke-width="22" stroke-linecap="round"/>
<path d="M26 -66 L120 0" stroke="{WOOD}" stroke-width="12" stroke-linecap="round"/>
<path d="M48 -50 L54 -58 M72 -34 L78 -42 M96 -18 L102 -26" stroke="{WOOD2}" stroke-width="4" stroke-linecap="round"/>
<rect x="58" y="-150" width="40" height="34" rx="4" fill="#ffe9a8" {st(3.5)}/>''', 30)
standing("prop/trough", 240, 100, f'''{shadow(110, 14)}
<path d="M-110 -70 L110 -70 L96 -6 Q94 0 86 0 L-86 0 Q-94 0 -96 -6 Z" fill="{WOOD}" {st(4)}/>
<ellipse cx="0" cy="-70" rx="104" ry="14" fill="{BLUE}" {st(4)}/>
<path d="M-60 -72 Q-40 -78 -20 -72 M20 -68 Q40 -74 60 -68" fill="none" stroke="#ffffff" stroke-width="4" stroke-linecap="round"/>
<path d="M-100 -40 L100 -40" stroke="{WOOD2}" stroke-width="5"/>
<path d="M-70 -66 L-70 -4 M70 -66 L70 -4" stroke="{WOOD2}" stroke-width="5"/>''', 16)
standing_s("prop/bench", 240, 130, f'''{shadow(110, 14)}
<path d="M-90 0 L-90 -50 M90 0 L90 -50 M-80 -60 L-80 -110 M80 -60 L80 -110" stroke="{OUT}" stroke-width="14" stroke-linecap="round"/>
<path d="M-90 0 L-90 -50 M90 0 L90 -50 M-80 -60 L-80 -110 M80 -60 L80 -110" stroke="{WOOD2}" stroke-width="6" stroke-linecap="round"/>
<rect x="-110" y="-120" width="220" height="22" rx="6" fill="{WOOD}" {st(4)}/>
<rect x="-110" y="-92" width="220" height="18" rx="6" fill="{WOOD}" {st(4)}/>
<rect x="-114" y="-62" width="228" height="20" rx="6" fill="{WOOD3}" {st(4)}/>
<path d="M-96 -114 L-40 -114" stroke="{WOOD3}" stroke-width="4" stroke-linecap="round"/>''', 16, 0.8)
standing("prop/haybale", 180, 110, f'''{shadow(82, 12)}
<rect x="-80" y="-96" width="160" height="96" rx="18" fill="#e9c75a" {st(4)}/>
<path d="M-30 -96 L-30 0 M30 -96 L30 0" stroke="#b7862f" stroke-width="6"/>
<path d="M-64 -70 L-46 -70 M-10 -50 L10 -50 M48 -76 L64 -76 M-60 -30 L-44 -30 M44 -24 L62 -24" stroke="#f7e3a0" stroke-width="5" stroke-linecap="round"/>
<rect x="-80" y="-96" width="160" height="96" rx="18" fill="none" {st(4)}/>''', 14)
standing("prop/trashbin", 130, 160, f'''{shadow(56, 12)}
<path d="M-46 -116 L46 -116 L38 -6 Q37 0 30 0 L-30 0 Q-37 0 -38 -6 Z" fill="{LEAF}" {st(4)}/>
<path d="M-22 -100 L-18 -16 M0 -100 L0 -16 M22 -100 L18 -16" stroke="{LEAF2}" stroke-width="6" stroke-linecap="round"/>
<rect x="-56" y="-136" width="112" height="24" rx="10" fill="{LEAF2}" {st(4)}/>
<rect x="-16" y="-150" width="32" height="16" rx="6" fill="{LEAF2}" {st(4)}/>
<path d="M-40 -100 L-36 -60" stroke="{LEAF3}" stroke-width="6" stroke-linecap="round"/>''', 14)
flat("prop/trash_sign", 70, 70, f'''<circle cx="0" cy="0" r="30" fill="{RED}" stroke="#ffffff" stroke-width="5"/>
<circle cx="0" cy="0" r="33" fill="none" stroke="{OUT}" stroke-width="3"/>
<rect x="-5" y="-20" width="10" height="26" rx="5" fill="#ffffff"/>
<circle cx="0" cy="15" r="5.5" fill="#ffffff"/>''')
flat("prop/shadow", 120, 40, f'<ellipse cx="0" cy="0" rx="58" ry="18" fill="{OUT}" opacity="0.2"/>')
# a small board over an area (hen count)
flat("prop/info_board", 200, 90, f'''<rect x="-96" y="-38" width="192" height="80" rx="26" fill="{OUT}" opacity="0.2"/>
<rect x="-96" y="-42" width="192" height="78" rx="26" fill="{CREAM}" {st(4)}/>
<path d="M-16 36 L0 52 L16 36" fill="{CREAM}" {st(4)}/>
<path d="M-20 32 L20 32" stroke="{CREAM}" stroke-width="8"/>''')

# ---------------- plots and soil (flat, centred on the planting spot) ----------------
flat("prop/soil_plain", 160, 100, f'''<ellipse cx="0" cy="5" rx="72" ry="40" fill="{DIRT2}"/>
<ellipse cx="0" cy="0" rx="70" ry="37" fill="{DIRT}"/>
<ellipse cx="-18" cy="-8" rx="8" ry="4" fill="{DIRT3}"/><ellipse cx="20" cy="6" rx="6" ry="3" fill="{DIRT2}"/>''')
def mound(fill, dark, light):
    return f'''<ellipse cx="0" cy="8" rx="74" ry="40" fill="{dark}" {st(3.5)}/>
<ellipse cx="0" cy="0" rx="72" ry="36" fill="{fill}"/>
<path d="M-48 -6 Q0 -20 48 -6" fill="none" stroke="{dark}" stroke-width="6" stroke-linecap="round"/>
<path d="M-40 14 Q0 3 40 14" fill="none" stroke="{dark}" stroke-width="6" stroke-linecap="round"/>
<ellipse cx="-30" cy="-19" rx="12" ry="5" fill="{light}"/>'''
flat("prop/soil_dug", 160, 100, mound(SOIL, SOIL2, "#c48450"))
flat("prop/soil_watered", 160, 100, mound("#7e4d28", SOILW, "#98613a") + '<ellipse cx="32" cy="-5" rx="13" ry="5" fill="#8fc7ea" opacity="0.7"/>')
# a plot: four spots at (-95, -62), (95, -62), (-95, 62), (95, 62) inside a wooden edging
flat("prop/plot_frame", 420, 290, f'''<rect x="-200" y="-132" width="400" height="274" rx="30" fill="{OUT}" opacity="0.12"/>
<rect x="-196" y="-136" width="392" height="266" rx="28" fill="none" stroke="{OUT}" stroke-width="22"/>
<rect x="-196" y="-136" width="392" height="266" rx="28" fill="none" stroke="{WOOD}" stroke-width="13"/>
<path d="M-130 -136 L-118 -136 M-6 -136 L6 -136 M118 -136 L130 -136 M-130 130 L-118 130 M-6 130 L6 130 M118 130 L130 130 M-196 -6 L-196 6 M196 -6 L196 6" stroke="{WOOD2}" stroke-width="13"/>''')
flat("prop/plot_lot", 420, 290, f'''<rect x="-200" y="-135" width="400" height="270" rx="50" fill="{GRASS2}"/>
<rect x="-184" y="-120" width="368" height="240" rx="40" fill="none" stroke="{GRASS3}" stroke-width="4" opacity="0.6"/>''')

# ---------------- fishing ----------------
flat("prop/fishing_spot", 200, 80, f'''<ellipse cx="0" cy="0" rx="90" ry="30" fill="none" stroke="#ffffff" stroke-width="5" opacity="0.8"/>
<ellipse cx="0" cy="0" rx="56" ry="18" fill="none" stroke="#ffffff" stroke-width="5" opacity="0.9"/>
<ellipse cx="0" cy="0" rx="22" ry="7" fill="#ffffff" opacity="0.8"/>''')
flat("prop/float", 40, 60, f'''<path d="M0 -28 L0 -16" stroke="{OUT}" stroke-width="4" stroke-linecap="round"/>
<path d="M-14 0 Q-14 -16 0 -16 Q14 -16 14 0 Z" fill="{RED}" {st(3)}/>
<path d="M-14 0 Q-14 16 0 16 Q14 16 14 0 Z" fill="#ffffff" {st(3)}/>
<circle cx="-5" cy="-7" r="3" fill="#ffffff" opacity="0.7"/>''')
flat("prop/hook", 40, 60, f'''<path d="M0 -26 L0 10 Q0 22 -10 22 Q-18 22 -18 12" fill="none" stroke="{OUT}" stroke-width="8" stroke-linecap="round"/>
<path d="M0 -26 L0 10 Q0 22 -10 22 Q-18 22 -18 12" fill="none" stroke="{STONE}" stroke-width="3.5" stroke-linecap="round"/>
<path d="M-18 12 L-12 8" stroke="{OUT}" stroke-width="4" stroke-linecap="round"/>
<circle cx="0" cy="-26" r="4" fill="{STONE}" stroke="{OUT}" stroke-width="2.5"/>''')
flat("prop/ripple", 120, 40, f'<ellipse cx="0" cy="0" rx="54" ry="16" fill="none" stroke="#ffffff" stroke-width="5" opacity="0.8"/>')
# timing gauge: dial with the hit zone (18 degrees either side of straight up); pointer pivots at the dial centre
def arc(r0, r1, a0, a1):
    """Annular sector between angles a0..a1 (degrees from straight up, clockwise)."""
    def p(r, a):
        t = math.radians(a)
        return f"{r * math.sin(t):.1f} {-r * math.cos(t):.1f}"
    large = 1 if abs(a1 - a0) > 180 else 0
    return f"M{p(r1, a0)} A{r1} {r1} 0 {large} 1 {p(r1, a1)} L{p(r0, a1)} A{r0} {r0} 0 {large} 0 {p(r0, a0)} Z"
svg_g = f'''<path d="{arc(0, 150, -90, 90)}" fill="{CREAM}" {st(5)}/>
<path d="{arc(90, 140, -90, 90)}" fill="#f3b2a4" stroke="none"/>
<path d="{arc(90, 140, -45, 45)}" fill="{YEL}" stroke="none"/>
<path d="{arc(90, 140, -18, 18)}" fill="{LEAF}" stroke="none"/>
<path d="{arc(90, 140, -90, 90)}" fill="none" {st(4)}/>
<path d="{arc(0, 150, -90, 90)}" fill="none" {st(5)}/>
<circle cx="0" cy="0" r="14" fill="{OUT}"/>'''
from svg import svg
svg("prop/fish_gauge", (-160, -160, 320, 172), svg_g)
svg("prop/fish_gauge_pointer", (-20, -150, 40, 170), f'''<path d="M-8 0 L0 -140 L8 0 Z" fill="{RED}" {st(4)}/>
<circle cx="0" cy="0" r="10" fill="{STONE}" {st(3)}/>''')
# the wider catch window of the easier gauge (27 degrees either side), drawn over the dial
svg("prop/fish_gauge_easy", (-160, -160, 320, 172), f'''<path d="{arc(90, 140, -27, 27)}" fill="{LEAF}" stroke="none"/>
<path d="{arc(90, 140, -27, 27)}" fill="none" {st(3)} opacity="0.5"/>''')
# the line: a thin cord stretched from the rod tip to its end at run time (the game sets its size)
svg("prop/fishing_line", (0, 0, 6, 100), f'<rect x="0" y="0" width="6" height="100" fill="{OUT}" opacity="0.85"/>')
# one of the bubbles that rise around the float
flat("fx/bubble", 24, 24, '''<circle cx="0" cy="0" r="9" fill="#ffffff" fill-opacity="0.35" stroke="#ffffff" stroke-width="3"/>
<circle cx="-3" cy="-3" r="2.5" fill="#ffffff"/>''')
flat("prop/fish_symbol", 80, 50, f'''<path d="M-30 0 Q-10 -22 16 -10 L34 -22 L30 0 L34 22 L16 10 Q-10 22 -30 0 Z" fill="{BLUE}" {st(3.5)}/>
<circle cx="-16" cy="-3" r="3.5" fill="{OUT}"/>''')

# ---------------- the chest (house interior) ----------------
def chest(open_):
    lid = (f'''<path d="M-90 -118 L90 -118 L96 -176 Q96 -190 80 -190 L-80 -190 Q-96 -190 -96 -176 Z" fill="{WOOD}" {st(4)}/>
<rect x="-96" y="-124" width="192" height="14" fill="#5c4330" {st(4)}/>''' if open_ else
           f'''<path d="M-96 -96 L-96 -128 Q-96 -160 -60 -160 L60 -160 Q96 -160 96 -128 L96 -96 Z" fill="{WOOD}" {st(4)}/>
<path d="M-84 -140 Q0 -150 84 -140" fill="none" stroke="{WOOD3}" stroke-width="6" stroke-linecap="round"/>''')
    return f'''{shadow(100, 14)}
<rect x="-96" y="-100" width="192" height="100" rx="8" fill="{WOOD2}" {st(4)}/>
<path d="M-96 -50 L96 -50" stroke="{OUT}" stroke-width="3"/>
{lid}
<path d="M-70 -160 L-70 0 M70 -160 L70 0" stroke="{ORA}" stroke-width="12"/>
<path d="M-70 -160 L-70 0 M70 -160 L70 0" stroke="{OUT}" stroke-width="3" opacity="0.5"/>
<rect x="-96" y="-100" width="192" height="100" rx="8" fill="none" {st(4)}/>
<rect x="-16" y="-110" width="32" height="34" rx="6" fill="{YEL}" {st(4)}/>
<circle cx="0" cy="-96" r="5" fill="{OUT}"/>'''
standing_s("prop/chest", 220, 200, chest(False), 16, 0.72)
standing_s("prop/chest_open", 220, 200, chest(True), 16, 0.72)
flat("prop/chest_shadow", 140, 34, f'<ellipse cx="0" cy="0" rx="66" ry="13" fill="{OUT}" opacity="0.2"/>')
