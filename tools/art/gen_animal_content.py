# The farmhouse animals' clips (content/anims/animal) and templates (content/resources/animal),
# from the pivots tools/art/gen_animals.py wrote.
import json, os, tempfile
M = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'content')
piv = json.load(open(os.path.join(tempfile.gettempdir(), 'greenpatch-animal-pivots.json')))
def sprite(name, order=0):
    return {"type":"SpriteRenderer","sprite":"animal/"+name,"pivot":piv[name],"sortingLayer":"Characters","sortingOrder":order}
def obj(name, pos=None, comps=None, children=None, z=None, active=None, scale=None):
    o={"name":name}
    if active is not None: o["active"]=active
    if pos is not None: o["position"]=pos
    if scale is not None: o["scale"]=scale
    if z is not None: o["z"]=z
    if comps: o["components"]=comps
    if children: o["children"]=children
    return o
def dump(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    json.dump(data, open(path,'w'), indent=1, ensure_ascii=False); open(path,'a').write('\n')
# ---------- clips ----------
A=M+'/anims/animal'
def track(path, prop, keys, interp="smooth"):
    return {"path":path,"property":prop,"interpolation":interp,"keys":keys}
dump(A+'/hen_idle.json', {"duration":2.4,"loop":True,"tracks":[
    track("Body","scaleY",[[0,1],[0.6,0.97],[1.2,1],[1.8,0.97],[2.4,1]]),
    track("Body/Head","rotation",[[0,0],[0.5,0],[0.7,8],[1.1,8],[1.3,0],[2.4,0]]),
    track("Body/Head","x",[[0,0.18],[0.5,0.18],[0.7,0.2],[1.1,0.2],[1.3,0.18],[2.4,0.18]]),
    track("Body/Head/Blink","active",[[0,0],[1.85,1],[2.0,0]],"linear")]})
dump(A+'/hen_eat.json', {"duration":1.1,"loop":True,"tracks":[
    track("Body","rotation",[[0,-10],[0.25,-22],[0.4,-22],[0.7,-10],[1.1,-10]]),
    track("Body/Head","rotation",[[0,-20],[0.25,-60],[0.4,-60],[0.7,-20],[1.1,-20]]),
    track("Body/Head","y",[[0,0.46],[0.25,0.34],[0.4,0.34],[0.7,0.46],[1.1,0.46]]),
    track("Body/Head/Blink","active",[[0,0],[0.24,1],[0.42,0]],"linear")]})
dump(A+'/cow_idle.json', {"duration":3.2,"loop":True,"tracks":[
    track("Body","scaleY",[[0,1],[1.6,1.012],[3.2,1]]),
    track("Body/Tail","rotation",[[0,0],[0.5,-14],[1.0,8],[1.4,0],[3.2,0]]),
    track("Body/Head","rotation",[[0,0],[1.8,0],[2.2,5],[2.8,5],[3.2,0]])]})
dump(A+'/cow_eat.json', {"duration":1.6,"loop":True,"tracks":[
    track("Body/Head","rotation",[[0,0],[0.4,-4],[0.8,2],[1.2,-4],[1.6,0]]),
    track("Body/Head","y",[[0,1.12],[0.4,1.10],[0.8,1.12],[1.2,1.10],[1.6,1.12]]),
    track("Body/Tail","rotation",[[0,0],[0.6,10],[1.2,-6],[1.6,0]])]})
dump(A+'/goat_idle.json', {"duration":2.8,"loop":True,"tracks":[
    track("Body","scaleY",[[0,1],[1.4,1.012],[2.8,1]]),
    track("Body/Head","rotation",[[0,0],[0.9,0],[1.2,-7],[1.6,-7],[1.9,0],[2.8,0]])]})
dump(A+'/goat_eat.json', {"duration":1.2,"loop":True,"tracks":[
    track("Body/Head","rotation",[[0,0],[0.3,-5],[0.6,2],[0.9,-5],[1.2,0]]),
    track("Body/Head","y",[[0,0.9],[0.3,0.88],[0.6,0.9],[0.9,0.88],[1.2,0.9]])]})
dump(A+'/sleep.json', {"duration":3.6,"loop":True,"tracks":[
    track("Body","scaleY",[[0,1],[1.6,1.035],[3.6,1]]),
    track("Body","scaleX",[[0,1],[1.6,1.01],[3.6,1]])]})
dump(A+'/hen_walk.json', {"duration":0.6,"loop":True,"tracks":[
    track("Body","rotation",[[0,-3],[0.15,3],[0.3,-3],[0.45,3],[0.6,-3]]),
    track("Body","y",[[0,0],[0.15,0.04],[0.3,0],[0.45,0.04],[0.6,0]]),
    track("Body/Head","x",[[0,0.18],[0.15,0.22],[0.3,0.18],[0.45,0.22],[0.6,0.18]])]})
dump(A+'/chick_idle.json', {"duration":1.8,"loop":True,"tracks":[
    track("Body","scaleY",[[0,1],[0.45,0.94],[0.9,1],[1.35,0.94],[1.8,1]]),
    track("Body/Head","rotation",[[0,0],[0.6,0],[0.75,12],[1.0,12],[1.15,0],[1.8,0]]),
    track("Body/Head/Blink","active",[[0,0],[1.4,1],[1.55,0]],"linear")]})
dump(A+'/chick_walk.json', {"duration":0.4,"loop":True,"tracks":[
    track("Body","y",[[0,0],[0.1,0.05],[0.2,0],[0.3,0.05],[0.4,0]]),
    track("Body","rotation",[[0,-4],[0.1,4],[0.2,-4],[0.3,4],[0.4,-4]])]})
dump(A+'/chick_eat.json', {"duration":0.8,"loop":True,"tracks":[
    track("Body","rotation",[[0,-8],[0.2,-24],[0.32,-24],[0.5,-8],[0.8,-8]]),
    track("Body/Head","rotation",[[0,-10],[0.2,-40],[0.32,-40],[0.5,-10],[0.8,-10]])]})
dump(A+'/cow_walk.json', {"duration":1.2,"loop":True,"tracks":[
    track("Body","y",[[0,0],[0.3,0.03],[0.6,0],[0.9,0.03],[1.2,0]]),
    track("Body","rotation",[[0,-1.2],[0.3,1.2],[0.6,-1.2],[0.9,1.2],[1.2,-1.2]]),
    track("Body/Head","rotation",[[0,0],[0.3,-4],[0.6,0],[0.9,-4],[1.2,0]]),
    track("Body/Tail","rotation",[[0,-8],[0.6,8],[1.2,-8]])]})
dump(A+'/goat_walk.json', {"duration":0.8,"loop":True,"tracks":[
    track("Body","y",[[0,0],[0.2,0.04],[0.4,0],[0.6,0.04],[0.8,0]]),
    track("Body","rotation",[[0,-1.5],[0.2,1.5],[0.4,-1.5],[0.6,1.5],[0.8,-1.5]]),
    track("Body/Head","rotation",[[0,0],[0.2,-5],[0.4,0],[0.6,-5],[0.8,0]])]})
# ---------- templates ----------
R=M+'/resources/animal'
def hen(n, colour):
    def look(name, active, headPos):
        head=obj("Head",headPos,[sprite(f"hen_{colour}_head")],[obj("Blink",[0,0],[sprite(f"hen_{colour}_blink")],z=-0.0005,active=False)],z=-0.002)
        return obj(name,[0,0],[{"type":"Animator"}],[obj("Shadow",[0,0],[sprite("hen_shadow",-1)]),obj("Body",[0,0],[sprite(f"hen_{colour}_body")],[head])],active=active)
    return obj(f"Hen{n}",None,[{"type":"Chicken","henObj":"Hen","henEatObj":"HenEat","idleAnim":"Hen","eatAnim":"HenEat",
        "idleClip":"animal/hen_idle","eatClip":"animal/hen_eat","walkClip":"animal/hen_walk"}],
        [look("Hen",True,[0.18,0.5]),look("HenEat",False,[0.18,0.46])],scale=[0.82,0.82])
for n,c in [(1,"white"),(2,"brown"),(3,"speckled")]:
    dump(f'{R}/Hen{n}.json', hen(n,c))
def chick():
    def look(name, active, headPos):
        head=obj("Head",headPos,[sprite("chick_head")],[obj("Blink",[0,0],[sprite("chick_blink")],z=-0.0005,active=False)],z=-0.002)
        return obj(name,[0,0],[{"type":"Animator"}],[obj("Shadow",[0,0],[sprite("hen_shadow",-1)],scale=[0.6,0.6]),obj("Body",[0,0],[sprite("chick_body")],[head])],active=active)
    return obj("Chick",None,[{"type":"Chicken","speed":8,"henObj":"Hen","henEatObj":"HenEat","idleAnim":"Hen","eatAnim":"HenEat",
        "idleClip":"animal/chick_idle","eatClip":"animal/chick_eat","walkClip":"animal/chick_walk"}],
        [look("Hen",True,[0.08,0.3]),look("HenEat",False,[0.08,0.28])],scale=[0.8,0.8])
dump(f'{R}/Chick.json', chick())
def grazer(name, prefix, product, headPos, tailPos, clips, colliderSize, sleepPt, scale, kind="Cow"):
    def look(lname, active, headSprite):
        kids=[]
        if tailPos: kids.append(obj("Tail",tailPos,[sprite(f"{prefix}_tail")],z=0.002))
        kids.append(obj("Head",headPos,[sprite(headSprite)],z=-0.002))
        return obj(lname,[0,0],[{"type":"Animator"}],[obj("Body",[0,0],[sprite(f"{prefix}_body")],kids)],active=active)
    sleep=obj("Sleep",[0,0],[{"type":"Animator"}],[obj("Body",[0,0],[sprite(f"{prefix}_sleep")])],active=False)
    return obj(name,None,[
        {"type":"BoxCollider2D","size":colliderSize,"offset":[0,colliderSize[1]/2]},
        {"type":kind,"product":product,"sleepPoint":"SleepPoint","standObj":"Stand","eatObj":"Eat","sleepObj":"Sleep",
         "idleAnim":"Stand","eatAnim":"Eat","sleepAnim":"Sleep",
         "idleClip":clips[0],"walkClip":clips[2],"eatClip":clips[1],"sleepClip":"animal/sleep"}],
        [look("Stand",True,f"{prefix}_head"),look("Eat",False,f"{prefix}_headdown"),sleep,obj("SleepPoint",sleepPt)],scale=scale)
dump(f'{R}/Cow1.json', grazer("Cow1","cow_bw","milk_cow",[0.7,1.12],[-0.95,1.2],["animal/cow_idle","animal/cow_eat","animal/cow_walk"],[2.0,1.4],[1.1,1.35],[0.92,0.92]))
dump(f'{R}/Cow2.json', grazer("Cow2","cow_brown","milk_cow",[0.7,1.12],[-0.95,1.2],["animal/cow_idle","animal/cow_eat","animal/cow_walk"],[2.0,1.4],[1.1,1.35],[0.92,0.92]))
dump(f'{R}/Goat1.json', grazer("Goat1","goat","milk_goat",[0.42,0.9],None,["animal/goat_idle","animal/goat_eat","animal/goat_walk"],[1.4,1.1],[0.8,1.15],[0.88,0.88],"Goat"))
dump(f'{R}/Goat2.json', grazer("Goat2","goat_brown","milk_goat",[0.42,0.9],None,["animal/goat_idle","animal/goat_eat","animal/goat_walk"],[1.4,1.1],[0.8,1.15],[0.88,0.88],"Goat"))
