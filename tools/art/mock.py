"""Compose a mock-up: mock.py out.png W H bgcolor ... ; placement lines from stdin: sprite x y w [h]  (x,y top-left; h from aspect if omitted).
A line 'C sprite cx by w' places by bottom-centre (world props)."""
import sys, subprocess, re, os, tempfile
out, W, H, bgc = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), sys.argv[4]
import os
R = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "sprites") + "/"
tmp = tempfile.mkdtemp()
cmd = ["convert", "-size", f"{W}x{H}", f"xc:{bgc}"]
for i, line in enumerate(sys.stdin):
    p = line.split()
    if not p or p[0].startswith("#"):
        continue
    mode = "TL"
    if p[0] in ("C", "M"):
        mode = p[0]; p = p[1:]
    name = p[0]; x, y, w = float(p[1]), float(p[2]), float(p[3])
    fn = name if name.startswith("/") else R + name + ".svg"
    s = open(fn).read()
    vb = list(map(float, re.search(r'viewBox="([^"]+)"', s).group(1).split()))
    h = float(p[4]) if len(p) > 4 else w * vb[3] / vb[2]
    if mode == "C":
        x, y = x - w / 2, y - h
    if mode == "M":   # place the viewBox origin (pivot) at x,y; w is the scale (px per viewBox unit)
        sc = w; w = vb[2] * sc; h = vb[3] * sc; x = x + vb[0] * sc; y = y + vb[1] * sc
    png = os.path.join(tmp, f"{i}.png")
    subprocess.run(["rsvg-convert", "-w", str(max(1, round(w))), "-h", str(max(1, round(h))), fn, "-o", png], check=True)
    cmd += [png, "-geometry", f"+{round(x)}+{round(y)}", "-composite"]
cmd.append(out)
subprocess.run(cmd, check=True)
