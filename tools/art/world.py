"""Helpers for world sprites: 100 px per world unit, the pivot is the viewBox origin."""
from svg import svg, st, hl, g, OUT
import random

GRASS, GRASS2, GRASS3 = "#a6dc7a", "#93cf68", "#7fb85a"
LEAF, LEAF2, LEAF3 = "#6dbb4a", "#4f9a3c", "#8fd16a"
WOOD, WOOD2, WOOD3 = "#c98a4b", "#a86b35", "#e0a96b"
DIRT, DIRT2, DIRT3 = "#f0d59a", "#e0bf7e", "#f7e3b5"
SOIL, SOIL2, SOILW = "#a86b35", "#8a5529", "#6e4220"
STONE, STONE2, STONE3 = "#a9b4bf", "#7c8794", "#d3dae0"
RED, RED2, YEL, ORA = "#e8553f", "#c23f2d", "#f7c948", "#e9a92e"
BLUE, BLUE2, BLUE3 = "#5fb3e6", "#3a86c0", "#7cc4ee"
CREAM, CREAM2, PINK, PINK2, PURP = "#fff3d6", "#f3ddb0", "#f08fa0", "#d96a80", "#b98ae0"
SKY, SKY2 = "#bfe6f5", "#dff3fa"

def standing(name, w, h, body, below=0):
    """Standing prop: origin at the bottom centre (feet); `below` px of canvas under it for the shadow."""
    svg(name, (-w / 2, -h, w, h + below), body)

def flat(name, w, h, body):
    """Flat ground piece or floating marker: origin at the centre."""
    svg(name, (-w / 2, -h / 2, w, h), body)

def shadow(rx, ry=None, cx=0, cy=0, op=0.18):
    ry = ry if ry is not None else rx * 0.28
    return f'<ellipse cx="{cx:g}" cy="{cy:g}" rx="{rx:g}" ry="{ry:g}" fill="{OUT}" opacity="{op:g}"/>'

def blob_canopy(cx, cy, r, fill=LEAF, dark=LEAF2, light=LEAF3, w=4, lobes=None):
    """A round leafy canopy made of overlapping circles, outlined once around the whole."""
    lobes = lobes or [(-0.55, 0.15, 0.62), (0.55, 0.15, 0.62), (0, -0.35, 0.7), (-0.25, 0.35, 0.6), (0.3, 0.38, 0.58)]
    outl = "".join(f'<circle cx="{cx + dx * r:.1f}" cy="{cy + dy * r:.1f}" r="{rr * r + w / 2:.1f}" fill="{OUT}"/>' for dx, dy, rr in lobes)
    shade = "".join(f'<circle cx="{cx + dx * r:.1f}" cy="{cy + dy * r:.1f}" r="{rr * r - w / 2:.1f}" fill="{dark}"/>' for dx, dy, rr in lobes)
    top = "".join(f'<circle cx="{cx + dx * r:.1f}" cy="{cy + dy * r - r * 0.08:.1f}" r="{rr * r * 0.9 - w / 2:.1f}" fill="{fill}"/>' for dx, dy, rr in lobes)
    shine = "".join(f'<circle cx="{cx + (dx - 0.12) * r:.1f}" cy="{cy + (dy - 0.22) * r:.1f}" r="{rr * r * 0.35:.1f}" fill="{light}"/>' for dx, dy, rr in lobes[:3])
    return outl + "\n" + shade + "\n" + top + "\n" + shine

def tufts(rng, n, x0, x1, y0, y1, color=GRASS3, size=1.0, avoid=None):
    out = []
    for _ in range(n):
        x, y = rng.uniform(x0, x1), rng.uniform(y0, y1)
        if avoid and any(a(x, y) for a in avoid):
            continue
        s = size * rng.uniform(0.8, 1.3)
        out.append(f'<path d="M{x - 10 * s:.0f} {y:.0f} L{x - 6 * s:.0f} {y - 14 * s:.0f} M{x:.0f} {y:.0f} L{x:.0f} {y - 18 * s:.0f} M{x + 10 * s:.0f} {y:.0f} L{x + 6 * s:.0f} {y - 14 * s:.0f}" fill="none" stroke="{color}" stroke-width="4" stroke-linecap="round"/>')
    return "\n".join(out)

def flowers(rng, n, x0, x1, y0, y1, colors=(PINK, YEL, "#ffffff", PURP), avoid=None):
    out = []
    for _ in range(n):
        x, y = rng.uniform(x0, x1), rng.uniform(y0, y1)
        if avoid and any(a(x, y) for a in avoid):
            continue
        c = rng.choice(colors)
        out.append(f'<circle cx="{x:.0f}" cy="{y:.0f}" r="7" fill="{c}" stroke="{OUT}" stroke-width="2.5"/><circle cx="{x:.0f}" cy="{y:.0f}" r="2.5" fill="{ORA}"/>')
    return "\n".join(out)

def pebbles(rng, n, x0, x1, y0, y1, color=DIRT2, avoid=None):
    out = []
    for _ in range(n):
        x, y = rng.uniform(x0, x1), rng.uniform(y0, y1)
        if avoid and any(a(x, y) for a in avoid):
            continue
        out.append(f'<ellipse cx="{x:.0f}" cy="{y:.0f}" rx="{rng.uniform(5, 11):.0f}" ry="{rng.uniform(3, 6):.0f}" fill="{color}"/>')
    return "\n".join(out)

def standing_s(name, w, h, body, below=0, s=1.0):
    """A standing prop drawn at a larger size and scaled by s (canvas scales with it)."""
    svg(name, (-w * s / 2, -h * s, w * s, (h + below) * s), f'<g transform="scale({s:g})">\n{body}\n</g>')
