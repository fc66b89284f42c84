#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "game/combat/FighterPanel.h"

namespace engine {
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace engine

// One fighter's HUD panel: avatar, name, HP bar with a trailing damage bar, KI bar and the
// numbers. The panel keeps every value itself (fills and texts) and shows them on its images
// and texts when the layout has given it some; the fighters only ever call the setters.
class Hub : public FighterPanel {
public:
    // Seconds without new damage before the trailing bar follows the HP bar.
    static constexpr float DelayTime = 0.8f;
    // How much of the bar the trailing bar closes per frame.
    static constexpr float kDelayBarStep = 0.001f;
    // The share of maximum HP (whole percent) a story win must keep for the health star.
    static constexpr int kHealthStarPercent = 70;
    // The panel object the player's fighter uses.
    static constexpr const char* kPlayerPanelName = "P1";

    engine::Ref<engine::Image> IMG_AVATAR;
    engine::Ref<engine::Image> IMG_HP;
    engine::Ref<engine::Image> IMG_KI;
    engine::Ref<engine::Image> IMG_DELAYHP;
    engine::Ref<engine::Text> Name_Chrt;
    engine::Ref<engine::Text> HpTxt;
    engine::Ref<engine::Text> KiTxt;
    // The "not enough KI" cue, and the marks of the KI moves' costs on the KI bar (blast,
    // teleport strike, ultimate move), each a thin tick laid by its anchors along the bar.
    engine::Ref<engine::Text> KiShortTxt;
    std::array<engine::Ref<engine::RectTransform>, 3> KiMarks;
    bool kiFromRight = false;  // the KI bar fills from the right (the opponent's panel)
    float mLastTime = 0.0f;
    int hptemp = 0;  // HP shown, whole percent of the maximum

    // Avatar "UI/MenuAvatar/" + image and the name of row num of the fighter table.
    void SetAvatar(std::string_view image, int num);
    void SetAvatar(std::shared_ptr<engine::Sprite> sprite);
    // hp_ is the fraction of the maximum, hp the value (shown as 0 when below).
    void SetHp(float hp_, float maxhp, float hp) override;
    // mana_ is the fraction of the maximum.
    void SetMana(float mana_, float maxki) override;
    // The portrait of that form ("UI/FormAvatar/" + skin); the name stays the fighter's.
    void ShowForm(std::string_view skin) override;
    void SetKiCosts(float blast, float teleport, float ultimate, float maxki) override;
    void RefuseForKi() override;
    // Seconds the "not enough KI" cue shows.
    static constexpr float kKiShortTime = 0.9f;
    static constexpr const char* kKiShortText = "not enough KI";
    // Where the cost marks stand, as shares of the bar from where it fills; whether the cue shows.
    const std::array<float, 3>& kiMarks() const { return kiMarks_; }
    bool kiShortShown() const { return kiShortLeft_ > 0.0f; }
    // The maximum shows through SetHp; kept for the battle scene's call.
    void SetMaxHp(float maxHp);

    // What the panel shows now.
    float hpFill() const { return hpFill_; }
    float delayHpFill() const { return delayHpFill_; }
    float kiFill() const { return kiFill_; }
    const std::string& hpText() const { return hpText_; }
    const std::string& kiText() const { return kiText_; }
    const std::string& nameText() const { return nameText_; }
    const std::shared_ptr<engine::Sprite>& avatar() const { return avatar_; }

    void OnEnable() override;
    void OnDisable() override;
    // The trailing bar and the health star.
    void Update() override;

private:
    void SetHpFill(float fill);
    void SetDelayFill(float fill);

    float hpFill_ = 1.0f;
    float delayHpFill_ = 1.0f;
    float kiFill_ = 0.0f;
    std::string hpText_;
    std::string kiText_;
    // The KI numbers the text shows: KI moves every frame while charging, the text only when
    // a whole number changes.
    int shownKi_ = -1;
    int shownMaxKi_ = -1;
    std::string nameText_;
    std::array<float, 3> kiMarks_{};
    float kiShortLeft_ = 0.0f;
    std::shared_ptr<engine::Sprite> avatar_;
};
