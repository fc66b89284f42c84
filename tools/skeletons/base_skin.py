"""The default skin: a neutral, well-proportioned martial artist every fighter skin builds on.

Coordinates are in each slot's bone space (character space shifted to the bone's origin). Light
comes from the front and above, so limbs shade toward their back edge.
"""

from rig import SETUP
from shapes import OUTLINE, chaikin, crescent, ellipse, offset, polygon, rect

SKIN = "f2c7a0"
SKIN_SHADE = "cf9470"
GI = "3563b3"
GI_SHADE = "1f3d7a"
UNDER = "262a3d"
UNDER_SHADE = "151827"
SASH = "f0b43c"
SASH_SHADE = "b97a1c"
BOOT = "463a5c"
BOOT_SHADE = "271f36"
HAIR = "3b2f4a"
HAIR_SHADE = "1c1626"
EYE = "fbfbff"
IRIS = "2a2438"
MOUTH = "7b3038"
AURA = "fff3c2"

LIGHT = 60.0  # light direction in degrees (front-top)

# Head outline in head-bone space: skull, cheek and a chin pointing forward and down.
HEAD_OUTLINE = chaikin([(-3.4, 1.8), (-4.6, 4.6), (-4.6, 8.2), (-3.4, 11.2), (-1.0, 13.0), (2.0, 13.4),
                        (4.8, 12.4), (6.5, 10.0), (7.0, 7.2), (6.9, 5.0), (6.3, 2.8), (4.9, 0.8),
                        (2.8, -0.2), (0.6, 0.0), (-1.6, 0.6)], 2)

# Hair in head space; the crest is moved into the hair bone's space below.
CREST_HEAD = [(6.6, 9.6), (8.4, 13.4), (5.6, 12.6), (6.4, 16.6), (3.6, 14.4), (2.6, 18.4), (0.8, 15.0),
              (-2.2, 17.6), (-2.0, 14.0), (-6.4, 15.0), (-4.6, 11.6), (-7.8, 10.4), (-4.9, 8.8),
              (-6.6, 5.6), (-4.4, 5.6), (-3.6, 8.6), (-1.2, 11.4), (2.4, 12.2), (5.0, 11.2)]
BANGS = [(2.4, 12.6), (7.6, 12.0), (7.2, 9.8), (6.3, 7.6), (5.8, 9.8), (4.6, 8.6), (4.0, 10.6), (2.2, 10.4)]
HAIR_BACK = [(-1.0, 12.4), (-4.2, 12.0), (-5.6, 9.6), (-6.2, 6.4), (-5.8, 3.2), (-3.8, 2.2), (-3.0, 5.0),
             (-2.0, 9.0)]

CHEST = [(-4.3, -3.4), (4.5, -3.4), (5.6, 2.0), (7.4, 7.4), (7.0, 9.9), (3.4, 11.2), (-3.0, 11.2),
         (-6.8, 9.9), (-7.4, 7.0), (-5.6, 1.8)]
COLLAR = [(0.2, 11.0), (4.8, 10.7), (2.4, 3.6)]

SHIN = [(-3.1, 1.2), (3.1, 1.2), (3.7, -9.0), (3.0, -12.4), (-3.0, -12.4), (-3.7, -9.0)]
BOOT_SHAPE = [(-2.3, 3.4), (2.3, 3.4), (2.6, 0.8), (5.2, -0.3), (6.0, -1.2), (5.8, -1.8), (-2.7, -1.8),
              (-3.0, 0.2)]
PALM = [(-1.3, 0.6), (1.5, 0.6), (1.9, -2.2), (1.6, -5.4), (0.6, -6.0), (-0.6, -5.6), (-1.5, -3.0),
        (-2.7, -2.0), (-2.9, -1.0), (-1.6, -0.6)]


def default_skin():
    hx, hy = SETUP["hair"]
    crest = offset(CREST_HEAD, -hx, -hy)
    crest = [(x, y if y < 0 else y * 0.7) for x, y in crest]  # spikes kept below ~66 units
    hand = {
        "fist": rect(0.4, -1.8, 4.8, 4.6, SKIN, r=2.0, shade=SKIN_SHADE, light_angle=LIGHT),
        "open": polygon(PALM, SKIN, smooth=1, shade=SKIN_SHADE, light_angle=LIGHT),
    }
    orb = {"orb": ellipse(0.5, -2.0, 7.0, 7.0, "fff7d6c0", outline=None, shade="ffd36a00", radial=(0.5, -2.0))}
    smear_colour = "fffdf0b0"
    return {
        "aura_back": {"glow": ellipse(0, 2, 44, 76, "ffffffb0", outline=None, shade=AURA + "00", radial=(0, 0))},
        "aura_front": {
            "flash": ellipse(0, 4, 30, 56, "ffffffe0", outline=None, shade=AURA + "00", radial=(0, 4)),
            "burst": ellipse(0, 6, 64, 90, "fffbe6c0", outline=None, shade="ffd36a00", radial=(0, 6)),
        },
        "hair_back": {"hair_back": polygon(HAIR_BACK, HAIR, smooth=1, shade=HAIR_SHADE, light_angle=LIGHT)},
        "upperarm_back": {"upperarm": rect(0, -4.0, 5.0, 10.4, SKIN, shade=SKIN_SHADE, light_angle=LIGHT)},
        "sleeve_back": {"sleeve": rect(0, -1.4, 6.8, 6.4, GI, r=2.8, shade=GI_SHADE, light_angle=LIGHT)},
        "forearm_back": {"forearm": rect(0, -3.8, 4.5, 9.6, SKIN, shade=SKIN_SHADE, light_angle=LIGHT)},
        "wrist_back": {"wristband": rect(0, -6.8, 5.0, 2.8, SASH, r=0.9, shade=SASH_SHADE, light_angle=LIGHT)},
        "hand_back": hand,
        "orb_back": orb,
        "thigh_back": {"thigh": rect(0, -6.8, 7.4, 16.2, GI, shade=GI_SHADE, light_angle=LIGHT)},
        "shin_back": {"shin": polygon(SHIN, GI, smooth=1, shade=GI_SHADE, light_angle=LIGHT)},
        "foot_back": {"boot": polygon(BOOT_SHAPE, BOOT, smooth=1, shade=BOOT_SHADE, light_angle=90)},
        "neck": {"neck": rect(0.2, 1.4, 3.8, 5.0, SKIN_SHADE, r=1.4)},
        "torso": {"torso": rect(0, 3.8, 9.6, 9.6, UNDER, r=3.2, shade=UNDER_SHADE, light_angle=LIGHT)},
        "chest": {"chest": polygon(CHEST, GI, smooth=1, shade=GI_SHADE, light_angle=LIGHT)},
        "collar": {"collar": polygon(COLLAR, UNDER, outline=None)},
        "pelvis": {"pelvis": rect(0, -0.6, 11.2, 6.4, GI, r=2.8, shade=GI_SHADE, light_angle=LIGHT)},
        "thigh_front": {"thigh": rect(0, -6.8, 7.4, 16.2, GI, shade=GI_SHADE, light_angle=LIGHT)},
        "shin_front": {"shin": polygon(SHIN, GI, smooth=1, shade=GI_SHADE, light_angle=LIGHT)},
        "foot_front": {"boot": polygon(BOOT_SHAPE, BOOT, smooth=1, shade=BOOT_SHADE, light_angle=90)},
        "belt": {"belt": rect(0, 2.2, 11.4, 2.8, SASH, r=1.0, shade=SASH_SHADE, light_angle=90)},
        "belt_knot": {"knot": polygon([(3.0, 3.0), (5.2, 2.6), (6.0, -2.8), (4.9, -3.4), (4.3, -0.4),
                                       (3.3, -3.0), (2.3, -2.6), (3.0, 1.2)], SASH, shade=SASH_SHADE,
                                      light_angle=90)},
        "ear": {"ear": ellipse(-0.4, 5.8, 2.4, 3.2, SKIN, shade=SKIN_SHADE, light_angle=LIGHT)},
        "head": {"head": polygon(HEAD_OUTLINE, SKIN, shade=SKIN_SHADE, radial=(3.0, 8.0))},
        "eye_far": {
            "eye_far": polygon([(5.5, 7.6), (6.9, 7.9), (7.0, 6.2), (6.6, 5.0), (5.6, 5.2)], EYE, smooth=1,
                               width=0.35),
            "closed": polygon([(5.4, 6.6), (6.9, 6.9), (6.9, 6.4), (5.5, 6.2)], OUTLINE, outline=None),
        },
        "pupil_far": {"pupil_far": ellipse(6.35, 6.3, 0.9, 1.8, IRIS, outline=None)},
        "eye_near": {
            "eye_near": polygon([(2.2, 7.4), (4.8, 8.0), (5.0, 6.4), (4.5, 5.0), (2.7, 5.2)], EYE, smooth=1,
                                width=0.45),
            "closed": polygon([(2.1, 6.6), (4.9, 6.9), (4.8, 6.2), (2.3, 6.1)], OUTLINE, outline=None),
            "hurt": polygon([(2.3, 7.4), (4.6, 6.2), (2.3, 5.0), (2.7, 6.2)], OUTLINE, outline=None),
        },
        "pupil_near": {"pupil_near": ellipse(4.05, 6.25, 1.5, 2.3, IRIS, outline=None)},
        "brow_far": {
            "brow": polygon([(5.2, 8.7), (7.0, 9.3), (6.9, 8.6), (5.4, 8.2)], HAIR_SHADE, outline=None),
            "angry": polygon([(5.1, 9.0), (7.0, 8.6), (6.8, 8.0), (5.3, 8.4)], HAIR_SHADE, outline=None),
        },
        "brow_near": {
            "brow": polygon([(1.8, 8.6), (4.9, 9.5), (5.0, 8.7), (2.0, 8.0)], HAIR_SHADE, outline=None),
            "angry": polygon([(1.8, 9.6), (5.1, 8.7), (4.9, 7.9), (2.0, 8.8)], HAIR_SHADE, outline=None),
        },
        "mouth": {
            "mouth": polygon([(4.4, 2.9), (6.2, 3.1), (6.1, 2.7), (4.5, 2.6)], MOUTH, outline=None),
            "shout": polygon([(4.0, 3.4), (6.4, 3.6), (6.0, 1.4), (4.6, 1.6)], MOUTH, smooth=1,
                             outline="1b1824", width=0.3),
            "grit": rect(5.2, 2.8, 2.4, 1.1, "f4f0f0", r=0.3, outline="1b1824", width=0.3),
        },
        "crest": {"crest": polygon(crest, HAIR, shade=HAIR_SHADE, light_angle=LIGHT)},
        "hair_front": {"bangs": polygon(BANGS, HAIR, shade=HAIR_SHADE, light_angle=LIGHT)},
        "upperarm_front": {"upperarm": rect(0, -4.0, 5.0, 10.4, SKIN, shade=SKIN_SHADE, light_angle=LIGHT)},
        "sleeve_front": {"sleeve": rect(0, -1.4, 6.8, 6.4, GI, r=2.8, shade=GI_SHADE, light_angle=LIGHT)},
        "forearm_front": {"forearm": rect(0, -3.8, 4.5, 9.6, SKIN, shade=SKIN_SHADE, light_angle=LIGHT)},
        "wrist_front": {"wristband": rect(0, -6.8, 5.0, 2.8, SASH, r=0.9, shade=SASH_SHADE, light_angle=LIGHT)},
        "hand_front": hand,
        "orb_front": orb,
        "smear": {
            "punch": crescent(6, 4, 16, 5.5, 40, -25, smear_colour),
            "kick_mid": crescent(4, -8, 20, 7, 45, -40, smear_colour),
            "kick_high": crescent(2, -6, 22, 7, 80, -5, smear_colour),
            "hammer": crescent(4, 2, 18, 7, 110, 10, smear_colour),
            "hammer_down": crescent(2, 8, 20, 7, 80, -60, smear_colour),
            "dash": polygon([(-36, -9), (-8, -4.5), (2, -8), (-8, -12.5)], smear_colour, smooth=2, outline=None),
        },
    }
