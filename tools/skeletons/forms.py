"""What a transformation does to a fighter's look, form by form.

Every higher form reads as more powerful at a glance, in the fighter's own aura colour:

- first transformation: the hair lifts, grows and takes on the aura's colour, the eyes light up
  in it, the outline warms toward it, a soft aura hangs behind the body and energy lines show
  on the face;
- second transformation: the hair burns nearly white-hot, the eyes glow, the outline itself is
  aura-coloured and heavier, a flame-shaped aura rises behind, and energy runs over the chest
  and around the wrists.

A design's own `forms` entries (fighters.py) are applied last, for what is special to it.
"""

from fighters import DESIGNS, complete, form_overrides
from palette import darken, glow, lighten, mix, shade

DARK_LINE = "1b1824"
# Spike lengths and counts grow with each form; hair without spikes keeps its shape.
HAIR_GROWTH = (1.0, 1.3, 1.6)
EXTRA_SPIKES = (0, 1, 2)
SPIKED = ("spiky", "flame", "swept", "mohawk", "streaming", "curly")
COSTUME_TINT = (0.0, 0.14, 0.24)  # share of the aura colour in the top


def form_look(base, asset, level):
    look = dict(base)
    if level == 0:
        return complete(look)
    overrides = form_overrides(asset, level)
    # A form with its own aura colour derives everything else from that colour.
    aura = look["aura"] = overrides.get("aura", look["aura"])
    if look["hair_style"] in SPIKED:
        look["hair_length"] = base["hair_length"] * HAIR_GROWTH[level]
        look["spikes"] = base["spikes"] + EXTRA_SPIKES[level]
    # The costume takes on the aura's colour too, and its trims turn to energy.
    look["top"] = mix(base["top"], aura, COSTUME_TINT[level])
    look["top_shade"] = mix(base["top_shade"], aura, COSTUME_TINT[level])
    look["belt"] = glow(aura, 0.25 * level)
    look["wrist"] = glow(aura, 0.25 * level)
    if level == 1:
        look["hair"] = glow(aura, 0.35)
        look["hair_shade"] = shade(aura, 0.42)
        look["iris"] = glow(aura, 0.3)
        look["outline"] = mix(DARK_LINE, darken(aura, 0.6), 0.55)
        look["idle_aura"] = "soft"
        if look["face_mark"] == "none":
            look["face_mark"] = "energy"
    else:
        look["hair"] = glow(aura, 0.85)
        look["hair_shade"] = mix(aura, darken(aura, 0.25), 0.4)
        look["iris"] = lighten(aura, 0.75)
        look["eye_glow"] = True
        look["outline"] = darken(aura, 0.42)
        look["outline_width"] = 0.6
        look["idle_aura"] = "flame"
        if look["face_mark"] in ("none", "freckles"):
            look["face_mark"] = "energy"
        if look["chest_mark"] in ("none", "pecs", "stripes"):
            look["chest_mark"] = "energy"
        look["wrist_style"] = "energy"
    look["brow"] = shade(look["hair"], 0.45) if base["brow"] == base["hair_shade"] else base["brow"]
    look["beard_colour"] = mix(base["beard_colour"], look["hair"], 0.5) if level == 2 else base["beard_colour"]
    # The rim light follows the form's aura unless the design picked its own.
    look["rim"] = DESIGNS[asset].get("rim")
    look.update(overrides)
    return complete(look)
