"""The AI levels: two anchor profiles and, per level, how far along from the gentle one to the
hard one it sits, plus its own differences.

Keys 0-8 are the story's ladder (a chapter uses two to four consecutive keys, its boss the hardest
of them or the next one up) and key 9 is the last boss's; the difficulty of a row also decides
which random opponents of versus and survival may draw it, so every difficulty has rows.
"""

# Distances are world units: a teleport lands 20 units from its target and a fighter's body is
# about 20 wide, so melee reach sits just above that. The strong dash covers most of a screen.
# Chances are whole percentages; action_delay is seconds of hesitation before an attack.
GENTLE = {
    "melee_range": 28.04,
    "defend_move_range": 45.60,
    "strong_atk_range": 90.20,
    "defend_rate": 0,
    "counter_atk_rate": 0,
    "counter_strong_atk_rate": 0,
    "counter_counter_rate": 0,
    "counter_block_rate": 0,
    "block_counter_rate": 0,
    "melee_rate": 0,
    "atk_combo_rate": 19,
    "atk_strong_rate": 44,
    "counter_tate": 0,
    "stop_atk_rate": 0,
    "dash_counter_rate": 0,
    "dash_atk_combo_rate": 100,
    "dash_atk_strong_rate": 0,
    "dash_atk_counter_rate": 0,
    "normal_skill_rate": 4,
    "super_skill_rate": 3,
    "charge_rate": 100,
    "transorm_rate": 0,
    "action_delay": 1.00,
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
    "counter_strong_atk_rate": 100,
    "counter_counter_rate": 100,
    "counter_block_rate": 97,
    "block_counter_rate": 100,
    "melee_rate": 100,
    "atk_combo_rate": 100,
    "atk_strong_rate": 0,
    "counter_tate": 0,
    "stop_atk_rate": 100,
    "dash_counter_rate": 99,
    "dash_atk_combo_rate": 0,
    "dash_atk_strong_rate": 100,
    "dash_atk_counter_rate": 100,
    "normal_skill_rate": 0,
    "super_skill_rate": 0,
    "charge_rate": 0,
    "transorm_rate": 100,
    "action_delay": 0.05,
}

# (id, difficulty, position from GENTLE 0.0 to RELENTLESS 1.0, differences). The positions are
# the tuner's: the steady reference player wins about 88 % and 80 % against the EASY rows, about
# half on MEDIUM, a fifth to a quarter on HARD and hardly ever on HELL. counter_tate is a row's
# read of a player's habits (teleporting in again and again, restarting combos at once, sitting
# behind the guard): the chance to answer the repeated move, the least the tuner found that has
# the computer beat a button masher in about half the fights on MEDIUM, most on HARD and nearly
# all on HELL. EASY reads nothing, so a beginner's mashing still wins there. Row 9, the last
# chapter's boss, is the strongest there is.
LEVELS = [
    (0, "EASY", 0.08, {}),
    (1, "EASY", 0.17, {}),
    (2, "MEDIUM", 0.30, {"counter_tate": 96}),
    (3, "MEDIUM", 0.36, {"counter_tate": 100}),
    (4, "MEDIUM", 0.38, {"counter_tate": 100}),
    (5, "HARD", 0.47, {"counter_tate": 100}),
    (6, "HARD", 0.52, {"counter_tate": 100}),
    (7, "HELL", 0.60, {"counter_tate": 100}),
    (8, "HELL", 0.65, {"counter_tate": 100}),
    (9, "HELL", 1.00, {"counter_tate": 100}),
]
