#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/match/FrameMeter.h"
#include "game/match/TrainingSettings.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
class BaseCharacter;
class CheckAtkCollider;
class HitBoxOverlay;
class NpcControl;
class PlayerControl;
class TrainingDummyBrain;

// The training room's controller, on the battle HUD: in a training match it puts the dummy's brain
// in front of the computer's, applies the options (dummy behaviour, infinite KI, the hit-box
// overlay), resets both fighters to their marks with one key, opens the options panel (a key, a
// controller button or the HUD's button) and runs the frame meter of the player's moves. In any
// other match it does nothing.
class TrainingRoom : public engine::Component {
public:
    // Virtual buttons (content/input.json): open the options panel, reset positions.
    static constexpr std::string_view kPanelButton = "TRAINING_MENU";
    static constexpr std::string_view kResetButton = "TRAINING_RESET";
    static constexpr int kStripCells = 48;  // frames the meter's strip can show

    engine::Ref<engine::GameObject> panelButton;  // the HUD's button that opens the panel (touch)
    engine::Ref<engine::GameObject> meter;        // the frame meter under the HUD
    engine::Ref<engine::Text> meterText;
    std::vector<engine::Ref<engine::Image>> meterCells;

    // The room of the running training match, or null.
    static TrainingRoom* Current();

    const TrainingSettings& settings() const { return settings_; }
    // Takes new options: applied at once and saved for the next session.
    void Apply(const TrainingSettings& settings);
    // Both fighters back to their marks, idle, with full HP and the KI they started with.
    void ResetPositions();
    // Opens the options panel (the game stands still while it is open).
    void OpenPanel();
    const FrameMeter& frameMeter() const { return frameMeter_; }
    TrainingDummyBrain* dummyBrain() const { return brain_.Get(); }
    HitBoxOverlay* overlay() const { return overlay_.Get(); }

    // What the frame meter sees of the player's fighter this frame. `strikeBox` is its attack
    // box (null: none); moves without a hit box are timed but show no frames of it.
    static FrameMeter::Sample SampleOf(const BaseCharacter& fighter, const CheckAtkCollider* strikeBox);
    // The meter's name of a fighter's state, or empty for a state that is no move.
    static std::string_view MoveName(const BaseCharacter& fighter);

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    // Feeds the frame meter.
    void LateUpdate() override;
    void OnDestroy() override;

private:
    // Finds the fighters once the battle has built them; false until then.
    bool Ready();
    void ShowMeter();

    bool training_ = false;
    bool installed_ = false;
    TrainingSettings settings_;
    FrameMeter frameMeter_;
    int meterShown_ = 0;  // readings shown so far
    engine::Ref<PlayerControl> player_;
    engine::Ref<NpcControl> dummy_;
    engine::Ref<TrainingDummyBrain> brain_;
    engine::Ref<CheckAtkCollider> strikeBox_;
    engine::Ref<HitBoxOverlay> overlay_;
    static inline engine::Ref<TrainingRoom> current_;
};
