"""Every animation the fighter code plays, authored as key poses.

Reading guide: poses are built from a fighting stance with forward and inverse kinematics (feet
and hands placed at points in character space, x forward, y up, ground at 0). Strikes have an
anticipation key, a fast "snap" into the extension, a held contact frame where the Hit event sits,
and a follow-through before settling; landings squash the root (which sits on the ground, so the
feet stay put).
"""

import math

from rig import ANKLE_HEIGHT as ANKLE, Pose
from timeline import Anim

EVENTS = ["Hit", "Release"]

WHITE = "ffffffff"
CLEAR = "ffffff00"


# -- poses --------------------------------------------------------------------------------------

def body(p, pelvis_x=0.0, pelvis_y=0.0, pelvis=0.0, torso=0.0, chest=0.0, neck=0.0, head=0.0):
    p.set("pelvis", x=pelvis_x, y=pelvis_y, r=pelvis)
    p.set("torso", r=torso)
    p.set("chest", r=chest)
    p.set("neck", r=neck)
    p.set("head", r=head)
    return p


def stance(crouch=3.0, breathe=0.0, lean=0.0):
    """The fighting stance: side on, feet wide, knees bent, fists up in front of the chin."""
    p = body(Pose(), pelvis_y=-crouch - 0.6 * breathe, pelvis=-4 + lean, torso=-3 + lean, chest=-2 - 1.5 * breathe,
             neck=3, head=6 + breathe)
    p.set("chest", sx=1.0 + 0.02 * breathe, sy=1.0 + 0.012 * breathe)
    p.leg("front", (8.0, ANKLE), 0)
    p.leg("back", (-7.5, ANKLE), 0)
    p.arm("front", (12.5, 42.6 - 0.7 * breathe), -1)
    p.arm("back", (8.6, 46.0 - 0.6 * breathe), -1)
    p.set("hair", r=-2 * breathe)
    return p


def face(a, t, mood):
    """Expression from time t: calm, fierce, shout, hurt, closed."""
    eyes = {"calm": ("eye_near", "pupil_near", "eye_far", "pupil_far"),
            "fierce": ("eye_near", "pupil_near", "eye_far", "pupil_far"),
            "shout": ("eye_near", "pupil_near", "eye_far", "pupil_far"),
            "hurt": ("hurt", None, "closed", None),
            "closed": ("closed", None, "closed", None)}[mood]
    brow = "brow" if mood in ("calm", "closed") else "angry"
    mouth = {"calm": "mouth", "closed": "mouth", "fierce": "grit", "shout": "shout", "hurt": "shout"}[mood]
    for slot, name in zip(("eye_near", "pupil_near", "eye_far", "pupil_far"), eyes):
        a.attach(slot, t, name)
    a.attach("brow_near", t, brow)
    a.attach("brow_far", t, brow)
    a.attach("mouth", t, mouth)


# Lowest points of the legs in their bones' spaces: the boot's sole and toe, the shin's cuff.
LOW_POINTS = [("foot", (6.0, -1.2)), ("foot", (5.8, -1.8)), ("foot", (-2.7, -1.8)), ("shin", (3.0, -12.4)),
              ("shin", (-3.0, -12.4))]


def above_ground(p):
    """Lifts the pelvis so that no part of the legs hangs below the ground line."""
    lowest = min(p.point(bone + "_" + side, pt)[1] for bone, pt in LOW_POINTS for side in ("front", "back"))
    if lowest < 0.0:
        p.add("pelvis", y=-lowest)
    return p


def fly(lean, front_knee, back_knee, front_arm, back_arm, head=0.0, hair=0.0, lift=0.0):
    """A flying pose: the body leans by `lean` (negative forward), legs hang from the hips with
    the given thigh and knee angles (thigh, shin), arms reach to points in character space."""
    p = body(Pose(), pelvis_y=lift, pelvis=lean, torso=0.3 * lean, chest=0.2 * lean, neck=-0.2 * lean + head * 0.3,
             head=-0.3 * lean + head)
    p.set("thigh_front", r=front_knee[0]).set("shin_front", r=front_knee[1]).set("foot_front", r=front_knee[2])
    p.set("thigh_back", r=back_knee[0]).set("shin_back", r=back_knee[1]).set("foot_back", r=back_knee[2])
    above_ground(p)
    p.arm("front", front_arm, -1)
    p.arm("back", back_arm, -1)
    p.set("hair", r=hair)
    return p


def flutter(a, base, start, end, period, amount):
    """Keeps a held pose alive: hair, hands and the body bob a little until `end`."""
    t, sign = start, 1.0
    while t + period <= end + 1e-6:
        t += period
        p = base.copy()
        p.add("pelvis", y=0.5 * amount * sign)
        p.add("hair", r=4.0 * amount * sign)
        p.add("head", r=-1.0 * amount * sign)
        p.add("shin_front", r=3.0 * amount * sign).add("shin_back", r=-3.0 * amount * sign)
        a.key(round(t, 4), p if t < end - 1e-6 else base, "inout")
        sign = -sign


def appear(a, pose, t_end=0.06):
    """Teleport arrival: the fighter snaps in from a thin streak of light."""
    streak = pose.copy().set("root", sx=0.25, sy=1.6)
    a.key(0.0, streak, "out")
    a.key(t_end, pose, "ease")
    a.attach("aura_front", 0.0, "flash")
    a.color("aura_front", 0.0, WHITE)
    a.color("aura_front", 0.14, CLEAR)


def smear(a, show, hide, name):
    """A streak of light along the path of a strike, from just before impact."""
    a.attach("smear", show, name)
    a.color("smear", show, WHITE)
    a.color("smear", hide, CLEAR)
    a.attach("smear", hide, None)


def aura(a, t0, t1, pulses=0, lo=0.45, hi=0.85, glow_start=0.0):
    """The charging glow behind the body from t0 to t1, pulsing."""
    a.attach("aura_back", t0, "glow")
    a.color("aura_back", t0, "ffffff%02x" % int(glow_start * 255))
    step = (t1 - t0) / max(1, 2 * pulses)
    for i in range(1, 2 * pulses + 1):
        alpha = hi if i % 2 else lo
        a.color("aura_back", round(t0 + i * step, 4), "ffffff%02x" % int(alpha * 255), "inout")


# -- standing, moving ----------------------------------------------------------------------------

def idle():
    a = Anim(SHARED_IDLE, IDLE_LENGTH, "standing and hovering (loops); the steady idle", loop=True)
    a.key(0.0, stance(), "inout")
    a.key(0.6, stance(breathe=1.0), "inout")
    a.key(1.2, stance())
    a.attach("eye_near", 0.9, "closed").attach("pupil_near", 0.9, None)
    a.attach("eye_far", 0.9, "closed").attach("pupil_far", 0.9, None)
    a.attach("eye_near", 0.97, "eye_near").attach("pupil_near", 0.97, "pupil_near")
    a.attach("eye_far", 0.97, "eye_far").attach("pupil_far", 0.97, "pupil_far")
    return a


# -- the roster's own idles ---------------------------------------------------------------------
#
# Every idle lasts as long as the shared one and loops on the same bones, so a fighter's own idle
# changes only how it stands: the states time nothing by the pose, and the loop's completions fall
# on the same frames. Each is keyed from one pose function of the loop's phase (0 .. 1), sampled
# evenly; the last key is the first one again, so the loop has no seam.

SHARED_IDLE = "idle_3_1"  # the name the fighter code plays
IDLE_LENGTH = 1.2
IDLE_STEPS = 8

# Idle name -> what it says about the fighter (the generated README lists them).
IDLES = {
    "idle_3_1": "steady: the fighting stance, fists up, an even breath",
    "idle_calm": "calm: upright and loose, hands low, one slow deep breath",
    "idle_cocky": "cocky: leaning back, chin up, lead hand dropped, bouncing on the toes",
    "idle_brawler": "brawler: wide and low, hunched forward, fists out, swaying shoulder to shoulder",
    "idle_guarded": "guarded: chin tucked behind a high tight guard, a quick small bob",
    "idle_mystic": "mystic: floating off the ground, legs hanging, open palms drifting",
}


def _wave(phase, cycles=1.0):
    """0 at the loop's start, 1 at the top of each cycle: a smooth breath."""
    return 0.5 - 0.5 * math.cos(2.0 * math.pi * cycles * phase)


def _sway(phase, cycles=1.0):
    return math.sin(2.0 * math.pi * cycles * phase)


def blink(a, at=0.9, back=0.97):
    a.attach("eye_near", at, "closed").attach("pupil_near", at, None)
    a.attach("eye_far", at, "closed").attach("pupil_far", at, None)
    a.attach("eye_near", back, "eye_near").attach("pupil_near", back, "pupil_near")
    a.attach("eye_far", back, "eye_far").attach("pupil_far", back, "pupil_far")


def idle_loop(name, pose_at):
    a = Anim(name, IDLE_LENGTH, "a fighter's own idle, " + IDLES[name].split(":")[0] + " (loops)", loop=True)
    first = pose_at(0.0)
    for i in range(IDLE_STEPS):
        a.key(round(IDLE_LENGTH * i / IDLE_STEPS, 4), pose_at(i / IDLE_STEPS), "inout")
    a.key(IDLE_LENGTH, first)
    return a


def calm_pose(phase):
    b = _wave(phase)
    p = body(Pose(), pelvis_y=-1.2 - 0.5 * b, pelvis=-2, torso=-1, chest=-1 - 2.0 * b, neck=1, head=2 + 1.5 * b)
    p.set("chest", sx=1.0 + 0.03 * b, sy=1.0 + 0.02 * b)
    p.leg("front", (6.5, ANKLE), 0)
    p.leg("back", (-6.0, ANKLE), 0)
    p.arm("front", (10.5, 36.0 - 0.6 * b), -1)
    p.arm("back", (5.0, 37.5 - 0.6 * b), -1)
    p.set("hair", r=-2 * b)
    return p


def cocky_pose(phase):
    hop = _wave(phase, 2.0)
    p = body(Pose(), pelvis_y=-2.6 + 1.4 * hop, pelvis=2, torso=2, chest=3, neck=2, head=12 - 2 * hop)
    p.leg("front", (7.5, ANKLE), 0)
    p.leg("back", (-7.0, ANKLE), 0)
    p.arm("front", (12.5, 31.5 + 0.8 * hop), -1)
    p.arm("back", (8.5, 46.5 + 0.6 * hop), -1)
    p.set("hair", r=4 * hop)
    return p


def brawler_pose(phase):
    s, b = _sway(phase), _wave(phase, 2.0)
    p = body(Pose(), pelvis_x=0.9 * s, pelvis_y=-6.5 - 0.6 * b, pelvis=-8 + 1.5 * s, torso=-5, chest=-6 - 2.5 * s,
             neck=-6, head=2 - 1.5 * s)
    p.set("chest", sx=1.0 + 0.02 * b, sy=1.0 + 0.015 * b)
    p.leg("front", (10.5, ANKLE), 0)
    p.leg("back", (-10.0, ANKLE), 0)
    p.arm("front", (16.5 + 0.8 * s, 39.5 - 0.6 * b), -1)
    p.arm("back", (12.0 - 0.8 * s, 41.0 - 0.6 * b), -1)
    p.set("hair", r=-2 * s)
    return p


def guarded_pose(phase):
    bob = _wave(phase, 2.0)
    p = body(Pose(), pelvis_y=-4.5 - 0.9 * bob, pelvis=-5, torso=-4, chest=-5 - bob, neck=-3, head=-4 + bob)
    p.leg("front", (8.5, ANKLE), 0)
    p.leg("back", (-8.0, ANKLE), 0)
    p.arm("front", (11.0, 50.5 - 0.6 * bob), -1, hand_angle=95)
    p.arm("back", (8.5, 49.0 - 0.6 * bob), -1, hand_angle=95)
    p.set("hair", r=-bob)
    return p


def mystic_pose(phase):
    f, s = _wave(phase), _sway(phase)
    p = body(Pose(), pelvis_y=7.5 + 2.0 * f, pelvis=1, torso=1, chest=1 + 1.5 * f, neck=1, head=5 + f)
    p.set("thigh_front", r=22 + 2 * s).set("shin_front", r=-40 - 3 * s).set("foot_front", r=-40)
    p.set("thigh_back", r=-2 - 2 * s).set("shin_back", r=-22 + 3 * s).set("foot_back", r=-45)
    above_ground(p)
    p.arm("front", (16.0 + 0.6 * s, 40.0 + 2.5 * f), -1, hand_angle=-10)
    p.arm("back", (-8.0 - 0.6 * s, 41.0 + 2.5 * f), -1, hand_angle=-30)
    p.set("hair", r=6 * s)
    return p


def idle_calm():
    a = idle_loop("idle_calm", calm_pose)
    blink(a, 0.5, 0.57)
    return a


def idle_cocky():
    a = idle_loop("idle_cocky", cocky_pose)
    a.attach("mouth", 0.0, "grit")
    blink(a, 1.0, 1.07)
    return a


def idle_brawler():
    a = idle_loop("idle_brawler", brawler_pose)
    face(a, 0.0, "fierce")
    blink(a, 0.7, 0.77)
    return a


def idle_guarded():
    a = idle_loop("idle_guarded", guarded_pose)
    a.attach("brow_near", 0.0, "angry").attach("brow_far", 0.0, "angry")
    blink(a)
    return a


def idle_mystic():
    a = idle_loop("idle_mystic", mystic_pose)
    a.attach("hand_front", 0.0, "open").attach("hand_back", 0.0, "open")
    blink(a, 0.75, 0.85)
    return a


def own_idles():
    return [idle_calm(), idle_cocky(), idle_brawler(), idle_guarded(), idle_mystic()]


def move_forward():
    a = Anim("Move_Forward", 2.0, "flying toward the way the fighter faces (holds)")
    pose = fly(-34, (-30, 55, 30), (-55, 70, 35), (14, 37), (-6, 34), head=10, hair=14, lift=2)
    a.key(0.0, stance(), "snap")
    a.key(0.2, pose.copy().add("pelvis", r=-5), "out")
    a.key(0.35, pose, "inout")
    flutter(a, pose, 0.35, 2.0, 0.3, 1.0)
    face(a, 0.0, "fierce")
    return a


def move_back():
    a = Anim("Move_Back", 2.0, "flying away from the way the fighter faces (holds)")
    pose = fly(14, (40, -60, 10), (20, -40, 5), (12, 45), (9, 47), head=-6, hair=-10, lift=2)
    a.key(0.0, stance(), "snap")
    a.key(0.2, pose.copy().add("pelvis", r=4), "out")
    a.key(0.35, pose, "inout")
    flutter(a, pose, 0.35, 2.0, 0.3, 1.0)
    return a


def move_up():
    a = Anim("Move_Up", 2.0, "flying up (holds)")
    pose = fly(-4, (70, -95, 20), (-8, 18, -10), (8, 34), (-8, 33), head=12, hair=-12, lift=3)
    a.key(0.0, stance(), "snap")
    a.key(0.18, pose.copy().set("root", sx=0.94, sy=1.08), "out")
    a.key(0.35, pose, "inout")
    flutter(a, pose, 0.35, 2.0, 0.3, 1.0)
    return a


def move_down():
    a = Anim("Move_Down", 2.0, "flying or falling down (holds)")
    pose = fly(6, (12, -20, -25), (-6, -8, -35), (13, 52), (-4, 50), head=-14, hair=16, lift=1)
    a.key(0.0, stance(), "snap")
    a.key(0.2, pose.copy().set("root", sx=1.04, sy=0.96), "out")
    a.key(0.35, pose, "inout")
    flutter(a, pose, 0.35, 2.0, 0.3, 1.0)
    return a


def jump_up():
    a = Anim("Jump_Up_1_1", 0.45, "take-off (not played by the states)")
    crouch = stance(crouch=7).set("root", sx=1.1, sy=0.9)
    crouch.arm("front", (8, 37), -1).arm("back", (2, 36), -1)
    spring = fly(-6, (10, -20, -30), (-10, 10, -40), (10, 58), (4, 56), head=10, hair=-14, lift=4)
    spring.set("root", sx=0.9, sy=1.12)
    tuck = fly(-6, (75, -110, 10), (40, -90, 10), (12, 46), (8, 48), head=6, hair=-6, lift=4)
    a.key(0.0, stance(), "in")
    a.key(0.12, crouch, "snap")
    a.key(0.22, spring, "out")
    a.key(0.45, tuck)
    return a


def jump_down():
    a = Anim("Jump_Down_1_1", 0.5, "landing (not played by the states)")
    fall = fly(4, (15, -25, -25), (-5, -10, -35), (14, 54), (-2, 52), head=-8, hair=18, lift=1)
    squash = stance(crouch=8).set("root", sx=1.16, sy=0.84)
    squash.arm("front", (11, 36), -1).arm("back", (4, 35), -1)
    a.key(0.0, fall, "in")
    a.key(0.24, fall.copy().set("root", sx=0.94, sy=1.06), "snap")
    a.key(0.3, squash, "out")
    a.key(0.5, stance())
    return a


# -- defence and power ---------------------------------------------------------------------------

def block():
    a = Anim("Block", 0.24, "guard held while BLOCK is held (holds)", mix=0.03)
    guard = body(Pose(), pelvis_y=-5, pelvis=-6, torso=-6, chest=-8, neck=-4, head=-6)
    guard.leg("front", (8.5, ANKLE), 0).leg("back", (-8.5, ANKLE), 0)
    guard.arm("front", (9.5, 52.5), -1, hand_angle=100).arm("back", (8.0, 49.0), -1, hand_angle=100)
    a.key(0.0, stance(), "snap")
    a.key(0.1, guard.copy().add("pelvis", y=-1.5).set("root", sx=1.05, sy=0.95), "out")
    a.key(0.24, guard)
    face(a, 0.0, "fierce")
    return a


def counter_prepare():
    a = Anim("Counter_prepare", 0.5, "counter stance with its lunging palm strike", mix=0.03)
    coil = body(Pose(), pelvis_y=-5, pelvis=2, torso=4, chest=6, neck=-2, head=-4)
    coil.leg("front", (9, ANKLE), 0).leg("back", (-8, ANKLE), 0)
    coil.arm("front", (7, 47), -1, hand_angle=70).arm("back", (3, 38), -1)
    strike = body(Pose(), pelvis_x=2, pelvis_y=-4, pelvis=-6, torso=-3, chest=-3, neck=3, head=6)
    strike.leg("front", (11, ANKLE), 0).leg("back", (-10, ANKLE), 0)
    strike.set("upperarm_front", x=2.2)
    strike.arm("front", (23, 47), -1, hand_angle=85).arm("back", (4, 40), -1)
    a.key(0.0, stance(), "out")
    a.key(0.12, coil, "in")
    a.key(0.17, strike.copy().add("pelvis", x=0.6), "snap")
    a.key(0.2, strike, "linear")
    a.key(0.32, strike.copy().add("chest", r=1.5), "out")
    a.key(0.5, stance(crouch=4))
    a.attach("hand_front", 0.1, "open")
    a.attach("hand_front", 0.4, "fist")
    smear(a, 0.16, 0.27, "punch")
    face(a, 0.0, "fierce")
    a.event(0.2, "Hit")
    return a


def push():
    a = Anim("Push", 0.5, "strike-back after a successful counter: a two-handed push blast", mix=0.02)
    draw = body(Pose(), pelvis_y=-5, pelvis=2, torso=3, chest=6, neck=-2, head=-3)
    draw.leg("front", (9, ANKLE), 0).leg("back", (-9, ANKLE), 0)
    draw.arm("front", (-1, 38), -1, hand_angle=80).arm("back", (-3, 37), -1, hand_angle=80)
    thrust = body(Pose(), pelvis_x=1.5, pelvis_y=-4, pelvis=-5, torso=-2, chest=-3, neck=3, head=6)
    thrust.leg("front", (11, ANKLE), 0).leg("back", (-10, ANKLE), 0)
    thrust.set("upperarm_front", x=1.5).set("upperarm_back", x=2.5)
    thrust.arm("front", (21.5, 47), -1, hand_angle=90).arm("back", (21, 43), -1, hand_angle=90)
    a.key(0.0, stance(), "in")
    a.key(0.08, draw, "snap")
    a.key(0.12, thrust.copy().add("chest", r=-3), "linear")
    a.key(0.16, thrust, "linear")
    a.key(0.34, thrust.copy().add("pelvis", x=-0.5).add("chest", r=2), "out")
    a.key(0.5, stance(crouch=4))
    a.attach("hand_front", 0.06, "open").attach("hand_back", 0.06, "open")
    a.attach("hand_front", 0.42, "fist").attach("hand_back", 0.42, "fist")
    a.attach("orb_front", 0.1, "orb").attach("orb_front", 0.26, None)
    a.color("orb_front", 0.1, WHITE).color("orb_front", 0.26, CLEAR)
    face(a, 0.0, "shout")
    face(a, 0.36, "fierce")
    a.event(0.12, "Release")
    return a


def power_stance(crouch=6.0, scream=0.0):
    p = body(Pose(), pelvis_y=-crouch, pelvis=0, torso=2 + 4 * scream, chest=4 + 6 * scream, neck=4 * scream,
             head=-6 + 22 * scream)
    p.leg("front", (10.5, ANKLE), 0).leg("back", (-10.0, ANKLE), 0)
    p.arm("front", (8.5 + 4 * scream, 32 - 2 * scream), -1).arm("back", (4.0 + 2 * scream, 31 - 2 * scream), -1)
    p.set("chest", sx=1.04, sy=1.02)
    return p


def charge():
    a = Anim("buff_power_2_1_2", 3.0, "charging KI while CHARGE is held (holds)")
    base = power_stance(scream=0.4)
    a.key(0.0, stance(), "in")
    a.key(0.12, power_stance(crouch=8, scream=0.0).set("root", sx=1.06, sy=0.94), "snap")
    a.key(0.25, base, "linear")
    # Straining: a fine tremble, stepped so it reads as vibration rather than swaying.
    t, i = 0.25, 0
    while t < 2.9:
        t = round(t + 0.05, 4)
        p = base.copy()
        jitter = (0.35, -0.3, 0.2, -0.35)[i % 4]
        p.add("pelvis", x=jitter).add("chest", r=jitter * 2).add("head", r=-jitter * 2)
        p.add("hair", r=6 * jitter)
        a.key(t, p, "linear")
        i += 1
    a.key(3.0, base)
    aura(a, 0.1, 3.0, pulses=6, glow_start=0.9)
    face(a, 0.0, "shout")
    return a


def transform():
    a = Anim("Tranform_1_1", 1.6, "transformation into the next form")
    curl = body(Pose(), pelvis_y=-9, pelvis=-8, torso=-10, chest=-16, neck=-10, head=-14)
    curl.leg("front", (9, ANKLE), 0).leg("back", (-9, ANKLE), 0)
    curl.arm("front", (8, 40), -1).arm("back", (7, 42), -1)
    curl.set("root", sx=1.06, sy=0.94)
    burst = power_stance(crouch=4, scream=1.0)
    burst.arm("front", (16, 30), -1).arm("back", (-8, 30), -1)
    burst.set("root", sx=0.96, sy=1.06)
    a.key(0.0, stance(), "in")
    a.key(0.32, curl, "snap")
    a.key(0.42, burst, "linear")
    t, i = 0.42, 0
    while t < 1.25:
        t = round(t + 0.05, 4)
        p = burst.copy()
        jitter = (0.4, -0.35, 0.25, -0.4)[i % 4]
        p.add("pelvis", x=jitter).add("head", r=jitter * 3).add("hair", r=jitter * 8)
        a.key(t, p, "linear")
        i += 1
    a.key(1.3, burst, "out")
    a.key(1.6, power_stance(scream=0.2))
    face(a, 0.0, "closed")
    face(a, 0.34, "shout")
    face(a, 1.35, "fierce")
    a.attach("aura_front", 0.38, "burst")
    a.color("aura_front", 0.38, WHITE)
    a.color("aura_front", 0.9, CLEAR, "linear")
    a.attach("aura_front", 0.9, None)
    aura(a, 0.3, 1.6, pulses=4, glow_start=1.0, lo=0.6, hi=1.0)
    return a


def show_off():
    a = Anim("Tranform_2_2", 1.4, "intro, show-up and victory pose (holds)")
    land = stance(crouch=8).set("root", sx=1.14, sy=0.86)
    land.arm("front", (12, 36), -1).arm("back", (5, 35), -1)
    gather = power_stance(crouch=5, scream=0.0)
    flex = power_stance(crouch=3, scream=0.8)
    flex.arm("front", (9, 50), -1).arm("back", (-6, 34), -1)
    proud = body(Pose(), pelvis_y=-1, pelvis=2, torso=2, chest=4, neck=-2, head=4)
    proud.leg("front", (6, ANKLE), 0).leg("back", (-5, ANKLE), 0)
    # The fist thrust up and ahead, clear of the face: the silhouette reads as victory.
    proud.arm("front", (13.5, 61.5), -1).arm("back", (-2.5, 34), +1)
    a.key(0.0, land, "out")
    a.key(0.14, stance(crouch=4), "inout")
    a.key(0.38, gather, "snap")
    a.key(0.52, flex, "overshoot")
    a.key(0.8, flex.copy().add("chest", r=2), "inout")
    a.key(1.0, proud.copy().add("pelvis", y=0.6), "out")
    a.key(1.4, proud)
    face(a, 0.0, "calm")
    face(a, 0.44, "shout")
    face(a, 0.95, "fierce")
    a.attach("aura_front", 0.48, "flash")
    a.color("aura_front", 0.48, WHITE)
    a.color("aura_front", 0.75, CLEAR)
    a.attach("aura_front", 0.75, None)
    return a


def teleport():
    a = Anim("Teleport", 0.2, "vanishing; the fighter stays hidden until the next animation (holds)", mix=0.0)
    crouch = stance(crouch=5).set("root", sx=1.08, sy=0.92)
    a.key(0.0, stance(), "in")
    a.key(0.05, crouch, "snap")
    a.key(0.11, stance().set("root", sx=0.3, sy=1.5), "in")
    a.key(0.16, stance().set("root", sx=0.04, sy=1.9), "linear")
    a.key(0.2, stance().set("root", sx=0.0, sy=0.0))
    a.attach("aura_front", 0.08, "flash")
    a.color("aura_front", 0.08, WHITE)
    a.color("aura_front", 0.2, CLEAR)
    return a


# -- attacks ---------------------------------------------------------------------------------------

def punch_pose(side, reach=(21.0, 46.0), lunge=2.0, twist=1.0):
    """Full extension of a straight punch with the given arm; the other fist guards the chin.
    `twist` turns the hips and shoulders into the punch: in a side view that is the punching
    shoulder sliding forward and the other one back."""
    other = "back" if side == "front" else "front"
    p = body(Pose(), pelvis_x=lunge, pelvis_y=-4, pelvis=-5, torso=-2, chest=-3, neck=3, head=7)
    p.leg("front", (11, ANKLE), 0).leg("back", (-9, ANKLE), 0)
    p.set("upperarm_" + side, x=2.2 * twist, y=-0.4 * twist)
    p.set("upperarm_" + other, x=-1.2 * twist)
    p.arm(side, reach, -1)
    p.arm(other, (8.5, 46.5) if other == "back" else (7.5, 44), -1)
    return p


def wind(side, pull=(4.0, 42.0), twist=1.0):
    """Anticipation of a punch: weight back, the punching shoulder drawn back."""
    p = stance(crouch=4)
    p.add("chest", r=3 * twist).add("pelvis", x=-0.8)
    p.set("upperarm_" + side, x=-1.5 * twist)
    p.arm(side, pull, -1)
    return p


def atk_combo_0():
    a = Anim("Atk_Combo_0", 0.32, "combo step 0: lead jab", mix=0.03)
    a.key(0.0, stance(), "in")
    a.key(0.08, wind("front", (6.5, 43.5), 0.8), "snap")
    a.key(0.13, punch_pose("front", (22.0, 47.0), twist=0.8), "linear")
    a.key(0.14, punch_pose("front", (22.5, 47.0), twist=1.0), "out")
    a.key(0.22, punch_pose("front", (21.0, 46.6), lunge=1.5, twist=0.7), "inout")
    a.key(0.32, stance(crouch=3.5))
    smear(a, 0.11, 0.2, "punch")
    face(a, 0.0, "fierce")
    a.event(0.14, "Hit")
    return a


def atk_combo_7():
    a = Anim("Atk_Combo_7", 0.32, "combo step 1: rear cross", mix=0.03)
    a.key(0.0, stance(), "in")
    a.key(0.08, wind("back", (3.0, 45.0), 1.2), "snap")
    a.key(0.14, punch_pose("back", (23.0, 47.5), lunge=3, twist=1.6), "linear")
    a.key(0.15, punch_pose("back", (23.5, 47.5), lunge=3, twist=1.8), "out")
    a.key(0.23, punch_pose("back", (21.5, 47.0), lunge=2.5, twist=1.4), "inout")
    a.key(0.32, stance(crouch=3.5))
    smear(a, 0.12, 0.21, "punch")
    face(a, 0.0, "fierce")
    a.event(0.15, "Hit")
    return a


def kick_pose(side, ankle, foot_angle=80, lean=14, lift=0.0):
    """A kick with the given leg, the body leaning back to balance it, fists guarding."""
    other = "back" if side == "front" else "front"
    p = body(Pose(), pelvis_x=1, pelvis_y=-2 + lift, pelvis=lean, torso=0.3 * lean, chest=0.2 * lean, neck=-0.3 * lean,
             head=-0.2 * lean + 6)
    p.leg(other, (-4 if other == "back" else 3, ANKLE + lift), -lean * 0.3)
    p.leg(side, ankle, foot_angle)
    p.arm("front", (10, 45), -1).arm("back", (3, 39), -1)
    return p


def atk_combo_2():
    a = Anim("Atk_Combo_2", 0.36, "combo step 2: front snap kick to the body", mix=0.03)
    chamber = kick_pose("front", (12, 20), 20, lean=8)
    chamber.set("thigh_front", r=95).set("shin_front", r=-120)
    a.key(0.0, stance(), "in")
    a.key(0.1, chamber, "snap")
    a.key(0.16, kick_pose("front", (24.5, 28), 85, lean=16), "linear")
    a.key(0.17, kick_pose("front", (25.0, 28.5), 88, lean=17), "out")
    a.key(0.25, kick_pose("front", (22.0, 27), 80, lean=14), "inout")
    a.key(0.36, stance(crouch=3.5))
    smear(a, 0.14, 0.24, "kick_mid")
    face(a, 0.0, "fierce")
    a.event(0.17, "Hit")
    return a


def atk_combo_3():
    a = Anim("Atk_Combo_3", 0.45, "combo step 3: rear high roundhouse finisher", mix=0.03)
    coil = stance(crouch=6)
    coil.add("chest", r=14).add("torso", r=8).add("pelvis", r=4)
    coil.arm("front", (13, 42), -1).arm("back", (2, 40), -1)
    top = kick_pose("back", (23, 44), 100, lean=30)
    top.arm("front", (6, 38), -1).arm("back", (-6, 40), -1)
    follow = kick_pose("back", (21, 49), 110, lean=34)
    follow.arm("front", (5, 37), -1).arm("back", (-7, 39), -1)
    a.key(0.0, stance(), "in")
    a.key(0.13, coil, "snap")
    a.key(0.2, top, "linear")
    a.key(0.22, top.copy().add("pelvis", r=1.5), "out")
    a.key(0.31, follow, "inout")
    a.key(0.45, stance(crouch=4))
    smear(a, 0.17, 0.3, "kick_high")
    face(a, 0.0, "fierce")
    face(a, 0.18, "shout")
    face(a, 0.36, "fierce")
    a.event(0.22, "Hit")
    return a


def atk_combo_1():
    a = Anim("Atk_Combo_1", 0.42, "teleport attack from the left or from below: flying kick", mix=0.0)
    tuck = fly(-6, (80, -120, 20), (30, -80, 10), (12, 46), (7, 48), head=4, hair=-8, lift=3)
    kick = kick_pose("front", (26, 30), 85, lean=12, lift=3)
    kick.set("thigh_back", r=40).set("shin_back", r=-110)
    appear(a, tuck)
    a.key(0.15, tuck.copy().add("pelvis", r=4), "snap")
    a.key(0.2, kick, "out")
    a.key(0.3, kick.copy().add("pelvis", r=-3), "inout")
    a.key(0.42, stance())
    smear(a, 0.17, 0.28, "kick_mid")
    face(a, 0.0, "fierce")
    a.event(0.2, "Hit")
    return a


def atk_combo_4():
    a = Anim("Atk_Combo_4", 0.42, "teleport attack from above: double-fist hammer", mix=0.0)
    raised = fly(6, (30, -60, 10), (10, -30, 0), (3, 64), (1, 63), head=8, hair=-6, lift=3)
    smash = fly(-30, (40, -70, 20), (-20, 20, -10), (15, 28), (14, 29), head=-4, hair=14, lift=3)
    appear(a, raised)
    a.key(0.15, raised.copy().add("chest", r=6).add("pelvis", r=4), "snap")
    a.key(0.2, smash, "out")
    a.key(0.3, smash.copy().add("pelvis", r=3), "inout")
    a.key(0.42, stance())
    smear(a, 0.16, 0.28, "hammer_down")
    face(a, 0.0, "fierce")
    face(a, 0.17, "shout")
    a.event(0.2, "Hit")
    return a


def atk_combo_5():
    a = Anim("Atk_Combo_5", 0.42, "teleport attack from the right: spinning heel kick", mix=0.0)
    turn = stance(crouch=5)
    turn.add("chest", r=18).add("torso", r=10).add("head", r=-6)
    turn.arm("front", (2, 44), -1).arm("back", (-4, 42), -1)
    heel = kick_pose("back", (24, 46), 120, lean=34)
    heel.arm("front", (-2, 42), -1).arm("back", (-8, 38), -1)
    appear(a, turn)
    a.key(0.14, turn.copy().add("chest", r=6), "snap")
    a.key(0.2, heel, "out")
    a.key(0.3, heel.copy().add("pelvis", r=4), "inout")
    a.key(0.42, stance())
    smear(a, 0.16, 0.3, "kick_high")
    face(a, 0.0, "fierce")
    a.event(0.2, "Hit")
    return a


def atk_strong_dash():
    a = Anim("Atk_Strong_Dash", 0.6, "super move dash: flying fist-first charge", mix=0.02)
    crouch = stance(crouch=7).set("root", sx=1.08, sy=0.92)
    crouch.arm("front", (6, 38), -1).arm("back", (1, 40), -1)
    dash = fly(-62, (-10, 30, 20), (-30, 50, 30), (30, 34), (-4, 30), head=26, hair=22, lift=2)
    shoulder = dash.point("upperarm_front")
    dash.arm("front", (shoulder[0] + 16.0, shoulder[1] + 1.0), -1)
    a.key(0.0, stance(), "in")
    a.key(0.06, crouch, "snap")
    a.key(0.12, dash.copy().set("root", sx=1.08, sy=0.95), "out")
    a.key(0.2, dash, "inout")
    flutter(a, dash, 0.2, 0.6, 0.1, 0.6)
    smear(a, 0.08, 0.45, "dash")
    face(a, 0.0, "shout")
    a.event(0.08, "Hit")
    return a


def atk_strong_1():
    a = Anim("Atk_Strong_1", 0.55, "super move follow-up: big rear haymaker", mix=0.02)
    windup = stance(crouch=6)
    windup.add("chest", r=20).add("torso", r=10).add("pelvis", x=-1.5, r=6)
    windup.arm("front", (14, 44), -1).arm("back", (-9, 50), -1)
    hit = punch_pose("back", (25, 49), lunge=4, twist=2.0)
    hit.add("chest", r=-4)
    hit.arm("front", (4, 40), -1)
    a.key(0.0, punch_pose("front", (19, 44)), "out")
    a.key(0.18, windup, "in")
    a.key(0.23, windup.copy().add("chest", r=3), "snap")
    a.key(0.27, hit, "linear")
    a.key(0.3, hit.copy().add("chest", r=-3), "out")
    a.key(0.4, hit.copy().add("pelvis", x=-0.5).add("chest", r=1), "inout")
    a.key(0.55, stance(crouch=4))
    smear(a, 0.22, 0.36, "punch")
    face(a, 0.0, "fierce")
    face(a, 0.2, "shout")
    face(a, 0.42, "fierce")
    a.event(0.27, "Hit")
    return a


def blast(name, side, purpose):
    other = "back" if side == "front" else "front"
    a = Anim(name, 0.45, purpose, mix=0.03)
    draw = stance(crouch=4)
    draw.add("chest", r=10).add("torso", r=4)
    draw.arm(side, (-2, 38), -1, hand_angle=70)
    fire = punch_pose(side, (22, 47.5), lunge=1.5, twist=1.4)
    fire.arm(side, (22, 47.5), -1, hand_angle=90)
    fire.arm(other, (6, 40), -1)
    recoil = fire.copy().add("pelvis", x=-1.2).add("chest", r=6)
    recoil.arm(side, (20, 50), -1, hand_angle=100)
    a.key(0.0, stance(), "in")
    a.key(0.1, draw, "snap")
    a.key(0.15, fire, "linear")
    a.key(0.2, recoil, "out")
    a.key(0.3, recoil.copy().add("chest", r=-2), "inout")
    a.key(0.45, stance())
    a.attach("hand_" + side, 0.06, "open")
    a.attach("hand_" + side, 0.36, "fist")
    a.attach("orb_" + side, 0.04, "orb").attach("orb_" + side, 0.24, None)
    a.color("orb_" + side, 0.04, "ffffff60").color("orb_" + side, 0.15, WHITE).color("orb_" + side, 0.24, CLEAR)
    face(a, 0.0, "fierce")
    face(a, 0.13, "shout")
    face(a, 0.32, "fierce")
    a.event(0.15, "Release")
    return a


def ultimate():
    a = Anim("Skill_Ultimate_1", 1.3, "ultimate beam: charge-up, then the beam held (holds)", mix=0.04)
    cup = body(Pose(), pelvis_x=-1, pelvis_y=-7, pelvis=4, torso=6, chest=12, neck=-4, head=-6)
    cup.leg("front", (10, ANKLE), 0).leg("back", (-10, ANKLE), 0)
    cup.arm("front", (-6, 37), -1, hand_angle=60).arm("back", (-8, 35), -1, hand_angle=40)
    fire = body(Pose(), pelvis_x=2, pelvis_y=-6, pelvis=-5, torso=-2, chest=-3, neck=3, head=6)
    fire.leg("front", (11, ANKLE), 0).leg("back", (-11, ANKLE), 0)
    fire.set("upperarm_front", x=1.5).set("upperarm_back", x=2.5)
    fire.arm("front", (22, 46), -1, hand_angle=90).arm("back", (21.5, 43.5), -1, hand_angle=90)
    a.key(0.0, stance(), "out")
    a.key(0.22, cup, "linear")
    t, i = 0.22, 0
    while t < 0.95:
        t = round(t + 0.05, 4)
        p = cup.copy()
        jitter = (0.3, -0.25, 0.2, -0.3)[i % 4]
        p.add("pelvis", x=jitter).add("chest", r=jitter * 2).add("hair", r=jitter * 6)
        a.key(t, p, "linear")
        i += 1
    a.key(1.0, cup.copy().add("chest", r=3), "snap")
    a.key(1.06, fire.copy().add("pelvis", x=0.8), "linear")
    a.key(1.12, fire.copy().add("pelvis", x=-0.6), "out")
    a.key(1.3, fire)
    a.attach("hand_front", 0.15, "open").attach("hand_back", 0.15, "open")
    a.attach("orb_front", 0.22, "orb")
    a.color("orb_front", 0.22, "ffffff40").color("orb_front", 1.0, WHITE).color("orb_front", 1.3, "ffffffc0")
    aura(a, 0.2, 1.3, pulses=4, glow_start=0.6)
    face(a, 0.0, "fierce")
    face(a, 1.0, "shout")
    a.event(1.0, "Release")
    return a


# -- taking hits -----------------------------------------------------------------------------------

def hit_normal_1():
    a = Anim("Hit_Normal_1", 0.4, "knocked back horizontally; also the thrown pose of a hard hit (holds)", mix=0.0)
    snap = body(Pose(), pelvis_x=-2, pelvis_y=-2, pelvis=16, torso=10, chest=14, neck=10, head=22)
    snap.leg("front", (10, ANKLE + 2), 20).leg("back", (-4, ANKLE), 0)
    snap.arm("front", (16, 52), -1).arm("back", (12, 54), -1)
    snap.set("hair", r=14)
    thrown = body(Pose(), pelvis_x=-1, pelvis_y=-1, pelvis=20, torso=8, chest=10, neck=6, head=14)
    thrown.set("thigh_front", r=50).set("shin_front", r=-55).set("thigh_back", r=20).set("shin_back", r=-40)
    thrown.arm("front", (14, 50), -1).arm("back", (10, 53), -1)
    thrown.set("hair", r=10)
    a.key(0.0, snap.copy().add("pelvis", x=-1.5, r=6).add("head", r=8), "out")
    a.key(0.08, snap, "out")
    a.key(0.4, thrown)
    face(a, 0.0, "hurt")
    return a


def hit_normal_0():
    a = Anim("Hit_Normal_0", 0.4, "hit from above or below: doubled over (holds)", mix=0.0)
    fold = body(Pose(), pelvis_x=-1.5, pelvis_y=-5, pelvis=-6, torso=-14, chest=-20, neck=-12, head=-14)
    fold.leg("front", (7, ANKLE), 0).leg("back", (-7, ANKLE), 0)
    fold.arm("front", (9, 32), -1).arm("back", (6, 33), -1)
    fold.set("hair", r=-10)
    hold = fold.copy().add("pelvis", y=1.5).add("chest", r=6).add("head", r=6)
    a.key(0.0, fold.copy().add("chest", r=-8).set("root", sx=1.06, sy=0.94), "out")
    a.key(0.1, fold, "out")
    a.key(0.4, hold)
    face(a, 0.0, "hurt")
    return a


def hit_die():
    a = Anim("Hit_die", 0.8, "knocked down: falls flat and stays down (holds)", mix=0.0)
    arch = body(Pose(), pelvis_x=-1, pelvis_y=-1, pelvis=18, torso=10, chest=12, neck=10, head=18)
    arch.leg("front", (10, ANKLE + 3), 20).leg("back", (-3, ANKLE), 0)
    arch.arm("front", (16, 54), -1).arm("back", (11, 55), -1)
    falling = body(Pose(), pelvis_x=-4, pelvis_y=-15, pelvis=55, torso=8, chest=6, neck=8, head=10)
    falling.leg("front", (12, 9), 40).leg("back", (9, 4), 20)
    falling.arm("front", (-6, 40), -1).arm("back", (-10, 36), -1)
    # Flat on the back, head away from the opponent: limbs placed on the ground by IK.
    lying = body(Pose(), pelvis_x=-2, pelvis_y=-22.6, pelvis=90, torso=2, chest=0, neck=-4, head=-8)
    lying.leg("front", (21, 8.5), 100).leg("back", (25, 3.2), 90)
    lying.arm("front", (-8, 3.4), +1).arm("back", (-31, 3.0), -1)
    impact = lying.copy().set("root", sx=1.08, sy=0.88)
    bounce = lying.copy().add("pelvis", y=1.8, r=-6).add("head", r=8)
    bounce.leg("front", (19, 12), 70).leg("back", (24, 6), 60)
    a.key(0.0, arch, "out")
    a.key(0.1, arch.copy().add("pelvis", r=6), "in")
    a.key(0.3, falling, "in")
    a.key(0.4, impact, "out")
    a.key(0.5, bounce, "in")
    a.key(0.6, lying.copy().set("root", sx=1.03, sy=0.97), "out")
    a.key(0.8, lying)
    face(a, 0.0, "hurt")
    face(a, 0.45, "closed")
    # Flat on the back, what hangs behind the body (cape, coat tails, tail) lies under it.
    for slot in ("cape_top", "cape_bottom", "skirt_back", "tail"):
        a.attach(slot, 0.32, None)
    return a


def all_animations():
    return [
        idle(), show_off(), transform(), block(), push(), counter_prepare(), charge(),
        move_up(), move_down(), move_forward(), move_back(), jump_up(), jump_down(),
        atk_combo_0(), atk_combo_1(), atk_combo_2(), atk_combo_3(), atk_combo_4(), atk_combo_5(), atk_combo_7(),
        atk_strong_1(), atk_strong_dash(), blast("Normal_Skill_0", "back", "energy blast from the rear hand"),
        blast("Normal_Skill_1", "front", "energy blast from the lead hand (the first blast)"), ultimate(),
        hit_normal_0(), hit_normal_1(), hit_die(), teleport(),
    ] + own_idles()
