"""The interface kit, drawn for the 1920x1080 reference canvas (1 viewBox unit = 1 px)."""
import math
from svg import svg, st, hl, g, OUT
import ui_icons as I

CREAM, CREAM2, CREAM3 = "#fff3d6", "#f3ddb0", "#e6c08a"
WOOD, WOOD2 = "#c98a4b", "#a86b35"
GREEN, GREEN2, GREEN3 = "#6dbb4a", "#3f8f3a", "#a6dc7a"
RED, RED2 = "#e8553f", "#c23f2d"
YEL, ORA = "#f7c948", "#e9a92e"
BLUE, BLUE2 = "#5fb3e6", "#3a86c0"

def icon_in(body, size, box, cx, cy):
    """Place a 128-box icon drawing scaled to `box` px centred at (cx, cy)."""
    s = box / 128
    return g(body, f"translate({cx - box / 2:g} {cy - box / 2:g}) scale({s:g})")

# ---- round menu buttons: 160x160, drawn as a raised cream disc ----
def round_base(face=CREAM, rim=CREAM3):
    return f'''<circle cx="80" cy="86" r="72" fill="{rim}" {st(5)}/>
<circle cx="80" cy="78" r="72" fill="{face}" {st(5)}/>
<circle cx="80" cy="78" r="62" fill="none" stroke="#ffffff" stroke-width="4" opacity="0.6"/>
{hl(46, 42, 14, 7, -40, 0.7)}'''

svg("ui/btn_round", (0, 0, 160, 160), round_base())
menu = {"bag": I.bag(), "tools": I.toolbox(), "avatar": I.shirt(), "view": I.camera(),
        "map": I.mapicon(), "deco": I.armchair(), "settings": I.gear(), "talk": I.talk()}
for k, body in menu.items():
    svg(f"ui/btn_{k}", (0, 0, 160, 160), round_base() + "\n" + icon_in(body, 128, 108, 80, 78))
svg("ui/btn_close", (0, 0, 160, 160), round_base(RED, RED2).replace('fill="#ffffff" stroke-width="4" opacity="0.6"', 'fill="none"') + "\n" + icon_in(I.xmark(), 128, 100, 80, 78))
# bag icon alone: the bag button's default picture under "Current"
svg("ui/icon_bag", (0, 0, 128, 128), I.bag())
svg("ui/icon_settings", (0, 0, 128, 128), I.gear())

# ---- panel frame, 9-slice friendly: 192x192, corner radius 40; slice 48 px on each side ----
svg("ui/panel", (0, 0, 192, 192), f'''<rect x="4" y="10" width="184" height="178" rx="40" fill="{CREAM3}" {st(6)}/>
<rect x="4" y="4" width="184" height="178" rx="40" fill="{CREAM}" {st(6)}/>
<rect x="16" y="16" width="160" height="154" rx="30" fill="none" stroke="{CREAM2}" stroke-width="4"/>''')
svg("ui/panel_inner", (0, 0, 192, 192), f'''<rect x="3" y="3" width="186" height="186" rx="28" fill="{CREAM2}" stroke="{CREAM3}" stroke-width="6"/>''')
svg("ui/panel_wood", (0, 0, 192, 192), f'''<rect x="4" y="10" width="184" height="178" rx="40" fill="{WOOD2}" {st(6)}/>
<rect x="4" y="4" width="184" height="178" rx="40" fill="{WOOD}" {st(6)}/>
<rect x="22" y="22" width="148" height="142" rx="24" fill="{CREAM}" {st(5)}/>''')
# corner-free pieces: plain fill and a horizontal edge strip (top border) for stretched layouts
svg("ui/panel_fill", (0, 0, 64, 64), f'<rect x="0" y="0" width="64" height="64" fill="{CREAM}"/>')
svg("ui/panel_edge_h", (0, 0, 64, 24), f'''<rect x="0" y="0" width="64" height="24" fill="{CREAM}"/>
<path d="M0 3 L64 3" stroke="{OUT}" stroke-width="6"/>
<path d="M0 15 L64 15" stroke="{CREAM2}" stroke-width="4"/>''')
svg("ui/panel_edge_v", (0, 0, 24, 64), f'''<rect x="0" y="0" width="24" height="64" fill="{CREAM}"/>
<path d="M3 0 L3 64" stroke="{OUT}" stroke-width="6"/>
<path d="M15 0 L15 64" stroke="{CREAM2}" stroke-width="4"/>''')
svg("ui/white", (0, 0, 16, 16), '<rect x="0" y="0" width="16" height="16" fill="#ffffff"/>')
svg("ui/black", (0, 0, 16, 16), '<rect x="0" y="0" width="16" height="16" fill="#000000"/>')

# ---- title ribbon: 520x120 ----
svg("ui/ribbon", (0, 0, 520, 120), f'''<path d="M8 40 L70 40 L70 104 L8 104 L34 72 Z" fill="{RED2}" {st(5)}/>
<path d="M512 40 L450 40 L450 104 L512 104 L486 72 Z" fill="{RED2}" {st(5)}/>
<path d="M70 104 L96 88 L96 104 Z M450 104 L424 88 L424 104 Z" fill="#8f2c20" {st(4)}/>
<rect x="52" y="10" width="416" height="80" rx="14" fill="{RED}" {st(5)}/>
<path d="M70 24 L450 24" stroke="#f07a5f" stroke-width="6" stroke-linecap="round"/>
<path d="M70 78 L450 78" stroke="{RED2}" stroke-width="4" stroke-linecap="round" opacity="0.6"/>''')

# ---- item tile 128x128 and its selected state ----
svg("ui/tile", (0, 0, 128, 128), f'''<rect x="4" y="8" width="120" height="116" rx="22" fill="{CREAM3}" {st(4)}/>
<rect x="4" y="4" width="120" height="114" rx="22" fill="#fffaf0" {st(4)}/>
<rect x="14" y="14" width="100" height="94" rx="14" fill="{CREAM}" stroke="none"/>''')
svg("ui/tile_selected", (0, 0, 128, 128), f'''<rect x="4" y="8" width="120" height="116" rx="22" fill="{ORA}" {st(4)}/>
<rect x="4" y="4" width="120" height="114" rx="22" fill="{YEL}" {st(4)}/>
<rect x="14" y="14" width="100" height="94" rx="14" fill="#fff6cc" stroke="none"/>
<path d="M20 30 Q22 20 32 18" fill="none" stroke="#ffffff" stroke-width="5" stroke-linecap="round"/>''')
svg("ui/tile_locked", (0, 0, 128, 128), f'''<rect x="4" y="8" width="120" height="116" rx="22" fill="#b9b2a6" {st(4)}/>
<rect x="4" y="4" width="120" height="114" rx="22" fill="#ddd6ca" {st(4)}/>
{icon_in(I.padlock(), 128, 56, 64, 60)}''')
# small count badge behind a stack number
svg("ui/count_badge", (0, 0, 64, 40), f'<rect x="3" y="3" width="58" height="34" rx="17" fill="{OUT}" stroke="#fffaf0" stroke-width="3"/>')

# ---- small square buttons 96x96 ----
def sq_base(face, rim):
    return f'''<rect x="4" y="10" width="88" height="82" rx="22" fill="{rim}" {st(4)}/>
<rect x="4" y="4" width="88" height="82" rx="22" fill="{face}" {st(4)}/>
<path d="M18 18 Q20 12 30 12" fill="none" stroke="#ffffff" stroke-width="5" stroke-linecap="round" opacity="0.6"/>'''
def rd_base(face, rim, size=96):
    c = size / 2
    r = c - 4
    return f'''<circle cx="{c:g}" cy="{c + 3:g}" r="{r - 2:g}" fill="{rim}" {st(4)}/>
<circle cx="{c:g}" cy="{c - 1:g}" r="{r - 2:g}" fill="{face}" {st(4)}/>
{hl(c * 0.6, c * 0.5, size * 0.09, size * 0.045, -40, 0.6)}'''
small = {
    "btn_keep": (sq_base(BLUE, BLUE2), I.keepbox(), 70),
    "btn_eat": (sq_base(ORA, "#c98a2a"), I.eat(), 72),
    "btn_ok": (sq_base(GREEN, GREEN2), I.tick(), 70),
    "btn_cancel": (sq_base(RED, RED2), I.xmark(), 66),
    "btn_yes": (rd_base(GREEN, GREEN2), I.tick(), 66),
    "btn_no": (rd_base(RED, RED2), I.xmark(), 62),
    "btn_prev": (rd_base(YEL, ORA), I.arrow(True), 62),
    "btn_next": (rd_base(YEL, ORA), I.arrow(False), 62),
    "btn_plus": (sq_base(GREEN, GREEN2), I.plus(), 62),
    "btn_minus": (sq_base(RED, RED2), I.minus(), 62),
    "btn_sleep": (sq_base(BLUE, BLUE2), I.bed(), 70),
    "btn_share": (sq_base(CREAM, CREAM3), I.share(), 70),
}
for k, (base, body, box) in small.items():
    svg("ui/" + k, (0, 0, 96, 96), base + "\n" + icon_in(body, 128, box, 48, 45))
svg("ui/btn_x", (0, 0, 72, 72), rd_base(RED, RED2, 72) + "\n" + icon_in(I.xmark(), 128, 50, 36, 34))

# wide caption buttons 260x96 (text on top)
def wide(face, rim):
    return f'''<rect x="4" y="10" width="252" height="82" rx="36" fill="{rim}" {st(4)}/>
<rect x="4" y="4" width="252" height="82" rx="36" fill="{face}" {st(4)}/>
<path d="M30 18 L120 18" fill="none" stroke="#ffffff" stroke-width="6" stroke-linecap="round" opacity="0.5"/>'''
for k, (f, r) in {"green": (GREEN, GREEN2), "red": (RED, RED2), "yellow": (YEL, ORA), "blue": (BLUE, BLUE2), "cream": (CREAM, CREAM3)}.items():
    svg(f"ui/btn_wide_{k}", (0, 0, 260, 96), wide(f, r))

# ---- energy bar ----
svg("ui/energy_frame", (0, 0, 380, 72), f'''<rect x="30" y="14" width="344" height="50" rx="25" fill="{CREAM3}" {st(5)}/>
<rect x="30" y="10" width="344" height="50" rx="25" fill="#6b5a48" {st(5)}/>
<rect x="44" y="20" width="318" height="30" rx="15" fill="#4f4236" stroke="none"/>''')
svg("ui/energy_fill", (0, 0, 318, 30), f'''<rect x="0" y="0" width="318" height="30" rx="15" fill="{YEL}"/>
<rect x="0" y="18" width="318" height="12" rx="6" fill="{ORA}"/>
<rect x="10" y="5" width="298" height="7" rx="3.5" fill="#ffffff" opacity="0.55"/>''')
svg("ui/icon_energy", (0, 0, 128, 128), I.bolt())
svg("ui/energy_badge", (0, 0, 96, 96), rd_base(BLUE, BLUE2) + "\n" + icon_in(I.bolt(), 128, 70, 48, 45))

# ---- speech bubble (whole, and as body + tail for a stretched body) ----
bubble_body = f'<rect x="6" y="6" width="348" height="150" rx="44" fill="#ffffff" {st(5)}/>'
tail = f'''<path d="M150 150 L176 194 L206 150" fill="#ffffff" {st(5)}/>
<path d="M146 146 L212 146" stroke="#ffffff" stroke-width="12"/>'''
svg("ui/bubble", (0, 0, 360, 200), bubble_body + "\n" + tail + "\n" + '<path d="M40 30 Q30 34 28 46" fill="none" stroke="#e6eef5" stroke-width="6" stroke-linecap="round"/>')
svg("ui/bubble_body", (0, 0, 144, 144), f'<rect x="4" y="4" width="136" height="136" rx="44" fill="#ffffff" {st(5)}/>')
svg("ui/bubble_tail", (0, 0, 64, 52), f'''<path d="M6 4 L32 48 L58 4" fill="#ffffff" {st(5)}/>
<rect x="0" y="0" width="64" height="6" fill="#ffffff"/>''')

# ---- progress bar (over the player's head) ----
svg("ui/progress_frame", (0, 0, 200, 40), f'''<rect x="3" y="3" width="194" height="34" rx="17" fill="#6b5a48" {st(4)}/>''')
svg("ui/progress_fill", (0, 0, 186, 26), f'''<rect x="0" y="0" width="186" height="26" rx="13" fill="{GREEN}"/>
<rect x="0" y="16" width="186" height="10" rx="5" fill="{GREEN2}" opacity="0.6"/>
<rect x="8" y="4" width="170" height="6" rx="3" fill="#ffffff" opacity="0.5"/>''')

# ---- dialog box (wide, at the bottom) and its name plate ----
svg("ui/dialog_box", (0, 0, 1800, 320), f'''<rect x="6" y="16" width="1788" height="298" rx="48" fill="{CREAM3}" {st(6)}/>
<rect x="6" y="6" width="1788" height="298" rx="48" fill="#fffaf0" {st(6)}/>
<rect x="24" y="24" width="1752" height="262" rx="34" fill="none" stroke="{CREAM2}" stroke-width="5"/>
<path d="M1716 236 L1740 260 L1764 236 Z" fill="{ORA}" {st(4)}/>''')
svg("ui/dialog_nameplate", (0, 0, 400, 96), f'''<rect x="5" y="13" width="390" height="78" rx="30" fill="{WOOD2}" {st(5)}/>
<rect x="5" y="5" width="390" height="78" rx="30" fill="{WOOD}" {st(5)}/>
<path d="M34 20 L180 20" stroke="#e0a96b" stroke-width="6" stroke-linecap="round"/>''')
svg("ui/dialog_next", (0, 0, 64, 64), f'<path d="M12 18 L32 46 L52 18 Z" fill="{ORA}" {st(4)}/>')

# ---- quest list row, main-quest variant and marker ----
def row(face, rim, accent):
    return f'''<rect x="4" y="10" width="752" height="118" rx="28" fill="{rim}" {st(4)}/>
<rect x="4" y="4" width="752" height="118" rx="28" fill="{face}" {st(4)}/>
<rect x="16" y="14" width="100" height="98" rx="20" fill="{accent}" stroke="{rim}" stroke-width="4"/>'''
svg("ui/quest_row", (0, 0, 760, 132), row("#fffaf0", CREAM3, CREAM))
svg("ui/quest_row_main", (0, 0, 760, 132), row("#fff1b8", ORA, "#fff8dd"))
svg("ui/quest_main_marker", (0, 0, 128, 128), I.star())
# ---- quest hand-in: box, item slot, reward frames ----
svg("ui/quest_box", (0, 0, 960, 640), f'''<rect x="6" y="18" width="948" height="616" rx="48" fill="{WOOD2}" {st(6)}/>
<rect x="6" y="6" width="948" height="616" rx="48" fill="{WOOD}" {st(6)}/>
<rect x="30" y="30" width="900" height="568" rx="32" fill="{CREAM}" {st(5)}/>
<path d="M330 80 L330 560" stroke="{CREAM2}" stroke-width="6" stroke-linecap="round"/>''')
svg("ui/quest_slot", (0, 0, 240, 150), f'''<rect x="4" y="8" width="232" height="138" rx="26" fill="{CREAM3}" {st(4)}/>
<rect x="4" y="4" width="232" height="134" rx="26" fill="#fffaf0" {st(4)}/>
<rect x="14" y="14" width="104" height="112" rx="18" fill="{CREAM}" stroke="none"/>
<path d="M120 22 L120 120" stroke="{CREAM2}" stroke-width="4" stroke-linecap="round"/>''')
svg("ui/reward_frame", (0, 0, 220, 220), f'''<rect x="6" y="14" width="208" height="200" rx="36" fill="{BLUE2}" {st(5)}/>
<rect x="6" y="6" width="208" height="200" rx="36" fill="{BLUE}" {st(5)}/>
<rect x="24" y="24" width="172" height="164" rx="24" fill="#eaf6fd" {st(4)}/>''')
svg("ui/reward_frame_main", (0, 0, 220, 220), f'''<rect x="6" y="14" width="208" height="200" rx="36" fill="{ORA}" {st(5)}/>
<rect x="6" y="6" width="208" height="200" rx="36" fill="{YEL}" {st(5)}/>
<rect x="24" y="24" width="172" height="164" rx="24" fill="#fff8dd" {st(4)}/>
{g(I.star(), "translate(168 -10) scale(0.42)")}''')

# ---- trade request bubble (above a villager's head): item on the left, token price on the right ----
svg("ui/trade_bubble", (0, 0, 260, 190), f'''<rect x="6" y="6" width="248" height="140" rx="40" fill="#ffffff" {st(5)}/>
<path d="M108 140 L130 182 L152 140" fill="#ffffff" {st(5)}/>
<path d="M104 136 L156 136" stroke="#ffffff" stroke-width="12"/>
<path d="M130 34 L130 118" stroke="#e3ddd2" stroke-width="4" stroke-linecap="round"/>
<circle cx="66" cy="76" r="44" fill="{CREAM}" stroke="none"/>''')

# ---- token coin, notification marker ----
svg("ui/icon_token", (0, 0, 128, 128), I.coin())
svg("ui/noti", (0, 0, 56, 56), f'''<circle cx="28" cy="28" r="24" fill="{RED}" stroke="#ffffff" stroke-width="4"/>
<circle cx="28" cy="28" r="26" fill="none" stroke="{OUT}" stroke-width="2.5"/>
<rect x="24" y="11" width="8" height="21" rx="4" fill="#ffffff"/>
<circle cx="28" cy="40" r="4.5" fill="#ffffff"/>''')

# ---- confirmation box 820x460 ----
svg("ui/confirm_box", (0, 0, 820, 460), f'''<rect x="6" y="18" width="808" height="436" rx="48" fill="{CREAM3}" {st(6)}/>
<rect x="6" y="6" width="808" height="436" rx="48" fill="{CREAM}" {st(6)}/>
<rect x="24" y="24" width="772" height="400" rx="34" fill="none" stroke="{CREAM2}" stroke-width="5"/>
<rect x="60" y="60" width="700" height="220" rx="26" fill="#fffaf0" stroke="{CREAM2}" stroke-width="4"/>''')

# ---- toggle on / off 150x76 ----
def toggle(on):
    face = GREEN if on else "#b9b2a6"
    kx = 112 if on else 38
    mark = (f'<path d="M28 38 L38 48 L54 28" fill="none" stroke="#ffffff" stroke-width="7" stroke-linecap="round" stroke-linejoin="round"/>' if on
            else f'<path d="M98 30 L118 50 M118 30 L98 50" fill="none" stroke="#ffffff" stroke-width="7" stroke-linecap="round"/>')
    return f'''<rect x="4" y="8" width="142" height="64" rx="32" fill="{OUT}" opacity="0.25"/>
<rect x="4" y="4" width="142" height="64" rx="32" fill="{face}" {st(4)}/>
{mark}
<circle cx="{kx}" cy="37" r="26" fill="#fffaf0" {st(4)}/>
{hl(kx - 8, 28, 7, 4, -40, 0.9)}'''
svg("ui/toggle_on", (0, 0, 150, 76), toggle(True))
svg("ui/toggle_off", (0, 0, 150, 76), toggle(False))

# ---- slider: track, fill, knob ----
svg("ui/slider_track", (0, 0, 500, 36), f'<rect x="3" y="3" width="494" height="30" rx="15" fill="#d8ccb6" {st(4)}/>')
svg("ui/slider_fill", (0, 0, 480, 22), f'''<rect x="0" y="0" width="480" height="22" rx="11" fill="{GREEN}"/>
<rect x="8" y="3" width="464" height="6" rx="3" fill="#ffffff" opacity="0.5"/>''')
svg("ui/slider_knob", (0, 0, 72, 72), f'''<circle cx="36" cy="39" r="30" fill="{CREAM3}" {st(4)}/>
<circle cx="36" cy="35" r="30" fill="#fffaf0" {st(4)}/>
<circle cx="36" cy="35" r="12" fill="{YEL}" {st(3)}/>''')

# ---- loading circle: eight dots fading round (the component spins the picture) ----
dots = []
for i in range(8):
    a = -math.pi / 2 + 2 * math.pi * i / 8
    op = 1.0 - i * 0.11
    r = 13 - i * 0.8
    dots.append(f'<circle cx="{64 + 44 * math.cos(a):.1f}" cy="{64 + 44 * math.sin(a):.1f}" r="{r:.1f}" fill="{GREEN}" {st(3.5)} opacity="{op:.2f}"/>')
svg("ui/loading", (0, 0, 128, 128), "\n".join(dots))

# ---- small icons ----
svg("ui/icon_heart", (0, 0, 128, 128), I.heart())
svg("ui/icon_heart_empty", (0, 0, 128, 128), I.heart("#e3ddd2"))
svg("ui/icon_clock", (0, 0, 128, 128), I.clock())
svg("ui/icon_day", (0, 0, 128, 128), I.calendar())
svg("ui/icon_sun", (0, 0, 128, 128), I.sun())
svg("ui/icon_moon", (0, 0, 128, 128), I.moon())
svg("ui/icon_sound", (0, 0, 128, 128), I.speaker(True))
svg("ui/icon_sound_off", (0, 0, 128, 128), I.speaker(False))
svg("ui/icon_music", (0, 0, 128, 128), I.note())
svg("ui/icon_star", (0, 0, 128, 128), I.star())
svg("ui/icon_lock", (0, 0, 128, 128), I.padlock())
# clock plate: time text sits right of the clock, day text right of the calendar
svg("ui/clock_plate", (0, 0, 420, 100), f'''<rect x="40" y="14" width="374" height="72" rx="36" fill="{OUT}" opacity="0.25"/>
<rect x="40" y="8" width="374" height="72" rx="36" fill="#fffaf0" {st(4)}/>
{icon_in(I.clock(), 128, 92, 48, 46)}''')

# HUD plate: a cream pill under the day, hour and work figures (drawn sliced, any width)
svg("ui/hud_plate", (0, 0, 200, 100), f'''<rect x="4" y="14" width="192" height="80" rx="40" fill="{OUT}" opacity="0.25"/>
<rect x="4" y="6" width="192" height="80" rx="40" fill="#fffaf0" {st(4)}/>''')

# ---- language badges (letters drawn as strokes) and the Thai flag ----
def badge(color, rim, letters):
    return f'''<rect x="4" y="10" width="152" height="92" rx="26" fill="{rim}" {st(4)}/>
<rect x="4" y="4" width="152" height="92" rx="26" fill="{color}" {st(4)}/>
{icon_in(letters, 128, 112, 80, 50)}'''
svg("ui/lang_th", (0, 0, 160, 106), badge(BLUE2, "#2b6a9a", I.letters_TH()))
svg("ui/lang_en", (0, 0, 160, 106), badge(RED, RED2, I.letters_EN()))
svg("ui/flag_th", (0, 0, 150, 100), f'''<rect x="4" y="4" width="142" height="92" rx="10" fill="#ffffff"/>
<rect x="4" y="4" width="142" height="16" fill="#d6353a"/>
<rect x="4" y="80" width="142" height="16" fill="#d6353a"/>
<rect x="4" y="35" width="142" height="30" fill="#2d3a80"/>
<rect x="4" y="4" width="142" height="92" rx="10" fill="none" {st(4)}/>''')
svg("ui/lang_frame_selected", (0, 0, 176, 122), f'<rect x="5" y="5" width="166" height="112" rx="32" fill="none" stroke="{YEL}" stroke-width="10"/>')
