"""Turns a list of key poses into the skeleton format's timelines."""

from rig import BONES, CHANNEL_DEFAULTS, follow_through, rounded

# Bezier easings (x1, y1, x2, y2) by name; each key's curve shapes the way to the next key.
CURVES = {
    "linear": "linear",
    "stepped": "stepped",
    "ease": [0.25, 0.1, 0.25, 1.0],
    "in": [0.5, 0.0, 0.9, 0.6],        # accelerating: wind-ups, falls
    "out": [0.1, 0.4, 0.4, 1.0],       # decelerating: settling
    "inout": [0.45, 0.0, 0.55, 1.0],   # breathing, hovering
    "snap": [0.05, 0.75, 0.2, 1.0],    # strikes: almost all the way at once
    "overshoot": [0.2, 0.0, 0.35, 1.35],
}

GROUPS = [("rotate", ("r",)), ("translate", ("x", "y")), ("scale", ("sx", "sy"))]
EPSILON = 1e-4


class Anim:
    def __init__(self, name, duration, purpose, loop=False, mix=None):
        self.name = name
        self.duration = duration
        self.purpose = purpose
        self.loop = loop
        self.mix = mix
        self.keys = []       # (time, pose, curve)
        self.events = []     # (time, name)
        self.slot_keys = {}  # slot -> {"attachment": [(t, name)], "color": [(t, colour, curve)]}

    def key(self, t, pose, curve="ease"):
        assert 0.0 <= t <= self.duration + 1e-9, (self.name, t)
        assert not self.keys or t > self.keys[-1][0], (self.name, t)
        self.keys.append((t, follow_through(pose.copy()), curve))
        return self

    def event(self, t, name):
        self.events.append((t, name))
        return self

    def attach(self, slot, t, name):
        entries = self.slot_keys.setdefault(slot, {}).setdefault("attachment", [])
        entries[:] = [e for e in entries if abs(e[0] - t) > EPSILON] + [(t, name)]
        entries.sort(key=lambda e: e[0])
        return self

    def color(self, slot, t, colour, curve="linear"):
        entries = self.slot_keys.setdefault(slot, {}).setdefault("color", [])
        entries[:] = [e for e in entries if abs(e[0] - t) > EPSILON] + [(t, colour, curve)]
        entries.sort(key=lambda e: e[0])
        return self

    def build(self):
        out = {"duration": round(self.duration, 4)}
        if self.mix is not None:
            out["mixIn"] = self.mix
        bones = {}
        for bone, *_ in BONES:
            channels = {}
            for group, names in GROUPS:
                keys = self._timeline(bone, names)
                if keys:
                    channels[group] = keys
            if channels:
                bones[bone] = channels
        if bones:
            out["bones"] = bones
        if self.slot_keys:
            slots = {}
            for slot, kinds in self.slot_keys.items():
                entry = {}
                if "color" in kinds:
                    entry["color"] = [_with_curve({"time": _t(t), "color": c}, curve) for t, c, curve in kinds["color"]]
                if "attachment" in kinds:
                    entry["attachment"] = [{"time": _t(t), "name": n} for t, n in kinds["attachment"]]
                slots[slot] = entry
            out["slots"] = slots
        if self.events:
            out["events"] = [{"time": _t(t), "name": n} for t, n in sorted(self.events)]
        return out

    def _timeline(self, bone, names):
        values = [tuple(pose.get(bone, n) for n in names) for _, pose, _ in self.keys]
        defaults = tuple(CHANNEL_DEFAULTS[n] for n in names)
        if all(_same(v, defaults) for v in values):
            return None
        keys = []
        for i, ((t, _, curve), v) in enumerate(zip(self.keys, values)):
            # A key inside a run of equal values changes nothing.
            if 0 < i < len(values) - 1 and _same(values[i - 1], v) and _same(values[i + 1], v):
                continue
            k = {"time": _t(t)}
            if names == ("r",):
                k["angle"] = rounded(v)[0]
            else:
                k["x"], k["y"] = rounded(v)
            keys.append(_with_curve(k, curve if i < len(values) - 1 else "linear"))
        if all(_same(values[0], v) for v in values):
            keys = keys[:1]
            keys[0].pop("curve", None)
        return keys


def _same(a, b):
    return all(abs(x - y) < EPSILON for x, y in zip(a, b))


def _t(t):
    return round(t, 4)


def _with_curve(key, curve):
    c = CURVES[curve]
    if c != "linear":
        key["curve"] = c
    return key
