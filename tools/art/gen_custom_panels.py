"""Writes the wardrobe and decoration catalogue panels and their slot templates
(content/resources/ui): tab rows, scrolled grids and the preview stage, laid out for the
1920 x 1080 reference canvas and small enough for a 4:3 or a 2340 x 1080 screen."""
import json, os
UI = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "resources", "ui")

def rt(pos=(0, 0), size=(100, 100), anchor=(0.5, 0.5), pivot=None, stretch=False):
    r = {"type": "RectTransform"}
    if stretch:
        r.update(anchorMin=[0, 0], anchorMax=[1, 1], anchoredPosition=[0, 0], sizeDelta=[0, 0])
    else:
        r.update(anchorMin=list(anchor), anchorMax=list(anchor), anchoredPosition=list(pos), sizeDelta=list(size))
    if pivot: r["pivot"] = list(pivot)
    return r

def image(sprite, **kw):
    c = {"type": "Image", "sprite": sprite}
    c.update(kw)
    return c

def text(size, color="#4a3b2c", th=None, en=None):
    return [{"type": "Text", "fontSize": size, "bold": True, "color": color, "alignment": "MiddleCenter", "wrap": False},
            {"type": "LanguageSelector", "lang_style": {"TH": {"font": "Loma", "size": th or size + 2}, "EN": {"font": "NotoSans", "size": en or size}}}]

def button(name, pos, size, sprite, extra=None, children=None, group=False):
    comps = [rt(pos, size), image(sprite), {"type": "Button", "transition": "Scale"}]
    if group: comps.append({"type": "CanvasGroup"})
    node = {"name": name, "components": comps + (extra or [])}
    if children: node["children"] = children
    return node

def ribbon(y, width=460):
    return {"name": "Ribbon", "components": [rt((0, y), (width, 106)), image("ui/ribbon", raycastTarget=False)],
            "children": [{"name": "Head", "components": [rt((0, 6), (width - 120, 70))] + text(40, "#fffaf0", 42, 38)}]}

def tab(name, x, y, icon, size=118):
    return button(name, (x, y), (size, size), "ui/tile", children=[
        {"name": "Icon", "components": [rt((0, 0), (size - 30, size - 30)), image(icon, raycastTarget=False, preserveAspect=True)]}])

def scroller(kind, category, size, content_size, scale, horizontal, extra):
    comp = {"type": kind, "category": category, "content": "Content"}
    comp.update(extra)
    return {"name": category, "components": [rt(stretch=True), {"type": "RectMask2D"},
            {"type": "ScrollRect", "content": "Content", "horizontal": horizontal, "vertical": not horizontal}, comp],
            "children": [{"name": "Content", "scale": [scale, scale], "components": [
                rt((24, -14), content_size, anchor=(0, 1), pivot=(0, 1))]}]}

def write(name, node):
    with open(os.path.join(UI, name + ".json"), "w") as f:
        json.dump(node, f, indent=2)
        f.write("\n")

# --- the wardrobe -------------------------------------------------------------------------------
DRESS_TABS = [("hair", "hair/sprites/1"), ("face", "face/sprites/1"), ("hat", "hat/sprites/1"),
              ("glasses", "glasses/sprites/1"), ("dress", "dress/sprites/1")]
GRID_SCALE = 0.8
wardrobe = {"name": "Wardrobe", "components": [rt(stretch=True), {"type": "AvatarManager",
    "charPos": "Panel/Stage/CharPos", "bg": "Bg", "title": "Panel/Ribbon/Head",
    "buttons": [f"Panel/Tabs/{c}" for c, _ in DRESS_TABS],
    "scrollers": [f"Panel/Grid/{c}" for c, _ in DRESS_TABS],
    "colorButtons": [f"Panel/Stage/Colors/skin{i}" for i in (1, 2, 3)],
    "previewLayer": "UI", "previewOrder": 20}],
    "children": [
        {"name": "Bg", "components": [rt(stretch=True), image("ui/black", color=[1, 1, 1, 0.35]), {"type": "Button", "transition": "None"}]},
        {"name": "Panel", "components": [rt((-100, -20), (1400, 860)), image("ui/panel_wood", imageType="Sliced", sliceBorder=48)],
         "children": [
            ribbon(418),
            {"name": "Stage", "components": [rt((-440, -30), (400, 740)), image("ui/panel_inner", imageType="Sliced", sliceBorder=40, raycastTarget=False)],
             "children": [
                {"name": "CharPos", "scale": [185, 185], "components": [rt((0, -210), (1, 1))]},
                {"name": "Colors", "components": [rt((0, -300), (360, 110))], "children": [
                    button(f"skin{i}", (-120 + 120 * (i - 1), 0), (96, 96), f"ui/skin{i}") for i in (1, 2, 3)]}]},
            {"name": "Tabs", "components": [rt((250, 290), (760, 130))], "children": [
                tab(c, -300 + 150 * i, 0, icon) for i, (c, icon) in enumerate(DRESS_TABS)]},
            {"name": "Grid", "components": [rt((250, -90), (760, 620)), image("ui/panel_inner", imageType="Sliced", sliceBorder=40, raycastTarget=False)],
             "children": [scroller("AvatarScroller", c, (760, 780), (860, 780), GRID_SCALE, True,
                                   {"toggleable": c in ("hat", "glasses"), "slotTemplate": "ui/DressSlot"}) for c, _ in DRESS_TABS]},
            button("Close", (660, 390), (80, 80), "ui/btn_x")]}]}
write("Wardrobe", wardrobe)
write("DressSlot", {"name": "DressSlot", "components": [rt((0, 0), (190, 175), anchor=(0, 1)), image("ui/tile"),
    {"type": "Button", "transition": "Scale"}, {"type": "DressSlot", "image": "Icon", "selected": "Selected"}],
    "children": [
        {"name": "Selected", "components": [rt((0, 0), (190, 175)), image("ui/tile_selected", raycastTarget=False)]},
        {"name": "Icon", "components": [rt((0, 0), (140, 140)), image("hat/sprites/1", raycastTarget=False, preserveAspect=True)]}]})

# --- the decoration catalogue -------------------------------------------------------------------
DECO_TABS = [("wall", "decoration/sprites/wall2"), ("floor", "decoration/sprites/floor2"),
             ("bed", "decoration/sprites/bed1"), ("door", "decoration/sprites/door1"),
             ("wallobj", "decoration/sprites/wallobj1"), ("floorobj", "decoration/sprites/floorobj2")]
catalogue = {"name": "DecoPanel", "components": [rt(stretch=True), {"type": "DecoUIManager",
    "bg": "Bg", "title": "Panel/Ribbon/Head", "moveBtn": "Panel/Move",
    "buttons": [f"Panel/Tabs/{c}" for c, _ in DECO_TABS],
    "scrollers": [f"Panel/Grid/{c}" for c, _ in DECO_TABS]}],
    "children": [
        {"name": "Bg", "components": [rt((0, 0), (10, 10)), image("ui/black", color=[1, 1, 1, 0], raycastTarget=False)]},
        {"name": "Panel", "components": [rt((-400, -20), (700, 860), anchor=(1, 0.5)), image("ui/panel_wood", imageType="Sliced", sliceBorder=48)],
         "children": [
            ribbon(418, 440),
            {"name": "Tabs", "components": [rt((0, 290), (660, 110))], "children": [
                tab(c, -262 + 105 * i, 0, icon, 96) for i, (c, icon) in enumerate(DECO_TABS)]},
            {"name": "Grid", "components": [rt((0, -40), (600, 540)), image("ui/panel_inner", imageType="Sliced", sliceBorder=40, raycastTarget=False)],
             "children": [scroller("DecoScroller", c, (600, 540), (540, 470), 1.0, False, {"slotTemplate": "ui/DecoSlot"}) for c, _ in DECO_TABS]},
            button("Move", (0, -375), (300, 92), "ui/btn_wide_green", children=[
                {"name": "Caption", "components": [rt((0, 4), (270, 76))] + text(38, "#ffffff", 40, 36)}]),
            button("Close", (316, 390), (80, 80), "ui/btn_x")]}]}
write("DecoPanel", catalogue)
write("DecoSlot", {"name": "DecoSlot", "components": [rt((0, 0), (250, 220), anchor=(0, 1)), image("ui/tile"),
    {"type": "DecoSlot", "image": "Icon", "numText": "Num", "removeBtn": "Remove", "addBtn": "Add"}],
    "children": [
        {"name": "Icon", "components": [rt((0, 26), (150, 150)), image("decoration/sprites/wall1", raycastTarget=False, preserveAspect=True)]},
        {"name": "Num", "components": [rt((0, -76), (110, 50))] + text(34, "#4a3b2c", 36, 34)},
        button("Remove", (-88, -74), (64, 64), "ui/btn_minus", group=True),
        button("Add", (88, -74), (64, 64), "ui/btn_plus", group=True)]})
