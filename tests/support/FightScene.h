#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Object.h"
#include "game/combat/BaseCharacter.h"
#include "support/RecordingReferee.h"
#include "game/data/GameMode.h"

namespace engine {
class Camera;
class GameObject;
class SpawnPool;
}  // namespace engine
class AIControl;
class CameraFxHandle;
class Hub;
class InGameGUI;
class MapInfo;
class NpcControl;
class PlayerControl;

namespace testing_support {

/// A headless arena with both fighters built from their templates and records, as the battle
/// scene builds them: the map, the effect pool, the HUD panels, the camera rig and a referee of
/// its own. Build it inside a TestGame.
class FightScene {
public:
    struct Options {
        std::vector<std::string> playerForms{"TavrenHale", "TavrenHale_Ascended", "TavrenHale_Zenith"};
        std::vector<std::string> npcForms{"OskanBrael", "OskanBrael_Ascended"};
        // Forms given as records win over the names (tests that tune a record).
        LevelPowerInfo playerLevels;
        LevelPowerInfo npcLevels;
        GameMode mode = GameMode::VERSUS;
        int carriedHP = 0;  // the match's HP carried from the last survival fight
        glm::vec2 playerPosition{-60.0f, 34.0f};
        glm::vec2 npcPosition{60.0f, 34.0f};
        bool npcBrain = false;  // false: the computer's fighter never decides (stands in idle)
        int aiRow = 0;          // key of the AI-table row when the brain runs
        bool startFight = true;
    };

    /// Both fighters a step apart on the floor, in reach of each other's melee hits.
    static Options Close() {
        Options o;
        o.playerPosition = {-20.0f, 34.0f};
        o.npcPosition = {20.0f, 34.0f};
        return o;
    }

    /// The arena edges, world units.
    static constexpr float kLeft = -720.0f;
    static constexpr float kRight = 720.0f;
    static constexpr float kGround = 0.0f;
    static constexpr float kSky = 440.0f;

    FightScene();
    explicit FightScene(Options options);
    ~FightScene();
    FightScene(const FightScene&) = delete;
    FightScene& operator=(const FightScene&) = delete;

    PlayerControl& player() const;
    NpcControl& npc() const;
    AIControl* brain() const;
    RecordingReferee& referee() { return referee_; }
    MapInfo& map() const;
    InGameGUI& hud() const;
    Hub& p1Hub() const;
    Hub& p2Hub() const;
    CameraFxHandle& camera() const;
    engine::Camera& cameraView() const;
    engine::SpawnPool& effectPool() const;

    /// The forms as loaded records, base form first.
    static LevelPowerInfo LoadForms(const std::vector<std::string>& names);
    /// Puts a fighter at a point and refreshes its edge contacts there.
    static void Place(BaseCharacter& fighter, glm::vec2 position);

private:
    Options options_;
    RecordingReferee referee_;
    engine::Ref<engine::GameObject> map_;
    engine::Ref<engine::GameObject> hud_;
    engine::Ref<engine::GameObject> rig_;
    engine::Ref<engine::GameObject> pool_;
    engine::Ref<PlayerControl> player_;
    engine::Ref<NpcControl> npc_;
};

}  // namespace testing_support
