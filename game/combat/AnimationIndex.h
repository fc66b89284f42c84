/*
 * Ties the names used by the fighter code to the clip names of the art, as plain string constants.
 * Several constants hold the same clip, so the string alone does not tell which of them was meant.
 */
#pragma once

// The animation names the fighter states play; the art uses the same names.
class AnimationIndex {
public:
    // The spelling has to match the art letter for letter. INTRO, PREPARE and SHOW_UP hold this
    // same clip, so a new clip for one of them means changing that constant alone.
    static constexpr const char* WIN = "Tranform_2_2";
    static constexpr const char* INTRO = "Tranform_2_2";
    static constexpr const char* IDLE = "idle_3_1";
    static constexpr const char* PREPARE = "Tranform_2_2";
    static constexpr const char* SHOW_UP = "Tranform_2_2";
    static constexpr const char* BLOCK = "Block";
    static constexpr const char* COUNTER = "Push";
    static constexpr const char* COUNTER_PREPARE = "Counter_prepare";
    static constexpr const char* CHARGE = "buff_power_2_1_2";
    static constexpr const char* TRANSFORM = "Tranform_1_1";
    static constexpr const char* MOVE_UP = "Move_Up";
    static constexpr const char* MOVE_DOWN = "Move_Down";
    static constexpr const char* MOVE_FORWARD = "Move_Forward";
    static constexpr const char* MOVE_BACK = "Move_Back";
    static constexpr const char* JUMP_UP = "Jump_Up_1_1";
    static constexpr const char* JUMP_DOWN = "Jump_Down_1_1";
    static constexpr const char* ATK_COMBO_0 = "Atk_Combo_0";
    // The clip's number does not follow the constant's: this one plays Atk_Combo_7, while
    // Atk_Combo_1 serves the teleport attacks up and forward.
    static constexpr const char* ATK_COMBO_1 = "Atk_Combo_7";
    static constexpr const char* ATK_COMBO_2 = "Atk_Combo_2";
    static constexpr const char* ATK_COMBO_3 = "Atk_Combo_3";
    static constexpr const char* SUPER_ATK = "Atk_Strong_1";
    static constexpr const char* SUPER_ATK_DASH = "Atk_Strong_Dash";
    static constexpr const char* NORMAL_SKILL_0 = "Normal_Skill_0";
    static constexpr const char* NORMAL_SKILL_1 = "Normal_Skill_1";
    static constexpr const char* ULTIMATE_SKILL = "Skill_Ultimate_1";
    static constexpr const char* HIT_NORMAL_0 = "Hit_Normal_0";
    static constexpr const char* HIT_NORMAL_1 = "Hit_Normal_1";
    // The same clip as HIT_NORMAL_1, so the clip alone does not set a hard hit apart.
    static constexpr const char* HIT_HARD = "Hit_Normal_1";
    // Shared with FALL: a change to the art's clip shows in both.
    static constexpr const char* DEAD = "Hit_die";
    static constexpr const char* FALL = "Hit_die";
    static constexpr const char* TELEPORT = "Teleport";
    static constexpr const char* TELEPORT_ATK_UP = "Atk_Combo_1";
    static constexpr const char* TELEPORT_ATK_DOWN = "Atk_Combo_4";
    static constexpr const char* TELEPORT_ATK_FORWARD = "Atk_Combo_1";
    static constexpr const char* TELEPORT_ATK_BACK = "Atk_Combo_5";
};
