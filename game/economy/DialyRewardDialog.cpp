/*
 * Shows the login ladder and pays one day per press. ResetReward reads the ladder's state into the
 * day objects, the ticks and indexRewardNow; GetRewardCoin then claims that day through
 * DialyRewardLadder and redraws. A fighter claim is the exception, because it restarts the ladder
 * and a redraw would empty the dialog.
 */
#include "game/economy/DialyRewardDialog.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioManager.h"
#include "game/data/ConfigDataManager.h"
#include "game/data/GameConfig.h"
#include "game/economy/DialyRewardLadder.h"
#include "game/ui/DialogManager.h"
#include "game/ui/ViewManager.h"
#include "game/ui/ViewParts.h"

using ViewParts::At;
using ViewParts::Clickable;
using ViewParts::Show;
using ViewParts::Write;

void DialyRewardDialog::OnEnable() {
    BaseDialog::OnEnable();
    // The button stays off until ResetReward has found a day to pay.
    Clickable(BtnClaim, false);
}

void DialyRewardDialog::Setup(const DialogParams*) { ResetReward(); }

void DialyRewardDialog::ResetReward() {
    Clickable(BtnClaim, false);
    indexList = DialyRewardLadder::Index();
    for (int i = 0; i < DialyRewardLadder::kDays; ++i) {
        // With index 2 and only day 0 claimed, days 0 to 2 show, day 0 has a tick, and the button
        // pays day 1.
        Show(At(GetGiftDAY, i), i <= indexList);
        Show(At(GetV, i), i <= indexList && DialyRewardLadder::IsClaimed(i));
    }
    const std::optional<int> next = DialyRewardLadder::NextClaimableDay();
    // -1 means nothing to claim, and GetRewardCoin returns early on it.
    indexRewardNow = next ? *next : -1;
    Clickable(BtnClaim, next.has_value());
    CharacterReward = DialyRewardLadder::NextFighterSlot();
    const auto& fighters = ConfigDataManager::configFighter;
    // Without a fighter row for the slot, the name and portrait keep what they had; the claim
    // button is already set by now.
    if (!fighters || CharacterReward >= static_cast<int>(fighters->records.size())) return;
    const ConfigFighterRecord& row = fighters->records[static_cast<size_t>(CharacterReward)];
    Write(P1Name, row.DisplayName());
    if (engine::Image* portrait = P1Image.Get()) {
        portrait->SetSprite(engine::Resources::Load<engine::Sprite>(fmt::format(GameConfig::MENU_AVATAR_PATH, row.image)));
        // White shows the sprite in its own colours; a dark fill stands in when no sprite loaded.
        portrait->SetColor(portrait->sprite() ? engine::Color::White() : engine::Color::FromBytes(24, 28, 48));
    }
}

void DialyRewardDialog::GetRewardCoin() {
    AudioManager::I()->PlaySound(MenuSoundIndex::CLICK);
    if (indexRewardNow < 0) return;
    const DialyRewardLadder::Claim claim = DialyRewardLadder::ClaimDay(indexRewardNow);
    // A refused claim means the dialog no longer matches the ladder, so it is read again.
    if (!claim.paid) {
        ResetReward();
        return;
    }
    engine::Log::Infof("login ladder: day {} claimed ({} zeni{})", indexRewardNow, claim.zeni,
                       claim.fighter >= 0 ? ", fighter slot " + std::to_string(claim.fighter) : "");
    const int paidDay = indexRewardNow;
    ViewManager::RefreshView();  // the menu's coin text
    if (claim.fighter >= 0) {
        // The ladder restarted: every tick stays as it was shown until the dialog is closed.
        Show(At(GetV, paidDay), true);
        // ClaimDay has already cleared the claimed flags and put the index at -1, so ResetReward
        // would hide all seven days. The button and indexRewardNow are switched off by hand
        // instead, which stops a second press.
        Clickable(BtnClaim, false);
        indexRewardNow = -1;
        return;
    }
    ResetReward();
}

void DialyRewardDialog::OnClose() {
    AudioManager::I()->PlaySound(MenuSoundIndex::CLICK);
    DialogManager::Hide(this);
    // Called after Hide; it may be empty when no hook is installed.
    if (onClosed) onClosed();
}

