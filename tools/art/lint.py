#!/usr/bin/env python3
"""Check SVGs keep to the small subset the game's rasteriser reads."""
import sys, re, glob, xml.etree.ElementTree as ET
TAGS = {"svg","path","rect","circle","ellipse","polygon","polyline","line","g"}
ATTRS = {"xmlns","viewBox","width","height","d","x","y","rx","ry","cx","cy","r","points",
         "x1","y1","x2","y2","fill","stroke","stroke-width","stroke-linecap","stroke-linejoin",
         "opacity","fill-opacity","transform"}
bad = 0
files = []
for a in sys.argv[1:]:
    files += glob.glob(a, recursive=True)
for f in files:
    try:
        root = ET.parse(f).getroot()
    except Exception as e:
        print(f, "PARSE", e); bad += 1; continue
    if "viewBox" not in root.attrib:
        print(f, "no viewBox"); bad += 1
    for el in root.iter():
        tag = el.tag.split('}')[-1]
        if tag not in TAGS:
            print(f, "tag", tag); bad += 1
        for k in el.attrib:
            if k.split('}')[-1] not in ATTRS:
                print(f, "attr", tag, k); bad += 1
        for k in ("fill", "stroke"):
            v = el.attrib.get(k)
            if v and v != "none" and not re.fullmatch(r"#[0-9a-fA-F]{6}", v):
                print(f, "colour", k, v); bad += 1
print(len(files), "files,", bad, "problems")
sys.exit(1 if bad else 0)
