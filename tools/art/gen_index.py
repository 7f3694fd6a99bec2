"""Write the sprite lists (INDEX.md) with sizes and pivots read from the files themselves."""
import re, os, glob
import os
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "sprites")

def vb(name):
    s = open(os.path.join(ROOT, name + ".svg")).read()
    return list(map(float, re.search(r'viewBox="([^"]+)"', s).group(1).split()))

def size(name):
    x, y, w, h = vb(name)
    return f"{w:g}x{h:g}"

def pivot(name):
    x, y, w, h = vb(name)
    return f"({-x / w:.2f}, {-y / h:.2f})"

UI = [
 ("Menu buttons (round, raised disc)", [
  ("ui/btn_round", "empty round button face; the bag button's base under its child \"Current\""),
  ("ui/btn_bag", "bag button with the bag drawn in"), ("ui/icon_bag", "the bag alone: `MenuController.defaultImage` (shown in \"Current\", about 104 px)"),
  ("ui/btn_tools", "tool panel button (red toolbox)"), ("ui/btn_avatar", "avatar / wardrobe button (shirt)"),
  ("ui/btn_view", "view mode / screenshot button (camera)"), ("ui/btn_map", "map button (folded map with a pin)"),
  ("ui/btn_deco", "decoration button (armchair)"), ("ui/btn_close", "red close button of the decoration group (\"Close\")"),
  ("ui/btn_settings", "settings button (gear)"), ("ui/icon_settings", "the gear alone")]),
 ("Panels (9-slice: slice 48 px on every side of the 192 px pieces)", [
  ("ui/panel", "cream panel with a dark border and a lower lip; stretch as 9-slice, border 48"),
  ("ui/panel_wood", "wooden frame round a cream well (bag, chest, tool panels); 9-slice, border 48"),
  ("ui/panel_inner", "sunken inner well for grids and lists; 9-slice, border 40"),
  ("ui/panel_fill", "corner-free plain panel colour (fills any rectangle)"),
  ("ui/panel_edge_h", "corner-free top edge strip; stretch horizontally, flip for the bottom"),
  ("ui/panel_edge_v", "corner-free left edge strip; stretch vertically, flip for the right"),
  ("ui/ribbon", "panel title ribbon; the title text sits in the middle 360x70"),
  ("ui/white", "plain white square for tinted images (blocks, fades, `block`)"),
  ("ui/black", "plain black square (night overlay, `dark` fade)")]),
 ("Item tiles", [
  ("ui/tile", "item slot frame (bag, chest, catalogue, wardrobe); icon about 96 px"),
  ("ui/tile_selected", "the same tile while selected"), ("ui/tile_locked", "a slot not yet available"),
  ("ui/count_badge", "dark pill behind a stack count (bottom right of a tile)")]),
 ("Small buttons", [
  ("ui/btn_keep", "keep / store in the chest"), ("ui/btn_eat", "eat the selected food"),
  ("ui/btn_ok", "ok (square, tick)"), ("ui/btn_cancel", "cancel (square, cross)"),
  ("ui/btn_yes", "yes (round, tick)"), ("ui/btn_no", "no (round, cross)"),
  ("ui/btn_prev", "previous page / tab arrow"), ("ui/btn_next", "next page / tab arrow"),
  ("ui/btn_plus", "add one (decoration slot `addBtn`)"), ("ui/btn_minus", "remove one (`removeBtn`)"),
  ("ui/btn_x", "small round close cross for panel corners"),
  ("ui/btn_sleep", "go to bed"), ("ui/btn_share", "share / export"),
  ("ui/btn_wide_green", "wide caption button (text on top): confirm, repair"),
  ("ui/btn_wide_red", "wide caption button: cancel, remove"), ("ui/btn_wide_yellow", "wide caption button: token price, neutral"),
  ("ui/btn_wide_blue", "wide caption button: store, settings actions"), ("ui/btn_wide_cream", "wide caption button: quiet choices")]),
 ("Energy bar", [
  ("ui/energy_frame", "bar frame; the fill's rectangle is x 44..362, y 20..50 inside it, the left 30 px hold the bolt"),
  ("ui/energy_fill", "the fill (`EnergyBar.bar`), scaled in width with the energy"),
  ("ui/icon_energy", "lightning bolt, about 96 px over the frame's left end"),
  ("ui/energy_badge", "bolt on a blue disc (energy food label, tutorial)"),
  ("ui/hud_plate", "cream pill behind the day, hour and work-left lines (`DayHud`)")]),
 ("Speech bubble, progress bar, trade bubble", [
  ("ui/bubble", "the player's speech bubble with the tail at the bottom centre (text area 300x120)"),
  ("ui/bubble_body", "bubble body alone, 9-slice (border 48) for long messages"),
  ("ui/bubble_tail", "its tail, placed under the body's bottom edge (the top 6 px overlap the body)"),
  ("ui/progress_frame", "action progress bar frame over the head"),
  ("ui/progress_fill", "its fill (`CharUI.progress`, horizontal fill amount), inset 7 px in the frame"),
  ("ui/trade_bubble", "villager trade request: item on the left disc, token price on the right, tail down"),
  ("ui/btn_talk", "round speech button beside the trade bubble: talk instead of trading (`CharTrade`)")]),
 ("Dialog and quests", [
  ("ui/dialog_box", "the wide dialog box at the bottom of the screen (text area 1700x230)"),
  ("ui/dialog_nameplate", "speaker name plate, overlapping the box's top-left edge"),
  ("ui/dialog_next", "\"more text\" marker (also drawn in the box's bottom-right corner)"),
  ("ui/quest_row", "one quest in the quest list (reward picture in the left square)"),
  ("ui/quest_row_main", "a main quest's row (`spMain`)"), ("ui/quest_main_marker", "main-quest star (`main`)"),
  ("ui/quest_box", "the quest hand-in box: reward on the left third, requested items on the right"),
  ("ui/quest_slot", "one requested item (`ItemSlotQuest`): item half left, token half right"),
  ("ui/reward_frame", "reward frame of a random quest (`spNormal`)"),
  ("ui/reward_frame_main", "reward frame of a main quest (`spMain`)")]),
 ("Dialog boxes and settings", [
  ("ui/confirm_box", "confirmation / alert box: message well at the top, two buttons below"),
  ("ui/toggle_on", "switch on (music, sound, auto tool)"), ("ui/toggle_off", "switch off"),
  ("ui/slider_track", "slider track (volume)"), ("ui/slider_fill", "slider fill, inset 10 px in the track"),
  ("ui/slider_knob", "slider knob"), ("ui/loading", "loading circle; the `Loading` component spins it"),
  ("ui/lang_th", "TH language badge (letters drawn as strokes)"), ("ui/lang_en", "EN language badge"),
  ("ui/flag_th", "Thai flag"), ("ui/lang_frame_selected", "highlight ring round the chosen language badge")]),
 ("Small icons (128 px artwork, shown at the size given)", [
  ("ui/icon_token", "token coin (price lines, trade bubble), 48-64 px"),
  ("ui/noti", "notification marker \"noti\": red badge with \"!\" drawn as shapes, top-right of a button"),
  ("ui/icon_heart", "friendship heart, 48 px"), ("ui/icon_heart_empty", "friendship heart, not yet earned"),
  ("ui/icon_clock", "clock, 64 px"), ("ui/clock_plate", "time plate: clock on the left, hour text on the right"),
  ("ui/icon_day", "day / calendar, 64 px"), ("ui/icon_sun", "sun (day phases), 64-96 px"), ("ui/icon_moon", "moon (night), 64-96 px"),
  ("ui/icon_sound", "sound effects on"), ("ui/icon_sound_off", "sound effects off"), ("ui/icon_music", "music"),
  ("ui/icon_star", "star"), ("ui/icon_lock", "padlock")]),
 ("Map panel", [
  ("ui/map_frame", "map panel frame (wood round parchment); the drawing goes in its inner 1552x858"),
  ("ui/map_bg", "the village seen from above: roads, lake, fields, trees; place pictures go on it"),
  ("ui/map_place_Home", "Home on the map, 180-220 px"), ("ui/map_place_Engineer", "Engineer on the map"),
  ("ui/map_place_Farm", "Farm on the map"), ("ui/map_place_Livestock", "Livestock on the map"),
  ("ui/map_place_Lakehouse", "Lakehouse on the map (its image is switched on when open)"),
  ("ui/map_place_FlowerShop", "FlowerShop on the map"), ("ui/map_place_Farmhouse", "Farmhouse on the map"),
  ("ui/map_place_MarketUp", "MarketUp on the map"), ("ui/map_place_MarketDown", "MarketDown on the map"),
  ("ui/map_place_Activities", "Activities on the map"),
  ("ui/map_open", "marker: place open (green pin)"), ("ui/map_you", "marker: the player is here (red pin)"),
  ("ui/map_locked", "marker: place locked (padlock)"), ("ui/map_junk", "overlay: junk still covers the place (\"junk\" objects)"),
  ("ui/map_construction", "overlay: construction sign (\"constuction\" objects)"),
  ("ui/map_cleared", "overlay: a lot cleared of its junk, not yet open: bare staked-out ground with the plan on a board (\"cleared\" objects)"),
  ("ui/map_villager", "marker: a villager (generic head; `PersonUITemplate` default)"),
  ("ui/map_person_frame", "round frame to put a villager portrait in (`peopleSprites`)"),
  ("ui/map_people_box", "soft pill behind a \"people_\" container"),
  ("ui/map_sprout", "marker: crops growing (\"veggie\")"), ("ui/map_chicken", "marker: chickens (\"chicken\")"),
  ("ui/map_cow", "icon: a cow (`animalSprites` types 0, 1)"), ("ui/map_goat", "icon: a goat (`animalSprites` types 2 and up)"),
  ("ui/map_foodtray", "marker: food tray empty (\"Livestock/foodtray\" image)"),
  ("ui/map_foodtray_full", "marker: food tray with food (its child \"full\")")]),
 ("Title", [("ui/logo", "title logo shape: leaf sprouting from a tilled patch (the name is set in the font beside or under it), 600-800 px wide"),
  ("ui/title_butterfly1", "the title's butterfly, wings open (frame 1 of 2)"),
  ("ui/title_butterfly2", "the same, wings raised (frame 2 of 2)")]),
 ("Wardrobe", [("ui/skin1", "skin tone swatch, light"), ("ui/skin2", "skin tone swatch, medium"),
  ("ui/skin3", "skin tone swatch, dark")]),
]

out = ["# Interface kit sprites", "",
       "Drawn for the 1920x1080 reference canvas: one viewBox unit is one pixel there, so the size",
       "below is the intended size on that canvas (scale with the canvas scaler). The viewBox origin is",
       "the top-left corner; interface images are stretched to their rectangle, so they need no pivot.",
       "Style: flat fills, outline #4a3b2c about 4-6 px, small white highlights. Button icons are the",
       "128 px artwork of the icon files, placed at about 70% of the button.", "",
       "`ui/tools/` (tool icons) belongs to the character and tool artist and is not listed here.", ""]
listed = set()
for title, rows in UI:
    out += [f"## {title}", "", "| sprite | size (px) | what |", "|---|---|---|"]
    for n, what in rows:
        out.append(f"| `{n}` | {size(n)} | {what} |")
        listed.add(n)
    out.append("")
missing = sorted(set("ui/" + os.path.basename(f)[:-4] for f in glob.glob(ROOT + "/ui/*.svg")) - listed)
assert not missing, missing
open(ROOT + "/ui/INDEX.md", "w").write("\n".join(out))
print("ui listed", len(listed))
