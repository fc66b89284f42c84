#pragma once

// Fixed numbers and resource paths of the game. The "{0}" paths are formats for fmt::format
// with the name as the only argument; code may equally prefix the folder to the name.
class GameConfig {
public:
    static constexpr float BASE_EFFECT_SIZE = 35.0f;
    static constexpr float RESKIN_CONFIG_BODY_SCALE = 1.0f;
    static constexpr float RESKIN_CONFIG_SPRITE_SCALE = 15.0f;
    // Daily cap of rewarded adverts up to which the lucky wheel offers its advert reward.
    static constexpr int MAX_VIEW_ADS_REWARD = 20;
    static constexpr int SHOW_ADS_MATCH = 1;
    static constexpr int BOOST_BONUS_TIME = 3;
    static constexpr int UNLOCK_NEW_CHAR_NUM = 3;
    static constexpr int MAX_ATK_COMBO = 4;
    // The pool that combat effects and after-images are spawned from.
    static constexpr const char* EFFECT_POOL_NAME = "InGameEffect";
    static constexpr const char* MAP_PATH = "Map/{0}";
    static constexpr const char* NPC_PREFAB_PATH = "Characters/AI";
    static constexpr const char* PLAYER_PREFAB_PATH = "Characters/PLAYER";
    static constexpr const char* FIGHETR_CONFIG_PATH = "CharacterInfo/{0}";
    static constexpr const char* INTRO_PATH = "UI/Intro/{0}";
    static constexpr const char* MENU_AVATAR_PATH = "UI/MenuAvatar/{0}";
    // The avatar of one form, by its skin: the HUD portrait follows a transformation.
    static constexpr const char* FORM_AVATAR_PATH = "UI/FormAvatar/{0}";
    static constexpr const char* INGAME_AVATAR_PATH = "UI/MenuAvatar/{0}";
    // Seconds between free spins of the lucky wheel.
    static constexpr int CASINO_TIME_COOLDOWN = 900;
};
