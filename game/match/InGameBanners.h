#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Sequence.h"
#include "engine/core/SequenceHandle.h"
#include "game/core/SingletonMono.h"

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine

// The timed parts of the battle HUD: the story's star goals before a fight, the "ready" and
// "fight" banners (with the first-fight help), the story clock with its warning and the quick
// star, the knock-out banner followed by the win or lose banner, and the pause button. It
// shares the fight's flags (decided, clock out, quick star) with the HUD's controller.
class InGameBanners : public SingletonMono<InGameBanners> {
public:
    static constexpr float kStoryClockSeconds = 300.0f;
    static constexpr float kWarningSeconds = 10.0f;    // left on the clock when the warning shows
    static constexpr float kQuickStarSeconds = 120.0f;  // left on the clock for the quick star
    // The clock sums frame steps, which carry rounding; a second's thousandth is far below a frame.
    static constexpr double kClockTolerance = 1e-3;  // seconds
    static constexpr float kBannerTweenSeconds = 0.2f;
    static constexpr float kStarGoalsSeconds = 2.0f;
    static constexpr float kBannerHoldSeconds = 1.0f;
    static constexpr float kReadyGapSeconds = 0.5f;
    static constexpr float kKnockOutHoldSeconds = 2.0f;
    // Preference keys.
    static constexpr const char* kReplayKey = "ONREPLAY";      // the fight restarts after a continue
    static constexpr const char* kFirstFightKey = "STARTPLAY";  // present once the first fight was helped
    static constexpr const char* kBoosterStarKey = "USEBOTTERSTORY_";
    static constexpr const char* kHealthStarKey = "HP_80_";
    static constexpr const char* kQuickStarKey = "MINUTE3_";

    engine::Ref<engine::Transform> readyImg;
    engine::Ref<engine::Transform> fightImg;
    engine::Ref<engine::Transform> koImg;
    engine::Ref<engine::Transform> winImg;
    engine::Ref<engine::Transform> loseImg;
    engine::Ref<engine::Text> TimeOut;  // the clock; its parent object is the clock's badge
    engine::Ref<engine::GameObject> StartComlile;
    engine::Ref<engine::GameObject> StarBooster;
    engine::Ref<engine::GameObject> Star80hp;
    engine::Ref<engine::GameObject> Star3Minute;

    // The HUD of the running battle, or null outside a battle (never creates one).
    static InGameBanners* Current();
    // The clock as the HUD writes it: "05 : 00" for 300 s, "01 : 05" for 65.5 s.
    static std::string ClockText(float seconds);

    // The story's star goals, with the stars this level already holds.
    void CompileStart();
    void ExcuteReadyFX();
    void ExcuteFightFX();
    // The computer's fighter fell: knock-out, then the win banner.
    void ExcuteWinFX();
    // The player's fighter fell: knock-out with its sound, then the lose banner.
    void ExcuteLoseFX();
    void HideAll();
    // The pause button: an interstitial when one is ready, then the pause view.
    void OnPause();
    // A controller unplugged in the middle of a fight pauses it, as the pause button would.
    void Update() override;

    // Seconds left on the story clock.
    double times() const { return times_; }
    bool clockRunning() const { return clockRunning_; }

private:
    engine::Sequence StarGoals();
    engine::Sequence Ready();
    engine::Sequence Fight();
    engine::Sequence Clock();
    engine::Sequence KnockOut(bool playerWon);
    void ShowClock(bool show);

    double times_ = kStoryClockSeconds;
    bool clockRunning_ = false;
    engine::SequenceHandle starGoals_;
    engine::SequenceHandle clock_;
};
