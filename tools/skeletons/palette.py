"""Colour helpers for the skins: hex strings "rrggbb" or "rrggbbaa" in, hex strings out."""

import colorsys


def rgb(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) / 255.0 for i in (0, 2, 4))


def hexa(r, g, b, a=None):
    def byte(v):
        return max(0, min(255, int(round(v * 255))))
    s = "%02x%02x%02x" % (byte(r), byte(g), byte(b))
    if a is not None:
        s += "%02x" % byte(a)
    return s


def mix(a, b, t):
    """Straight blend from a (t = 0) to b (t = 1), alpha dropped."""
    ra, rb = rgb(a), rgb(b)
    return hexa(*[x + (y - x) * t for x, y in zip(ra, rb)])


def with_alpha(c, a):
    return hexa(*rgb(c), a)


def lighten(c, t):
    return mix(c, "ffffff", t)


def darken(c, t):
    return mix(c, "000000", t)


def shade(c, t=0.32):
    """The colour in shadow: darker and a little cooler, the way painted shading reads. Pale and
    grey colours shade toward a cool grey instead of their own (barely defined) hue."""
    r, g, b = rgb(c)
    h, l, s = colorsys.rgb_to_hls(r, g, b)
    dark = [x * (1.0 - t) for x in (r, g, b)]
    cool = (0.16, 0.17, 0.34)
    weight = t * (0.45 if s < 0.25 or l > 0.85 else 0.22)
    return hexa(*[x + (y - x) * weight for x, y in zip(dark, cool)])


def warm_shade(c, t=0.18):
    """Shadow on skin: darker and richer, keeping its warmth."""
    r, g, b = rgb(c)
    h, l, s = colorsys.rgb_to_hls(r, g, b)
    h = h - 0.008 if h < 0.5 else h
    return hexa(*colorsys.hls_to_rgb(h % 1.0, l * (1.0 - t), s * 0.85))


def glow(c, t=0.5):
    """Hotter and brighter: toward white while keeping the hue saturated."""
    r, g, b = rgb(c)
    h, l, s = colorsys.rgb_to_hls(r, g, b)
    l = l + (1.0 - l) * t * 0.8
    s = min(1.0, s + (1.0 - s) * t)
    return hexa(*colorsys.hls_to_rgb(h, l, s))
