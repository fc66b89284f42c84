#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Sequence.h"
#include "game/audio/BattleAudio.h"
#include "game/core/SingletonMono.h"

class BaseCharacter;
class BattleReferee;
class MapInfo;

// The battle scene's controller: builds the arena and both fighters from the match rules'
// choices, points the camera at them, runs the opening (intro poses, the story's star goals,
// "ready", "fight"), and serves the fight: it hands the end of the fight to the rules and the
// HUD, brings the next survival opponent, restarts the fight after a continue, pauses and
// resumes the fighters and leaves for the main scene.
class InGameManager : public SingletonMono<InGameManager>, public BattleAudio {
public:
    static constexpr const char* kEffectPoolObject = "InGameEffectPool";
    static constexpr const char* kIntroPose = "Tranform_2_2";
    // The opening, in seconds of game time: 3.5 s to the fight, 5.5 s with the story's goals.
    static constexpr float kIntroPoseSeconds = 0.5f;
    static constexpr float kOverlayFadeSeconds = 1.0f;
    static constexpr float kStarGoalsSeconds = 2.0f;
    static constexpr float kReadySeconds = 1.2f;
    static constexpr float kFightBannerSeconds = 0.8f;
    // A survival replacement enters this far above the fallen opponent, poses, then fights.
    static constexpr float kNewEnemyDropHeight = 30.0f;  // world units
    static constexpr float kNewEnemyPoseSeconds = 3.0f;
    static constexpr float kOldEnemyLingerSeconds = 3.0f;
    // The interstitial advert at a battle's start: counted per battle, possible past this count.
    static constexpr const char* kAdsCounterKey = "KEYNUMBERADS";
    static constexpr int kAdsCounterFree = 3;
    static constexpr int kBattleTracks = 3;

    engine::Ref<MapInfo> currentMap;
    engine::Ref<BaseCharacter> npcP2;
    engine::Ref<BaseCharacter> playerP1;
    bool isMute = false;
    int RebornCounter = 0;  // continues taken in this battle

    // The health star of the current fight was earned.
    static inline bool star80hp = false;
    // A survival replacement may be spawned.
    static inline bool SerNewEnemy = true;

    InGameManager();
    ~InGameManager() override;

    // The controller of the running battle, or null outside a battle (never creates one).
    // Kept from its wake-up, so asking every frame costs no search.
    static InGameManager* Current();

    // Builds the arena and both fighters and makes them each other's opponents.
    void InitBattle();
    void CreatePlayer();
    void CreateNPC();
    // The opening sequence; at its end both fighters are handed the fight.
    engine::Sequence StartFight();
    // The fight is over: true when the computer's fighter fell.
    void BattleEnd(bool isWin);
    // The HUD waited for the fallen survival opponent: bring the next one.
    void CreateNewNpcEnemy();
    // The player continues after a loss: half HP, and the opening again.
    void Reborn();
    // Stops the music and starts one of the battle tracks, drawn at random.
    static void PlayRandomBattleMusic();
    // Leaves the battle for the main scene.
    void ChangeScene();
    void OnPause();
    void OnResume();

    // The battle's effects are silent when it started with sound off (isMute).
    bool isBattleMuted() const override { return isMute; }

    // True from the end of the opening until the fight is decided (the fighters have control).
    bool fightStarted() const { return fightStarted_; }
    // Openings started in this battle (the first, then one per continue).
    int openings() const { return openings_; }

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Sequence SpawnNewEnemy();
    BaseCharacter* CreateFighter(int slot, bool player);
    void ShowBattleStartAdvert();

    std::unique_ptr<BattleReferee> referee_;
    bool fightStarted_ = false;
    static inline engine::Ref<InGameManager> current_;
    int openings_ = 0;
};
