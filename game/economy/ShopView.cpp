/*
 * Runs the fighter shop from set-up to purchase. Setup builds the tiles once, reads ownership into
 * them and selects the profile's fighter. A tile click goes to OnOwnedClicked or OnLockedClicked,
 * which set choose before calling OnChooseFighter because that flag decides whether the selection
 * may be saved. A locked click also leaves its slot in fIndex, on which OnPrice and the advert
 * handler act later. Both purchase paths end in FinishUnlock, which re-reads ownership, rebinds
 * the clicks and selects the new fighter.
 */
#include "game/economy/ShopView.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/services/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioManager.h"
#include "game/data/ConfigDataManager.h"
#include "game/data/ConfigFighterRecord.h"
#include "game/economy/ShopCurtain.h"
#include "game/economy/ShopFighterInfo.h"
#include "game/economy/ShopFighterTile.h"
#include "game/economy/ShopItem.h"
#include "game/match/GameManager.h"
#include "game/save/DataManager.h"
#include "game/ui/DialogManager.h"
#include "game/ui/MessageDialogParams.h"
#include "game/ui/ViewManager.h"
#include "game/ui/ViewParts.h"

using ViewParts::Show;
using ViewParts::Write;

namespace {

constexpr const char* kIntroFolder = "UI/Intro/";

}  // namespace

void ShopView::Setup(const ViewParams*) {
    if (!shopView) shopView = this;
    CTUnlock = 0;
    count_Ct = 0;
    choose = true;
    ShowZeni(DataManager::I()->zeni());
    Write(txt_bar, kTitle);
    if (!fighterListBuilt) InitFighterList();
    CheckUnlockData();
    setup_buystring();
    Write(CountCharacter, std::to_string(CTUnlock) + " / " + std::to_string(count_Ct));
    CheckUnlockData();
    // The player's last chosen fighter, as the walk-in selects it: selecting the match rules'
    // fighter here would store it as the choice (slot 0 when the game has just started).
    OnChooseFighter(DataManager::I()->saveData.lastHeroChoose());
    ShowNameAndStats();
}

void ShopView::Refresh() {
    if (shopItemList.empty()) return;
    // Shop tiles stand for the priced fighters only, in table order.
    size_t k = 0;
    // Two indexes run side by side: slot walks the table and k the shop tiles. With prices 0, 500,
    // 0, 800, tile 0 stands for slot 1 and tile 1 for slot 3.
    for (int slot = 0; slot < ShopFighterInfo::TableSize() && k < shopItemList.size(); ++slot) {
        const ConfigFighterRecord* record = ShopFighterInfo::Record(slot);
        if (record->unlock_price == 0) continue;
        if (ShopItem* item = shopItemList[k].Get()) {
            if (DataManager::I()->IsUnlockCharacter(record->name)) item->SetUnlocked(true);
        }
        // Advances even when the tile reference is empty, or the tiles after it would be matched
        // to the wrong fighters.
        ++k;
    }
}

bool ShopView::PreWalkIn() {
    Refresh();
    return View::PreWalkIn();
}

void ShopView::WalkedIn() {
    ResetData();
    ShopCurtain::Lower();
}

void ShopView::WalkedOut() {}

void ShopView::ResetData() {
    GameManager::I()->map = 0;
    // The chosen fighter is owned: its panel replaces a locked preview left from an earlier visit.
    choose = true;
    ShowUnlockPanel(true);
    OnChooseFighter(DataManager::I()->saveData.lastHeroChoose());
    ShowNameAndStats();
}

void ShopView::InitFighterList() {
    fighterList.clear();
    count_Ct = ShopFighterInfo::TableSize();
    engine::Transform* parent = fighterListContent.Get();
    if (!parent || !characterItem.valid()) {
        engine::Log::Error("ShopView: no tile template or tile parent; the roster is not shown");
    } else if (const auto& table = ConfigDataManager::configFighter) {
        for (const ConfigFighterRecord& record : table->records) {
            if (record.price_type == CurrencyType::COMMING_SOON) continue;
            engine::GameObject* tile = engine::Instantiate(characterItem, parent);
            tile->transform().SetLocalScale(glm::vec3(kTileScale));
            const int position = static_cast<int>(fighterList.size());
            // Named by slot, so a tile can be found by its path.
            tile->SetName(characterItem.name() + std::to_string(position));
            // Integer division gives the row and the remainder the column. With 9 columns and a
            // step of (100, -100), position 10 is column 1 of row 1, at tileOrigin + (100, -100).
            // tileColumns must not be zero.
            if (auto* rect = dynamic_cast<engine::RectTransform*>(&tile->transform())) {
                rect->SetAnchoredPosition(tileOrigin + glm::vec2(static_cast<float>(position % tileColumns) * tileStep.x,
                                                                 static_cast<float>(position / tileColumns) * tileStep.y));
            }
            // A tile without the component still takes an entry, which keeps list indexes equal to
            // tile positions; users of the list test for the empty reference.
            fighterList.emplace_back(tile->GetComponent<ShopFighterTile>());
        }
    }
    // Set even after the error above, so later set-ups neither log it again nor retry the build.
    fighterListBuilt = true;
    Show(Unlock, true);
    Show(Lock, false);
}

void ShopView::CheckUnlockData() {
    count_Ct = ShopFighterInfo::TableSize();
    engine::Ref<ShopView> self(this);
    for (size_t i = 0; i < fighterList.size(); ++i) {
        ShopFighterTile* tile = fighterList[i].Get();
        const ConfigFighterRecord* record = ShopFighterInfo::Record(static_cast<int>(i));
        if (!tile || !record) continue;
        const int slot = static_cast<int>(i);
        engine::Button* button = tile->BTN_CHOOSE.Get();
        // This method runs again after each unlock. Without the removal, a click on a newly bought
        // fighter would still run its locked handler as well as the owned one.
        if (button) button->onClick().RemoveAllListeners();
        tile->SetChoosed(false);
        if (DataManager::I()->IsUnlockCharacter(record->name)) {
            ++CTUnlock;
            // ShowData returns before it reads the slot of an owned fighter, so -1 is only a
            // filler.
            tile->ShowData(record->image, true, -1);
            // The handler holds a reference and tests it, so a click after the view is gone does
            // nothing.
            if (button) button->onClick().AddListener([self, slot] {
                if (self) self->OnOwnedClicked(slot);
            });
        } else {
            tile->ShowData(record->image, false, slot);
            if (button) button->onClick().AddListener([self, slot] {
                if (self) self->OnLockedClicked(slot);
            });
        }
    }
}

void ShopView::OnOwnedClicked(int slot) {
    choose = true;
    ShowUnlockPanel(true);
    AudioManager::I()->PlaySound(MenuSoundIndex::SELECT_CHARACTER);
    OnChooseFighter(slot);
    ShowNameAndStats();
}

void ShopView::OnLockedClicked(int slot) {
    choose = false;
    ShowUnlockPanel(false);
    AudioManager::I()->PlaySound(MenuSoundIndex::SELECT_CHARACTER);
    OnChooseFighter(slot);
    // Clears all three icons first, since the previous locked fighter may have used a different
    // route.
    hideicon_price(3);
    if (ShopUnlockRoutes::IsZeniSlot(slot)) {
        Show(ICON_PRICE[0], true);
        Write(Txt_Lock, buy_character[static_cast<size_t>(slot)]);
    } else if (ShopUnlockRoutes::IsAdvertSlot(slot)) {
        Show(ICON_PRICE[2], true);
        Write(Txt_Lock, ShopUnlockRoutes::WatchProgress(slot));
    } else {
        // Not sold here: the locked panel names no price.
        Write(Txt_Lock, "");
    }
    ShowNameAndStats();
    // Owned clicks leave fIndex alone, so it keeps the last locked slot clicked.
    fIndex = slot;
}

void ShopView::OnChooseFighter(int chooseIndex) {
    // Set for a locked preview too, because ShowNameAndStats reads the slot from here; call that
    // method after this one.
    GameManager::I()->player = chooseIndex;
    const ConfigFighterRecord* record = ShopFighterInfo::Record(chooseIndex);
    if (record) {
        if (engine::Image* portrait = P1Image.Get()) {
            portrait->SetSprite(engine::Resources::Load<engine::Sprite>(std::string(kIntroFolder) + record->image));
            portrait->SetPreserveAspect(true);
        }
    }
    // Only an owned fighter becomes the chosen one: set-up selects the match's fighter, which a
    // preview may have left on a locked slot.
    if (choose && record && DataManager::I()->IsUnlockCharacter(record->name)) {
        DataManager::I()->saveData.SetLastHeroChoose(chooseIndex);
        DataManager::I()->SaveGameData();
    }
    const auto tileAt = [this](int index) -> ShopFighterTile* {
        if (index < 0 || index >= static_cast<int>(fighterList.size())) return nullptr;
        return fighterList[static_cast<size_t>(index)].Get();
    };
    // The old tile is cleared before the new one is lit, so choosing the same slot twice leaves it
    // highlighted.
    if (ShopFighterTile* old = tileAt(currentIndex)) old->SetChoosed(false);
    if (ShopFighterTile* now = tileAt(chooseIndex)) now->SetChoosed(true);
    currentIndex = chooseIndex;
}

void ShopView::ShowNameAndStats() {
    const int slot = GameManager::I()->player;
    const ConfigFighterRecord* record = ShopFighterInfo::Record(slot);
    Write(Name_Ct, record ? record->DisplayName() : std::string());
    const ShopFighterInfo::Stats stats = ShopFighterInfo::BaseStats(slot);
    Write(HP, stats.hp);
    Write(KI, stats.ki);
}

void ShopView::ShowUnlockPanel(bool owned) {
    Show(Unlock, owned);
    Show(Lock, !owned);
}

void ShopView::ShowZeni(int amount) { Write(zenie, std::to_string(amount)); }

// OnLockedClicked prints these texts and OnPrice parses the price back out of them, so Setup has
// to fill them before a tile can be clicked.
void ShopView::setup_buystring() { buy_character = ShopUnlockRoutes::PriceTexts(); }

void ShopView::hideicon_price(int num) {
    // The second bound lets num exceed the number of icons without reading past the array.
    for (int i = 0; i < num && i < static_cast<int>(ICON_PRICE.size()); ++i) Show(ICON_PRICE[static_cast<size_t>(i)], false);
}

void ShopView::OnPrice() {
    AudioManager::I()->PlaySound(MenuSoundIndex::CLICK);
    if (ShopUnlockRoutes::IsZeniSlot(fIndex)) {
        // The route check comes first because it also proves fIndex is a valid index into
        // buy_character. A text that yields no price buys nothing.
        const std::optional<int> price = ShopFighterInfo::ParsePrice(buy_character[static_cast<size_t>(fIndex)]);
        if (price) UnlocFighterZENIE(fIndex, *price);
    } else if (ShopUnlockRoutes::IsAdvertSlot(fIndex)) {
        engine::IAdvertService& adverts = engine::Services::Adverts();
        // This only starts the advert. Counting it and perhaps unlocking the fighter wait for
        // RewardedAdCompletedHandler.
        if (adverts.IsRewardedReady()) adverts.ShowRewarded();
    }
}

void ShopView::UnlocFighterZENIE(int fighterIndex, int PRICE) {
    const ConfigFighterRecord* record = ShopFighterInfo::Record(fighterIndex);
    if (!record) return;
    DataManager* profile = DataManager::I();
    // Pressing again on an owned fighter must not charge twice.
    if (profile->IsUnlockCharacter(record->name)) return;
    // An exact balance is enough: 550 zeni buys a fighter priced at 550, while 549 brings up the
    // message and leaves the profile unchanged.
    if (profile->zeni() < PRICE) {
        DialogManager::Show(DialogIndex::MessageDialog, MessageDialogParams{kNotEnough});
        return;
    }
    // Read before the purchase so that the count-down starts from the old balance.
    temp_coin = profile->zeni();
    profile->UnlockNewCharacterZENIE(PRICE, record->name);
    StartSequence(AnimationXCoin(temp_coin));
    if (fighterIndex < static_cast<int>(fighterList.size())) {
        if (ShopFighterTile* tile = fighterList[static_cast<size_t>(fighterIndex)].Get()) tile->unlockzenie();
    }
    FinishUnlock(fighterIndex);
}

void ShopView::UnlocFighterADS(int fighterIndex, int PRICE, int num) {
    const ConfigFighterRecord* record = ShopFighterInfo::Record(fighterIndex);
    if (!record) return;
    // PRICE is the number watched here, not zeni. At 2 of 3 the text becomes "Watch 2/3"; at 3 of
    // 3 the fighter is unlocked.
    if (PRICE >= num) {
        if (!DataManager::I()->IsUnlockCharacter(record->name)) DataManager::I()->UnlockNewCharacterADS(record->name);
        FinishUnlock(fighterIndex);
    } else {
        Write(Txt_Lock, "Watch " + std::to_string(PRICE) + "/" + std::to_string(num));
    }
}

void ShopView::FinishUnlock(int slot) {
    choose = true;
    ShowUnlockPanel(true);
    DataManager::I()->saveData.SetLastHeroChoose(slot);
    DataManager::I()->SaveGameData();
    // CheckUnlockData adds to CTUnlock without clearing it, so it must start at zero or the owned
    // count would include the previous pass.
    CTUnlock = 0;
    CheckUnlockData();
    Write(CountCharacter, std::to_string(CTUnlock) + " / " + std::to_string(count_Ct));
    // Has to follow CheckUnlockData, which removes the highlight from the tiles it refreshes.
    OnChooseFighter(slot);
    ShowNameAndStats();
}

// Steps down by kCoinStep and finishes on the exact balance. From 1000 to 450 it shows 980, 960
// and so on to 460; the next value, 440, is below 450, so it writes 450 and ends.
engine::Sequence ShopView::AnimationXCoin(int num1) {
    int shown = num1;
    while (true) {
        const int v = shown - kCoinStep;
        // Read again at each step, so a balance that changes during the count becomes the new end
        // point.
        const int balance = DataManager::I()->zeni();
        if (v < balance) {
            ShowZeni(balance);
            co_return;
        }
        ShowZeni(v);
        shown = v;
        co_await engine::WaitSeconds(kCoinStepSeconds);
    }
}

void ShopView::RewardedAdCompletedHandler() {
    // Adverts watched for a fighter already owned count for nothing.
    const ConfigFighterRecord* record = ShopFighterInfo::Record(fIndex);
    if (!record || DataManager::I()->IsUnlockCharacter(record->name)) return;
    // Counts before the totals are read below, so this advert is included. A slot without an
    // advert route returns false and stops here.
    if (!ShopUnlockRoutes::CountWatched(fIndex)) return;
    UnlocFighterADS(fIndex, ShopUnlockRoutes::Watched(fIndex), ShopUnlockRoutes::Required(fIndex));
}

void ShopView::checkhideitem(int num) {
    if (num < 0 || num >= static_cast<int>(fighterList.size())) return;
    if (ShopFighterTile* tile = fighterList[static_cast<size_t>(num)].Get()) tile->unlockitem();
}

void ShopView::OnBack() {
    AudioManager::I()->PlaySound(MenuSoundIndex::BACK);
    // The change of view is handed to the curtain as a callback instead of being made here
    // directly.
    ShopCurtain::Raise([] { ViewManager::BackEmptyWithView(ViewIndex::MenuView, nullptr, nullptr); });
}

void ShopView::OnEnable() {
    // Paired with the Stop in OnDisable, so a disabled shop does not count adverts finished
    // elsewhere.
    advertListener_.Listen(*this, &ShopView::RewardedAdCompletedHandler);
}

void ShopView::OnDisable() {
    advertListener_.Stop();
}
