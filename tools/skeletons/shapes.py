"""Attachment builders for the skeleton format: shapes with fill, outline and shading."""

import math

from rig import rounded

OUTLINE = "1b1824"
OUTLINE_WIDTH = 0.5


def _style(fill, shade=None, light_angle=0.0, outline=OUTLINE, width=OUTLINE_WIDTH, radial=None):
    """shade: darker colour; light_angle: direction the light comes from (the fill side).
    radial: (x, y) centre of a highlight in the fill colour, shading out to `shade` at the edge."""
    s = {"fill": fill}
    if outline is not None:
        s["outline"] = outline
        s["outlineWidth"] = width
    if shade is not None and radial is not None:
        s["fill"] = shade
        s["gradient"] = {"type": "radial", "color": fill, "x": radial[0], "y": radial[1]}
    elif shade is not None:
        # The gradient runs from `fill` to `color` along its angle: away from the light.
        s["gradient"] = {"type": "linear", "color": shade, "angle": round((light_angle + 180.0) % 360.0, 3)}
    return s


def _centred(style, cx, cy):
    # Gradient centres of rects and ellipses are given in bone space like the shape's centre;
    # the format wants them relative to the shape.
    if style.get("radial") is not None:
        style["radial"] = (round(style["radial"][0] - cx, 3), round(style["radial"][1] - cy, 3))
    return style


def rect(cx, cy, w, h, fill, r=None, rot=0.0, **style):
    style = _centred(style, cx, cy)
    a = {"type": "rect", "x": cx, "y": cy}
    if rot:
        a["rotation"] = rot
    a.update({"width": w, "height": h, "radius": min(w, h) / 2 if r is None else r})
    a.update(_style(fill, **style))
    return a


def ellipse(cx, cy, w, h, fill, rot=0.0, **style):
    style = _centred(style, cx, cy)
    a = {"type": "ellipse", "x": cx, "y": cy}
    if rot:
        a["rotation"] = rot
    a.update({"width": w, "height": h})
    a.update(_style(fill, **style))
    return a


def polygon(points, fill, smooth=0, **style):
    pts = chaikin(points, smooth) if smooth else points
    flat = []
    for x, y in pts:
        flat.extend(rounded([x, y]))
    a = {"type": "polygon", "points": flat}
    a.update(_style(fill, **style))
    return a


def chaikin(points, iterations):
    """Corner cutting: rounds a closed outline while keeping its overall shape."""
    pts = list(points)
    for _ in range(iterations):
        out = []
        for i, p in enumerate(pts):
            q = pts[(i + 1) % len(pts)]
            out.append((0.75 * p[0] + 0.25 * q[0], 0.75 * p[1] + 0.25 * q[1]))
            out.append((0.25 * p[0] + 0.75 * q[0], 0.25 * p[1] + 0.75 * q[1]))
        pts = out
    return pts


def crescent(cx, cy, radius, thickness, start, end, fill, steps=14, bulge=0.55):
    """A smear arc: outer arc from start to end degrees, inner arc thinner at both tips."""
    outer, inner = [], []
    for i in range(steps + 1):
        t = i / steps
        ang = math.radians(start + (end - start) * t)
        w = thickness * math.sin(math.pi * t) ** bulge
        outer.append((cx + radius * math.cos(ang), cy + radius * math.sin(ang)))
        inner.append((cx + (radius - w) * math.cos(ang), cy + (radius - w) * math.sin(ang)))
    pts = outer + list(reversed(inner[1:-1]))
    return polygon(pts, fill, outline=None)


def offset(points, dx, dy):
    return [(x + dx, y + dy) for x, y in points]
