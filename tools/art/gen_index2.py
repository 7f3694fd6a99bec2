"""The village sprite list: places, props, junk, crops, wild plants, house interior."""
import os, glob
from gen_index import ROOT, vb, size, pivot

def units(n):
    x, y, w, h = vb(n)
    return f"{w / 100:g}x{h / 100:g}"

def piv(n):
    x, y, w, h = vb(n)
    fx, fy = -x / w, -y / h
    if abs(fx - 0.5) < 0.01 and abs(fy - 0.5) < 0.01:
        return "centre"
    if abs(fx - 0.5) < 0.01 and fy > 0.85:
        return f"bottom centre ({fx:.2f}, {fy:.2f})"
    return f"({fx:.2f}, {fy:.2f})"

S = [
 ("Place backgrounds", "Sky, ground and paths of each place; draw at (0, 0), behind everything. 2400x1200 so that 2:1 screens have no gaps (the 16:9 camera sees x -10.67..10.67).", [
  ("place/Home_bg", "house front on the back left (stand the house at (-5.6, 1.3)); earth lot for plot1 centred (2.5, -4.0), 4.6x2.7; grass lot for hen_area1 centred (8.6, 0.4), 5.6x3.4; path from the door to the right exit (11, -2.3) and to the bottom-left exit (-6, -6)"),
  ("place/Engineer_bg", "yard behind at (-3, 1.2) for the workshop (stand it at (-3, 1.0)); road across at y -1.0; repair bench suggested at (4, 0.4), repair sign at (6.8, 0.4)"),
  ("place/Farm_bg", "six earth lots, 4.4x2.9 each, centred x = -6.4, 0, 6.4 at y = 0.6 (plots 2-4) and y = -3.0 (plots 5-7); road at y -1.2, side paths at x = -3.2 and 3.2"),
  ("place/Livestock_bg", "hen_area2 lot centred (-6.8, -1.0), 9x5.6; pasture livestock_area1 centred (5.2, -1.1), 11.6x6.2 (fence it with prop/fence_*); path at x -1.5; food trays suggested along the pasture's back at y 1.3, x = 2.5, 4.5, 6.5, 8.5"),
  ("place/Lakehouse_bg", "lake on the right and front; jetty from (-2.8, -1.3) to (3.2, -2.2) drawn in; fishing spots at the jetty end (3.4, -1.75) and off its front edge; lake house (unlockObj) suggested at (-6.8, 0.8); road from the left exit at y 1.3 to the jetty"),
  ("place/FlowerShop_bg", "yard for the shop at (0, 1.5) (stand the shop at (0, 0.8)); two flower beds centred (-7, -3.3) and (7, -3.3), 5.2x2.4; road at y -1.0"),
  ("place/Farmhouse_bg", "yard for the barn at (-5.6, 1.4) (stand the barn at (-5.6, 1.0)); roaming meadow centred (3.3, -2.7), 15x5.6: corners LT (-4.0, -0.3), RB (10.0, -5.2) keep the animals on screen"),
  ("place/MarketUp_bg", "market street: pavement for shopfronts from y 3.4 down to 0.8 (stand shops on y 0.8, e.g. x = -7.5, -2.5, 2.5, 7.5); cobbled street below"),
  ("place/MarketDown_bg", "the same street, its own rooftops; shop line at y 0.8"),
  ("place/Activities_bg", "paved square; four stall pads along the back, centred x = -7.2, -2.4, 2.4, 7.2 at y 1.1 (stall origin at y 0.5); fountain suggested at (0, -4.0)"),
 ]),
 ("Buildings", "Standing, origin at the bottom centre (the ground line in front of the wall).", [
  ("place/home_house", "the house front, without its door"), ("place/home_door", "the house door, placed on the house at local (0, 0.07); tap target into InHouse"),
  ("place/home_door_open", "the same door opened (same canvas)"),
  ("place/engineer_workshop", "the engineer's workshop"), ("place/engineer_repair", "the repair point: workbench with vise and toolbox"),
  ("place/engineer_fixsign", "the repair sign (`fixSign`), shown while a tool is broken"),
  ("place/lakehouse_house", "the lake house on stilts (Lakehouse unlockObj)"),
  ("place/flowershop_shop", "the flower shop (FlowerShop unlockObj)"),
  ("place/farmhouse_barn", "the barn (Farmhouse unlockObj)"),
  ("place/market_bakery", "shopfront: bakery (baker)"), ("place/market_cafe", "shopfront: cafe (barista)"),
  ("place/market_kitchen", "shopfront: kitchen (cook)"), ("place/market_clothes", "shopfront: clothes (clothier)"),
  ("place/market_furniture", "shopfront: furniture (furniture maker)"),
 ]),
 ("Props", "Standing props: origin at the bottom centre, a soft shadow drawn in. Flat pieces (soil, markers, glow): origin at the centre.", [
  ("prop/lamp_off", "street lamp, unlit"), ("prop/lamp_on", "the same lamp lit, with its glow (same canvas; put under \"Lights\")"),
  ("prop/lamp_glow", "the glow alone, centred on a lamp head at (0, 2.5) above the lamp's foot"),
  ("prop/tree1", "round leafy tree"), ("prop/tree2", "tall pine"), ("prop/tree3", "coconut palm"), ("prop/tree4", "banana plant"),
  ("prop/bush1", "round bush"), ("prop/bush2", "flowering bush"), ("prop/grass_tuft", "grass tuft"), ("prop/flowers1", "small flower clump"),
  ("prop/rock_deco", "decorative rock (not junk)"), ("prop/flowerpot", "potted flowers"),
  ("prop/fence_h", "fence segment across, 2 units; posts at -0.88, 0, 0.88, so segments tile every 2 units"),
  ("prop/fence_side", "fence running into depth (a rail with a post at each end), 2 units deep; tile every 1.96 units in y"),
  ("prop/fence_post", "single fence post"), ("prop/fence_gate", "gate segment, same width as fence_h"),
  ("prop/sign_board", "blank wooden sign"), ("prop/sign_arrow", "arrow sign to the next place (flip for left)"),
  ("prop/sign_locked", "locked-lot sign (padlock)"), ("prop/sign_engineer", "sign with a gear"), ("prop/sign_flowershop", "sign with a heart"),
  ("prop/sign_farm", "sign with a sprout"), ("prop/sign_house", "sign with a house"),
  ("prop/exit_arrow", "flat arrow on the ground marking an exit (flip for left)"),
  ("prop/construction_site", "whole construction site: timber frame, barriers, crates, planks, sign (for construction/construction_* templates)"),
  ("prop/construction_fence", "striped barrier"), ("prop/construction_sign", "diamond work sign"), ("prop/crates", "stack of crates"),
  ("prop/henhouse", "hen house on stilts with a ramp"), ("prop/nest", "straw nest (one per hatch place)"),
  ("prop/hen_food", "scattered grain (`henFood`), flat"),
  ("prop/foodtray", "food tray, empty"), ("prop/foodtray_food", "the food alone (the tray's `food` child, same canvas)"),
  ("prop/foodtray_full", "food tray with food"), ("prop/trough", "water trough"), ("prop/haybale", "hay bale"),
  ("prop/bench", "bench"), ("prop/boat", "rowing boat (origin at the water line)"),
  ("prop/trashbin", "trash bin (`TrashBin`)"), ("prop/trash_sign", "the bin's red \"!\" (`trashSign`), flat; float it above the lid at about (0, 1.7)"),
  ("prop/info_board", "small board with a pointer for a count over an area (`henInfo`), flat"),
  ("prop/shadow", "soft shadow ellipse"),
  ("prop/stall_greengrocer", "market stall with vegetables (greengrocer); person points either side of the counter, about x = -1.9 and 1.9"),
  ("prop/stall_merchant", "market stall with jars (merchant1)"), ("prop/stall_plain", "market stall, empty counter"),
  ("prop/bunting", "string of flags on two poles"), ("prop/fountain", "fountain for the square"),
  ("prop/chest", "the storage chest (house interior)"), ("prop/chest_open", "the chest opened (same canvas)"),
  ("prop/chest_shadow", "the chest's shadow (`chestShadow`)"),
 ]),
 ("Plots and soil", "Flat, origin at the centre of the piece.", [
  ("prop/soil_plain", "a planting spot, plain ground (not dug)"), ("prop/soil_dug", "a dug spot"),
  ("prop/soil_watered", "a dug and watered spot (darker); the game may instead tint soil_dug grey"),
  ("prop/plot_frame", "wooden edging of one plot; its four spots sit at (-0.95, 0.62), (0.95, 0.62), (-0.95, -0.62), (0.95, -0.62)"),
  ("prop/plot_lot", "a grassy plot lot before digging (optional under the junk)"),
 ]),
 ("Fishing", "", [
  ("prop/fishing_spot", "ripples marking a fishing spot, flat"), ("prop/ripple", "one ripple ring (float landing)"),
  ("prop/float", "the float, flat (bobs by scaling)"), ("prop/hook", "the hook, its eye at the top (0, 0.26)"),
  ("prop/fish_gauge", "timing gauge: origin at the dial centre; green is the hit zone, 18 degrees either side of straight up; yellow reaches 45 degrees"),
  ("prop/fish_gauge_pointer", "the gauge's pointer, origin at its pivot, pointing straight up at rotation 0"),
  ("prop/fish_symbol", "the fish symbol the pointer carries, flat"),
 ]),
 ("House interior (the pieces decorations replace)", "Wall and floor share the full-screen canvas with its origin at the centre (draw both at (0, 0)); the floor line is at y 0.6 (wall above, floor below). Bed and door stand on the floor, origin at the bottom centre.", [
  ("decoration/wall1", "wallpaper with a wooden dado, down to the floor line"), ("decoration/floor1", "wooden floor from the floor line down"),
  ("decoration/bed1", "the bed (`bedSp`)"), ("decoration/bed1_shadow", "the bed's shadow (child \"shadow\"), flat"),
  ("decoration/door1", "the door, standing against the wall on the floor line"),
 ]),
]

JUNK = [("junk/rock1", "boulder (cover kind)", "hammer", "stone"), ("junk/smalltree1", "sapling (cover kind)", "axe", "wood"),
        ("junk/drygrass1", "dry grass (cover kind)", "sickle", "fiber"),
        ("junk/weed1", "weeds", "sickle", "fiber"), ("junk/pebble1", "pebbles", "\"\" (hand)", "stone"),
        ("junk/twig1", "twigs", "\"\" (hand)", "wood"), ("junk/bush_wild1", "wild bush", "sickle", "fiber"),
        ("junk/stump1", "tree stump", "axe", "hardwood"), ("junk/ore1", "rock with ore", "hammer", "iron_ore"),
        ("junk/trash1", "litter: can and bottle", "\"\" (hand)", "plastic_bottle or old_can"),
        ("junk/trash2", "old boot in the grass", "\"\" (hand)", "old_boot"),
        ("junk/hyacinth1", "water hyacinth (floats; origin at the water line)", "\"\" (hand)", "water_hyacinth")]

CROPS = ["tomato", "morning_glory", "chili", "corn", "carrot", "cabbage", "eggplant", "pumpkin", "strawberry", "watermelon"]
BLOOM = ["mushroom", "herb", "mulberry", "wildflower"]

out = ["# Village sprites", "",
       "World sprites: 100 viewBox units = 1 world unit (import at 100 sprite units per world unit). As with",
       "the actor parts, **every sprite's pivot is its viewBox origin (0, 0)**; the tables give it as a",
       "fraction of the canvas from the top-left corner. Sizes are in px and in world units. World positions",
       "below are x right, y up, with the place's camera centred on (0, 0). The actor stands 2 units tall.",
       "Style: flat fills, outline #4a3b2c 3-5 px, warm saturated colours, small white highlights.", ""]
listed = set()
for title, intro, rows in S:
    out += [f"## {title}", ""]
    if intro:
        out += [intro, ""]
    out += ["| sprite | size px (units) | pivot | what |", "|---|---|---|---|"]
    for n, what in rows:
        out.append(f"| `{n}` | {size(n)} ({units(n)}) | {piv(n)} | {what} |")
        listed.add(n)
    out.append("")
out += ["## Junk (`junk/NAME`)", "",
        "Standing, origin at the bottom centre. The tool and item are suggestions for the junk templates",
        "(`requiredTool`, `returnItem`); the cover kinds are the three named ones. A regrowing area's `junkList`",
        "could start with the common `weed1`, `pebble1`, `twig1` and go on with `bush_wild1`, `stump1`, `ore1`,",
        "`trash1`, `trash2` (`hyacinth1` by the lake).", "",
        "| sprite | size px (units) | pivot | what | tool | item |", "|---|---|---|---|---|---|"]
for n, what, tool, item in JUNK:
    out.append(f"| `{n}` | {size(n)} ({units(n)}) | {piv(n)} | {what} | {tool} | {item} |")
    listed.add(n)
out += ["", "## Crops (`vegetable/...`)", "",
        "Origin at the plant's foot (bottom centre): put it on the soil spot's `plantTf`. Stage 0 of every",
        "crop is `vegetable/seed`; stage 1 is `vegetable/CROP1`; stage 2 is `vegetable/CROP2` (the grown",
        "plant, no fruit) with the ripe fruit as a separate sprite `vegetable/CROP2_product` on the same",
        "canvas, so the stage-2 template's child \"product\" sits at local (0, 0) and is shown or hidden alone.",
        "Crops are the seeds of the item table (`seed_X` gives crop X).", "",
        "| crop | stage 1 | stage 2 | product |", "|---|---|---|---|"]
listed.add("vegetable/seed")
for c in CROPS:
    out.append(f"| {c} | `vegetable/{c}1` {size('vegetable/' + c + '1')} | `vegetable/{c}2` {size('vegetable/' + c + '2')} | `vegetable/{c}2_product` |")
    listed |= {f"vegetable/{c}1", f"vegetable/{c}2", f"vegetable/{c}2_product"}
out += ["", f"`vegetable/seed` {size('vegetable/seed')}: seeds just sprouting in a small mound.", "",
        "## Wild plants (`bloom/...`)", "",
        "Origin at the foot. Three stages per plant: `bloom/NAME1` sprout, `bloom/NAME2` growing, `bloom/NAME3`",
        "ripe. For a `BloomArea` of NAME, `stepGrow` lists the stage templates from the most grown down",
        "(NAME3, NAME2, NAME1) with `dayGrow` for example (3, 1, 0); the NAME3 template is the pickable",
        "one, its `CollectableItem.itemName` being the item NAME.", "",
        "| plant (item) | sprout | growing | ripe |", "|---|---|---|---|"]
for b in BLOOM:
    out.append(f"| {b} | `bloom/{b}1` {size('bloom/' + b + '1')} | `bloom/{b}2` {size('bloom/' + b + '2')} | `bloom/{b}3` {size('bloom/' + b + '3')} |")
    listed |= {f"bloom/{b}{i}" for i in (1, 2, 3)}
out.append("")
have = set()
for d in ("place", "prop", "junk", "vegetable", "bloom", "decoration"):
    have |= set(f"{d}/" + os.path.basename(f)[:-4] for f in glob.glob(f"{ROOT}/{d}/*.svg"))
assert have == listed, (have - listed, listed - have)
open(ROOT + "/place/INDEX.md", "w").write("\n".join(out))
print("listed", len(listed))
