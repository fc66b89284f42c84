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
    "melee_range": 28.0,
    "defend_move_range": 45.0,
    "strong_atk_range": 90.0,
    "defend_rate": 8,
    "counter_atk_rate": 6,
    "counter_strong_atk_rate": 5,
    "counter_counter_rate": 5,
    "counter_block_rate": 5,
    "block_counter_rate": 8,
    "melee_rate": 35,
    "atk_combo_rate": 75,
    "atk_strong_rate": 15,
    "counter_tate": 0,
    "stop_atk_rate": 10,
    "dash_counter_rate": 3,
    "dash_atk_combo_rate": 5,
    "dash_atk_strong_rate": 5,
    "dash_atk_counter_rate": 5,
    "normal_skill_rate": 15,
    "super_skill_rate": 3,
    "charge_rate": 35,
    "transorm_rate": 10,
    "action_delay": 0.65,
}

RELENTLESS = {
    "melee_range": 30.0,
    "defend_move_range": 75.0,
    "strong_atk_range": 100.0,
    "defend_rate": 70,
    "counter_atk_rate": 55,
    "counter_strong_atk_rate": 50,
    "counter_counter_rate": 50,
    "counter_block_rate": 45,
    "block_counter_rate": 60,
    "melee_rate": 75,
    "atk_combo_rate": 55,
    "atk_strong_rate": 25,
    "counter_tate": 0,
    "stop_atk_rate": 60,
    "dash_counter_rate": 45,
    "dash_atk_combo_rate": 55,
    "dash_atk_strong_rate": 50,
    "dash_atk_counter_rate": 50,
    "normal_skill_rate": 40,
    "super_skill_rate": 25,
    "charge_rate": 60,
    "transorm_rate": 70,
    "action_delay": 0.08,
}

# (id, difficulty, position from GENTLE 0.0 to RELENTLESS 1.0, differences)
LEVELS = [
    (0, "EASY", 0.0, {}),
    (1, "EASY", 0.15, {}),
    (2, "MEDIUM", 0.3, {}),
    (3, "MEDIUM", 0.4, {}),
    (4, "MEDIUM", 0.5, {}),
    (5, "HARD", 0.6, {}),
    (6, "HARD", 0.7, {}),
    (7, "HELL", 0.85, {}),
    (8, "HELL", 1.0, {}),
    # Every chapter ends on a boss, and the last one ends the story: the bosses' row is the
    # strongest there is. It fights as the hardest ordinary row does, transforms readily, answers
    # a beam with a beam, hesitates less and guards and counters more.
    (9, "HELL", 1.0, {"transorm_rate": 85, "super_skill_rate": 35, "action_delay": 0.04, "defend_rate": 78,
                      "block_counter_rate": 68, "counter_atk_rate": 62}),
]
