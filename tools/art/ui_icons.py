"""Icon drawings in a 128x128 box, reused on buttons, markers and on their own."""
from svg import st, hl, OUT

def bag():
    return f'''<path d="M40 44 Q40 24 64 24 Q88 24 88 44" fill="none" {st(7)}/>
<path d="M40 44 Q40 24 64 24 Q88 24 88 44" fill="none" stroke="#c98a4b" stroke-width="3" stroke-linecap="round"/>
<path d="M26 54 Q26 40 40 40 L88 40 Q102 40 102 54 L106 98 Q106 110 94 110 L34 110 Q22 110 22 98 Z" fill="#c98a4b" {st()}/>
<path d="M26 56 Q64 74 102 56 L101 48 Q98 40 88 40 L40 40 Q30 40 27 48 Z" fill="#a86b35" {st()}/>
<rect x="54" y="60" width="20" height="18" rx="4" fill="#f7c948" {st(4)}/>
<rect x="36" y="84" width="56" height="14" rx="6" fill="#b77a3e" {st(3)}/>
{hl(38, 62, 7, 4)}'''

def toolbox():
    return f'''<path d="M46 40 L46 30 Q46 24 52 24 L76 24 Q82 24 82 30 L82 40" fill="none" {st(7)}/>
<path d="M46 40 L46 30 Q46 24 52 24 L76 24 Q82 24 82 30 L82 40" fill="none" stroke="#a9b4bf" stroke-width="3" stroke-linecap="round"/>
<rect x="18" y="40" width="92" height="66" rx="10" fill="#e8553f" {st()}/>
<path d="M18 62 L110 62" {st(4)}/>
<rect x="18" y="40" width="92" height="22" rx="10" fill="#f07a5f" {st()}/>
<rect x="54" y="54" width="20" height="16" rx="4" fill="#f7c948" {st(4)}/>
<rect x="28" y="74" width="10" height="24" rx="3" fill="#c23f2d" stroke="none"/>
<rect x="90" y="74" width="10" height="24" rx="3" fill="#c23f2d" stroke="none"/>
{hl(32, 48, 8, 3.5, -10)}'''

def shirt():
    return f'''<path d="M46 22 L28 28 L12 50 L28 62 L34 56 L34 108 L94 108 L94 56 L100 62 L116 50 L100 28 L82 22 Q64 34 46 22 Z" fill="#5fb3e6" {st()}/>
<path d="M46 22 Q64 40 82 22" fill="#3a86c0" {st(4)}/>
<path d="M34 56 L34 70" {st(3)}/>
<path d="M94 56 L94 70" {st(3)}/>
<circle cx="64" cy="62" r="4" fill="#f7c948" {st(2.5)}/>
<circle cx="64" cy="80" r="4" fill="#f7c948" {st(2.5)}/>
<path d="M64 44 L64 104" fill="none" stroke="#3a86c0" stroke-width="3" stroke-linecap="round"/>
{hl(44, 46, 8, 4)}'''

def camera():
    return f'''<path d="M44 34 L52 22 L76 22 L84 34 Z" fill="#7c8794" {st()}/>
<rect x="14" y="34" width="100" height="70" rx="12" fill="#a9b4bf" {st()}/>
<rect x="14" y="46" width="100" height="10" fill="#7c8794" stroke="none"/>
<rect x="14" y="34" width="100" height="70" rx="12" fill="none" {st()}/>
<circle cx="64" cy="70" r="26" fill="#ffffff" {st()}/>
<circle cx="64" cy="70" r="17" fill="#3a86c0" {st(4)}/>
<circle cx="58" cy="64" r="5" fill="#ffffff" opacity="0.8"/>
<circle cx="98" cy="46" r="5" fill="#f7c948" {st(3)}/>
<rect x="24" y="40" width="14" height="8" rx="3" fill="#e8553f" {st(3)}/>'''

def mapicon():
    return f'''<path d="M14 30 L44 20 L84 30 L114 20 L114 98 L84 108 L44 98 L14 108 Z" fill="#fff3d6" {st()}/>
<path d="M44 20 L44 98 L84 108 L84 30 Z" fill="#f3ddb0" stroke="none"/>
<path d="M14 30 L44 20 L84 30 L114 20 L114 98 L84 108 L44 98 L14 108 Z" fill="none" {st()}/>
<path d="M44 20 L44 98 M84 30 L84 108" {st(3)}/>
<path d="M20 86 Q36 70 52 80 Q70 92 82 74 Q92 62 108 66" fill="none" stroke="#c98a4b" stroke-width="4" stroke-linecap="round"/>
<path d="M20 44 Q30 52 38 46" fill="none" stroke="#6dbb4a" stroke-width="6" stroke-linecap="round"/>
<path d="M92 84 Q100 90 108 86" fill="none" stroke="#5fb3e6" stroke-width="6" stroke-linecap="round"/>
<path d="M70 58 C58 44 60 28 70 28 C80 28 82 44 70 58 Z" fill="#e8553f" {st(3.5)}/>
<circle cx="70" cy="38" r="4.5" fill="#ffffff" {st(2)}/>'''

def armchair():
    return f'''<rect x="30" y="24" width="68" height="56" rx="16" fill="#f08fa0" {st()}/>
<path d="M40 36 Q64 30 88 36" fill="none" stroke="#d96a80" stroke-width="4" stroke-linecap="round"/>
<rect x="34" y="66" width="60" height="22" rx="8" fill="#f7b0bc" {st()}/>
<rect x="14" y="54" width="24" height="42" rx="12" fill="#f08fa0" {st()}/>
<rect x="90" y="54" width="24" height="42" rx="12" fill="#f08fa0" {st()}/>
<rect x="22" y="86" width="84" height="14" rx="5" fill="#d96a80" {st()}/>
<path d="M28 100 L26 112 M100 100 L102 112" {st(6)}/>
<path d="M28 100 L26 112 M100 100 L102 112" stroke="#a86b35" stroke-width="2" stroke-linecap="round"/>
{hl(42, 38, 8, 4)}'''

def xmark(color="#ffffff", w=14):
    return f'''<path d="M40 40 L88 88 M88 40 L40 88" fill="none" stroke="{OUT}" stroke-width="{w+8}" stroke-linecap="round"/>
<path d="M40 40 L88 88 M88 40 L40 88" fill="none" stroke="{color}" stroke-width="{w}" stroke-linecap="round"/>'''

def tick(color="#ffffff", w=14):
    return f'''<path d="M34 66 L56 88 L94 42" fill="none" stroke="{OUT}" stroke-width="{w+8}" stroke-linecap="round" stroke-linejoin="round"/>
<path d="M34 66 L56 88 L94 42" fill="none" stroke="{color}" stroke-width="{w}" stroke-linecap="round" stroke-linejoin="round"/>'''

def gear(fill="#a9b4bf"):
    import math
    pts = []
    n = 8
    for i in range(n):
        a0 = 2 * math.pi * i / n
        for da, r in ((-0.23, 40), (-0.15, 52), (0.15, 52), (0.23, 40)):
            a = a0 + da
            pts.append(f"{64 + r * math.cos(a):.1f},{64 + r * math.sin(a):.1f}")
    return f'''<polygon points="{' '.join(pts)}" fill="{fill}" {st()}/>
<circle cx="64" cy="64" r="34" fill="{fill}" stroke="none"/>
<circle cx="64" cy="64" r="15" fill="#fff3d6" {st()}/>
<path d="M40 44 Q48 34 60 32" fill="none" stroke="#ffffff" stroke-width="5" stroke-linecap="round" opacity="0.6"/>'''

def arrow(left=False):
    d = "M78 30 L44 64 L78 98" if left else "M50 30 L84 64 L50 98"
    return f'''<path d="{d}" fill="none" stroke="{OUT}" stroke-width="26" stroke-linecap="round" stroke-linejoin="round"/>
<path d="{d}" fill="none" stroke="#ffffff" stroke-width="14" stroke-linecap="round" stroke-linejoin="round"/>'''

def plus():
    return f'''<path d="M64 34 L64 94 M34 64 L94 64" fill="none" stroke="{OUT}" stroke-width="26" stroke-linecap="round"/>
<path d="M64 34 L64 94 M34 64 L94 64" fill="none" stroke="#ffffff" stroke-width="14" stroke-linecap="round"/>'''

def minus():
    return f'''<path d="M34 64 L94 64" fill="none" stroke="{OUT}" stroke-width="26" stroke-linecap="round"/>
<path d="M34 64 L94 64" fill="none" stroke="#ffffff" stroke-width="14" stroke-linecap="round"/>'''

def keepbox():
    return f'''<path d="M20 60 L64 48 L108 60 L108 100 L64 112 L20 100 Z" fill="#c98a4b" {st()}/>
<path d="M64 72 L64 112" {st(4)}/>
<path d="M20 60 L64 72 L108 60" fill="none" {st(4)}/>
<path d="M20 60 L64 72 L64 112 L20 100 Z" fill="#a86b35" {st()}/>
<path d="M64 12 L64 46" fill="none" stroke="{OUT}" stroke-width="20" stroke-linecap="round"/>
<path d="M46 34 L64 54 L82 34" fill="none" stroke="{OUT}" stroke-width="20" stroke-linecap="round" stroke-linejoin="round"/>
<path d="M64 12 L64 46" fill="none" stroke="#ffffff" stroke-width="9" stroke-linecap="round"/>
<path d="M46 34 L64 54 L82 34" fill="none" stroke="#ffffff" stroke-width="9" stroke-linecap="round" stroke-linejoin="round"/>'''

def eat():
    # a plate with fork and spoon
    return f'''<circle cx="64" cy="68" r="36" fill="#ffffff" {st()}/>
<circle cx="64" cy="68" r="22" fill="#fff3d6" {st(3)}/>
<path d="M18 26 L18 44 Q18 52 24 52 L24 104" fill="none" {st(9)}/>
<path d="M18 26 L18 44 Q18 52 24 52 L24 104" fill="none" stroke="#a9b4bf" stroke-width="4" stroke-linecap="round"/>
<path d="M30 26 L30 44 Q30 52 24 52" fill="none" {st(9)}/>
<path d="M30 26 L30 44 Q30 52 24 52" fill="none" stroke="#a9b4bf" stroke-width="4" stroke-linecap="round"/>
<path d="M104 56 L104 104" fill="none" {st(9)}/>
<path d="M104 56 L104 104" fill="none" stroke="#a9b4bf" stroke-width="4" stroke-linecap="round"/>
<ellipse cx="104" cy="38" rx="10" ry="15" fill="#a9b4bf" {st(4)}/>
<circle cx="58" cy="62" r="7" fill="#e8553f" {st(3)}/>
<circle cx="72" cy="72" r="6" fill="#6dbb4a" {st(3)}/>'''

def bolt():
    return f'''<path d="M74 10 L30 72 L60 72 L50 118 L98 52 L66 52 Z" fill="#f7c948" {st(5)}/>
<path d="M66 26 L44 62" fill="none" stroke="#ffffff" stroke-width="5" stroke-linecap="round" opacity="0.6"/>'''

def heart(fill="#e8553f"):
    return f'''<path d="M64 110 C30 86 12 66 12 44 C12 26 26 16 40 16 C52 16 60 24 64 34 C68 24 76 16 88 16 C102 16 116 26 116 44 C116 66 98 86 64 110 Z" fill="{fill}" {st(5)}/>
{hl(36, 40, 10, 6, -40, 0.55)}'''

def coin():
    return f'''<circle cx="64" cy="68" r="48" fill="#e9a92e" {st(5)}/>
<circle cx="64" cy="62" r="48" fill="#f7c948" {st(5)}/>
<circle cx="64" cy="62" r="35" fill="#f9d76a" {st(3.5)}/>
<path d="M64 86 L64 62" fill="none" stroke="{OUT}" stroke-width="12" stroke-linecap="round"/>
<path d="M64 86 L64 62" fill="none" stroke="#3f8f3a" stroke-width="4" stroke-linecap="round"/>
<ellipse cx="54" cy="58" rx="12" ry="7" fill="#6dbb4a" {st(3)} transform="rotate(-35 54 58)"/>
<ellipse cx="75" cy="54" rx="13" ry="7.5" fill="#6dbb4a" {st(3)} transform="rotate(35 75 54)"/>
{hl(40, 38, 10, 5, -40)}'''

def clock():
    ticks = "".join(f'<path d="M64 26 L64 32" {st(4)} transform="rotate({a} 64 64)"/>' for a in range(0, 360, 90))
    return f'''<circle cx="64" cy="64" r="48" fill="#fff3d6" {st(5)}/>
{ticks}
<path d="M64 64 L64 36" {st(7)}/>
<path d="M64 64 L84 74" {st(6)}/>
<circle cx="64" cy="64" r="6" fill="#e8553f" {st(3)}/>
{hl(40, 40, 10, 5, -40)}'''

def calendar():
    return f'''<rect x="18" y="24" width="92" height="88" rx="12" fill="#ffffff" {st(5)}/>
<path d="M18 36 Q18 24 30 24 L98 24 Q110 24 110 36 L110 50 L18 50 Z" fill="#e8553f" {st(5)}/>
<rect x="38" y="12" width="10" height="24" rx="5" fill="#a9b4bf" {st(4)}/>
<rect x="80" y="12" width="10" height="24" rx="5" fill="#a9b4bf" {st(4)}/>
<circle cx="64" cy="80" r="16" fill="#f7c948" {st(4)}/>
<path d="M64 56 L64 60 M64 100 L64 104 M40 80 L44 80 M84 80 L88 80 M47 63 L50 66 M78 94 L81 97 M81 63 L78 66 M50 94 L47 97" {st(4)}/>'''

def sun():
    import math
    rays = []
    for i in range(10):
        a = 2 * math.pi * i / 10
        def p(r, da):
            return f"{64 + r * math.cos(a + da):.1f},{64 + r * math.sin(a + da):.1f}"
        rays.append(f'<polygon points="{p(38, -0.2)} {p(58, 0)} {p(38, 0.2)}" fill="#f7c948" {st(4)}/>')
    return "\n".join(rays) + f'''
<circle cx="64" cy="64" r="34" fill="#f9b233" {st(5)}/>
<circle cx="64" cy="64" r="25" fill="#f7c948" stroke="none"/>
{hl(52, 50, 9, 5, -40)}'''

def moon():
    return f'''<path d="M78 14 C48 18 30 44 34 72 C38 100 66 118 94 110 C104 107 110 102 114 96 C84 102 58 84 56 56 C54 36 62 22 78 14 Z" fill="#f9e28a" {st(5)}/>
<circle cx="50" cy="84" r="6" fill="#e9c75a" stroke="none"/>
<circle cx="74" cy="98" r="4" fill="#e9c75a" stroke="none"/>
<circle cx="46" cy="60" r="3.5" fill="#e9c75a" stroke="none"/>
<path d="M100 26 L100 40 M93 33 L107 33" fill="none" stroke="#f7c948" stroke-width="4" stroke-linecap="round"/>'''

def padlock():
    return f'''<path d="M40 56 L40 40 Q40 18 64 18 Q88 18 88 40 L88 56" fill="none" {st(18)}/>
<path d="M40 56 L40 40 Q40 18 64 18 Q88 18 88 40 L88 56" fill="none" stroke="#a9b4bf" stroke-width="9" stroke-linecap="round"/>
<rect x="24" y="52" width="80" height="60" rx="12" fill="#f7c948" {st(5)}/>
<circle cx="64" cy="76" r="9" fill="{OUT}"/>
<path d="M64 78 L64 96" stroke="{OUT}" stroke-width="8" stroke-linecap="round"/>
{hl(38, 64, 8, 4, -20)}'''

def sprout():
    return f'''<ellipse cx="64" cy="104" rx="38" ry="12" fill="#a86b35" {st(4)}/>
<path d="M64 104 L64 62" fill="none" {st(10)}/>
<path d="M64 104 L64 62" fill="none" stroke="#3f8f3a" stroke-width="4" stroke-linecap="round"/>
<path d="M64 66 C60 44 40 36 20 40 C22 60 40 72 64 66 Z" fill="#6dbb4a" {st(4)}/>
<path d="M64 60 C68 36 88 24 110 28 C108 50 90 62 64 60 Z" fill="#8fd16a" {st(4)}/>
<path d="M30 44 Q46 52 60 64" fill="none" stroke="#3f8f3a" stroke-width="3" stroke-linecap="round"/>'''

def chicken():
    return f'''<path d="M30 60 Q20 40 30 30 Q34 46 44 52" fill="#ffffff" {st(4)}/>
<ellipse cx="60" cy="74" rx="38" ry="30" fill="#ffffff" {st(5)}/>
<circle cx="86" cy="44" r="20" fill="#ffffff" {st(5)}/>
<ellipse cx="60" cy="74" rx="30" ry="22" fill="#ffffff" stroke="none"/>
<path d="M78 26 Q82 14 88 24 Q94 14 98 28" fill="#e8553f" {st(4)}/>
<path d="M104 42 L118 48 L104 54 Z" fill="#f7c948" {st(4)}/>
<path d="M102 56 Q106 66 100 66 Q96 62 100 56" fill="#e8553f" {st(3)}/>
<circle cx="92" cy="40" r="4" fill="{OUT}"/>
<path d="M44 70 Q58 84 74 70" fill="none" stroke="#d9cdb8" stroke-width="5" stroke-linecap="round"/>
<path d="M50 102 L48 116 M68 102 L70 116" fill="none" {st(9)}/>
<path d="M50 102 L48 116 M68 102 L70 116" fill="none" stroke="#e9a92e" stroke-width="4" stroke-linecap="round"/>'''

def cow():
    return f'''<path d="M22 30 Q10 24 8 36 Q18 42 30 40 Z" fill="#f3ddb0" {st(4)}/>
<path d="M106 30 Q118 24 120 36 Q110 42 98 40 Z" fill="#f3ddb0" {st(4)}/>
<path d="M36 26 Q32 12 42 10 M92 26 Q96 12 86 10" fill="none" {st(7)}/>
<path d="M36 26 Q32 12 42 10 M92 26 Q96 12 86 10" fill="none" stroke="#fff3d6" stroke-width="3" stroke-linecap="round"/>
<path d="M28 52 Q26 22 64 20 Q102 22 100 52 L96 80 L32 80 Z" fill="#ffffff" {st(5)}/>
<path d="M40 28 Q54 30 50 46 Q38 50 32 40 Z" fill="{OUT}"/>
<ellipse cx="64" cy="90" rx="36" ry="24" fill="#f7b0bc" {st(5)}/>
<ellipse cx="52" cy="90" rx="5" ry="7" fill="#d96a80"/>
<ellipse cx="76" cy="90" rx="5" ry="7" fill="#d96a80"/>
<circle cx="46" cy="58" r="5" fill="{OUT}"/>
<circle cx="82" cy="58" r="5" fill="{OUT}"/>'''

def goat():
    return f'''<path d="M44 24 Q30 4 16 16 Q30 14 38 32 Z" fill="#c98a4b" {st(4)}/>
<path d="M84 24 Q98 4 112 16 Q98 14 90 32 Z" fill="#c98a4b" {st(4)}/>
<path d="M30 40 Q12 40 8 52 Q22 56 34 50 Z" fill="#f3ddb0" {st(4)}/>
<path d="M98 40 Q116 40 120 52 Q106 56 94 50 Z" fill="#f3ddb0" {st(4)}/>
<path d="M34 44 Q34 22 64 22 Q94 22 94 44 L84 92 Q64 104 44 92 Z" fill="#fff3d6" {st(5)}/>
<path d="M54 98 Q64 124 74 98" fill="#f3ddb0" {st(4)}/>
<ellipse cx="64" cy="88" rx="14" ry="8" fill="#f7b0bc" {st(3.5)}/>
<circle cx="48" cy="56" r="5" fill="{OUT}"/>
<circle cx="80" cy="56" r="5" fill="{OUT}"/>'''

def tray(full=False):
    food = f'''<path d="M26 62 Q36 40 50 52 Q60 34 74 50 Q86 38 100 60 Z" fill="#e9c75a" {st(4)}/>
<path d="M40 56 L46 46 M62 54 L64 42 M82 56 L88 46" fill="none" stroke="#c9a23a" stroke-width="3" stroke-linecap="round"/>''' if full else ""
    return f'''{food}
<path d="M12 60 L116 60 L104 98 Q102 104 96 104 L32 104 Q26 104 24 98 Z" fill="#c98a4b" {st(5)}/>
<rect x="8" y="56" width="112" height="12" rx="5" fill="#a86b35" {st(4)}/>
<path d="M34 76 L94 76 M38 90 L90 90" fill="none" stroke="#a86b35" stroke-width="4" stroke-linecap="round"/>'''

def junkpile():
    return f'''<path d="M20 104 Q14 80 34 70 Q40 56 56 60 Q60 50 74 56 Q96 54 104 74 Q118 84 110 104 Z" fill="#8d9aa6" {st(5)}/>
<path d="M56 60 Q50 76 60 90" fill="none" stroke="#6b7784" stroke-width="4" stroke-linecap="round"/>
<path d="M84 62 Q80 80 96 92" fill="none" stroke="#6b7784" stroke-width="4" stroke-linecap="round"/>
<path d="M30 48 L84 28" fill="none" {st(10)}/>
<path d="M30 48 L84 28" fill="none" stroke="#a86b35" stroke-width="4" stroke-linecap="round"/>
<path d="M70 34 L78 20" fill="none" {st(6)}/>
<path d="M70 34 L78 20" fill="none" stroke="#a86b35" stroke-width="2" stroke-linecap="round"/>
<path d="M16 104 Q22 84 28 104 M102 104 Q110 80 116 104" fill="#6dbb4a" {st(3.5)}/>
{hl(40, 76, 8, 4)}'''

def consign():
    return f'''<path d="M30 112 L30 60 M98 112 L98 60" fill="none" {st(10)}/>
<path d="M30 112 L30 60 M98 112 L98 60" fill="none" stroke="#c98a4b" stroke-width="4" stroke-linecap="round"/>
<path d="M64 10 L118 96 L10 96 Z" fill="#f7c948" {st(6)}/>
<path d="M64 38 L64 66" fill="none" stroke="{OUT}" stroke-width="11" stroke-linecap="round"/>
<circle cx="64" cy="82" r="6" fill="{OUT}"/>'''

def construction_stripes():
    return f'''<rect x="10" y="40" width="108" height="38" rx="6" fill="#f7c948" {st(5)}/>
<path d="M30 43 L20 75 M54 43 L44 75 M78 43 L68 75 M102 43 L92 75" fill="none" stroke="{OUT}" stroke-width="9"/>
<rect x="10" y="40" width="108" height="38" rx="6" fill="none" {st(5)}/>
<path d="M26 78 L26 116 M102 78 L102 116" fill="none" {st(9)}/>
<path d="M26 78 L26 116 M102 78 L102 116" fill="none" stroke="#c98a4b" stroke-width="3" stroke-linecap="round"/>
<path d="M18 114 L34 114 M94 114 L110 114" fill="none" {st(6)}/>'''

def villager():
    return f'''<path d="M22 118 Q22 86 64 86 Q106 86 106 118 Z" fill="#6dbb4a" {st(5)}/>
<circle cx="64" cy="56" r="32" fill="#f5c9a0" {st(5)}/>
<path d="M32 56 Q28 20 64 20 Q100 20 96 56 Q88 38 70 36 Q54 44 32 56 Z" fill="#6b4a2e" {st(5)}/>
<circle cx="52" cy="62" r="4" fill="{OUT}"/>
<circle cx="76" cy="62" r="4" fill="{OUT}"/>
<path d="M56 74 Q64 80 72 74" fill="none" {st(3.5)}/>
<circle cx="44" cy="72" r="5" fill="#f08fa0" opacity="0.6"/>
<circle cx="84" cy="72" r="5" fill="#f08fa0" opacity="0.6"/>'''

def house(roof="#e8553f", wall="#fff3d6"):
    return f'''<path d="M22 62 L22 112 L106 112 L106 62" fill="{wall}" {st(5)}/>
<path d="M10 66 L64 20 L118 66 Z" fill="{roof}" {st(5)}/>
<rect x="52" y="78" width="24" height="34" rx="3" fill="#c98a4b" {st(4)}/>
<rect x="84" y="74" width="14" height="14" rx="2" fill="#bfe6f5" {st(3.5)}/>
<rect x="30" y="74" width="14" height="14" rx="2" fill="#bfe6f5" {st(3.5)}/>'''

def exclaim(color="#ffffff"):
    return f'''<rect x="54" y="20" width="20" height="62" rx="10" fill="{color}" {st(4)}/>
<circle cx="64" cy="100" r="11" fill="{color}" {st(4)}/>'''

def letters_TH(color="#ffffff"):
    # T at x 20..58, H at 70..108, in a 128 box, middle band y 34..94
    d = "M22 36 L56 36 M39 36 L39 92 M72 36 L72 92 M106 36 L106 92 M72 64 L106 64"
    return f'''<path d="{d}" fill="none" stroke="{OUT}" stroke-width="22" stroke-linecap="round" stroke-linejoin="round"/>
<path d="{d}" fill="none" stroke="{color}" stroke-width="11" stroke-linecap="round" stroke-linejoin="round"/>'''

def letters_EN(color="#ffffff"):
    d = "M54 36 L24 36 L24 92 L54 92 M24 64 L48 64 M72 92 L72 36 L104 92 L104 36"
    return f'''<path d="{d}" fill="none" stroke="{OUT}" stroke-width="22" stroke-linecap="round" stroke-linejoin="round"/>
<path d="{d}" fill="none" stroke="{color}" stroke-width="11" stroke-linecap="round" stroke-linejoin="round"/>'''

def star(fill="#f7c948", cx=64, cy=66, r1=50, r2=22):
    import math
    pts = []
    for i in range(10):
        a = -math.pi / 2 + math.pi * i / 5
        r = r1 if i % 2 == 0 else r2
        pts.append(f"{cx + r * math.cos(a):.1f},{cy + r * math.sin(a):.1f}")
    return f'<polygon points="{" ".join(pts)}" fill="{fill}" {st(5)}/>'

def speaker(on=True):
    waves = f'''<path d="M80 44 Q92 64 80 84" fill="none" {st(7)}/>
<path d="M92 32 Q112 64 92 96" fill="none" {st(7)}/>''' if on else f'''<path d="M82 48 L110 80 M110 48 L82 80" fill="none" {st(8)}/>'''
    return f'''<path d="M18 50 L40 50 L66 26 L66 102 L40 78 L18 78 Z" fill="#f7c948" {st(5)}/>
{waves}'''

def note():
    return f'''<path d="M50 92 L50 28 L100 18 L100 82" fill="none" {st(8)}/>
<path d="M50 30 L100 20 L100 38 L50 48 Z" fill="{OUT}"/>
<ellipse cx="38" cy="94" rx="16" ry="12" fill="#5fb3e6" {st(5)} transform="rotate(-20 38 94)"/>
<ellipse cx="88" cy="84" rx="16" ry="12" fill="#5fb3e6" {st(5)} transform="rotate(-20 88 84)"/>'''

def share():
    return f'''<path d="M40 64 L86 36 M40 64 L86 92" fill="none" {st(8)}/>
<circle cx="38" cy="64" r="16" fill="#6dbb4a" {st(5)}/>
<circle cx="88" cy="34" r="16" fill="#5fb3e6" {st(5)}/>
<circle cx="88" cy="94" r="16" fill="#f7c948" {st(5)}/>'''

def bed():
    return f'''<rect x="12" y="40" width="16" height="70" rx="5" fill="#a86b35" {st(4)}/>
<rect x="24" y="64" width="96" height="30" rx="6" fill="#5fb3e6" {st(4)}/>
<rect x="28" y="52" width="30" height="18" rx="8" fill="#ffffff" {st(4)}/>
<rect x="20" y="92" width="104" height="10" rx="4" fill="#a86b35" {st(4)}/>
<path d="M86 30 L100 30 L86 44 L100 44" fill="none" {st(4)}/>'''

def talk(fill="#5fb3e6"):
    # a speech balloon with three dots: "talk instead"
    return f'''<path d="M30 22 L98 22 Q114 22 114 38 L114 74 Q114 90 98 90 L58 90 L34 110 L38 90 L30 90 Q14 90 14 74 L14 38 Q14 22 30 22 Z" fill="{fill}" {st(5)}/>
<circle cx="42" cy="56" r="8" fill="#ffffff"/>
<circle cx="64" cy="56" r="8" fill="#ffffff"/>
<circle cx="86" cy="56" r="8" fill="#ffffff"/>'''
