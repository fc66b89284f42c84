#!/usr/bin/env python3
"""Builds content/CharacterInfo/<form>.json, one fighter-form record for every form named in
the fighter table's level_data, from the archetypes (archetypes.py), the shared moves (moves.py)
and the roster (tools/tables/roster.py). The generated JSON is committed; a test runs --check so
that it never drifts.

  generate.py                  write the records that changed, remove ones no fighter names
  generate.py --check          write nothing; exit 1 naming every record that differs
  generate.py --content-dir D  work on the content folder D instead of the repository's
"""

import argparse
import colorsys
import json
import sys
from pathlib import Path

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent
REPO_ROOT = HERE.parents[1]
sys.path.insert(0, str(HERE))
sys.path.insert(0, str(REPO_ROOT / "tools" / "tables"))
sys.path.insert(0, str(REPO_ROOT / "tools" / "skeletons"))

import archetypes  # noqa: E402
import fighters as looks  # noqa: E402  (the skins' designs: each form's aura colour)
import moves  # noqa: E402
import roster  # noqa: E402

# The energy palettes of the blast and beam templates (game/content/skills): name, the outer
# glow as 0-255 channels, the inner glow.
PALETTES = {
    "Blue": ((30, 110, 255), (150, 225, 255)),
    "Gold": ((255, 165, 20), (255, 244, 160)),
    "Purple": ((140, 50, 255), (232, 180, 255)),
    "Red": ((235, 30, 40), (255, 180, 150)),
    "Green": ((40, 205, 80), (200, 255, 170)),
    "Pink": ((235, 60, 175), (255, 190, 235)),
}
# Auras paler than this carry no hue worth matching: their energy is gold light.
MIN_SATURATION = 0.2
PALE_PALETTE = "Gold"

DECIMALS = 3

# How much one push speeds a beam in a struggle, world units per second. Beams grow at 360; a
# player tapping about seven times a second against the computer's pushes then needs two to
# three seconds to drive a struggle home.
PUSH_SPEED = 25.0


class DescriptionError(Exception):
    """A description that would make a broken record."""


def asset_name(display_name):
    return "".join(ch for ch in display_name if ch.isalnum())


def personal(name, salt):
    """A factor in [1 - spread, 1 + spread] that belongs to this fighter and this quality."""
    h = 2166136261
    for ch in f"{salt}:{name}":
        h = ((h ^ ord(ch)) * 16777619) & 0xFFFFFFFF
    unit = (h % 10001) / 10000.0
    return 1.0 + archetypes.PERSONAL_SPREAD * (2.0 * unit - 1.0)


def r(value):
    return round(float(value), DECIMALS)


def colour(channels, alpha):
    return [r(c / 255.0) for c in channels] + [r(alpha)]


def channels(hex_colour):
    return tuple(int(hex_colour[i:i + 2], 16) for i in (0, 2, 4))


def form_auras(asset, forms):
    """Each form's aura colour as the skins draw it: the design's, or a form's own override."""
    if asset not in looks.DESIGNS:
        raise DescriptionError(f"no skin design for {asset!r} in tools/skeletons/fighters.py")
    base = looks.DESIGNS[asset].get("aura", looks.BASE["aura"])
    return [channels(looks.form_overrides(asset, level).get("aura", base)) for level in range(forms)]


def nearest_palette(aura):
    """The blast and beam energy closest in hue to an aura colour."""
    h, _, s = colorsys.rgb_to_hls(*(c / 255.0 for c in aura))
    if s < MIN_SATURATION:
        return PALE_PALETTE

    def distance(name):
        ph, _, _ = colorsys.rgb_to_hls(*(c / 255.0 for c in PALETTES[name][0]))
        d = abs(ph - h)
        return min(d, 1.0 - d)

    return min(PALETTES, key=distance)


def combo_steps(lunge_factor):
    steps = []
    for i, animation in enumerate(moves.COMBO_ANIMATIONS):
        duration, hit = moves.ANIMATIONS[animation]
        speed, friction, move_time = moves.COMBO_LUNGE[i]
        steps.append({
            "spdMax": r(speed * lunge_factor),
            "atkSound": moves.COMBO_SOUNDS[i],
            "friction": r(friction * lunge_factor),
            "moveTime": r(move_time),
            "endTime": r(duration + moves.COMBO_TAIL),
            "changeTime": r(hit + moves.COMBO_WINDOW_AFTER_HIT),
        })
    return steps


def projectile(prefab, time_create, offset, auto_destroy):
    return {"prefab": prefab, "timeCreate": r(time_create), "offset": [r(v) for v in offset], "isAutoDestroy": auto_destroy}


def hit_records(power, blast, palette):
    records = []
    for (index, hit_type, direction, damage, fx, sound, push, friction, stun, move_time, can_counter,
         breaks) in moves.HITS:
        scale = power * (blast if index in moves.ENERGY_HITS else 1.0)
        if fx.startswith("palette:"):
            fx = f"FX/{fx.split(':', 1)[1]}_{palette}"
        records.append({
            "index": index, "hitType": hit_type, "hitDirection": direction, "dame": int(round(damage * scale)),
            "hitFx": fx, "hitSound": sound, "pushForce": r(push), "friction": r(friction), "stunTime": r(stun),
            "moveTime": r(move_time), "canCounter": can_counter, "canBreakBlock": breaks,
        })
    return records


def sound_records(archetype):
    records = []
    for name in moves.SOUNDS:
        entry = {"soundIndex": name, "clip": f"Sound/fighter/{name}", "isLoop": name in moves.LOOPING_SOUNDS}
        if name in moves.STRIKE_SOUNDS:
            entry["pitch"] = r(moves.STRIKE_PITCH[archetype])
        records.append(entry)
    return records


def form_record(form_name, display_name, archetype, level, aura):
    a = archetypes.ARCHETYPES[archetype]
    g = archetypes.FORM_GROWTH
    hp = a["hp"] * personal(display_name, "hp") * g["hp"] ** level
    power = a["power"] * personal(display_name, "power") * g["power"] ** level
    speed = personal(display_name, "speed") * g["speed"] ** level
    max_ki = a["maxKI"] * g["maxKI"] ** level
    palette = nearest_palette(aura)
    ghost = tuple(min(255, int(c + (255 - c) * 0.5)) for c in aura)
    teleport_attack, teleport_hit = moves.ANIMATIONS["Atk_Combo_1"]
    dash_duration, _ = moves.ANIMATIONS["Atk_Strong_Dash"]
    strike_duration, _ = moves.ANIMATIONS["Atk_Strong_1"]
    counter_duration, _ = moves.ANIMATIONS["Counter_prepare"]
    push_duration, push_release = moves.ANIMATIONS["Push"]
    blast_duration, blast_release = moves.ANIMATIONS["Normal_Skill_1"]
    _, beam_release = moves.ANIMATIONS["Skill_Ultimate_1"]
    transform_duration, _ = moves.ANIMATIONS["Tranform_1_1"]
    return {
        "fighterName": display_name,
        "animatorController": form_name,
        "maxHP": int(round(hp / 10.0)) * 10,
        "def": int(round(10 * power)),
        "maxKI": r(round(max_ki)),
        "moveSpd": [r(round(a["moveSpd"][0] * speed)), r(round(a["moveSpd"][1] * speed))],
        "kiColor": colour(aura, 1.0),
        "ghostColor": colour(ghost, 0.45),
        "normalMoveData": {
            "projectile": projectile(f"Skills/KiBlast_{palette}", blast_release, (22, 8, 0), True),
            "particleFx": projectile(f"FX/Muzzle_{palette}", blast_release - 0.03, (20, 8, 0), True),
            "endTime": r(blast_duration),
            "kiCost": r(a["blastCost"]),
        },
        "ultimateMoveData": {
            "projectile": projectile(f"Skills/Beam_{palette}", beam_release, (18, 6, 0), False),
            "prepareFx": [projectile(f"FX/UltimateCharge_{palette}", 0.05, (18, 6, 0), False)],
            "auraFx": [projectile(f"FX/UltimateAura_{palette}", 0.0, (0, 0, 0), False)],
            "endTime": r(beam_release + 2.0),
            "chargeEnergyTime": r(beam_release - 0.1),
            "pushSpeed": PUSH_SPEED,
            "kiCost": r(a["ultimateCost"]),
        },
        "superMoveData": {
            "pushSound": "ATK_3",
            "atkSound": "ATK_3",
            "moveTime": 0.45,
            "endMoveTime": r(dash_duration + 0.05),
            "endAtkTime": r(strike_duration + 0.05),
            "spdMax": r(520 * a["lunge"] * speed),
            "friction": 3.0,
        },
        "chargeEnergyData": {
            "recoverySpd": r(a["charge"] * g["charge"] ** level),
            "waitTime": 0.3,
            "tranformTime": r(transform_duration + 0.1),
        },
        "atkData": combo_steps(a["lunge"]),
        "counterStateData": {
            "spd": r(200 * a["lunge"]),
            "moveTime": 0.2,
            "friction": 0.86,
            "endTime": r(push_duration + 0.05),
            "counterTime": r(counter_duration + 0.05),
            "projectile": [projectile("Skills/CounterKi", push_release, (22, 6, 0), True)],
            "particleFx": [projectile("FX/CounterFlash", 0.03, (18, 6, 0), True)],
        },
        "dashStateData": {
            "waitTime": moves.TELEPORT_WAIT,
            "changeTime": r(moves.TELEPORT_WAIT + teleport_hit + 0.05),
            "endTime": r(moves.TELEPORT_WAIT + teleport_attack + 0.05),
            "kiCost": r(a["dashCost"]),
        },
        "hitDataList": hit_records(power, a["blast"], palette),
        "soundData": sound_records(archetype),
    }


def fighter_table(content_dir):
    path = content_dir / "DataTable" / "ConfigFighter.json"
    with open(path, encoding="utf-8") as f:
        return json.load(f)["records"]


def build(content_dir):
    rows = fighter_table(content_dir)
    if len(rows) != len(roster.ROSTER):
        raise DescriptionError(f"the fighter table has {len(rows)} rows but the roster {len(roster.ROSTER)}")
    documents = {}
    for slot, (row, (display_name, archetype, _, _)) in enumerate(zip(rows, roster.ROSTER)):
        if row["name"] != display_name:
            raise DescriptionError(f"fighter table row {slot} is {row['name']!r}, the roster says {display_name!r}")
        forms = [name for name in row["level_data"].split(",")]
        if any(not name for name in forms):
            raise DescriptionError(f"fighter table row {slot} ({display_name}): empty name in level_data")
        for level, (form_name, aura) in enumerate(zip(forms, form_auras(row["skin_name"], len(forms)))):
            if form_name in documents:
                raise DescriptionError(f"form {form_name!r} is named by two fighters")
            record = form_record(form_name, display_name, archetype, level, aura)
            documents[f"{form_name}.json"] = json.dumps(record, indent=2) + "\n"
    return documents


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--check", action="store_true")
    parser.add_argument("--content-dir", type=Path, default=REPO_ROOT / "content")
    args = parser.parse_args()
    try:
        documents = build(args.content_dir)
    except (DescriptionError, OSError, KeyError, ValueError) as e:
        print(f"generate.py: {e}", file=sys.stderr)
        return 2
    out_dir = args.content_dir / "CharacterInfo"
    existing = {p.name for p in out_dir.glob("*.json")} if out_dir.is_dir() else set()
    stale = sorted(name for name, text in documents.items()
                   if not (out_dir / name).is_file() or (out_dir / name).read_text(encoding="utf-8") != text)
    orphans = sorted(existing - set(documents))
    if args.check:
        for name in stale:
            print(f"CharacterInfo/{name} is out of date", file=sys.stderr)
        for name in orphans:
            print(f"CharacterInfo/{name} is named by no fighter", file=sys.stderr)
        return 1 if stale or orphans else 0
    out_dir.mkdir(parents=True, exist_ok=True)
    for name in stale:
        (out_dir / name).write_text(documents[name], encoding="utf-8")
    for name in orphans:
        (out_dir / name).unlink()
    print(f"{len(stale)} written, {len(orphans)} removed, {len(documents)} forms")
    return 0


if __name__ == "__main__":
    sys.exit(main())
