"""The AI levels: two anchor profiles and, per level, how far along from the gentle one to the
hard one it sits, plus its own differences.

Keys 0-8 are the story's ladder (a chapter uses two or three consecutive keys) and key 9 is every
chapter's boss; the difficulty of a row also decides which random opponents of versus and survival
may draw it, so every difficulty has rows.
"""

# Distances are world units: a teleport lands 20 units from its target and a fighter's body is
# about 20 wide, so melee reach sits just above that. The strong dash covers most of a screen.
# Chances are whole percentages; action_delay is seconds of hesitation before an attack.
GENTLE = {
    "melee_range": 28.00,
    "defend_move_range": 45.00,
    "strong_atk_range": 90.00,
    "defend_rate": 0,
    "counter_atk_rate": 0,
    "counter_strong_atk_rate": 0,
    "counter_counter_rate": 0,
    "counter_block_rate": 0,
    "block_counter_rate": 0,
    "melee_rate": 15,
    "atk_combo_rate": 45,
    "atk_strong_rate": 30,
    "counter_tate": 0,
    "stop_atk_rate": 0,
    "dash_counter_rate": 0,
    "dash_atk_combo_rate": 80,
    "dash_atk_strong_rate": 0,
    "dash_atk_counter_rate": 0,
    "normal_skill_rate": 3,
    "super_skill_rate": 3,
    "charge_rate": 73,
    "transorm_rate": 0,
    "action_delay": 0.95,
}

# The strong end of every field: as `auraduel sim --tune` found it, the end that makes the
# computer stronger against its steady reference player and against a button masher (more
# teleports, beams, charges or a strong attack that passes through a combo make it weaker).
RELENTLESS = {
    "melee_range": 30.00,
    "defend_move_range": 75.00,
    "strong_atk_range": 100.00,
    "defend_rate": 100,
    "counter_atk_rate": 100,
    "counter_strong_atk_rate": 73,
    "counter_counter_rate": 73,
    "counter_block_rate": 65,
    "block_counter_rate": 100,
    "melee_rate": 100,
    "atk_combo_rate": 100,
    "atk_strong_rate": 0,
    "counter_tate": 0,
    "stop_atk_rate": 85,
    "dash_counter_rate": 66,
    "dash_atk_combo_rate": 0,
    "dash_atk_strong_rate": 73,
    "dash_atk_counter_rate": 73,
    "normal_skill_rate": 53,
    "super_skill_rate": 0,
    "charge_rate": 0,
    "transorm_rate": 100,
    "action_delay": 0.05,
}

# (id, difficulty, position from GENTLE 0.0 to RELENTLESS 1.0, differences). The positions are
# the tuner's: the reference player wins about 88 % and 80 % against the EASY rows, about half
# on MEDIUM, and HARD and HELL sit where the computer beats a button masher in most fights (HARD)
# or nearly all (HELL). Every chapter ends on a boss, and the last one ends the story: the
# bosses' row 9 is the strongest there is.
LEVELS = [
    (0, "EASY", 0.02, {}),
    (1, "EASY", 0.08, {}),
    (2, "MEDIUM", 0.20, {}),
    (3, "MEDIUM", 0.26, {}),
    (4, "MEDIUM", 0.33, {}),
    (5, "HARD", 0.82, {}),
    (6, "HARD", 0.82, {}),
    (7, "HELL", 0.95, {}),
    (8, "HELL", 0.98, {}),
    (9, "HELL", 1.00, {}),
]
