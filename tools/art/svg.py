"""Tiny helpers for writing our hand-drawn SVG sprites in the game's subset."""
import os
OUT = "#4a3b2c"
import os
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "sprites")

def svg(name, vb, body, size=None):
    """Write sprite `name` (e.g. 'ui/btn_bag') with viewBox vb=(x,y,w,h)."""
    x, y, w, h = vb
    wh = f' width="{size[0]}" height="{size[1]}"' if size else f' width="{w:g}" height="{h:g}"'
    path = os.path.join(ROOT, name + ".svg")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{x:g} {y:g} {w:g} {h:g}"{wh}>\n')
        f.write(body.strip("\n") + "\n</svg>\n")

def st(w=4, c=OUT):
    """Outline attributes."""
    return f'stroke="{c}" stroke-width="{w:g}" stroke-linejoin="round" stroke-linecap="round"'

def hl(cx, cy, rx, ry, rot=-35, op=0.5):
    """Small white highlight."""
    return f'<ellipse cx="{cx:g}" cy="{cy:g}" rx="{rx:g}" ry="{ry:g}" fill="#ffffff" transform="rotate({rot:g} {cx:g} {cy:g})" opacity="{op:g}"/>'

def g(body, t=None, op=None):
    a = f' transform="{t}"' if t else ""
    a += f' opacity="{op:g}"' if op is not None else ""
    return f"<g{a}>\n{body}\n</g>"

def rescale(name, k):
    """Shrink an already written sprite by k about its origin (viewBox and drawing together)."""
    import re
    path = os.path.join(ROOT, name + ".svg")
    s = open(path).read()
    m = re.match(r'<svg xmlns="http://www.w3.org/2000/svg" viewBox="([^"]+)" width="[^"]+" height="[^"]+">\n(.*)</svg>\n$', s, re.S)
    x, y, w, h = map(float, m.group(1).split())
    body = m.group(2)
    with open(path, "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{x * k:g} {y * k:g} {w * k:g} {h * k:g}" width="{w * k:g}" height="{h * k:g}">\n')
        f.write(f'<g transform="scale({k:g})">\n{body}</g>\n</svg>\n')
