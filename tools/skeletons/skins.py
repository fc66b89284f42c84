"""Builds a skin (every attachment of every slot) from a fighter's look.

A look is a flat description: palette, build and the chosen style of every part (see
fighters.py for the roster's looks and forms.py for how a higher form changes one). The
geometry is authored in each slot's bone space, like base_skin.py: x forward, y up, the bone's
origin at its joint. Head-space shapes are scaled about the neck by the look's head size, limbs
are widened by its arm and leg thickness, the chest by its build.
"""

import math
import random

from palette import darken, glow, lighten, mix, shade, with_alpha
from rig import SETUP, SLOTS
from shapes import chaikin, crescent, ellipse, offset, polygon, rect

OUTLINE = "1b1824"
LIGHT = 60.0  # degrees: light from the front and above

# Head space: the skull is close to a circle around this centre (the crest is built around it).
SKULL_CENTRE = (1.2, 7.3)
SKULL_RADIUS = 6.3

HEADS = {
    "round": [(-3.4, 1.8), (-4.6, 4.6), (-4.6, 8.2), (-3.4, 11.2), (-1.0, 13.0), (2.0, 13.4), (4.8, 12.4),
              (6.5, 10.0), (7.0, 7.2), (6.9, 5.0), (6.3, 2.8), (4.9, 0.8), (2.8, -0.2), (0.6, 0.0), (-1.6, 0.6)],
    "square": [(-3.4, 1.8), (-4.7, 4.6), (-4.7, 8.2), (-3.5, 11.3), (-1.0, 13.1), (2.0, 13.4), (4.8, 12.5),
               (6.6, 10.0), (7.1, 7.2), (7.1, 4.6), (6.9, 2.2), (5.8, 0.2), (3.2, -0.6), (0.4, -0.5), (-1.8, 0.4)],
    "long": [(-3.3, 1.6), (-4.5, 4.6), (-4.6, 8.6), (-3.5, 12.0), (-1.0, 14.0), (2.0, 14.3), (4.8, 13.2),
             (6.4, 10.4), (6.9, 7.2), (6.8, 4.8), (6.2, 2.4), (4.8, 0.0), (2.8, -1.0), (0.6, -0.6), (-1.6, 0.3)],
    "kid": [(-3.6, 2.0), (-5.0, 4.8), (-5.0, 8.6), (-3.8, 11.8), (-1.2, 13.7), (2.0, 14.1), (5.0, 13.0),
            (6.8, 10.4), (7.3, 7.4), (7.1, 5.0), (6.2, 2.8), (4.6, 1.2), (2.6, 0.4), (0.6, 0.4), (-1.8, 0.9)],
    "jaw": [(-3.4, 1.8), (-4.8, 4.6), (-4.8, 8.2), (-3.6, 11.2), (-1.0, 13.0), (2.0, 13.3), (4.8, 12.3),
            (6.6, 9.8), (7.2, 7.0), (7.3, 4.2), (7.4, 1.0), (6.6, -1.6), (3.6, -2.2), (0.4, -1.2), (-1.9, 0.3)],
    "snout": [(-3.4, 1.8), (-4.6, 4.6), (-4.6, 8.2), (-3.4, 11.2), (-1.0, 13.0), (2.0, 13.2), (4.8, 12.0),
              (6.8, 9.6), (8.6, 7.4), (10.2, 5.6), (10.2, 3.6), (8.6, 2.2), (5.6, 0.8), (2.8, -0.2), (0.6, 0.0),
              (-1.6, 0.6)],
}

CHEST = [(-4.3, -3.4), (4.5, -3.4), (5.6, 2.0), (7.4, 7.4), (7.0, 9.9), (3.4, 11.2), (-3.0, 11.2), (-6.8, 9.9),
         (-7.4, 7.0), (-5.6, 1.8)]
SHIN = [(-3.1, 1.2), (3.1, 1.2), (3.7, -9.0), (3.0, -12.4), (-3.0, -12.4), (-3.7, -9.0)]
BOOTS = {
    "boot": [(-2.3, 3.4), (2.3, 3.4), (2.6, 0.8), (5.2, -0.3), (6.0, -1.2), (5.8, -1.8), (-2.7, -1.8), (-3.0, 0.2)],
    "tall": [(-3.0, 7.0), (3.0, 7.0), (2.9, 0.8), (5.4, -0.2), (6.2, -1.2), (6.0, -1.8), (-2.9, -1.8), (-3.3, 1.0)],
    "heavy": [(-3.0, 4.2), (3.0, 4.2), (3.3, 1.0), (6.2, 0.2), (7.0, -0.8), (6.8, -1.8), (-3.4, -1.8), (-3.6, 0.6)],
    "pointed": [(-2.6, 5.0), (2.6, 5.0), (2.7, 0.8), (5.8, -0.6), (8.2, -1.2), (5.8, -1.8), (-2.8, -1.8), (-3.1, 0.4)],
    "sneaker": [(-2.6, 2.8), (2.0, 2.8), (3.0, 1.0), (5.4, 0.2), (6.4, -0.8), (6.2, -1.8), (-2.9, -1.8), (-3.1, 0.0)],
    "wrap": [(-2.2, 2.4), (2.2, 2.4), (2.4, 0.6), (5.0, -0.4), (5.8, -1.2), (5.6, -1.8), (-2.6, -1.8), (-2.8, 0.0)],
}
PALM = [(-1.3, 0.6), (1.5, 0.6), (1.9, -2.2), (1.6, -5.4), (0.6, -6.0), (-0.6, -5.6), (-1.5, -3.0), (-2.7, -2.0),
        (-2.9, -1.0), (-1.6, -0.6)]
EYES = {
    # near eye, far eye (head space), pupils (x, y, w, h) near and far
    "normal": ([(2.2, 7.4), (4.8, 8.0), (5.0, 6.4), (4.5, 5.0), (2.7, 5.2)],
               [(5.5, 7.6), (6.9, 7.9), (7.0, 6.2), (6.6, 5.0), (5.6, 5.2)],
               (4.05, 6.25, 1.5, 2.3), (6.35, 6.3, 0.9, 1.8)),
    "narrow": ([(2.1, 7.1), (4.9, 7.7), (5.0, 6.5), (4.5, 5.7), (2.6, 5.9)],
               [(5.5, 7.4), (6.9, 7.6), (7.0, 6.4), (6.6, 5.7), (5.6, 5.9)],
               (4.1, 6.55, 1.4, 1.6), (6.4, 6.6, 0.8, 1.3)),
    "sharp": ([(2.0, 6.9), (5.0, 8.1), (5.1, 6.6), (4.5, 5.4), (2.6, 5.7)],
              [(5.5, 7.5), (7.0, 7.9), (7.0, 6.4), (6.6, 5.5), (5.6, 5.7)],
              (4.15, 6.5, 1.4, 2.0), (6.4, 6.5, 0.8, 1.5)),
    "big": ([(2.0, 7.9), (4.9, 8.5), (5.2, 6.4), (4.6, 4.7), (2.5, 4.9)],
            [(5.5, 8.0), (7.0, 8.3), (7.1, 6.2), (6.6, 4.8), (5.6, 5.0)],
            (4.05, 6.4, 1.8, 2.8), (6.4, 6.4, 1.0, 2.1)),
}


# -- small helpers -----------------------------------------------------------------------------

class Look(dict):
    """A look with attribute access: look.hair is look["hair"]."""

    def __getattr__(self, key):
        try:
            return self[key]
        except KeyError:
            raise AttributeError(key)


def convex(points):
    """True when the closed outline, as written to the file, turns one way only (radial shading
    needs it)."""
    points = [(round(x, 3), round(y, 3)) for x, y in points]
    n = len(points)
    signs = set()
    for i in range(n):
        (ax, ay), (bx, by), (cx, cy) = points[i], points[(i + 1) % n], points[(i + 2) % n]
        cross = (bx - ax) * (cy - by) - (by - ay) * (cx - bx)
        if cross != 0:
            signs.add(cross > 0)
    return len(signs) <= 1


def box(cx, cy, w, h, fill, r=None, **style):
    """A rounded rectangle whose corner radius never exceeds half its smaller side."""
    return rect(cx, cy, w, h, fill, r=None if r is None else min(r, min(w, h) / 2), **style)


def ribbon(centre, widths):
    """A strip along a centre line, half-width `widths[i]` at point i: an outline, left side out,
    right side back."""
    left, right = [], []
    for i, (x, y) in enumerate(centre):
        a = centre[max(0, i - 1)]
        b = centre[min(len(centre) - 1, i + 1)]
        dx, dy = b[0] - a[0], b[1] - a[1]
        n = math.hypot(dx, dy) or 1.0
        nx, ny = -dy / n, dx / n
        left.append((x + nx * widths[i], y + ny * widths[i]))
        right.append((x - nx * widths[i], y - ny * widths[i]))
    return left + right[::-1]


# A bulkier body grows forward, not backward: the back stays where the lying and leaning poses
# put it, so a broad fighter knocked flat rests on the ground like a slim one.
CHEST_BACK = -6.6   # chest space
HIP_BACK = -5.2     # pelvis space


def moved(attachments, dx=0.0, dy=0.0):
    """The attachments moved by (dx, dy) in their bone's space, radial highlights with them."""
    out = {}
    for name, a in attachments.items():
        a = dict(a)
        if "points" in a:
            a["points"] = [round(v + (dx if i % 2 == 0 else dy), 3) if (dx if i % 2 == 0 else dy) else v
                           for i, v in enumerate(a["points"])]
            g = a.get("gradient")
            if g and g.get("type") == "radial":
                a["gradient"] = dict(g, x=round(g["x"] + dx, 3), y=round(g["y"] + dy, 3))
        elif a.get("type") not in ("none", None):
            if dx:
                a["x"] = round(a.get("x", 0.0) + dx, 3)
            if dy:
                a["y"] = round(a.get("y", 0.0) + dy, 3)
        out[name] = a
    return out


def shifted(attachments, dx):
    """The attachments moved forward by dx (a bulkier body grows forward)."""
    return moved(attachments, dx=dx)


def lifted(attachments, dy):
    """The attachments moved up by dy (the head on a longer or shorter neck)."""
    return moved(attachments, dy=dy)


def none():
    """Hides the default skin's attachment in a skin that has no such part."""
    return {"type": "none"}


def scaled(points, sx, sy=None, about=(0.0, 0.0)):
    sy = sx if sy is None else sy
    return [(about[0] + (x - about[0]) * sx, about[1] + (y - about[1]) * sy) for x, y in points]


def arc(cx, cy, r, a0, a1, steps, ry=None):
    ry = r if ry is None else ry
    return [(cx + r * math.cos(math.radians(a0 + (a1 - a0) * i / steps)),
             cy + ry * math.sin(math.radians(a0 + (a1 - a0) * i / steps))) for i in range(steps + 1)]


# Parts darker than this get the look's rim light as their edge instead of the ink line.
RIM_BELOW = 0.14
RIM_LIFT = 0.45  # how far the edge goes from the part's own colour toward the rim light
RIM_WIDTH = 0.6


def luminance(c):
    r, g, b = (int(c[i:i + 2], 16) / 255.0 for i in (0, 2, 4))
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def cloth(fill, look, shade_colour=None, angle=LIGHT, width=None):
    width = look.outline_width if width is None else width
    outline = look.outline
    if look.get("rim") and luminance(fill) < RIM_BELOW:
        outline, width = mix(fill, look.rim, RIM_LIFT), max(width, RIM_WIDTH)
    return {"shade": shade_colour or shade(fill), "light_angle": angle, "outline": outline, "width": width}


# -- head ---------------------------------------------------------------------------------------

def head_parts(look):
    hs = look.head_size
    H = lambda pts: scaled(pts, hs)  # noqa: E731
    out = {}
    head_shape = chaikin(HEADS[look.head], 2)
    if not convex(H(head_shape)):
        out["head"] = {"head": polygon(H(head_shape), look.skin, **cloth(look.skin, look, look.skin_shade))}
    else:
        cx, cy = 3.0 * hs, 8.0 * hs
        edge = mix(look.skin, look.skin_shade, 0.75)
        out["head"] = {"head": polygon(H(head_shape), look.skin, shade=edge, radial=(cx, cy),
                                       outline=look.outline, width=look.outline_width)}
    # The neck reaches from the collar up to wherever the build puts the head.
    st = look.stature
    out["neck"] = {"neck": box(0.2, 1.4 + st / 2, 3.8 * look.neck_width, 5.0 + st, look.skin_shade, r=1.4,
                                outline=look.outline, width=look.outline_width)}
    out["ear"] = {"ear": ear(look, H)}

    near, far, pn, pf = EYES[look.eyes]
    sclera = look.sclera
    out["eye_near"] = {
        "eye_near": polygon(H(near), sclera, smooth=1, outline=look.outline, width=0.45),
        "closed": polygon(H([(2.1, 6.6), (4.9, 6.9), (4.8, 6.2), (2.3, 6.1)]), look.lash, outline=None),
        "hurt": polygon(H([(2.3, 7.4), (4.6, 6.2), (2.3, 5.0), (2.7, 6.2)]), look.lash, outline=None),
    }
    out["eye_far"] = {
        "eye_far": polygon(H(far), sclera, smooth=1, outline=look.outline, width=0.35),
        "closed": polygon(H([(5.4, 6.6), (6.9, 6.9), (6.9, 6.4), (5.5, 6.2)]), look.lash, outline=None),
    }
    out["pupil_near"] = {"pupil_near": ellipse(pn[0] * hs, pn[1] * hs, pn[2] * hs, pn[3] * hs, look.iris, outline=None,
                                               shade=darken(look.iris, 0.45), light_angle=-90)}
    out["pupil_far"] = {"pupil_far": ellipse(pf[0] * hs, pf[1] * hs, pf[2] * hs, pf[3] * hs, look.iris, outline=None,
                                             shade=darken(look.iris, 0.45), light_angle=-90)}
    if look.eye_glow:
        out["eye_glow"] = {"eye_glow": ellipse(pn[0] * hs + 0.6, pn[1] * hs, 7.0 * hs, 4.2 * hs, with_alpha(look.aura, 0.0),
                                               outline=None, shade=with_alpha(lighten(look.aura, 0.3), 0.85),
                                               radial=(pn[0] * hs + 0.6, pn[1] * hs))}
    bw = look.brow_weight
    brow = look.brow
    out["brow_far"] = {
        "brow": polygon(H([(5.2, 8.7), (7.0, 9.3), (6.9, 8.6 - 0.4 * (bw - 1)), (5.4, 8.2 - 0.4 * (bw - 1))]), brow,
                        outline=None),
        "angry": polygon(H([(5.1, 9.0), (7.0, 8.6), (6.8, 8.0 - 0.4 * (bw - 1)), (5.3, 8.4 - 0.4 * (bw - 1))]), brow,
                         outline=None),
    }
    out["brow_near"] = {
        "brow": polygon(H([(1.8, 8.6), (4.9, 9.5), (5.0, 8.7 - 0.5 * (bw - 1)), (2.0, 8.0 - 0.5 * (bw - 1))]), brow,
                        outline=None),
        "angry": polygon(H([(1.8, 9.6), (5.1, 8.7), (4.9, 7.9 - 0.5 * (bw - 1)), (2.0, 8.8 - 0.5 * (bw - 1))]), brow,
                         outline=None),
    }
    mx = 0.6 if look.head == "snout" else (0.3 if look.head == "jaw" else 0.0)
    my = -0.8 if look.head == "jaw" else 0.0
    m = lambda pts: H(offset(pts, mx, my))  # noqa: E731
    out["mouth"] = {
        "mouth": polygon(m([(4.4, 2.9), (6.2, 3.1), (6.1, 2.7), (4.5, 2.6)]), look.mouth, outline=None),
        "shout": polygon(m([(4.0, 3.4), (6.4, 3.6), (6.0, 1.4), (4.6, 1.6)]), look.mouth, smooth=1,
                         outline=look.outline, width=0.3),
        "grit": box((5.2 + mx) * hs, (2.8 + my) * hs, 2.4 * hs, 1.1 * hs, "f4f0f0", r=0.3, outline=look.outline,
                     width=0.3),
    }
    return out


def ear(look, H):
    if look.ears == "pointed":
        return polygon(H([(-1.4, 4.4), (0.8, 5.0), (0.4, 7.2), (-4.6, 10.4)]), look.skin, smooth=1,
                       **cloth(look.skin, look, look.skin_shade))
    if look.ears == "fin":
        return polygon(H([(-1.0, 4.2), (0.6, 5.2), (0.2, 8.6), (-4.8, 11.0), (-3.4, 8.0), (-5.2, 6.8)]), look.skin,
                       **cloth(look.skin, look, look.skin_shade))
    if look.ears == "fox":
        # The far ear, behind the head; the near one is headgear.
        return polygon(H([(-3.4, 10.8), (0.2, 12.4), (-3.8, 18.4)]), look.hair, **cloth(look.hair, look, look.hair_shade))
    return ellipse(-0.4 * look.head_size, 5.8 * look.head_size, 2.4 * look.head_size, 3.2 * look.head_size, look.skin,
                   shade=look.skin_shade, light_angle=LIGHT, outline=look.outline, width=look.outline_width)


# -- hair -----------------------------------------------------------------------------------------

def spiky(look, n, length, sweep, a0, a1, valley=0.9, jitter=0.25, seed=0, inner=2.4, tip_taper=1.0, lift=0.0):
    """A crest of n spikes over the skull from angle a0 (front) to a1 (back), degrees from +x.
    Tips point away from the skull centre, swept back by `sweep` degrees; `length` is the spike
    length (head units). Returns points in head space, ready for the hair bone offset."""
    rnd = random.Random(seed)
    cx, cy = SKULL_CENTRE
    r0 = SKULL_RADIUS
    outer = []
    for i in range(n + 1):
        t = i / n
        a = a0 + (a1 - a0) * t
        # valleys between spikes
        outer.append((cx + (r0 + valley) * math.cos(math.radians(a)), cy + (r0 + valley) * math.sin(math.radians(a))))
        if i == n:
            break
        am = a0 + (a1 - a0) * (t + 0.5 / n)
        # the middle spikes are the longest: they read as the silhouette
        middle = 1.0 - 0.45 * abs(2.0 * (t + 0.5 / n) - 1.0) ** 1.5
        ln = length * middle * (1.0 + jitter * (rnd.random() - 0.5) * 2.0) * tip_taper
        ad = am + sweep * (0.4 + 0.6 * (t + 0.5 / n))
        # A tip may lean back only as far as the next valley: the crest then never folds over
        # itself however long its spikes grow.
        next_valley = a0 + (a1 - a0) * (i + 1) / n
        for _ in range(24):
            bx = cx + (r0 + valley) * math.cos(math.radians(am))
            by = cy + (r0 + valley) * math.sin(math.radians(am))
            tip = (bx + ln * math.cos(math.radians(ad)), by + lift + ln * math.sin(math.radians(ad)))
            polar = math.degrees(math.atan2(tip[1] - cy, tip[0] - cx)) % 360.0
            if polar < next_valley - 1.0 or ad <= am:
                break
            ad -= max(1.0, (ad - am) * 0.2)
        outer.append(tip)
    inner_pts = arc(cx, cy, r0 - inner, a1, a0, 10)
    return outer + inner_pts


def hair_parts(look):
    """crest (on the hair bone), hair_front (bangs) and hair_back (behind the head)."""
    hs = look.head_size
    hx, hy = SETUP["hair"]
    style = look.hair_style
    hl = look.hair_length  # spike length multiplier: forms grow it
    fill, dark = look.hair, look.hair_shade
    st = cloth(fill, look, dark)
    seed = look.seed
    out = {}

    def crest(points, **kw):
        pts = [(x * hs - hx, y * hs - hy) for x, y in points]
        return polygon(pts, fill, **(kw or st))

    def head_poly(points, smooth=0, **kw):
        return polygon(scaled(points, hs), fill, smooth=smooth, **(kw or st))

    cap_back = [(-1.0, 12.4), (-4.2, 12.0), (-5.6, 9.6), (-6.2, 6.4), (-5.8, 3.2), (-3.8, 2.2), (-3.0, 5.0),
                (-2.0, 9.0)]
    bangs = [(2.4, 12.6), (7.6, 12.0), (7.2, 9.8), (6.3, 7.6), (5.8, 9.8), (4.6, 8.6), (4.0, 10.6), (2.2, 10.4)]

    if style == "spiky":
        out["crest"] = crest(spiky(look, look.spikes, 5.2 * hl, 38, 28, 212, seed=seed))
        out["hair_front"] = head_poly(bangs)
        out["hair_back"] = head_poly(cap_back, smooth=1)
    elif style == "flame":
        # Upswept spikes standing on end.
        out["crest"] = crest(spiky(look, look.spikes, 6.4 * hl, 10, 24, 200, valley=0.6, jitter=0.35, seed=seed))
        out["hair_front"] = head_poly([(2.4, 12.8), (7.4, 12.2), (7.0, 10.4), (6.0, 9.0), (5.2, 10.8), (3.2, 11.0)])
        out["hair_back"] = head_poly(cap_back, smooth=1)
    elif style == "swept":
        # Long spikes combed straight back.
        out["crest"] = crest(spiky(look, look.spikes, 6.0 * hl, 78, 30, 215, valley=0.7, jitter=0.2, seed=seed))
        out["hair_front"] = head_poly([(2.4, 12.8), (7.2, 12.4), (7.0, 10.6), (5.0, 11.0), (3.0, 11.4)])
        out["hair_back"] = head_poly(cap_back, smooth=1)
    elif style == "mohawk":
        out["crest"] = crest(spiky(look, look.spikes, 5.0 * hl, 20, 55, 150, valley=0.3, jitter=0.15, seed=seed,
                                   inner=1.0))
        out["hair_front"] = none()
        out["hair_back"] = none()
    elif style == "buzz":
        cap = arc(*SKULL_CENTRE, SKULL_RADIUS + 0.5, 30, 205, 16) + arc(*SKULL_CENTRE, SKULL_RADIUS - 1.8, 205, 30, 8)
        out["crest"] = crest(cap)
        out["hair_front"] = none()
        out["hair_back"] = none()
    elif style == "bald":
        out["crest"] = none()
        out["hair_front"] = none()
        out["hair_back"] = none()
    elif style == "topknot":
        knot = [(-1.4, 12.6), (-0.6, 14.6), (-1.6, 16.2), (0.4, 17.6), (2.4, 16.4), (1.6, 14.6), (2.2, 12.8)]
        out["crest"] = crest(knot)
        out["hair_front"] = none()
        out["hair_back"] = none()
    elif style == "long":
        cap = arc(*SKULL_CENTRE, SKULL_RADIUS + 0.7, 25, 200, 14) + arc(*SKULL_CENTRE, SKULL_RADIUS - 2.0, 200, 25, 8)
        out["crest"] = crest(chaikin(cap, 1))
        out["hair_front"] = head_poly([(2.6, 13.0), (7.6, 12.0), (7.6, 9.0), (6.8, 6.2), (6.2, 8.8), (5.0, 10.4),
                                       (3.0, 11.0)], smooth=1)
        length = look.get("hair_drop", 14.0)
        out["hair_back"] = head_poly([(-1.0, 12.8), (-4.6, 12.2), (-6.4, 9.4), (-7.4, 4.0), (-8.2, -length * 0.5),
                                      (-7.6, -length), (-5.6, -length - 1.0), (-4.4, -length + 1.6), (-3.0, -length * 0.4),
                                      (-1.4, 2.0), (-1.0, 8.0)], smooth=1)
    elif style == "ponytail":
        cap = arc(*SKULL_CENTRE, SKULL_RADIUS + 0.6, 25, 205, 14) + arc(*SKULL_CENTRE, SKULL_RADIUS - 2.0, 205, 25, 8)
        out["crest"] = crest(chaikin(cap, 1))
        out["hair_front"] = head_poly([(2.6, 13.0), (7.4, 12.0), (7.2, 9.6), (6.2, 8.4), (5.6, 10.2), (4.2, 9.6),
                                       (3.2, 11.0)], smooth=1)
        drop = look.get("hair_drop", 12.0)
        out["hair_back"] = head_poly([(-3.6, 12.6), (-6.8, 13.6), (-10.6, 11.2), (-12.0, 5.0), (-11.6, -drop * 0.5),
                                      (-10.0, -drop), (-9.6, -drop * 0.3), (-9.0, 4.8), (-7.8, 9.4), (-5.0, 9.6)],
                                     smooth=1)
    elif style == "bob":
        cap = arc(*SKULL_CENTRE, SKULL_RADIUS + 0.8, 20, 210, 14) + arc(*SKULL_CENTRE, SKULL_RADIUS - 2.0, 210, 20, 8)
        out["crest"] = crest(chaikin(cap, 1))
        out["hair_front"] = head_poly([(2.4, 13.2), (7.8, 12.2), (8.0, 9.6), (7.4, 8.4), (5.0, 9.8), (3.0, 10.8)],
                                      smooth=1)
        out["hair_back"] = head_poly([(-0.8, 12.6), (-4.8, 12.4), (-6.8, 9.6), (-7.2, 4.6), (-6.4, 1.2), (-3.6, 0.6),
                                      (-2.0, 2.4), (-1.2, 8.0)], smooth=1)
    elif style == "buns":
        cap = arc(*SKULL_CENTRE, SKULL_RADIUS + 0.6, 25, 205, 14) + arc(*SKULL_CENTRE, SKULL_RADIUS - 2.0, 205, 25, 8)
        out["crest"] = crest(chaikin(cap, 1))
        out["hair_front"] = head_poly([(2.6, 13.0), (7.4, 12.0), (7.4, 9.4), (6.4, 8.0), (5.6, 10.0), (3.4, 10.8)],
                                      smooth=1)
        out["hair_back"] = polygon(scaled(arc(-3.8, 13.2, 3.6, 0, 360, 18)[:-1], hs), fill,
                                   **cloth(fill, look, dark))
    elif style == "curly":
        pts = []
        n = 11
        for i in range(n * 2 + 1):
            a = 20 + 190 * i / (n * 2)
            r = SKULL_RADIUS + (2.6 if i % 2 else 1.3) * hl
            pts.append((SKULL_CENTRE[0] + r * math.cos(math.radians(a)), SKULL_CENTRE[1] + r * math.sin(math.radians(a))))
        pts += arc(*SKULL_CENTRE, SKULL_RADIUS - 2.0, 210, 20, 8)
        out["crest"] = crest(chaikin(pts, 1))
        out["hair_front"] = none()
        out["hair_back"] = head_poly([(-2.0, 12.6), (-6.4, 11.6), (-8.6, 8.0), (-8.4, 3.4), (-5.6, 1.4), (-3.6, 4.0),
                                      (-2.6, 8.0)], smooth=1)
    elif style == "dreads":
        knot = [(-3.6, 12.0), (-3.2, 14.6), (-1.6, 16.6), (1.0, 17.0), (3.0, 15.4), (3.2, 12.8)]
        out["crest"] = crest(knot + arc(*SKULL_CENTRE, SKULL_RADIUS - 2.0, 70, 110, 3))
        out["hair_front"] = none()
        strands = [(-1.0, 13.0), (-5.6, 12.4), (-7.6, 8.0)]
        for k in range(4):
            x = -7.6 + k * 1.5
            strands += [(x - 0.7, -6.0 - (k % 2) * 2.0), (x + 0.7, -6.0 - (k % 2) * 2.0), (x + 0.9, 2.0)]
        strands += [(-1.6, 4.0), (-1.2, 9.0)]
        out["hair_back"] = head_poly(strands)
    elif style == "streaming":
        # Hair streaming straight back, as if in a gale.
        out["crest"] = crest(spiky(look, look.spikes, 8.5 * hl, 95, 40, 200, valley=0.5, jitter=0.3, seed=seed))
        out["hair_front"] = head_poly([(2.4, 12.8), (7.2, 12.4), (7.0, 10.8), (5.4, 11.2), (3.0, 11.6)])
        out["hair_back"] = head_poly([(-1.0, 12.6), (-6.0, 12.6), (-13.0, 11.0), (-8.0, 9.4), (-14.6, 7.2), (-7.6, 6.0),
                                      (-11.8, 2.6), (-5.0, 2.6), (-2.4, 6.0)])
    elif style == "hooded":
        out["crest"] = none()
        out["hair_front"] = head_poly([(2.4, 12.8), (7.4, 11.8), (7.0, 9.6), (5.8, 10.6), (3.6, 11.0)], smooth=1)
        out["hair_back"] = none()
    else:
        raise ValueError("unknown hair style " + style)
    return out


# -- body -----------------------------------------------------------------------------------------

def torso_parts(look):
    out = {}
    cw = look.chest_width
    chest = scaled(CHEST, cw, 1.0)
    if look.top_style == "bare":
        top, top_dark = look.skin, look.skin_shade
    else:
        top, top_dark = look.top, look.top_shade
    out["chest"] = {"chest": polygon(chest, top, smooth=1, **cloth(top, look, top_dark))}
    under = look.under
    if look.belly > 0:
        # A round middle pushing forward over the belt.
        b = look.belly
        out["torso"] = {"torso": ellipse(2.6 * b, 2.8, 9.6 * cw + 7.0 * b, 11.0 + 1.6 * b, under,
                                         **cloth(under, look, shade(under, 0.45)))}
    else:
        out["torso"] = {"torso": box(0, 3.8, 9.6 * cw, 9.6, under, r=3.2, **cloth(under, look, shade(under, 0.45)))}
    collar = look.collar
    if collar == "v":
        out["collar"] = {"collar": polygon([(0.2 * cw, 11.0), (4.8 * cw, 10.7), (2.4 * cw, 3.6)], look.collar_colour,
                                           outline=None)}
    elif collar == "high":
        out["collar"] = {"collar": polygon([(-3.6 * cw, 9.6), (4.8 * cw, 9.8), (5.6 * cw, 13.4), (-3.0 * cw, 14.2)],
                                           look.collar_colour, smooth=1, **cloth(look.collar_colour, look))}
    elif collar == "round":
        out["collar"] = {"collar": polygon([(0.0, 11.0), (4.8 * cw, 10.8), (3.6 * cw, 8.6), (1.2 * cw, 8.6)],
                                           look.collar_colour, smooth=1, outline=None)}
    else:
        out["collar"] = {"collar": none()}
    for slot in ("chest", "torso", "collar"):
        out[slot] = shifted(out[slot], CHEST_BACK * (1.0 - cw))
    pw = look.hip_width
    out["pelvis"] = {"pelvis": box(0, -0.6, 11.2 * pw, 6.4, look.pants, r=2.8, **cloth(look.pants, look, look.pants_shade))}
    belt = look.belt
    if look.belt_style == "none":
        out["belt"] = {"belt": none()}
        out["belt_knot"] = {"knot": none()}
    else:
        out["belt"] = {"belt": box(0, 2.2, 11.4 * pw, 2.8 * look.belt_width, belt, r=1.0,
                                    **cloth(belt, look, shade(belt, 0.38), angle=90))}
        if look.belt_style == "sash":
            out["belt_knot"] = {"knot": polygon([(3.0, 3.0), (5.2, 2.6), (6.0, -2.8), (4.9, -3.4), (4.3, -0.4),
                                                 (3.3, -3.0), (2.3, -2.6), (3.0, 1.2)], belt,
                                                **cloth(belt, look, shade(belt, 0.38), angle=90))}
        elif look.belt_style == "buckle":
            buckle = look.trim
            out["belt_knot"] = {"knot": box(4.4 * pw, 2.2, 3.0, 3.4, buckle, r=0.6,
                                             **cloth(buckle, look, shade(buckle, 0.4), angle=90))}
        else:
            out["belt_knot"] = {"knot": none()}
    for slot in ("pelvis", "belt", "belt_knot"):
        out[slot] = shifted(out[slot], HIP_BACK * (1.0 - pw))
    return out


def arm_parts(look, side):
    aw = look.arm_width
    out = {}
    sleeve_colour = look.top if look.top_style != "bare" else look.skin
    upper_colour = look.skin if look.sleeves in ("short", "none", "pad") else sleeve_colour
    upper_dark = look.skin_shade if upper_colour == look.skin else shade(upper_colour)
    out["upperarm_" + side] = {"upperarm": box(0, -4.0, 5.0 * aw, 10.4, upper_colour,
                                                **cloth(upper_colour, look, upper_dark))}
    if look.sleeves == "short" or look.sleeves == "long":
        out["sleeve_" + side] = {"sleeve": box(0, -1.4, 6.8 * aw, 6.4, sleeve_colour, r=2.8 * aw,
                                                **cloth(sleeve_colour, look, look.top_shade))}
    elif look.sleeves == "pad":
        pad = look.pad_colour
        pts = [(-4.6 * aw, -3.4), (4.6 * aw, -3.4), (4.8 * aw, 0.6), (2.4 * aw, 3.4), (-2.4 * aw, 3.4), (-4.8 * aw, 0.6)]
        if look.pad_spikes:
            pts = [(-4.6 * aw, -3.4), (4.6 * aw, -3.4), (4.8 * aw, 0.6), (3.4 * aw, 2.6), (3.6 * aw, 6.4),
                   (1.0 * aw, 3.4), (-1.0 * aw, 3.6), (-2.6 * aw, 7.2), (-2.8 * aw, 3.0), (-4.8 * aw, 0.6)]
        out["sleeve_" + side] = {"sleeve": polygon(pts, pad, smooth=0 if look.pad_spikes else 1,
                                                   **cloth(pad, look, shade(pad, 0.45)))}
    else:
        out["sleeve_" + side] = {"sleeve": none()}
    fore = look.skin if look.forearm == "skin" or look.sleeves != "long" else sleeve_colour
    if look.forearm == "wrap":
        fore = look.wrap
    elif look.forearm == "glove":
        fore = look.gloves
    fore_dark = look.skin_shade if fore == look.skin else shade(fore)
    out["forearm_" + side] = {"forearm": box(0, -3.8, 4.5 * aw, 9.6, fore, **cloth(fore, look, fore_dark))}
    wrist = look.wrist_style
    if wrist == "band":
        out["wrist_" + side] = {"wristband": box(0, -6.8, 5.0 * aw, 2.8, look.wrist, r=0.9,
                                                  **cloth(look.wrist, look, shade(look.wrist, 0.38)))}
    elif wrist == "bracer":
        out["wrist_" + side] = {"wristband": polygon([(-2.8 * aw, -8.4), (2.8 * aw, -8.4), (3.2 * aw, -2.6),
                                                      (-3.2 * aw, -2.6)], look.wrist, smooth=1,
                                                     **cloth(look.wrist, look, shade(look.wrist, 0.45)))}
    elif wrist == "energy":
        out["wrist_" + side] = {"wristband": box(0, -6.6, 5.2 * aw, 3.2, glow(look.aura, 0.6), r=1.2,
                                                  shade=look.aura, light_angle=90, outline=darken(look.aura, 0.3),
                                                  width=0.35)}
    else:
        out["wrist_" + side] = {"wristband": none()}
    hand = look.gloves if look.hands == "glove" else look.skin
    hand_dark = look.skin_shade if hand == look.skin else shade(hand)
    hw = look.hand_size
    out["hand_" + side] = {
        "fist": box(0.4 * hw, -1.8 * hw, 4.8 * hw, 4.6 * hw, hand, r=2.0 * hw, **cloth(hand, look, hand_dark)),
        "open": polygon(scaled(PALM, hw), hand, smooth=1, **cloth(hand, look, hand_dark)),
    }
    return out


def leg_parts(look, side):
    lw = look.leg_width
    out = {}
    pants, pants_dark = look.pants, look.pants_shade
    if look.legs == "bare":
        pants, pants_dark = look.skin, look.skin_shade
    out["thigh_" + side] = {"thigh": box(0, -6.8, 7.4 * lw, 16.2, pants, **cloth(pants, look, pants_dark))}
    shin_colour, shin_dark = pants, pants_dark
    if look.shins == "boot":
        shin_colour, shin_dark = look.boots, look.boots_shade
    elif look.shins == "wrap":
        shin_colour, shin_dark = look.wrap, shade(look.wrap)
    elif look.shins == "greave":
        shin_colour, shin_dark = look.pad_colour, shade(look.pad_colour, 0.45)
    elif look.shins == "skin":
        shin_colour, shin_dark = look.skin, look.skin_shade
    shin_pts = scaled(SHIN, lw, 1.0)
    if look.shins == "baggy":
        shin_pts = [(-3.4 * lw, 1.2), (3.4 * lw, 1.2), (4.6 * lw, -7.0), (4.2 * lw, -11.6), (-4.0 * lw, -11.6),
                    (-4.6 * lw, -7.0)]
    out["shin_" + side] = {"shin": polygon(shin_pts, shin_colour, smooth=1, **cloth(shin_colour, look, shin_dark))}
    boot = look.boots
    bs = look.boot_size
    out["foot_" + side] = {"boot": polygon(scaled(BOOTS[look.boot_style], bs), boot, smooth=1,
                                           **cloth(boot, look, look.boots_shade, angle=90))}
    return out


# -- accessories ---------------------------------------------------------------------------------

def cape_parts(look):
    """cape_top hangs from the shoulders (cape bone), cape_bottom continues it (cape_end)."""
    kind = look.cape
    if kind == "none":
        return {"cape_top": {"cape": none()}, "cape_bottom": {"cape": none()}}
    c, d = look.cape_colour, shade(look.cape_colour, 0.42)
    st = cloth(c, look, d, angle=100)
    if kind == "cape":
        top = [(-3.0, 1.2), (4.2, 1.8), (3.4, -6.0), (2.2, -13.0), (-6.8, -13.0), (-5.6, -5.0)]
        bottom = [(-7.4, 1.0), (2.6, 1.0), (2.2, -9.0), (0.4, -7.6), (-1.4, -10.6), (-3.4, -8.2), (-5.4, -11.2),
                  (-7.0, -8.6), (-9.0, -10.4)]
    elif kind == "long_cape":
        top = [(-3.0, 1.4), (4.4, 2.0), (3.4, -6.0), (2.4, -13.0), (-8.4, -13.0), (-6.0, -5.0)]
        bottom = [(-9.0, 1.0), (2.8, 1.0), (2.6, -16.0), (0.2, -14.4), (-2.6, -17.0), (-5.0, -14.6), (-7.8, -17.2),
                  (-9.4, -14.0), (-11.2, -15.6)]
    elif kind == "scarf":
        # A long scarf end streaming behind, in two pieces that meet at the cape bone's end.
        top = ribbon([(0.6, 1.0), (-1.2, -3.0), (-3.8, -6.6), (-6.8, -9.6)], [2.0, 1.9, 1.8, 1.7])
        bottom = ribbon([(-6.8, 2.4), (-9.6, 0.6), (-12.6, -2.6), (-15.6, -3.6), (-18.6, -6.2)],
                        [1.7, 1.6, 1.5, 1.3, 0.4])
        return {"cape_top": {"cape": polygon(top, c, smooth=1, **st)},
                "cape_bottom": {"cape": polygon(bottom, c, smooth=1, **st)}}
    elif kind == "tattered":
        top = [(-3.0, 1.2), (4.2, 1.8), (3.2, -6.0), (2.0, -13.0), (-7.2, -13.0), (-5.6, -5.0)]
        bottom = [(-7.6, 1.0), (2.4, 1.0), (1.6, -12.0), (0.2, -7.0), (-1.6, -13.6), (-3.0, -6.8), (-4.8, -12.6),
                  (-6.2, -6.4), (-8.8, -11.0)]
    else:
        raise ValueError("unknown cape " + kind)
    return {"cape_top": {"cape": polygon(top, c, smooth=1, **st)}, "cape_bottom": {"cape": polygon(bottom, c, **st)}}


def tail_parts(look):
    kind = look.tail
    if kind == "none":
        return {"tail": {"tail": none()}}
    c = look.tail_colour
    if kind == "fox":
        pts = [(0.4, 1.6), (-4.0, 2.6), (-10.0, 1.0), (-15.4, -2.2), (-17.6, -6.4), (-14.0, -5.0), (-10.2, -5.8),
               (-6.0, -4.6), (-1.6, -1.8)]
        return {"tail": {"tail": polygon(pts, c, smooth=2, shade=look.tail_tip, light_angle=20, outline=look.outline,
                                         width=look.outline_width)}}
    if kind == "scaled":
        pts = [(0.6, 1.8), (-4.0, 1.8), (-9.0, -1.0), (-13.4, -5.6), (-16.6, -10.4), (-12.0, -8.0), (-7.4, -5.2),
               (-3.0, -2.6), (0.2, -1.6)]
        return {"tail": {"tail": polygon(pts, c, smooth=1, **cloth(c, look, shade(c, 0.4), angle=80))}}
    if kind == "demon":
        pts = [(0.6, 1.4), (-4.6, 0.8), (-9.8, -2.6), (-12.4, -7.0), (-12.0, -9.0), (-14.6, -10.4), (-11.6, -12.6),
               (-10.2, -9.6), (-10.8, -7.2), (-8.2, -4.0), (-3.6, -1.6), (0.2, -1.4)]
        return {"tail": {"tail": polygon(pts, c, **cloth(c, look, shade(c, 0.4), angle=80))}}
    raise ValueError("unknown tail " + kind)


def skirt_parts(look):
    return {slot: shifted(a, HIP_BACK * (1.0 - look.hip_width)) for slot, a in _skirt(look).items()}


def _skirt(look):
    kind = look.skirt
    if kind == "none":
        return {"skirt_back": {"skirt_back": none()}, "skirt_front": {"skirt_front": none()}}
    c = look.skirt_colour
    st = cloth(c, look, shade(c, 0.4), angle=90)
    pw = look.hip_width
    if kind == "robe":
        # A long skirt flaring behind the legs, down to mid-shin (clear of the ground in the
        # deepest crouch), and a short flap hanging in front from the sash.
        back = [(-5.8 * pw, 2.4), (1.6, 2.4), (1.0, -8.0), (-1.0, -18.6), (-10.4, -18.0), (-8.6, -8.0)]
        front = [(1.6, 2.4), (6.0 * pw, 2.4), (6.8, -4.0), (6.2, -9.6), (2.8, -10.2), (1.8, -4.0)]
    elif kind == "coat":
        back = [(-5.6 * pw, 2.4), (1.0, 2.4), (0.0, -8.0), (-2.6, -16.6), (-7.4, -15.8), (-7.4, -8.0)]
        return {"skirt_back": {"skirt_back": polygon(back, c, smooth=1, **st)}, "skirt_front": {"skirt_front": none()}}
    elif kind == "loincloth":
        back = [(-5.8 * pw, 2.0), (-1.0, 2.0), (-1.8, -8.0), (-4.0, -12.6), (-7.2, -12.0), (-6.8, -6.0)]
        front = [(2.4, 2.0), (6.2 * pw, 2.0), (6.8, -6.0), (6.2, -12.2), (3.6, -12.6), (2.4, -6.0)]
    elif kind == "kilt":
        back = [(-6.0 * pw, 2.2), (1.0, 2.2), (0.4, -10.8), (-7.6, -10.6)]
        front = [(0.0, 2.2), (6.4 * pw, 2.2), (7.6, -10.2), (-0.4, -10.6)]
    elif kind == "tabard":
        back = [(-5.4 * pw, 2.4), (-1.6, 2.4), (-2.4, -14.0), (-6.8, -14.0)]
        front = [(1.8, 2.4), (5.6 * pw, 2.4), (6.8, -15.0), (2.6, -15.0)]
    else:
        raise ValueError("unknown skirt " + kind)
    return {"skirt_back": {"skirt_back": polygon(back, shade(c, 0.15), smooth=1, **cloth(shade(c, 0.15), look, shade(c, 0.5), angle=90))},
            "skirt_front": {"skirt_front": polygon(front, c, smooth=1, **st)}}


def scarf_part(look):
    return {slot: shifted(a, CHEST_BACK * (1.0 - look.chest_width)) for slot, a in _scarf(look).items()}


def _scarf(look):
    kind = look.scarf
    cw = look.chest_width
    if kind == "none":
        return {"scarf": {"scarf": none()}}
    c = look.scarf_colour
    st = cloth(c, look, shade(c, 0.4), angle=90)
    if kind == "scarf":
        pts = [(-5.4 * cw, 8.6), (5.6 * cw, 9.2), (6.6 * cw, 12.2), (3.0, 14.6), (-3.4, 14.4), (-6.2 * cw, 11.6)]
        return {"scarf": {"scarf": polygon(pts, c, smooth=1, **st)}}
    if kind == "mantle":
        pts = [(-8.4 * cw, 6.0), (-4.0, 7.2), (2.0, 7.8), (7.8 * cw, 7.0), (8.6 * cw, 10.4), (5.6, 13.6), (-1.0, 14.4),
               (-7.2, 13.2), (-9.4 * cw, 9.6)]
        return {"scarf": {"scarf": polygon(pts, c, smooth=1, **st)}}
    if kind == "fur":
        pts = []
        for i in range(15):
            a = 200 - 220 * i / 14
            r = 8.6 + (1.6 if i % 2 else 0.0)
            pts.append((1.0 + r * math.cos(math.radians(a)) * cw, 9.4 + 0.55 * r * math.sin(math.radians(a))))
        pts += [(6.4 * cw, 7.0), (-6.4 * cw, 6.8)]
        return {"scarf": {"scarf": polygon(pts, c, **st)}}
    if kind == "necklace":
        beads = arc(1.4, 12.4, 5.2 * cw, 200, 340, 10) + arc(1.4, 12.4, 4.0 * cw, 340, 200, 10)
        return {"scarf": {"scarf": polygon(beads, c, **st)}}
    raise ValueError("unknown scarf " + kind)


def chest_mark_part(look):
    return {slot: shifted(a, CHEST_BACK * (1.0 - look.chest_width)) for slot, a in _chest_mark(look).items()}


def _chest_mark(look):
    kind = look.chest_mark
    cw = look.chest_width
    if kind == "none":
        return {"chest_mark": {"chest_mark": none()}}
    c = look.mark_colour
    if kind == "emblem":
        pts = arc(3.2 * cw, 6.4, 1.8, 0, 360, 14)[:-1]
        return {"chest_mark": {"chest_mark": polygon(pts, c, outline=look.outline, width=0.35)}}
    if kind == "plate":
        pts = [(-5.0 * cw, 0.4), (5.2 * cw, 0.4), (6.8 * cw, 6.8), (5.4 * cw, 10.2), (-5.6 * cw, 10.2), (-6.8 * cw, 6.6)]
        return {"chest_mark": {"chest_mark": polygon(pts, c, smooth=1, **cloth(c, look, shade(c, 0.5)))}}
    if kind == "strap":
        pts = [(-5.0 * cw, 10.4), (-2.8 * cw, 10.8), (6.4 * cw, 0.2), (4.4 * cw, -0.6)]
        return {"chest_mark": {"chest_mark": polygon(pts, c, **cloth(c, look, shade(c, 0.4)))}}
    if kind == "pecs":
        pts = [(1.0 * cw, 9.0), (6.6 * cw, 8.2), (6.2 * cw, 5.0), (3.6 * cw, 4.4), (1.4 * cw, 6.0)]
        return {"chest_mark": {"chest_mark": polygon(pts, look.skin_shade, smooth=1, outline=None)}}
    if kind == "energy":
        # Glowing lines running up the chest.
        pts = [(-1.0 * cw, -2.6), (0.6 * cw, -2.6), (1.6 * cw, 3.0), (4.6 * cw, 6.6), (3.4 * cw, 6.8), (0.8 * cw, 4.4),
               (-2.6 * cw, 9.6), (-3.8 * cw, 9.2), (-0.6 * cw, 3.6)]
        return {"chest_mark": {"chest_mark": polygon(pts, glow(look.aura, 0.5), outline=darken(look.aura, 0.2),
                                                     width=0.3)}}
    if kind == "star":
        pts = []
        for i in range(10):
            r = 2.4 if i % 2 == 0 else 1.0
            a = 90 + 36 * i
            pts.append((3.0 * cw + r * math.cos(math.radians(a)), 6.2 + r * math.sin(math.radians(a))))
        return {"chest_mark": {"chest_mark": polygon(pts, c, outline=look.outline, width=0.3)}}
    if kind == "crescent":
        pts = arc(3.0 * cw, 6.2, 2.6, 60, 300, 10) + arc(3.9 * cw, 6.2, 1.9, 290, 70, 8)
        return {"chest_mark": {"chest_mark": polygon(pts, c, outline=look.outline, width=0.3)}}
    if kind == "sun":
        pts = []
        for i in range(16):
            r = 2.8 if i % 2 == 0 else 1.7
            a = 22.5 * i
            pts.append((3.0 * cw + r * math.cos(math.radians(a)), 6.2 + r * math.sin(math.radians(a))))
        return {"chest_mark": {"chest_mark": polygon(pts, c, outline=look.outline, width=0.3)}}
    if kind == "stripes":
        pts = [(-6.0 * cw, 3.0), (6.0 * cw, 3.0), (6.6 * cw, 5.2), (-6.6 * cw, 5.2)]
        return {"chest_mark": {"chest_mark": polygon(pts, c, outline=None)}}
    if kind == "bib":
        pts = [(-3.6 * cw, -3.0), (4.4 * cw, -3.0), (5.0 * cw, 7.0), (3.0 * cw, 7.4), (-2.2 * cw, 7.4), (-3.8 * cw, 6.6)]
        return {"chest_mark": {"chest_mark": polygon(pts, c, smooth=1, **cloth(c, look, shade(c, 0.4)))}}
    raise ValueError("unknown chest mark " + kind)


def face_mark_part(look):
    kind = look.face_mark
    hs = look.head_size
    if kind == "none":
        return {"face_mark": {"face_mark": none()}}
    if kind == "scar":
        pts = [(4.4, 5.0), (5.0, 5.0), (6.6, 1.8), (6.1, 1.6)]
        return {"face_mark": {"face_mark": polygon(scaled(pts, hs), look.skin_shade, outline=None)}}
    if kind == "stripes":
        pts = [(2.0, 4.4), (5.4, 4.6), (5.2, 3.9), (2.2, 3.7)]
        return {"face_mark": {"face_mark": polygon(scaled(pts, hs), look.face_mark_colour, outline=None)}}
    if kind == "energy":
        pts = [(2.6, 4.8), (4.6, 4.4), (5.6, 2.6), (5.0, 2.4), (4.1, 3.8), (2.4, 4.2)]
        return {"face_mark": {"face_mark": polygon(scaled(pts, hs), glow(look.aura, 0.5), outline=None)}}
    if kind == "forehead":
        pts = arc(4.8, 10.9, 0.8, 0, 360, 10)[:-1]
        return {"face_mark": {"face_mark": polygon(scaled(pts, hs), look.face_mark_colour, outline=None)}}
    if kind == "runes":
        pts = [(1.6, 5.0), (2.4, 5.0), (2.6, 2.8), (3.8, 2.0), (3.4, 1.4), (1.8, 2.4)]
        return {"face_mark": {"face_mark": polygon(scaled(pts, hs), glow(look.aura, 0.6), outline=None)}}
    if kind == "freckles":
        pts = [(2.2, 4.6), (2.8, 4.9), (3.4, 4.5), (4.0, 4.8), (4.6, 4.4), (4.5, 4.1), (3.9, 4.4), (3.3, 4.1),
               (2.7, 4.5), (2.3, 4.3)]
        return {"face_mark": {"face_mark": polygon(scaled(pts, hs), look.face_mark_colour, outline=None)}}
    if kind == "glasses":
        pts = [(1.8, 7.8), (5.2, 8.2), (5.4, 7.0), (5.9, 7.2), (7.3, 7.6), (7.3, 4.8), (5.8, 5.0), (5.6, 6.4),
               (5.3, 6.4), (5.2, 4.6), (1.8, 4.6)]
        return {"face_mark": {"face_mark": polygon(scaled(pts, hs), with_alpha("c8e8ff", 0.35), outline=look.face_mark_colour,
                                                   width=0.4)}}
    raise ValueError("unknown face mark " + kind)


def beard_part(look):
    kind = look.beard
    hs = look.head_size
    if kind == "none":
        return {"beard": {"beard": none()}}
    c = look.beard_colour
    st = cloth(c, look, shade(c, 0.4), angle=90)
    jaw_dx = 0.4 if look.head == "jaw" else 0.0
    if kind == "full":
        pts = [(-2.6, 4.4), (-0.6, 2.0), (2.4, 3.6), (4.6, 3.9), (6.4, 4.0), (7.4, 2.6), (7.2, 0.2), (5.6, -2.8),
               (3.0, -4.0), (0.4, -2.6), (-2.2, 0.6)]
    elif kind == "goatee":
        pts = [(4.2, 1.6), (6.6, 2.0), (6.6, 0.6), (5.6, -2.4), (4.6, -1.0)]
    elif kind == "moustache":
        pts = [(3.6, 2.8), (4.4, 3.6), (6.6, 4.0), (7.2, 3.4), (6.8, 2.4), (6.2, 3.2), (4.6, 3.0)]
    elif kind == "long":
        pts = [(-2.4, 4.4), (-0.6, 2.0), (2.4, 3.4), (4.6, 3.9), (6.6, 4.0), (7.4, 2.2), (7.0, -1.0), (6.0, -5.0),
               (4.4, -9.6), (3.6, -6.4), (1.6, -3.4), (-1.8, 0.6)]
    else:
        raise ValueError("unknown beard " + kind)
    return {"beard": {"beard": polygon(scaled(offset(pts, jaw_dx, 0.0), hs), c, smooth=1, **st)}}


def headgear_part(look):
    kind = look.headgear
    hs = look.head_size
    H = lambda pts: scaled(pts, hs)  # noqa: E731
    if kind == "none":
        return {"headgear": {"headgear": none()}}
    c = look.gear_colour
    st = cloth(c, look, shade(c, 0.42))
    if kind == "headband":
        # The band, its knot at the back and two long ends trailing from it.
        pts = [(-4.9, 8.6), (-1.0, 11.4), (3.0, 11.6), (6.9, 10.4), (6.7, 9.0), (3.0, 10.0), (-1.0, 9.8), (-4.9, 7.0),
               (-7.0, 5.6), (-11.6, 1.2), (-10.6, 3.8), (-13.2, 4.6), (-8.2, 7.6), (-6.4, 8.6)]
        return {"headgear": {"headgear": polygon(H(pts), c, **st)}}
    if kind == "goggles":
        pts = [(-4.6, 10.2), (-1.0, 12.6), (2.0, 13.2), (3.2, 14.6), (6.2, 14.0), (7.2, 12.2), (6.6, 10.8),
               (3.6, 11.0), (-1.0, 10.6), (-4.6, 8.4)]
        return {"headgear": {"headgear": polygon(H(pts), c, smooth=1, **st)}}
    if kind == "crown":
        pts = [(-3.6, 11.6), (-3.8, 14.6), (-2.0, 13.2), (-0.6, 16.2), (0.8, 13.8), (2.4, 16.6), (3.6, 13.8),
               (5.4, 15.6), (5.4, 12.4), (4.0, 11.6), (0.0, 11.4)]
        return {"headgear": {"headgear": polygon(H(pts), c, shade=shade(c, 0.4), light_angle=90, outline=look.outline,
                                                 width=look.outline_width)}}
    if kind == "horns":
        pts = [(-4.2, 10.6), (-7.6, 14.6), (-8.6, 19.6), (-6.0, 16.0), (-3.0, 13.6), (1.0, 13.8), (4.0, 14.2),
               (6.6, 17.8), (7.6, 21.6), (8.0, 16.4), (5.8, 12.0), (1.4, 12.0), (-2.6, 11.4)]
        return {"headgear": {"headgear": polygon(H(pts), c, shade=shade(c, 0.5), light_angle=90, outline=look.outline,
                                                 width=look.outline_width)}}
    if kind == "great_horns":
        pts = [(-4.2, 10.4), (-9.6, 13.0), (-13.6, 18.6), (-12.8, 23.6), (-10.4, 18.4), (-6.4, 15.0), (-2.6, 13.4),
               (1.6, 13.8), (5.0, 15.4), (8.8, 19.6), (10.0, 25.2), (11.6, 19.4), (8.6, 13.6), (4.2, 11.6), (0.0, 11.6)]
        return {"headgear": {"headgear": polygon(H(pts), c, shade=shade(c, 0.5), light_angle=90, outline=look.outline,
                                                 width=look.outline_width)}}
    if kind == "helmet":
        pts = arc(*SKULL_CENTRE, SKULL_RADIUS + 1.0, 10, 215, 14) + [(-4.6, 1.8), (-3.0, 2.4), (-3.0, 6.2), (6.4, 8.8)]
        return {"headgear": {"headgear": polygon(H(pts), c, **st)}}
    if kind == "hardhat":
        pts = arc(1.4, 11.6, 6.4, 0, 180, 12, ry=4.4) + [(-6.4, 11.6), (-6.6, 10.6), (9.2, 10.6), (9.0, 11.6)]
        return {"headgear": {"headgear": polygon(H(pts), c, **st)}}
    if kind == "hat":
        pts = [(-6.6, 11.0), (9.0, 11.6), (9.0, 12.6), (5.0, 13.0), (4.4, 18.4), (2.6, 22.6), (-0.4, 23.4), (-2.2, 18.0),
               (-3.4, 12.6), (-6.6, 12.2)]
        return {"headgear": {"headgear": polygon(H(pts), c, smooth=0, **st)}}
    if kind == "hood":
        pts = [(7.6, 12.6), (6.6, 15.0), (2.0, 16.6), (-3.6, 16.0), (-7.2, 12.6), (-8.6, 7.0), (-8.2, 1.0), (-5.4, -1.8),
               (-3.4, 2.6), (-4.0, 7.0), (-2.6, 11.0), (1.6, 12.6), (4.8, 12.4)]
        return {"headgear": {"headgear": polygon(H(pts), c, smooth=1, **st)}}
    if kind == "turban":
        pts = arc(1.2, 10.6, 7.0, -10, 200, 14, ry=5.4) + [(-5.8, 8.2), (-1.0, 9.6), (3.6, 9.8), (7.6, 9.2)]
        return {"headgear": {"headgear": polygon(H(chaikin(pts, 1)), c, **st)}}
    if kind == "fox_ear":
        pts = [(0.2, 11.8), (4.0, 12.6), (1.0, 19.0)]
        return {"headgear": {"headgear": polygon(H(pts), look.hair, smooth=0, **cloth(look.hair, look, look.hair_shade))}}
    if kind == "mask":
        pts = [(1.6, 5.2), (4.6, 5.6), (7.2, 5.0), (7.4, 3.0), (6.6, 0.8), (4.6, -0.2), (2.2, 0.0), (0.2, 1.4),
               (-1.2, 3.6)]
        return {"headgear": {"headgear": polygon(H(pts), c, smooth=1, **st)}}
    if kind == "halo":
        # A ring floating behind the crown, cut open at one point so it is one outline.
        ring = arc(-1.6, 16.4, 5.2, 6, 354, 20) + arc(-1.6, 16.4, 4.0, 354, 6, 20)
        return {"headgear": {"headgear": polygon(H(ring), c, outline=look.outline, width=0.3)}}
    if kind == "circlet":
        pts = [(-4.8, 9.0), (-1.0, 11.6), (2.6, 11.9), (3.6, 13.2), (4.6, 11.8), (6.9, 10.6), (6.8, 9.6), (3.6, 10.4),
               (-1.0, 10.2), (-4.8, 7.8)]
        return {"headgear": {"headgear": polygon(H(pts), c, **st)}}
    if kind == "bandana":
        cap = arc(*SKULL_CENTRE, SKULL_RADIUS + 0.8, 15, 200, 12) + [(-4.0, 7.6), (1.2, 9.4), (7.0, 9.4)]
        # The knot's ends hang where the hair would be.
        tails = [(-5.0, 6.4), (-6.6, 6.0), (-10.8, 2.0), (-10.0, 4.0), (-11.6, 5.4), (-7.2, 7.6), (-5.4, 8.0)]
        return {"headgear": {"headgear": polygon(H(cap), c, **st)},
                "hair_back": {"hair_back": polygon(H(tails), c, **st)}}
    if kind == "feathers":
        pts = [(-3.4, 11.0), (-9.4, 16.4), (-6.4, 15.8), (-10.6, 20.4), (-6.6, 18.8), (-8.0, 23.0), (-3.8, 17.8),
               (-1.2, 13.6)]
        return {"headgear": {"headgear": polygon(H(pts), c, **st)}}
    raise ValueError("unknown headgear " + kind)


# -- energy ---------------------------------------------------------------------------------------

def energy_parts(look):
    """The fighter's own ki colour on the glows, orbs and strike streaks the animations show."""
    a = look.aura
    hot = lighten(a, 0.55)
    core = lighten(a, 0.8)
    smear = with_alpha(lighten(a, 0.6), 0.7)
    orb = {"orb": ellipse(0.5, -2.0, 7.0, 7.0, with_alpha(a, 0.0), outline=None, shade=with_alpha(core, 0.9),
                          radial=(0.5, -2.0))}
    out = {
        "aura_back": {"glow": ellipse(0, 2, 44, 76, with_alpha(a, 0.0), outline=None, shade=with_alpha(hot, 0.75),
                                      radial=(0, 0))},
        "aura_front": {
            "flash": ellipse(0, 4, 30, 56, with_alpha(hot, 0.0), outline=None, shade=with_alpha(core, 0.7),
                             radial=(0, 4)),
            "burst": ellipse(0, 6, 64, 90, with_alpha(a, 0.0), outline=None, shade=with_alpha(core, 0.5),
                             radial=(0, 6)),
        },
        "orb_back": orb,
        "orb_front": orb,
        "smear": {
            "punch": crescent(6, 4, 16, 5.5, 40, -25, smear),
            "kick_mid": crescent(4, -8, 20, 7, 45, -40, smear),
            "kick_high": crescent(2, -6, 22, 7, 80, -5, smear),
            "hammer": crescent(4, 2, 18, 7, 110, 10, smear),
            "hammer_down": crescent(2, 8, 20, 7, 80, -60, smear),
            "dash": polygon([(-36, -9), (-8, -4.5), (2, -8), (-8, -12.5)], smear, smooth=2, outline=None),
        },
    }
    idle = look.idle_aura
    if idle == "soft":
        out["aura_back"]["idle_aura"] = ellipse(0, 2, 40, 72, with_alpha(a, 0.0), outline=None,
                                                shade=with_alpha(hot, 0.32), radial=(0, 0))
    elif idle == "flame":
        # Tongues of flame rising around the body, fading toward their tips.
        pts = []
        n = 11
        for i in range(n * 2 + 1):
            t = i / (n * 2)
            ang = math.radians(-25 + 230 * t)
            up = math.sin(ang) > 0
            r = 21 if i % 2 == 0 else 29 + 9 * math.sin(t * math.pi) ** 2
            pts.append((r * 0.74 * math.cos(ang), 8 + r * math.sin(ang) * (1.45 if up else 0.9)))
        pts += [(-16, -20), (0, -26), (16, -20)]
        out["aura_back"]["idle_aura"] = polygon(pts, with_alpha(hot, 0.3), smooth=1, outline=None,
                                                shade=with_alpha(a, 0.0), light_angle=-90)
    return out


# -- the whole skin ---------------------------------------------------------------------------------

def build(look):
    """Every attachment of the look, slot by slot."""
    look = Look(look)
    parts = {}
    for slot, attachment in hair_parts(look).items():
        name = {"crest": "crest", "hair_front": "bangs", "hair_back": "hair_back"}[slot]
        parts.setdefault(slot, {})[name] = attachment
    for group in (head_parts(look), torso_parts(look), arm_parts(look, "front"), arm_parts(look, "back"),
                  leg_parts(look, "front"), leg_parts(look, "back"), cape_parts(look), tail_parts(look),
                  skirt_parts(look), scarf_part(look), chest_mark_part(look), face_mark_part(look),
                  beard_part(look), headgear_part(look), energy_parts(look)):
        for slot, attachments in group.items():
            parts.setdefault(slot, {}).update(attachments)
    if not look.eye_glow:
        parts.setdefault("eye_glow", {})["eye_glow"] = none()
    if look.stature:
        for slot, bone, _, _ in SLOTS:
            if bone in ("head", "hair") and slot in parts:
                parts[slot] = lifted(parts[slot], look.stature)
    return parts

