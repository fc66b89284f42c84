#!/usr/bin/env bash
# The roster's looks: every pair of fighters is told apart, a pair too alike is refused by name,
# body types change the drawn parts (never the bones), dark parts get a lit edge, and every
# fighter's forms stand in its own idle.
# Usage (as ctest runs it): fighter_looks_apart.sh <auraduel-binary> <repo-root>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_init "$@"

PYTHONDONTWRITEBYTECODE=1 python3 - "$source_dir/tools/skeletons" <<'PY'
import sys
sys.path.insert(0, sys.argv[1])
import fighters, generate, rig, skins

def fail(msg):
    print("FAIL: " + msg, file=sys.stderr)
    sys.exit(1)

roster = generate.roster()
looks = [(d, fighters.base_look(a, i)) for i, (d, a, _) in enumerate(roster)]
generate.check_distinct(looks)  # the shipped roster passes

# A twin of a fighter with only its hair recoloured is refused, naming both.
name, look = looks[0]
twin = dict(look, hair="ffffff" if look["hair"] != "ffffff" else "000000")
try:
    generate.check_distinct([(name, look), ("Twin", twin)])
    fail("a recoloured twin passed as a different fighter")
except generate.RosterError as e:
    if name not in str(e) or "Twin" not in str(e):
        fail("the refusal does not name the pair: " + str(e))

# Every build the designs use changes the drawn body; the five body types are all in use.
used = {fighters.DESIGNS[a].get("build", "normal") for _, a, _ in roster}
for b in ("slim", "broad", "tall", "short", "heavy"):
    if b not in used:
        fail("no fighter has the {} build".format(b))
base = fighters.complete(dict(fighters.BASE))
plain = skins.build(base)
def chin_of(parts):
    return min(parts["head"]["head"]["points"][1::2])
for b in ("tall", "short", "heavy", "slim", "broad"):
    look = fighters.complete(dict(base, **fighters.BUILDS[b]))
    parts = skins.build(look)
    head_up = chin_of(parts) - chin_of(plain)
    if b == "tall" and head_up <= 2.0:
        fail("a tall fighter's head is not lifted ({:.2f})".format(head_up))
    if b == "short" and head_up >= -1.0:
        fail("a short fighter's head is not lowered ({:.2f})".format(head_up))
    if b in ("heavy", "broad") and parts["torso"]["torso"]["width"] <= plain["torso"]["torso"]["width"] + 2.0:
        fail("a {} fighter's middle is no wider".format(b))
    if b == "slim" and parts["torso"]["torso"]["width"] >= plain["torso"]["torso"]["width"]:
        fail("a slim fighter's middle is no narrower")

# Dark parts get the rim light as their edge; light parts keep the ink line.
dark = fighters.complete(dict(base, top="141828", pants="e8e0d0", aura="ff4040"))
parts = skins.build(dark)
if parts["chest"]["chest"]["outline"] == dark["outline"]:
    fail("a dark top has no lit edge")
if parts["pelvis"]["pelvis"]["outline"] != dark["outline"]:
    fail("light trousers lost their ink line")
if skins.luminance(parts["chest"]["chest"]["outline"]) <= skins.luminance("141828"):
    fail("the rim light is not lighter than the part")
# Idles: every form of a fighter shows the fighter's own idle, all five of the roster's own are
# in use, and an idle nobody made is refused by name.
import animations
standing = generate.skin_animations()
for _, asset, forms in roster:
    want = fighters.idle_of(asset)
    for form in forms:
        got = standing.get(form, {}).get(animations.SHARED_IDLE, animations.SHARED_IDLE)
        if got != want:
            fail("{} shows {} where its fighter stands in {}".format(form, got, want))
if set(animations.IDLES) - {fighters.idle_of(a) for _, a, _ in roster}:
    fail("idles nobody stands in: {}".format(set(animations.IDLES) - {fighters.idle_of(a) for _, a, _ in roster}))
asset = roster[0][1]
fighters.DESIGNS[asset]["idle"] = "idle_sleepy"
try:
    generate.skin_animations()
    fail("an unknown idle was accepted")
except generate.RosterError as e:
    if "idle_sleepy" not in str(e) or asset not in str(e):
        fail("the refusal does not name the fighter and the idle: " + str(e))
print("fighter looks: {} fighters, every pair apart, {} idles".format(len(looks), len(animations.IDLES)))
PY
