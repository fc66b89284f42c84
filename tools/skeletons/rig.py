"""The humanoid rig: bones, slots, and a pose builder with forward and inverse kinematics.

Character space: x forward (the fighter faces +x), y up, origin on the ground between the feet.
Every bone's setup rotation is 0, so a bone's frame is aligned with character space in the setup
pose and shapes are authored in plain "right is forward, up is up" coordinates. Animation values
are offsets from the setup pose: rotation in degrees counter-clockwise (for a hanging limb,
positive swings it forward), translation added, scale multiplied.
"""

import math

# name, parent, x, y, length
BONES = [
    ("root", None, 0.0, 0.0, 0.0),
    ("pelvis", "root", 0.0, 30.0, 4.0),
    ("torso", "pelvis", 0.0, 1.5, 7.0),
    ("chest", "torso", 0.0, 7.0, 9.0),
    ("neck", "chest", 0.6, 8.6, 2.5),
    ("head", "neck", 0.3, 2.4, 12.0),
    ("hair", "head", -0.5, 9.0, 5.0),
    ("cape", "chest", -2.6, 8.2, 12.0),
    ("cape_end", "cape", 0.0, -12.0, 10.0),
    ("tail", "pelvis", -4.2, 0.5, 10.0),
    ("upperarm_back", "chest", -1.4, 7.4, 8.5),
    ("forearm_back", "upperarm_back", 0.0, -8.5, 8.0),
    ("hand_back", "forearm_back", 0.0, -8.0, 3.0),
    ("thigh_back", "pelvis", -1.5, -1.0, 14.0),
    ("shin_back", "thigh_back", 0.0, -14.0, 13.2),
    ("foot_back", "shin_back", 0.0, -13.2, 5.0),
    ("thigh_front", "pelvis", 1.5, -1.0, 14.0),
    ("shin_front", "thigh_front", 0.0, -14.0, 13.2),
    ("foot_front", "shin_front", 0.0, -13.2, 5.0),
    ("upperarm_front", "chest", 1.2, 7.2, 8.5),
    ("forearm_front", "upperarm_front", 0.0, -8.5, 8.0),
    ("hand_front", "forearm_front", 0.0, -8.0, 3.0),
    ("aura", "root", 0.0, 32.0, 0.0),
    ("fx", "root", 0.0, 40.0, 0.0),
]

BONE_INDEX = {b[0]: i for i, b in enumerate(BONES)}
PARENT = {b[0]: b[1] for b in BONES}
SETUP = {b[0]: (b[2], b[3]) for b in BONES}

# Ankle height above the ground in the setup pose (feet are drawn down to y = 0 from here).
ANKLE_HEIGHT = 30.0 - 1.0 - 14.0 - 13.2

# Slots back to front: name, bone, setup attachment (None: empty), blend.
SLOTS = [
    ("aura_back", "aura", "idle_aura", "additive"),
    ("cape_top", "cape", "cape", "normal"),
    ("cape_bottom", "cape_end", "cape", "normal"),
    ("tail", "tail", "tail", "normal"),
    ("hair_back", "head", "hair_back", "normal"),
    ("upperarm_back", "upperarm_back", "upperarm", "normal"),
    ("sleeve_back", "upperarm_back", "sleeve", "normal"),
    ("forearm_back", "forearm_back", "forearm", "normal"),
    ("wrist_back", "forearm_back", "wristband", "normal"),
    ("hand_back", "hand_back", "fist", "normal"),
    ("orb_back", "hand_back", None, "additive"),
    ("skirt_back", "pelvis", "skirt_back", "normal"),
    ("thigh_back", "thigh_back", "thigh", "normal"),
    ("shin_back", "shin_back", "shin", "normal"),
    ("foot_back", "foot_back", "boot", "normal"),
    ("neck", "neck", "neck", "normal"),
    ("torso", "torso", "torso", "normal"),
    ("chest", "chest", "chest", "normal"),
    ("collar", "chest", "collar", "normal"),
    ("chest_mark", "chest", "chest_mark", "normal"),
    ("scarf", "chest", "scarf", "normal"),
    ("pelvis", "pelvis", "pelvis", "normal"),
    ("thigh_front", "thigh_front", "thigh", "normal"),
    ("shin_front", "shin_front", "shin", "normal"),
    ("foot_front", "foot_front", "boot", "normal"),
    ("skirt_front", "pelvis", "skirt_front", "normal"),
    ("belt", "pelvis", "belt", "normal"),
    ("belt_knot", "pelvis", "knot", "normal"),
    ("ear", "head", "ear", "normal"),
    ("head", "head", "head", "normal"),
    ("face_mark", "head", "face_mark", "normal"),
    ("beard", "head", "beard", "normal"),
    ("eye_far", "head", "eye_far", "normal"),
    ("pupil_far", "head", "pupil_far", "normal"),
    ("eye_near", "head", "eye_near", "normal"),
    ("pupil_near", "head", "pupil_near", "normal"),
    ("eye_glow", "head", "eye_glow", "additive"),
    ("brow_far", "head", "brow", "normal"),
    ("brow_near", "head", "brow", "normal"),
    ("mouth", "head", "mouth", "normal"),
    ("crest", "hair", "crest", "normal"),
    ("hair_front", "head", "bangs", "normal"),
    ("headgear", "head", "headgear", "normal"),
    ("upperarm_front", "upperarm_front", "upperarm", "normal"),
    ("sleeve_front", "upperarm_front", "sleeve", "normal"),
    ("forearm_front", "forearm_front", "forearm", "normal"),
    ("wrist_front", "forearm_front", "wristband", "normal"),
    ("hand_front", "hand_front", "fist", "normal"),
    ("orb_front", "hand_front", None, "additive"),
    ("aura_front", "aura", None, "additive"),
    ("smear", "fx", None, "additive"),
]

SLOT_NAMES = [s[0] for s in SLOTS]


# ---------------------------------------------------------------------------------------------
# 2D affine maths matching the runtime: (a, b, c, d, tx, ty), p' = (a*x + c*y + tx, b*x + d*y + ty)

def trs(x, y, deg, sx=1.0, sy=1.0):
    r = math.radians(deg)
    cs, sn = math.cos(r), math.sin(r)
    return (cs * sx, sn * sx, -sn * sy, cs * sy, x, y)


def mul(l, r):
    return (l[0] * r[0] + l[2] * r[1], l[1] * r[0] + l[3] * r[1],
            l[0] * r[2] + l[2] * r[3], l[1] * r[2] + l[3] * r[3],
            l[0] * r[4] + l[2] * r[5] + l[4], l[1] * r[4] + l[3] * r[5] + l[5])


def apply(m, p):
    return (m[0] * p[0] + m[2] * p[1] + m[4], m[1] * p[0] + m[3] * p[1] + m[5])


def invert(m):
    det = m[0] * m[3] - m[1] * m[2]
    a, b, c, d = m[3] / det, -m[1] / det, -m[2] / det, m[0] / det
    return (a, b, c, d, -(a * m[4] + c * m[5]), -(b * m[4] + d * m[5]))


def frame_angle(m):
    return math.degrees(math.atan2(m[1], m[0]))


# ---------------------------------------------------------------------------------------------

CHANNEL_DEFAULTS = {"r": 0.0, "x": 0.0, "y": 0.0, "sx": 1.0, "sy": 1.0}


class Pose:
    """Offsets from the setup pose per bone: r (degrees), x, y (translation), sx, sy (scale).

    Bones are posed in parent-before-child order so that the IK helpers see the final transform
    of the parents. IK targets are in root space: character space before the root bone's own
    transform, so moving or squashing the root carries the whole pose with it.
    """

    def __init__(self, base=None):
        self.bones = {}
        if base is not None:
            for bone, channels in base.bones.items():
                self.bones[bone] = dict(channels)

    def copy(self):
        return Pose(self)

    def set(self, bone, **channels):
        assert bone in BONE_INDEX, bone
        entry = self.bones.setdefault(bone, {})
        for k, v in channels.items():
            assert k in CHANNEL_DEFAULTS, k
            entry[k] = float(v)
        return self

    def add(self, bone, **channels):
        entry = self.bones.setdefault(bone, {})
        for k, v in channels.items():
            base = entry.get(k, CHANNEL_DEFAULTS[k])
            entry[k] = base * v if k in ("sx", "sy") else base + v
        return self

    def get(self, bone, channel):
        return self.bones.get(bone, {}).get(channel, CHANNEL_DEFAULTS[channel])

    def local(self, bone):
        sx, sy = SETUP[bone]
        return trs(sx + self.get(bone, "x"), sy + self.get(bone, "y"), self.get(bone, "r"),
                   self.get(bone, "sx"), self.get(bone, "sy"))

    def world(self, bone):
        """Bone space to root space (the root bone's own transform left out)."""
        if bone == "root":
            return (1.0, 0.0, 0.0, 1.0, 0.0, 0.0)
        return mul(self.world(PARENT[bone]), self.local(bone))

    def point(self, bone, p=(0.0, 0.0)):
        return apply(self.world(bone), p)

    # -- inverse kinematics -------------------------------------------------------------------

    def reach(self, upper, lower, end, target, bend, end_angle=None):
        """Turns upper and lower so that end's origin lands on target (root space); bend +1 puts
        the middle joint on the counter-clockwise side (knees forward), -1 clockwise (elbows
        back). end_angle, if given, turns the end bone to that root-space angle (0 = as set up)."""
        parent = self.world(PARENT[upper])
        t = apply(invert(parent), target)
        ox, oy = SETUP[upper]
        ox += self.get(upper, "x")
        oy += self.get(upper, "y")
        l1 = math.hypot(*SETUP[lower])
        l2 = math.hypot(*SETUP[end])
        base1 = math.degrees(math.atan2(SETUP[lower][1], SETUP[lower][0]))
        base2 = math.degrees(math.atan2(SETUP[end][1], SETUP[end][0]))
        dx, dy = t[0] - ox, t[1] - oy
        d = max(abs(l1 - l2) + 1e-3, min(l1 + l2 - 1e-3, math.hypot(dx, dy)))
        phi = math.degrees(math.atan2(dy, dx))
        cos_a = (l1 * l1 + d * d - l2 * l2) / (2 * l1 * d)
        alpha = math.degrees(math.acos(max(-1.0, min(1.0, cos_a))))
        a1 = phi + bend * alpha
        upper_rot = a1 - base1
        knee = (ox + l1 * math.cos(math.radians(a1)), oy + l1 * math.sin(math.radians(a1)))
        a2 = math.degrees(math.atan2(t[1] - knee[1], t[0] - knee[0]))
        lower_rot = a2 - base2 - upper_rot
        self.set(upper, r=upper_rot)
        self.set(lower, r=lower_rot)
        if end_angle is not None:
            self.set(end, r=0.0)
            self.set(end, r=end_angle - frame_angle(self.world(end)))
        return self

    def leg(self, side, ankle, foot_angle=0.0):
        return self.reach("thigh_" + side, "shin_" + side, "foot_" + side, ankle, +1, foot_angle)

    def arm(self, side, wrist, bend=-1, hand_angle=None):
        return self.reach("upperarm_" + side, "forearm_" + side, "hand_" + side, wrist, bend, hand_angle)


# How cloth and tails follow the body: an upright body hangs its cape straight down, blown back
# by the wind the hair shows (the hair bone's turn; positive is swept back); a body near
# horizontal (dashing, lying) carries it along its back instead, never through the ground.
CAPE_WIND = 2.4        # degrees of cape swing per degree of hair sweep
CAPE_MAX_SWING = 80.0  # degrees from hanging straight down
CAPE_END_WIND = 1.5
TAIL_HANG = 0.6
TAIL_WIND = 1.2
FLAT_LEAN = 95.0       # degrees of chest lean at which the body counts as lying along its cape


def follow_through(pose):
    """Sets the cape and tail bones of a pose from its body and hair: secondary motion that every
    animation gets without keying it."""
    chest = frame_angle(pose.world("chest"))
    pelvis = frame_angle(pose.world("pelvis"))
    wind = pose.get("hair", "r")
    flat = min(1.0, abs(chest) / FLAT_LEAN)
    hang = -max(-CAPE_MAX_SWING, min(CAPE_MAX_SWING, CAPE_WIND * wind))
    cape_world = hang * (1.0 - flat) + chest * flat
    pose.set("cape", r=cape_world - chest)
    pose.set("cape_end", r=-CAPE_END_WIND * wind * (1.0 - flat))
    pose.set("tail", r=(-TAIL_HANG * pelvis - TAIL_WIND * wind) * (1.0 - flat))
    return pose


def rounded(values, digits=3):
    out = []
    for v in values:
        r = round(v, digits)
        out.append(0.0 if r == 0 else r)
    return out
