"""The moves every fighter shares, timed against the animation table in
content/skeletons/README.md: each strike's state lasts past its "Hit" event, the combo window
opens just after the hit has had its chance to land, and projectiles leave on the "Release" frame.

Times are seconds from the state's start, speeds world units per second. Damage is for a
striker's base form; generate.py scales it by the fighter's power.
"""

# (animation duration, Hit event time) from the skeleton's table.
ANIMATIONS = {
    "Atk_Combo_0": (0.32, 0.14),
    "Atk_Combo_7": (0.32, 0.15),
    "Atk_Combo_2": (0.36, 0.17),
    "Atk_Combo_3": (0.45, 0.22),
    "Atk_Combo_1": (0.42, 0.20),
    "Atk_Strong_Dash": (0.6, 0.08),
    "Atk_Strong_1": (0.55, 0.27),
    "Counter_prepare": (0.5, 0.2),
    "Push": (0.5, 0.12),          # Release
    "Normal_Skill_1": (0.45, 0.15),  # Release
    "Skill_Ultimate_1": (1.3, 1.0),  # Release
    "Teleport": (0.2, None),
    "Tranform_1_1": (1.6, None),
}

COMBO_ANIMATIONS = ["Atk_Combo_0", "Atk_Combo_7", "Atk_Combo_2", "Atk_Combo_3"]
# The window for the next step opens this long after the step's hit event.
COMBO_WINDOW_AFTER_HIT = 0.04
# A step ends this long after its animation.
COMBO_TAIL = 0.05
# The lunge of each step: start speed, linear slow-down, how long it moves.
COMBO_LUNGE = [(240, 900, 0.14), (250, 900, 0.14), (270, 950, 0.15), (320, 1000, 0.18)]
COMBO_SOUNDS = ["ATK_1", "ATK_2", "ATK_2", "ATK_3"]

TELEPORT_WAIT = 0.25  # hidden, then the strike starts

# Hit records: (index, hitType, hitDirection, damage, fx, hitSound, pushForce, friction,
# stunTime, moveTime, canCounter, canBreakBlock). fx "palette:X" names an energy effect in the
# form's palette ("FX/X_<palette>"). Combo hits stun for longer than the gap to the next step, so
# a combo that lands keeps landing; the last step throws.
HITS = [
    ("ATK_COMBO_1", "Normal", "Horizontal", 34, "FX/HitSpark", "HIT_1", 110, 6.0, 0.5, 0.2, True, False),
    ("ATK_COMBO_2", "Normal", "Horizontal", 38, "FX/HitSpark", "HIT_2", 120, 6.0, 0.5, 0.2, True, False),
    ("ATK_COMBO_3", "Normal", "Vertical", 44, "FX/HitSpark", "HIT_4", 130, 6.0, 0.55, 0.2, True, False),
    ("ATK_COMBO_4", "Hard", "Horizontal", 68, "FX/HitHeavy", "HIT_5", 330, 2.2, 1.0, 0.55, True, False),
    ("DASH_ATK", "Hard", "Horizontal", 55, "FX/HitHeavy", "HIT_5", 300, 2.5, 0.9, 0.5, False, False),
    # The strong dash pins the victim for the follow-up, which breaks any guard.
    ("SUPER_ATK_PUSH", "Normal", "Horizontal", 24, "FX/HitSpark", "HIT_2", 60, 8.0, 0.9, 0.12, False, False),
    ("SUPER_ATK_1", "Broken", "Horizontal", 82, "FX/HitHeavy", "HIT_5", 280, 3.0, 0.8, 0.4, False, True),
    ("NORMAL_MOVE", "Normal", "Horizontal", 42, "palette:BlastHit", "HIT_4", 140, 5.0, 0.45, 0.25, False, False),
    ("COUNTER_ATK", "Normal", "Horizontal", 36, "FX/CounterFlash", "HIT_4", 160, 5.0, 0.5, 0.25, False, False),
    ("COUNTER", "Hard", "Horizontal", 48, "FX/CounterFlash", "HIT_5", 320, 2.5, 0.9, 0.5, False, False),
    ("ULTIMATE_MOVE_1", "Normal", "Horizontal", 22, "palette:BeamHit", "HIT_4", 30, 6.0, 0.3, 0.12, False, False),
    ("ULTIMATE_MOVE_0", "Hard", "Horizontal", 105, "palette:BeamHit", "HIT_5", 380, 2.0, 1.1, 0.6, False, False),
    ("ULTIMATE_MOVE_LOSE", "Hard", "Horizontal", 130, "palette:BeamHit", "HIT_5", 340, 2.2, 1.1, 0.6, False, False),
]
# Hits carried by energy: scaled by the archetype's blast factor as well.
ENERGY_HITS = {"NORMAL_MOVE", "ULTIMATE_MOVE_1", "ULTIMATE_MOVE_0", "ULTIMATE_MOVE_LOSE"}

SOUNDS = ["TELEPORT", "KI_CHARGE_START", "KI_CHARGE_LOOP", "JUMP", "ATK_1", "ATK_2", "ATK_3", "HIT_1", "HIT_2",
          "HIT_3", "HIT_4", "HIT_5", "NORMAL_SKILL", "FINAL_SKILL_CHARGE", "FINAL_SKILL_LAUNCH", "TRANSFORM",
          "COUNTER", "GROUND_SMASH"]
LOOPING_SOUNDS = {"KI_CHARGE_LOOP"}
# Voices of the strikes follow the build: heavy fighters sound lower.
STRIKE_SOUNDS = {"ATK_1", "ATK_2", "ATK_3"}
STRIKE_PITCH = {"rookie": 1.0, "speedster": 1.12, "striker": 1.0, "bruiser": 0.86, "caster": 1.05, "boss": 0.9}
