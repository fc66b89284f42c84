/*
 * Turns health and KI values into bar fills, numbers and cost marks, storing each value before
 * touching its widget so the getters answer even without a layout. SetHp restarts a delay during
 * which the trailing bar holds still; Update counts it down and then lowers that bar a step per
 * frame. Update also times the KI cue and grants the health star from the percentage SetHp last
 * stored.
 */
#include "game/match/Hub.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/combat/MatchReferee.h"
#include "game/data/ConfigDataManager.h"
#include "game/data/ConfigFighter.h"
#include "game/data/GameConfig.h"
#include "game/match/InGameGUI.h"

namespace {

constexpr const char* kStoryLevelKey = "STORYNOW";
constexpr const char* kHealthStarKeyPrefix = "HP_80_";

// Nearest whole number, halves to the even neighbour.
int RoundHalfEven(float value) { return static_cast<int>(std::nearbyint(value)); }

}  // namespace

void Hub::SetAvatar(std::string_view image, int num) {
    SetAvatar(engine::Resources::Load<engine::Sprite>(fmt::format(GameConfig::MENU_AVATAR_PATH, image)));
    const auto& table = ConfigDataManager::configFighter;
    // A missing table or a row outside it leaves the old name in place, although the avatar has
    // already changed.
    if (table && num >= 0 && num < static_cast<int>(table->records.size())) {
        nameText_ = table->records[static_cast<std::size_t>(num)].DisplayName();
        if (engine::Text* text = Name_Chrt.Get()) text->SetText(nameText_);
    }
}

void Hub::ShowForm(std::string_view skin) {
    // A form without a portrait of its own keeps the one on show.
    if (std::shared_ptr<engine::Sprite> sprite = engine::Resources::Load<engine::Sprite>(fmt::format(GameConfig::FORM_AVATAR_PATH, skin))) {
        SetAvatar(std::move(sprite));
    }
}

void Hub::SetAvatar(std::shared_ptr<engine::Sprite> sprite) {
    avatar_ = std::move(sprite);
    if (engine::Image* image = IMG_AVATAR.Get()) image->SetSprite(avatar_);
}

void Hub::SetHpFill(float fill) {
    hpFill_ = fill;
    if (engine::Image* image = IMG_HP.Get()) image->SetFillAmount(fill);
}

void Hub::SetDelayFill(float fill) {
    delayHpFill_ = fill;
    if (engine::Image* image = IMG_DELAYHP.Get()) image->SetFillAmount(fill);
}

void Hub::SetHp(float hp_, float maxhp, float hp) {
    // Must run before SetHpFill, as it needs the fill from before this change. If the delay has
    // run out, or the bar was healed past the trailing one, the trailing bar jumps to that old
    // fill. Quick hits add up instead: going 0.9, 0.7, 0.5 within the delay leaves it at 0.9.
    if (hpFill_ > delayHpFill_ || mLastTime < 0.0f) SetDelayFill(hpFill_);
    mLastTime = DelayTime;
    SetHpFill(hp_);
    hptemp = RoundHalfEven(hp_ * 100.0f);
    hpText_.clear();
    fmt::format_to(std::back_inserter(hpText_), "{}/{}", hp >= 0.0f ? hp : 0.0f, maxhp);
    if (engine::Text* text = HpTxt.Get()) text->SetText(hpText_);
}

void Hub::SetMana(float mana_, float maxki) {
    kiFill_ = mana_;
    if (engine::Image* image = IMG_KI.Get()) image->SetFillAmount(mana_);
    // The number is rebuilt from the fraction: 0.5 of 300 shows as 150/300.
    const int ki = RoundHalfEven(mana_ * maxki);
    const int maxKi = static_cast<int>(maxki);
    // Only the text is skipped here; the fill above is set on every call. The stored numbers start
    // at -1, so the first real values are written.
    if (ki == shownKi_ && maxKi == shownMaxKi_) return;
    shownKi_ = ki;
    shownMaxKi_ = maxKi;
    // Written by hand: the number changes most frames while a fighter charges.
    char digits[32];
    // An int needs at most 11 characters, so both numbers and the slash fit and the conversions
    // cannot run out of room.
    char* end = std::to_chars(digits, digits + 15, ki).ptr;
    *end++ = '/';
    end = std::to_chars(end, digits + sizeof digits, maxKi).ptr;
    kiText_.assign(digits, end);
    if (engine::Text* text = KiTxt.Get()) text->SetText(kiText_);
}

void Hub::SetKiCosts(float blast, float teleport, float ultimate, float maxki) {
    // The order must match KiMarks: blast, teleport strike, ultimate move.
    const float costs[] = {blast, teleport, ultimate};
    for (size_t i = 0; i < kiMarks_.size(); ++i) {
        // A move that costs nothing, or more than the bar holds, has no mark.
        const float share = maxki > 0.0f && costs[i] > 0.0f && costs[i] <= maxki ? costs[i] / maxki : 0.0f;
        kiMarks_[i] = share;
        engine::RectTransform* mark = KiMarks[i].Get();
        if (!mark) continue;
        mark->gameObject().SetActive(share > 0.0f);
        // A cost of 30 on a bar of 120 is a share of 0.25, placed at 0.25 from the left, or at
        // 0.75 when the bar fills from the right. kiMarks_ keeps the unmirrored share.
        const float x = kiFromRight ? 1.0f - share : share;
        mark->SetAnchors({x, 0.0f}, {x, 1.0f});
    }
}

void Hub::RefuseForKi() {
    // A further refusal while the cue is up starts its time again.
    kiShortLeft_ = kKiShortTime;
    if (engine::Text* text = KiShortTxt.Get()) {
        text->SetText(kKiShortText);
        text->gameObject().SetActive(true);
    }
}

void Hub::SetMaxHp(float maxHp) { (void)maxHp; }

// The star has to be earned again after a panel is enabled.
void Hub::OnEnable() { MatchReferee::Current().SetStar80hp(false); }

void Hub::OnDisable() { InGameGUI::PauseTime = false; }

void Hub::Update() {
    if (kiShortLeft_ > 0.0f) {
        kiShortLeft_ -= engine::Time::deltaTime();
        engine::Text* text = KiShortTxt.Get();
        if (kiShortLeft_ <= 0.0f && text) text->gameObject().SetActive(false);
    }
    mLastTime -= engine::Time::deltaTime();
    // The maximum stops the trailing bar at the HP bar and lifts it there after healing. A gap of
    // 0.1 takes about 100 frames to close.
    if (mLastTime < 0.0f) SetDelayFill(std::max(hpFill_, delayHpFill_ - kDelayBarStep));

    MatchReferee& referee = MatchReferee::Current();
    // PauseTime marks the fight as decided. Both panels run this code, so the name check keeps the
    // opponent's health from earning the star.
    if (InGameGUI::PauseTime && referee.gameMode() == GameMode::ARCADE && gameObject().name() == kPlayerPanelName &&
        referee.isWin() && hptemp >= kHealthStarPercent) {
        referee.SetStar80hp(true);
        const std::string key = kHealthStarKeyPrefix + std::to_string(engine::PlayerPrefs::GetInt(kStoryLevelKey, 0));
        // The key's presence is what counts, not its value. This branch can be reached on many
        // frames, and the check limits it to one write.
        if (!engine::PlayerPrefs::HasKey(key)) engine::PlayerPrefs::SetInt(key, 0);
    }
}
