# The farmhouse animals (hens, cows, goat): writes content/sprites/animal/*.svg and the pivots
# the templates need; run tools/art/gen_animal_content.py after it.
import os, tempfile
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..')
PIVOTS = os.path.join(tempfile.gettempdir(), 'greenpatch-animal-pivots.json')
OUT=os.path.join(ROOT,'content','sprites','animal')
os.makedirs(OUT,exist_ok=True)
OL='#4a3b2c'
def svg(vb, body):
    x,y,w,h=vb
    return f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{x} {y} {w} {h}" width="{w}" height="{h}">\n{body}\n</svg>\n'
def st(fill, w=4):
    return f'fill="{fill}" stroke="{OL}" stroke-width="{w}" stroke-linejoin="round" stroke-linecap="round"'
def write(name, vb, body):
    open(os.path.join(OUT,name+'.svg'),'w').write(svg(vb,body))
    x,y,w,h=vb
    return name, round(-x/w,4), round((y+h)/h,4)
pivots=[]
# ---------------- hens ----------------
hens={'white':dict(body='#fbf7ee',shade='#e3dccb',wing='#ece5d4',tail='#f3eee2',mark=None),
      'brown':dict(body='#c8773a',shade='#a65d2a',wing='#b0642e',tail='#5b3a22',mark='#e7a15e'),
      'speckled':dict(body='#5d5a66',shade='#45434d',wing='#4d4a55',tail='#2f2d36',mark='#d9d4c8')}
HEN_BODY=(-58,-88,104,96); HEN_HEAD=(-22,-44,58,58)
for k,c in hens.items():
    b=[]
    # legs
    for lx in (-10,8):
        b.append(f'<path d="M{lx} -20 L{lx-1} -2 M{lx-1} -2 L{lx+8} -1 M{lx-1} -2 L{lx-7} 0" fill="none" stroke="#e8962e" stroke-width="4" stroke-linecap="round"/>')
    # tail
    b.append(f'<path d="M-26 -50 C-34 -62 -44 -72 -48 -82 C-38 -80 -30 -74 -24 -66 C-26 -74 -24 -80 -20 -84 C-12 -74 -10 -62 -12 -52 Z" {st(c["tail"])}/>')
    # body
    b.append(f'<path d="M24 -50 C30 -30 16 -16 -4 -16 C-26 -16 -40 -28 -40 -46 C-40 -58 -30 -60 -18 -56 C-6 -54 8 -56 14 -62 C20 -60 24 -56 24 -50 Z" {st(c["body"])}/>')
    b.append(f'<path d="M-36 -36 C-30 -22 -12 -18 4 -20 C-10 -24 -24 -28 -36 -36 Z" fill="{c["shade"]}"/>')
    # wing
    b.append(f'<path d="M-22 -46 C-14 -52 4 -50 10 -40 C4 -30 -10 -26 -22 -30 C-28 -34 -28 -42 -22 -46 Z" {st(c["wing"],3.5)}/>')
    b.append(f'<path d="M-12 -36 C-6 -34 0 -35 4 -38 M-16 -41 C-8 -40 -2 -42 2 -45" fill="none" stroke="{OL}" stroke-width="2.5" stroke-linecap="round" opacity="0.6"/>')
    if c['mark']:
        for (x,y) in [(-30,-44),(-20,-24),(12,-28),(-6,-22),(16,-40),(-34,-32)]:
            b.append(f'<circle cx="{x}" cy="{y}" r="2.6" fill="{c["mark"]}"/>')
    b.append('<path d="M16 -46 C18 -42 18 -38 16 -34" fill="none" stroke="#ffffff" stroke-width="3" stroke-linecap="round" opacity="0.7"/>')
    pivots.append(write(f'hen_{k}_body',HEN_BODY,'\n'.join(b)))
    h=[]
    # neck (origin = neck joint on the body)
    h.append(f'<path d="M-14 8 C-12 -6 -6 -16 2 -24 L18 -14 C14 -2 8 6 2 10 Z" {st(c["body"])}/>')
    # comb
    h.append(f'<path d="M-2 -30 C-4 -38 2 -40 4 -35 C4 -43 11 -44 12 -37 C14 -43 21 -41 19 -33 C22 -32 22 -28 18 -27 L0 -26 Z" {st("#e0412f",3)}/>')
    # head
    h.append(f'<circle cx="8" cy="-18" r="13" {st(c["body"])}/>')
    # beak
    h.append(f'<path d="M19 -22 L31 -17 L19 -12 Z" {st("#f2a531",3)}/>')
    # wattle
    h.append(f'<path d="M17 -11 C22 -8 22 -1 17 -1 C13 -1 13 -8 17 -11 Z" {st("#e0412f",3)}/>')
    # eye
    h.append(f'<circle cx="12" cy="-21" r="3.4" fill="{OL}"/><circle cx="13.2" cy="-22.3" r="1.2" fill="#ffffff"/>')
    h.append(f'<path d="M0 -26 C2 -28 5 -29 8 -29" fill="none" stroke="#ffffff" stroke-width="2.5" stroke-linecap="round" opacity="0.7"/>')
    pivots.append(write(f'hen_{k}_head',HEN_HEAD,'\n'.join(h)))
    # blink: a lid over the eye (same canvas as the head)
    pivots.append(write(f'hen_{k}_blink',HEN_HEAD,f'<circle cx="12" cy="-21" r="4.6" fill="{c["body"]}"/>\n<path d="M8.5 -20.5 C10.5 -18.5 13.5 -18.5 15.5 -20.5" fill="none" stroke="{OL}" stroke-width="2.2" stroke-linecap="round"/>'))
pivots.append(write('hen_shadow',(-40,-8,80,16),f'<ellipse cx="-2" cy="0" rx="30" ry="5" fill="{OL}" opacity="0.18"/>'))
# ---------------- cows and goat ----------------
def clip(id_, d):
    return f'<clipPath id="{id_}"><path d="{d}"/></clipPath>'
cows={'bw':dict(body='#fbf8f0',shade='#e2ddd0',spot='#3b3430',head='#fbf8f0',ear='#3b3430',muzzle='#f2b3a6',blaze=None,tuft='#3b3430',hoof='#4a3b2c'),
      'brown':dict(body='#b8733f',shade='#99592c',spot=None,head='#b8733f',ear='#8e5228',muzzle='#f0c2a0',blaze='#fbf3e6',tuft='#6a3c1c',hoof='#4a3b2c')}
COW_BODY=(-125,-150,240,160); COW_HEAD=(-36,-110,136,145); COW_HEADDOWN=(-36,-36,145,160); COW_TAIL=(-20,-10,40,100); COW_SLEEP=(-135,-175,290,185)
TORSO='M-92 -128 C-60 -138 30 -138 70 -130 C92 -126 96 -100 90 -80 C84 -60 60 -58 30 -60 L-70 -60 C-96 -60 -102 -80 -100 -100 C-100 -116 -98 -124 -92 -128 Z'
def cow_body(k,c):
    b=[f'<defs>{clip("t"+k,TORSO)}</defs>']
    b.append(f'<ellipse cx="-5" cy="0" rx="105" ry="9" fill="{OL}" opacity="0.18"/>')
    # far legs darker
    for lx in (-66,50):
        b.append(f'<path d="M{lx-8} -70 L{lx-7} -4 L{lx+7} -4 L{lx+8} -70 Z" {st(c["shade"])}/>')
        b.append(f'<rect x="{lx-8}" y="-12" width="16" height="10" rx="2" {st(c["hoof"],3)}/>')
    b.append(f'<path d="{TORSO}" {st(c["body"])}/>')
    b.append(f'<g clip-path="url(#t{k})"><path d="M-100 -76 C-40 -66 40 -66 96 -80 L96 -50 L-100 -50 Z" fill="{c["shade"]}"/>')
    if c['spot']:
        b.append(f'<path d="M-70 -140 C-50 -120 -62 -100 -40 -92 C-20 -86 -10 -110 -24 -140 Z" fill="{c["spot"]}"/>')
        b.append(f'<path d="M10 -100 C20 -118 50 -116 52 -98 C54 -80 30 -74 18 -82 C10 -86 6 -92 10 -100 Z" fill="{c["spot"]}"/>')
        b.append(f'<path d="M-104 -96 C-88 -96 -80 -80 -88 -64 L-104 -60 Z" fill="{c["spot"]}"/>')
    b.append('</g>')
    b.append(f'<path d="{TORSO}" fill="none" stroke="{OL}" stroke-width="4" stroke-linejoin="round"/>')
    # udder
    b.append(f'<path d="M14 -62 C16 -46 40 -46 42 -62 Z" {st("#f2b3a6",3.5)}/>')
    # near legs
    for lx in (-84,34):
        b.append(f'<path d="M{lx-9} -72 L{lx-8} -4 L{lx+8} -4 L{lx+9} -72 Z" {st(c["body"])}/>')
        b.append(f'<rect x="{lx-9}" y="-12" width="18" height="11" rx="2" {st(c["hoof"],3)}/>')
    b.append('<path d="M-70 -128 C-40 -134 0 -134 30 -131" fill="none" stroke="#ffffff" stroke-width="4" stroke-linecap="round" opacity="0.6"/>')
    return '\n'.join(b)
def cow_head(c, down=False, closed=False):
    h=[]
    if not down:
        neck='M-26 22 C-28 0 -16 -22 4 -34 L40 -10 C30 10 12 26 -4 30 Z'
        hc=(44,-30); ang=20
    else:
        neck='M-26 -22 C-10 -26 10 -18 26 10 L50 74 L20 86 C6 50 -12 20 -26 12 Z'
        hc=(44,72); ang=70
    h.append(f'<path d="{neck}" {st(c["body"])}/>')
    h.append(f'<ellipse cx="-12" cy="{-2 if down else 14}" rx="15" ry="{12 if down else 14}" fill="{c["body"]}"/>')
    cx,cy=hc
    g=f'<g transform="translate({cx} {cy}) rotate({ang})">'
    # ears and horns (behind head)
    g+=f'<path d="M-14 -28 C-30 -40 -42 -36 -44 -30 C-38 -22 -26 -20 -14 -20 Z" {st(c["ear"])}/>'
    g+=f'<path d="M-4 -34 C-6 -46 -2 -54 6 -58 C6 -50 6 -44 8 -36 Z" {st("#f4e6c4",3)}/>'
    # head shape
    g+=f'<path d="M-22 -30 C-10 -40 14 -38 22 -24 C30 -8 32 8 30 18 L-8 22 C-22 10 -28 -14 -22 -30 Z" {st(c["head"])}/>'
    if c['blaze']:
        g+=f'<path d="M4 -36 C10 -30 12 -12 10 10 L20 10 C22 -8 18 -26 10 -36 Z" fill="{c["blaze"]}"/>'
    if c['spot']:
        g+=f'<path d="M-22 -30 C-14 -36 -4 -38 2 -36 C0 -24 -10 -12 -24 -10 C-26 -18 -25 -25 -22 -30 Z" fill="{c["spot"]}"/>'
    # muzzle
    g+=f'<ellipse cx="14" cy="20" rx="24" ry="15" {st(c["muzzle"])}/>'
    g+=f'<ellipse cx="24" cy="20" rx="3" ry="4" fill="{OL}"/><ellipse cx="8" cy="20" rx="3" ry="4" fill="{OL}"/>'
    # eye
    if closed:
        g+=f'<path d="M2 -14 C6 -9 12 -9 16 -14" fill="none" stroke="{OL}" stroke-width="3" stroke-linecap="round"/>'
    else:
        g+=f'<circle cx="10" cy="-14" r="5" fill="{OL}"/><circle cx="11.8" cy="-16" r="1.8" fill="#ffffff"/>'
    g+='<path d="M-14 -30 C-6 -35 4 -35 10 -33" fill="none" stroke="#ffffff" stroke-width="3" stroke-linecap="round" opacity="0.6"/>'
    g+='</g>'
    h.append(g)
    return '\n'.join(h)
def cow_tail(c):
    return (f'<path d="M0 0 C-4 24 -2 50 -4 68" fill="none" stroke="{OL}" stroke-width="9" stroke-linecap="round"/>'
            f'<path d="M0 0 C-4 24 -2 50 -4 68" fill="none" stroke="{c["body"] if not c["spot"] else c["body"]}" stroke-width="4" stroke-linecap="round"/>'
            f'<path d="M-4 62 C-12 70 -12 82 -4 88 C4 82 6 70 -4 62 Z" {st(c["tuft"],3)}/>')
def cow_sleep(k,c):
    b=[f'<ellipse cx="0" cy="0" rx="112" ry="9" fill="{OL}" opacity="0.18"/>']
    T='M-98 -96 C-60 -108 30 -108 66 -100 C92 -94 96 -60 88 -30 C84 -10 60 -4 30 -4 L-80 -4 C-104 -4 -110 -30 -108 -60 C-108 -80 -106 -90 -98 -96 Z'
    b.append(f'<defs>{clip("s"+k,T)}</defs>')
    # tail curled on the ground
    b.append(f'<path d="M-100 -40 C-118 -30 -122 -14 -112 -6" fill="none" stroke="{OL}" stroke-width="9" stroke-linecap="round"/><path d="M-100 -40 C-118 -30 -122 -14 -112 -6" fill="none" stroke="{c["body"]}" stroke-width="4" stroke-linecap="round"/><path d="M-112 -10 C-124 -6 -124 4 -114 4 C-104 4 -104 -6 -112 -10 Z" {st(c["tuft"],3)}/>')
    b.append(f'<path d="{T}" {st(c["body"])}/>')
    b.append(f'<g clip-path="url(#s{k})"><path d="M-110 -30 C-40 -20 40 -20 96 -34 L96 0 L-110 0 Z" fill="{c["shade"]}"/>')
    if c['spot']:
        b.append(f'<path d="M-72 -112 C-52 -92 -64 -72 -42 -64 C-22 -58 -12 -82 -26 -112 Z" fill="{c["spot"]}"/>')
        b.append(f'<path d="M8 -70 C18 -88 48 -86 50 -68 C52 -50 28 -44 16 -52 C8 -56 4 -62 8 -70 Z" fill="{c["spot"]}"/>')
    b.append('</g>')
    b.append(f'<path d="{T}" fill="none" stroke="{OL}" stroke-width="4" stroke-linejoin="round"/>')
    # folded front leg
    b.append(f'<path d="M40 -20 C60 -22 84 -16 92 -8 C90 0 70 0 40 -2 Z" {st(c["body"])}/><rect x="86" y="-14" width="12" height="13" rx="3" {st(c["hoof"],3)}/>')
    b.append(f'<path d="M-70 -18 C-56 -22 -36 -16 -30 -6 C-40 0 -60 0 -74 -2 Z" {st(c["shade"])}/>')
    b.append('<path d="M-76 -96 C-40 -104 0 -104 30 -101" fill="none" stroke="#ffffff" stroke-width="4" stroke-linecap="round" opacity="0.6"/>')
    # head resting, eyes closed: neck joint at (70,-80)
    b.append(f'<g transform="translate(70 -66) rotate(12) scale(0.95)">{cow_head(c, False, True)}</g>')
    return '\n'.join(b)
for k,c in cows.items():
    pivots.append(write(f'cow_{k}_body',COW_BODY,cow_body(k,c)))
    pivots.append(write(f'cow_{k}_head',COW_HEAD,cow_head(c)))
    pivots.append(write(f'cow_{k}_headdown',COW_HEADDOWN,cow_head(c,True)))
    pivots.append(write(f'cow_{k}_tail',COW_TAIL,cow_tail(c)))
    pivots.append(write(f'cow_{k}_sleep',COW_SLEEP,cow_sleep(k,c)))
# goat
g=dict(body='#f1ebdc',shade='#d8cfba',saddle='#b89a74',horn='#9a9183',hoof='#4a3b2c',muzzle='#eadfcf')
GOAT_BODY=(-90,-120,170,130); GOAT_HEAD=(-30,-100,110,135); GOAT_HEADDOWN=(-30,-36,105,150); GOAT_SLEEP=(-100,-140,205,150)
GT='M-62 -98 C-40 -106 20 -106 44 -100 C62 -96 64 -76 58 -62 C52 -50 36 -50 20 -50 L-46 -50 C-66 -50 -70 -64 -68 -80 C-68 -90 -66 -96 -62 -98 Z'
def goat_body():
    b=[f'<defs>{clip("gt",GT)}</defs>', f'<ellipse cx="-4" cy="0" rx="72" ry="7" fill="{OL}" opacity="0.18"/>']
    for lx in (-44,34):
        b.append(f'<path d="M{lx-5} -58 L{lx-5} -4 L{lx+5} -4 L{lx+5} -58 Z" {st(g["shade"],3.5)}/><rect x="{lx-6}" y="-10" width="12" height="9" rx="2" {st(g["hoof"],3)}/>')
    # short upright tail
    b.append(f'<path d="M-62 -92 C-72 -104 -74 -112 -68 -116 C-62 -110 -58 -102 -56 -96 Z" {st(g["body"],3.5)}/>')
    b.append(f'<path d="{GT}" {st(g["body"])}/>')
    b.append(f'<g clip-path="url(#gt)"><path d="M-70 -64 C-20 -58 30 -58 64 -66 L64 -40 L-70 -40 Z" fill="{g["shade"]}"/><path d="M-40 -108 C-30 -90 10 -88 24 -108 Z" fill="{g["saddle"]}"/></g>')
    b.append(f'<path d="{GT}" fill="none" stroke="{OL}" stroke-width="4" stroke-linejoin="round"/>')
    for lx in (-56,22):
        b.append(f'<path d="M{lx-6} -60 L{lx-6} -4 L{lx+6} -4 L{lx+6} -60 Z" {st(g["body"],3.5)}/><rect x="{lx-7}" y="-10" width="14" height="9" rx="2" {st(g["hoof"],3)}/>')
    b.append('<path d="M-44 -99 C-20 -104 0 -104 20 -102" fill="none" stroke="#ffffff" stroke-width="4" stroke-linecap="round" opacity="0.6"/>')
    return '\n'.join(b)
def goat_head(down=False, closed=False):
    h=[]
    if not down:
        neck='M-20 16 C-22 0 -12 -18 4 -28 L30 -10 C22 6 10 18 -2 22 Z'; hc=(34,-32); ang=25
    else:
        neck='M-20 -16 C-8 -20 8 -12 20 10 L38 62 L14 70 C4 40 -8 16 -20 10 Z'; hc=(32,64); ang=75
    h.append(f'<path d="{neck}" {st(g["body"])}/>')
    h.append(f'<ellipse cx="-9" cy="{-2 if down else 10}" rx="11" ry="{10 if down else 11}" fill="{g["body"]}"/>')
    cx,cy=hc
    s=f'<g transform="translate({cx} {cy}) rotate({ang})">'
    s+=f'<path d="M-6 -22 C-14 -40 -30 -46 -40 -40 C-30 -38 -20 -30 -14 -18 Z" {st(g["horn"],3)}/>'
    s+=f'<path d="M-10 -14 C-26 -14 -36 -6 -38 2 C-28 4 -18 0 -10 -6 Z" {st(g["shade"],3)}/>'
    s+=f'<path d="M-16 -20 C-6 -30 12 -28 18 -16 C24 -4 26 10 22 18 L0 22 C-14 12 -20 -6 -16 -20 Z" {st(g["body"])}/>'
    s+=f'<ellipse cx="14" cy="16" rx="14" ry="10" {st(g["muzzle"],3.5)}/><ellipse cx="20" cy="14" rx="2" ry="3" fill="{OL}"/>'
    s+=f'<path d="M4 24 C4 34 8 42 12 44 C14 36 14 30 14 24 Z" {st("#cfc3ad",3)}/>'
    if closed:
        s+=f'<path d="M0 -8 C3 -4 8 -4 11 -8" fill="none" stroke="{OL}" stroke-width="3" stroke-linecap="round"/>'
    else:
        s+=f'<ellipse cx="6" cy="-8" rx="4.2" ry="3.4" fill="#e8c04a" stroke="{OL}" stroke-width="2"/><rect x="3.5" y="-9" width="5" height="2" fill="{OL}"/>'
    s+='</g>'
    h.append(s)
    return '\n'.join(h)
def goat_sleep():
    T='M-68 -74 C-40 -84 20 -84 46 -78 C66 -72 68 -44 62 -24 C58 -8 40 -4 20 -4 L-50 -4 C-72 -4 -76 -24 -74 -48 C-74 -62 -72 -70 -68 -74 Z'
    b=[f'<defs>{clip("gs",T)}</defs>', f'<ellipse cx="0" cy="0" rx="78" ry="7" fill="{OL}" opacity="0.18"/>']
    b.append(f'<path d="M-66 -66 C-76 -78 -78 -86 -72 -90 C-66 -84 -62 -76 -60 -70 Z" {st(g["body"],3.5)}/>')
    b.append(f'<path d="{T}" {st(g["body"])}/>')
    b.append(f'<g clip-path="url(#gs)"><path d="M-76 -24 C-20 -16 30 -16 66 -26 L66 0 L-76 0 Z" fill="{g["shade"]}"/><path d="M-44 -88 C-34 -68 6 -66 20 -88 Z" fill="{g["saddle"]}"/></g>')
    b.append(f'<path d="{T}" fill="none" stroke="{OL}" stroke-width="4" stroke-linejoin="round"/>')
    b.append(f'<path d="M28 -14 C44 -16 62 -12 68 -6 C66 0 50 0 28 -2 Z" {st(g["body"],3.5)}/><rect x="62" y="-11" width="10" height="10" rx="2" {st(g["hoof"],3)}/>')
    b.append(f'<g transform="translate(48 -50) rotate(12) scale(0.95)">{goat_head(False, True)}</g>')
    return '\n'.join(b)
pivots.append(write('goat_body',GOAT_BODY,goat_body()))
pivots.append(write('goat_head',GOAT_HEAD,goat_head()))
pivots.append(write('goat_headdown',GOAT_HEADDOWN,goat_head(True)))
pivots.append(write('goat_sleep',GOAT_SLEEP,goat_sleep()))
# a second goat: dark brown with a cream saddle and pale horns
g=dict(body='#7a5638',shade='#5e412a',saddle='#efe4cc',horn='#cdbf9f',hoof='#3b2e22',muzzle='#e9d9c0')
pivots.append(write('goat_brown_body',GOAT_BODY,goat_body()))
pivots.append(write('goat_brown_head',GOAT_HEAD,goat_head()))
pivots.append(write('goat_brown_headdown',GOAT_HEADDOWN,goat_head(True)))
pivots.append(write('goat_brown_sleep',GOAT_SLEEP,goat_sleep()))
# ---------------- chick ----------------
CH='#f7d34a'; CHS='#e2b531'
CHICK_BODY=(-34,-50,64,54); CHICK_HEAD=(-18,-34,42,42)
b=[]
for lx in (-6,6):
    b.append(f'<path d="M{lx} -12 L{lx} -2 M{lx} -2 L{lx+6} -1 M{lx} -2 L{lx-5} 0" fill="none" stroke="#e8962e" stroke-width="3.5" stroke-linecap="round"/>')
b.append(f'<path d="M-24 -30 C-30 -34 -32 -40 -28 -42 C-24 -40 -20 -36 -18 -32 Z" {st(CH,3)}/>')
b.append(f'<ellipse cx="-2" cy="-26" rx="24" ry="17" {st(CH)}/>')
b.append(f'<path d="M-20 -18 C-12 -10 6 -10 16 -18 C6 -14 -10 -14 -20 -18 Z" fill="{CHS}"/>')
b.append(f'<path d="M-14 -30 C-8 -34 2 -32 6 -26 C0 -20 -10 -20 -14 -24 Z" {st(CHS,3)}/>')
b.append('<path d="M10 -36 C14 -33 16 -29 15 -25" fill="none" stroke="#ffffff" stroke-width="3" stroke-linecap="round" opacity="0.7"/>')
pivots.append(write('chick_body',CHICK_BODY,'\n'.join(b)))
h=[f'<circle cx="4" cy="-14" r="12" {st(CH)}/>',
   f'<path d="M-2 -26 C-2 -31 2 -32 4 -28 C5 -32 9 -31 8 -26 Z" {st(CH,2.5)}/>',
   f'<path d="M14 -17 L23 -13 L14 -9 Z" {st("#f2a531",2.5)}/>',
   f'<circle cx="8" cy="-16" r="2.8" fill="{OL}"/><circle cx="9" cy="-17" r="1" fill="#ffffff"/>',
   '<path d="M-3 -21 C-1 -23 2 -24 5 -24" fill="none" stroke="#ffffff" stroke-width="2.2" stroke-linecap="round" opacity="0.7"/>']
pivots.append(write('chick_head',CHICK_HEAD,'\n'.join(h)))
pivots.append(write('chick_blink',CHICK_HEAD,f'<circle cx="8" cy="-16" r="3.8" fill="{CH}"/>\n<path d="M5 -15.5 C6.5 -14 9.5 -14 11 -15.5" fill="none" stroke="{OL}" stroke-width="2" stroke-linecap="round"/>'))
# ---------------- eggs ----------------
pivots.append(write('egg',(-16,-40,32,44),f'<ellipse cx="0" cy="0" rx="14" ry="3" fill="{OL}" opacity="0.18"/>\n<path d="M0 -36 C10 -36 14 -20 14 -14 C14 -6 8 -1 0 -1 C-8 -1 -14 -6 -14 -14 C-14 -20 -10 -36 0 -36 Z" {st("#fbf3e2",3)}/>\n<path d="M-9 -12 C-8 -6 -4 -4 2 -4 C-4 -7 -7 -10 -9 -12 Z" fill="#eadcc0"/>\n<path d="M-5 -28 C-7 -25 -8 -21 -8 -18" fill="none" stroke="#ffffff" stroke-width="3" stroke-linecap="round" opacity="0.9"/>'))
pivots.append(write('egg_brown',(-16,-40,32,44),f'<ellipse cx="0" cy="0" rx="14" ry="3" fill="{OL}" opacity="0.18"/>\n<path d="M0 -36 C10 -36 14 -20 14 -14 C14 -6 8 -1 0 -1 C-8 -1 -14 -6 -14 -14 C-14 -20 -10 -36 0 -36 Z" {st("#e9b98a",3)}/>\n<path d="M-9 -12 C-8 -6 -4 -4 2 -4 C-4 -7 -7 -10 -9 -12 Z" fill="#cf9a6a"/>\n<path d="M-5 -28 C-7 -25 -8 -21 -8 -18" fill="none" stroke="#ffffff" stroke-width="3" stroke-linecap="round" opacity="0.8"/>'))
import json
json.dump({n:[px,py] for n,px,py in pivots}, open(PIVOTS,'w'), indent=1)
print(len(pivots))
