#!/usr/bin/env python3
"""Builds the fighters' skeleton and its README from readable descriptions.

    python3 tools/skeletons/generate.py           writes content/skeletons/humanoid.json and README.md
    python3 tools/skeletons/generate.py --check   fails, naming the stale file, when they are out of date

The rig (bones, slots, kinematics) is in rig.py, every animation the fighters play in animations.py,
the shapes of a fighter in skins.py, the roster's looks in fighters.py and what each higher form
changes in forms.py. The fighters and their forms are read from the fighter table
(content/DataTable/ConfigFighter.json): every form listed there gets a skin of its name.
"""

import argparse
import os
import sys

sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import animations  # noqa: E402
import base_skin  # noqa: E402
import fighters  # noqa: E402
import forms  # noqa: E402
import rig  # noqa: E402
import skins  # noqa: E402

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT_DIR = os.path.join("content", "skeletons")
SKELETON_FILE = os.path.join(OUT_DIR, "humanoid.json")
README_FILE = os.path.join(OUT_DIR, "README.md")
FIGHTER_TABLE = os.path.join("content", "DataTable", "ConfigFighter.json")

DEFAULT_MIX = 0.06  # seconds of cross-fade between animations unless an animation says otherwise


class RosterError(Exception):
    pass


def roster():
    """(display name, asset name, [form names]) per fighter table row, in table order."""
    import json
    path = os.path.join(REPO, FIGHTER_TABLE)
    with open(path, encoding="utf-8") as f:
        rows = json.load(f)["records"]
    out = []
    for i, row in enumerate(rows):
        form_names = row["level_data"].split(",")
        asset = form_names[0]
        if asset not in fighters.DESIGNS:
            raise RosterError("{}: records[{}] ({}): no look for '{}' in tools/skeletons/fighters.py".format(
                FIGHTER_TABLE, i, row["name"], asset))
        if row["skin_name"] != asset:
            raise RosterError("{}: records[{}].skin_name: '{}' is not the base form '{}'".format(
                FIGHTER_TABLE, i, row["skin_name"], asset))
        if len(form_names) > len(forms.HAIR_GROWTH):
            raise RosterError("{}: records[{}].level_data: {} forms, the skins know {}".format(
                FIGHTER_TABLE, i, len(form_names), len(forms.HAIR_GROWTH)))
        out.append((row["name"], asset, form_names))
    return out


# What tells two fighters apart in a small portrait: the outline of the head and shoulders and
# the body type, and the big areas of colour. Two fighters must differ in at least two of these.
SILHOUETTE = ("hair_style", "headgear", "head", "cape", "tail", "sleeves", "build")
COLOURS = ("top", "hair", "skin")
COLOUR_APART = 0.28  # RGB distance (0..sqrt 3) that still reads as another colour when small
APART_NEEDED = 2


def _colour_distance(a, b):
    ra = [int(a[i:i + 2], 16) / 255.0 for i in (0, 2, 4)]
    rb = [int(b[i:i + 2], 16) / 255.0 for i in (0, 2, 4)]
    return sum((x - y) ** 2 for x, y in zip(ra, rb)) ** 0.5


def _worn(look):
    """The look with `top` the colour the chest shows (a bare chest shows skin)."""
    return dict(look, top=look["skin"]) if look["top_style"] == "bare" else look


def look_differences(a, b):
    """The silhouette features and main colours in which two base looks differ."""
    a, b = _worn(a), _worn(b)
    out = [k for k in SILHOUETTE if a[k] != b[k]]
    out += [k for k in COLOURS if _colour_distance(a[k], b[k]) >= COLOUR_APART]
    return out


def check_distinct(looks):
    """looks: [(display name, base look)]. Fails naming the first pair too alike to tell apart."""
    for i, (name_a, a) in enumerate(looks):
        for name_b, b in looks[i + 1:]:
            apart = look_differences(a, b)
            if len(apart) < APART_NEEDED:
                raise RosterError("tools/skeletons/fighters.py: {} and {} look too alike: they differ only in {} "
                                  "(need {} of {})".format(name_a, name_b, ", ".join(apart) or "nothing",
                                                           APART_NEEDED, ", ".join(SILHOUETTE + COLOURS)))


def fighter_skins(default):
    """Every form's skin, holding only what differs from the default skin."""
    out = {}
    fighters_now = roster()
    check_distinct([(display, fighters.base_look(asset, i)) for i, (display, asset, _) in enumerate(fighters_now)])
    for index, (_, asset, form_names) in enumerate(fighters_now):
        base = fighters.base_look(asset, index)
        for level, name in enumerate(form_names):
            parts = skins.build(forms.form_look(base, asset, level))
            skin = {}
            for slot, attachments in parts.items():
                mine = {}
                for attachment_name, a in attachments.items():
                    fallback = default.get(slot, {}).get(attachment_name)
                    if a == fallback or (fallback is None and a.get("type") == "none"):
                        continue
                    mine[attachment_name] = a
                if mine:
                    skin[slot] = mine
            out[name] = skin
    return out


def skin_animations():
    """Each form's skin -> the animations it plays in place of the shared ones: its fighter's idle."""
    out = {}
    for _, asset, form_names in roster():
        idle = fighters.idle_of(asset)
        if idle not in animations.IDLES:
            raise RosterError("tools/skeletons/fighters.py: {}: unknown idle '{}' (known: {})".format(
                asset, idle, ", ".join(animations.IDLES)))
        if idle == animations.SHARED_IDLE:
            continue
        for name in form_names:
            out[name] = {animations.SHARED_IDLE: idle}
    return out


def skeleton_json():
    bones = []
    for name, parent, x, y, length in rig.BONES:
        b = {"name": name}
        if parent is not None:
            b["parent"] = parent
        if x:
            b["x"] = x
        if y:
            b["y"] = y
        if length:
            b["length"] = length
        bones.append(b)
    slots = []
    for name, bone, attachment, blend in rig.SLOTS:
        s = {"name": name, "bone": bone}
        if attachment is not None:
            s["attachment"] = attachment
        if blend != "normal":
            s["blend"] = blend
        slots.append(s)
    anims = animations.all_animations()
    default = base_skin.default_skin()
    return {
        "skeleton": {"format": 1, "name": "humanoid", "defaultMix": DEFAULT_MIX},
        "bones": bones,
        "slots": slots,
        "events": animations.EVENTS,
        "skins": {"default": default, **fighter_skins(default)},
        "animations": {a.name: a.build() for a in anims},
        "skinAnimations": skin_animations(),
    }


def _is_leaf(v):
    if isinstance(v, dict):
        return all(not isinstance(x, (dict, list)) for x in v.values())
    if isinstance(v, list):
        return all(not isinstance(x, (dict, list)) or (isinstance(x, dict) and _is_leaf(x)) for x in v) and \
            all(not isinstance(x, dict) for x in v)
    return True


def _number(v):
    if isinstance(v, bool) or not isinstance(v, float):
        return None
    r = round(v, 4)
    if r == int(r):
        return str(int(r))
    return repr(r)


def dump(v, indent=0):
    """JSON with one key per line, short objects and number lists on one line: readable diffs."""
    import json
    pad = "  " * indent
    if isinstance(v, dict):
        if _is_leaf(v):
            return "{" + ", ".join(json.dumps(k) + ": " + dump(x) for k, x in v.items()) + "}"
        items = [pad + "  " + json.dumps(k) + ": " + dump(x, indent + 1) for k, x in v.items()]
        return "{\n" + ",\n".join(items) + "\n" + pad + "}"
    if isinstance(v, list):
        if _is_leaf(v):
            return "[" + ", ".join(dump(x) for x in v) + "]"
        if all(isinstance(x, dict) and _is_leaf(x) for x in v) and len(v) <= 3:
            return "[" + ", ".join(dump(x) for x in v) + "]"
        items = [pad + "  " + dump(x, indent + 1) for x in v]
        return "[\n" + ",\n".join(items) + "\n" + pad + "]"
    n = _number(v)
    if n is not None:
        return n
    return json.dumps(v)


def readme(anims):
    lines = [
        "# Fighter skeleton",
        "",
        "Generated by `python3 tools/skeletons/generate.py` from the descriptions in `tools/skeletons/`;",
        "do not edit by hand (`generate.py --check` fails when this file or `humanoid.json` is stale).",
        "",
        "`humanoid.json` is the one skeleton every fighter shares: " + str(len(rig.BONES)) + " bones, " +
        str(len(rig.SLOTS)) + " slots, the neutral",
        "base fighter as its `default` skin, and every animation the fighter code plays. The fighter is",
        "about 64 world units tall, faces +x, and stands with its feet on the skeleton origin.",
        "",
        "## Animations",
        "",
        "Times are seconds from the start of the animation. Only the idle is played looping; every",
        "other animation plays once and holds its last frame. A `Hit` event switches the attack's hit",
        "box on until the next animation starts or this one completes, so the combat data's state",
        "timings must agree with this table: an attack state has to last past its `Hit`, and the hit",
        "box stays live from `Hit` to the end of the animation. `Release` marks the frame a blast or",
        "beam leaves the hands: the matching projectile `timeCreate` should equal it.",
        "",
        "| Animation | Duration | Loops | Events | Used for |",
        "|---|---|---|---|---|",
    ]
    for a in anims:
        events = ", ".join("{} @ {}".format(n, _fmt(t)) for t, n in a.events) or "-"
        lines.append("| `{}` | {} | {} | {} | {} |".format(a.name, _fmt(a.duration), "yes" if a.loop else "no",
                                                          events, a.purpose))
    lines += [
        "",
        "## Idles",
        "",
        "The fighter code always plays `" + animations.SHARED_IDLE + "`; a skin listed under `skinAnimations` shows its",
        "fighter's own idle in its place (every form of a fighter alike). Each idle lasts as long as the",
        "shared one, loops the same way and moves the same bones, so a fight plays out frame for frame",
        "the same whichever idle a fighter has; the loader refuses a stand-in of another length.",
        "",
        "| Idle | Stance | Fighters |",
        "|---|---|---|",
    ]
    for name, about in animations.IDLES.items():
        who = [display for display, asset, _ in roster() if fighters.idle_of(asset) == name]
        lines.append("| `{}` | {} | {} |".format(name, about.split(": ", 1)[1], ", ".join(who) or "-"))
    lines += [
        "",
        "## Skins",
        "",
        "One skin per fighter form, named as the fighter table's `level_data` lists the forms (the base",
        "form's skin is the row's `skin_name`). Each higher form is brighter and hotter: hair grown and",
        "coloured by the aura, lit eyes, aura-coloured outlines, energy markings and an aura behind the",
        "body. The aura colour is the fighter's ki colour on its glows, blasts and strike streaks; the",
        "combat data's `kiColor` of each form should match it.",
        "",
        "Every fighter shares the bones, so hit boxes and timings are the same for all; a fighter's body",
        "type (`build`: slim, broad, tall, short, heavy) only changes the parts drawn on them: their",
        "thickness, a longer or shorter neck, a rounder middle. Dark parts of a costume are edged with a",
        "rim light tinted by the aura so they read on dark arenas. The generator refuses two fighters that",
        "differ in fewer than two of hair style, headgear, head shape, cape, tail, sleeves, build and the",
        "main colours (top, hair, skin): they would look alike as small portraits.",
        "",
        "| Fighter | Skins (forms) | Build | Idle | Aura | Look |",
        "|---|---|---|---|---|---|",
    ]
    for index, (display, asset, form_names) in enumerate(roster()):
        base = fighters.base_look(asset, index)
        auras = [forms.form_look(base, asset, level)["aura"] for level in range(len(form_names))]
        aura_text = " / ".join(dict.fromkeys("`#" + a + "`" for a in auras))
        lines.append("| {} | {} | {} | {} | {} | {} |".format(
            display, ", ".join("`" + n + "`" for n in form_names), base["build"],
            animations.IDLES[fighters.idle_of(asset)].split(":")[0], aura_text, fighters.DESIGNS[asset]["about"]))
    lines += [
        "",
        "## Format",
        "",
        "```",
        "{",
        '  "skeleton": {"format": 1, "name": "...", "defaultMix": seconds},',
        '  "bones": [{"name", "parent", "x", "y", "rotation", "scaleX", "scaleY", "length"}, ...],',
        '  "slots": [{"name", "bone", "color": "rrggbb[aa]", "attachment": name|null, "blend": "normal"|"additive"}, ...],',
        '  "events": ["Hit", ...],',
        '  "skins": {"default": {slot: {attachment name: attachment}}, "<skin>": {...}},',
        '  "animations": {name: {"duration", "mixIn", "bones": {bone: {"rotate"|"translate"|"scale": [keys]}},',
        '                        "slots": {slot: {"color"|"attachment": [keys]}}, "events": [{"time", "name"}]}},',
        '  "skinAnimations": {"<skin>": {animation asked for: the skin\'s own, of the same duration}}',
        "}",
        "```",
        "",
        "- Bones are listed parents first; a bone's transform is translate * rotate (degrees,",
        "  counter-clockwise) * scale relative to its parent. Omitted values are 0 (scale 1).",
        "- Slots draw in list order, first at the back. A slot shows its attachment looked up by name in",
        "  the current skin, then in `default`.",
        "- Attachments: `polygon` (`points`: x, y pairs), `rect` (`width`, `height`, `radius`; radius =",
        "  half the smaller side is a capsule), `ellipse` (`width`, `height`), all with `x`, `y`,",
        "  `rotation`, a `fill` colour, optionally `outline` + `outlineWidth` (a ring outside the edge)",
        "  and a `gradient`: `linear` (from `fill` to `color` along `angle`) or `radial` (from `color`",
        "  at `x`, `y` to `fill` at the edge; convex shapes only). Gradient coordinates are in the",
        "  shape's own space, before its `x`, `y`, `rotation`. `sprite` attachments name a picture with",
        "  `sprite`, `width`, `height` and an optional `color`. `none` draws nothing: a skin uses it to",
        "  hide a part the default skin has (a bald fighter's hair).",
        "- Keys: `time`, the value (`angle`; `x`, `y`; `color`; `name`, null hiding the slot) and a",
        "  `curve` to the next key: `linear` (default), `stepped` or a bezier `[x1, y1, x2, y2]`. Bone",
        "  keys are offsets from the setup pose (rotation and translation added, scale multiplied);",
        "  before its first key a timeline leaves the setup pose alone.",
        "- `mixIn` is the cross-fade from the previous animation (default `defaultMix`).",
        "- `skinAnimations`: while a skin is on, asking for an animation it lists plays the skin's own",
        "  instead (the name asked for is still the current animation's name); it must last exactly",
        "  as long as the animation it stands in for.",
        "",
    ]
    return "\n".join(lines)


def _fmt(t):
    return ("%.3f" % t).rstrip("0").rstrip(".") if t else "0"


def outputs():
    anims = animations.all_animations()
    return {SKELETON_FILE: dump(skeleton_json()) + "\n", README_FILE: readme(anims)}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="fail if the committed files are out of date")
    args = parser.parse_args()
    try:
        files = outputs()
    except RosterError as e:
        print(e, file=sys.stderr)
        return 1
    stale = []
    for rel, text in files.items():
        path = os.path.join(REPO, rel)
        if args.check:
            try:
                with open(path, encoding="utf-8") as f:
                    current = f.read()
            except OSError:
                current = None
            if current != text:
                stale.append(rel)
        else:
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
    if stale:
        for rel in stale:
            print("{} is out of date: run python3 tools/skeletons/generate.py".format(rel), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
