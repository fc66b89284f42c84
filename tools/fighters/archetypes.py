"""How each archetype of the roster fights: health, power, speed and energy, plus how much a
transformation adds. generate.py turns these and the roster into one CharacterInfo per form.

Numbers are relative to the striker, the all-rounder: hp and moveSpd are absolute for the base
form; power scales every hit's damage, blast scales the energy blast and beam on top of it,
charge is KI gained per second while charging, and the costs are KI per use.
"""

ARCHETYPES = {
    # Plain and honest: a little slower and weaker than everyone.
    "rookie": {"hp": 900, "power": 0.9, "blast": 1.0, "moveSpd": (150, 100), "maxKI": 100, "charge": 26,
               "blastCost": 12, "dashCost": 15, "ultimateCost": 60, "lunge": 1.0},
    # Fast on the stick, light on the hand, cheap teleports.
    "speedster": {"hp": 900, "power": 0.85, "blast": 1.0, "moveSpd": (190, 128), "maxKI": 100, "charge": 30,
                  "blastCost": 12, "dashCost": 12, "ultimateCost": 60, "lunge": 1.2},
    # The all-rounder.
    "striker": {"hp": 1000, "power": 1.0, "blast": 1.0, "moveSpd": (165, 110), "maxKI": 100, "charge": 28,
                "blastCost": 12, "dashCost": 15, "ultimateCost": 60, "lunge": 1.0},
    # Slow, tough and heavy-handed; energy comes slowly.
    "bruiser": {"hp": 1250, "power": 1.2, "blast": 0.85, "moveSpd": (135, 90), "maxKI": 100, "charge": 22,
                "blastCost": 14, "dashCost": 18, "ultimateCost": 65, "lunge": 0.9},
    # Fragile in close, dangerous at range: stronger, cheaper blasts and a quick charge.
    "caster": {"hp": 950, "power": 0.9, "blast": 1.3, "moveSpd": (155, 108), "maxKI": 110, "charge": 36,
               "blastCost": 10, "dashCost": 15, "ultimateCost": 55, "lunge": 0.95},
    # A chapter's end: tough and hard-hitting at once.
    "boss": {"hp": 1400, "power": 1.15, "blast": 1.1, "moveSpd": (160, 110), "maxKI": 110, "charge": 30,
             "blastCost": 12, "dashCost": 15, "ultimateCost": 60, "lunge": 1.05},
}

# Each form after the base one multiplies these (a third form twice over).
FORM_GROWTH = {"hp": 1.2, "power": 1.12, "speed": 1.06, "maxKI": 1.2, "charge": 1.08}

# Per-fighter character inside an archetype: up to this share either way, from the fighter's
# name, so no two fighters of one archetype are quite alike.
PERSONAL_SPREAD = 0.05
