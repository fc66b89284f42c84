/*
 * Runs view transitions as sequences over a pool of views. Switch records the request, updates the
 * history and starts either ExecuteWalkOut or, with nothing on screen, LoadNextView; the walk-out
 * ends in LoadNextView, which starts ExecuteWalkIn, which runs the callback. The steps share
 * currentViewIndex, paramSwitchView and switchAction, so a later request overwrites what a
 * cancelled transition would have used. Init must have run before a request shows anything. The
 * rest reads and writes preference counters.
 */
#include "game/ui/ViewManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/pool/PoolManager.h"
#include "engine/pool/SpawnPool.h"
#include "engine/prefs/PlayerPrefs.h"

namespace {

// Every index that has a pooled view, in the order of the enumeration.
constexpr ViewIndex kPooledViews[] = {
    ViewIndex::EmptyView,        ViewIndex::MenuView,       ViewIndex::ArcadeView, ViewIndex::VersusView,
    ViewIndex::PrepareFightView, ViewIndex::SettingView,    ViewIndex::CreditView, ViewIndex::PauseView,
    ViewIndex::HelpView,         ViewIndex::SelectModeView, ViewIndex::ShopView,   ViewIndex::RewardView,
    ViewIndex::IAPShopView,      ViewIndex::TutorialView,   ViewIndex::CasinoView, ViewIndex::Reborn,
};

// The first-run values of the advert targets of roster slots 11, 12, 13, 17, 19 and 24.
constexpr int kFirstRunMaxAds[] = {10, 10, 10, 15, 15, 15};
// Sizes both key arrays in ISGAMESTART and bounds the loop over kFirstRunMaxAds, so it must match
// that array's length.
constexpr int kAdvertSlotCount = 6;
// Sizes the quest key list in ISGAMESTART; a value above the number of keys would leave null keys
// at its end.
constexpr int kQuestCount = 7;
// Also the lower bound LoginLadderIndex clamps to, so day 0 stays distinct from no reward at all.
constexpr int kNoDailyRewardYet = -1;
// Never equals a "MM/dd/yyyy" date, so the first visit counts as a broken login streak.
constexpr const char* kNoLastDay = "10101010";

void Increment(const char* key) { engine::PlayerPrefs::AddToInt(key, 1); }

// An absent key reads as 0, so callers cannot tell it from a stored zero.
int Read(const char* key) { return engine::PlayerPrefs::GetInt(key, 0); }

}  // namespace

void ViewManager::SwitchView(ViewIndex viewID) { I()->Switch(viewID, nullptr, nullptr); }

void ViewManager::SwitchView(ViewIndex viewID, std::function<void()> callback) {
    I()->Switch(viewID, nullptr, std::move(callback));
}

void ViewManager::SwitchView(ViewIndex viewID, std::shared_ptr<const ViewParams> viewParams,
                             std::function<void()> callback) {
    I()->Switch(viewID, std::move(viewParams), std::move(callback));
}

void ViewManager::SwitchView(std::function<void()> callback) {
    I()->Switch(ViewIndex::EmptyView, nullptr, std::move(callback));
}

void ViewManager::BackEmptyWithView(ViewIndex viewID, std::shared_ptr<const ViewParams> viewParams,
                                    std::function<void()> callback) {
    // Only the older entries go: Switch still pushes the view being left. With Shop shown and a
    // history of [Menu], going to Casino leaves [Shop].
    stackView.clear();
    I()->Switch(viewID, std::move(viewParams), std::move(callback));
}

void ViewManager::SwitchPrevious(std::shared_ptr<const ViewParams> viewParams, std::function<void()> callback) {
    if (stackView.empty()) {
        engine::Log::Error("[ViewManager] SwitchPrevious with an empty history; the view stays");
        return;
    }
    // The entry is not popped here; Switch finds the requested index on top of the history and
    // pops it.
    I()->Switch(stackView.back(), std::move(viewParams), std::move(callback));
}

void ViewManager::RefreshView() {
    if (View* view = I()->currentView()) view->Refresh();
}

bool ViewManager::HasView(ViewIndex viewID) {
    const std::optional<std::string_view> name = ViewPoolName(viewID);
    if (!name) return false;
    // Asks the pool manager directly instead of using viewPool, so the answer does not depend on
    // Init having run.
    engine::SpawnPool* pool = engine::PoolManager::Get(kPoolName);
    return pool && pool->HasPrefab(std::string(*name));
}

void ViewManager::Switch(ViewIndex viewID, std::shared_ptr<const ViewParams> viewParams,
                         std::function<void()> callback) {
    // Both are stopped before the request fields change, so no half-finished transition can pick
    // up the new request or run its callback.
    StopSequence(walkIn_);
    StopSequence(walkOut_);
    currentViewIndex = viewID;
    paramSwitchView = std::move(viewParams);
    switchAction = std::move(callback);
    // Before start-up has taken the pool the request is only recorded; Init shows it.
    if (!initialized_) return;
    // Asking for the view on top of the history counts as going back. From Menu to Shop the
    // history becomes [Menu]; a switch to Menu then pops it to [], while a switch to Casino would
    // make it [Menu, Shop].
    if (!stackView.empty() && stackView.back() == viewID) {
        stackView.pop_back();
    } else if (View* shown = currentView_.Get()) {
        stackView.push_back(shown->viewID);
    }
    // Nothing is on screen on the first switch, or when a walk-out was cancelled after releasing
    // its view, so there is nothing to walk out.
    if (!currentView_) {
        LoadNextView();
    } else {
        walkOut_ = StartSequence(ExecuteWalkOut());
    }
}

void ViewManager::Awake() {
    // The first manager to wake keeps the handle; a later one does not replace it.
    if (!Instance) Instance = this;
    // Reset at each wake, unlike the values in ISGAMESTART, which are written behind a first-run
    // check.
    engine::PlayerPrefs::SetInt(kLevelStoryKey, 0);
}

void ViewManager::Start() {
    ISGAMESTART();
    StartSequence(Init());
}

engine::Sequence ViewManager::Init() {
    // Requests made before this point only fill the request fields; the last one wins and is shown
    // below.
    co_await engine::EndOfFrame{};
    viewDictionary.clear();
    // The name is dereferenced unchecked, so an index added to kPooledViews must also have a name
    // in ViewPoolName.
    for (const ViewIndex index : kPooledViews) viewDictionary.emplace(index, std::string(*ViewPoolName(index)));
    stackView.clear();
    viewPool = engine::PoolManager::Get(kPoolName);
    if (!viewPool) engine::Log::Errorf("[ViewManager] the pool \"{}\" was not found; no view can be shown", kPoolName);
    // Must be set before the call below, or Switch would return after merely recording the request
    // again.
    initialized_ = true;
    // The arguments are copies, so Switch can store them back into the same fields. As the history
    // is empty and no view is shown, this goes straight to LoadNextView.
    Switch(currentViewIndex, paramSwitchView, switchAction);
}

void ViewManager::LoadNextView() {
    // A view still held here was spawned and set up, but its walk-in was cancelled before taking
    // it over. It goes back to the pool, or it would stay parked off-screen.
    if (View* waiting = nextView_.Get()) ReturnToPool(*waiting);
    nextView_.Reset();
    engine::GameObject* spawned = nullptr;
    if (const auto entry = viewDictionary.find(currentViewIndex);
        entry != viewDictionary.end() && viewPool && viewPool->HasPrefab(entry->second)) {
        engine::SpawnParams params;
        params.parent = &transform();
        spawned = viewPool->Spawn(entry->second, params);
    }
    View* view = spawned ? spawned->GetComponent<View>() : nullptr;
    if (!view) {
        // The spawned object carries no View component, so it is returned at once. On this error
        // path no walk-in starts and the callback does not run.
        if (spawned) viewPool->Despawn(spawned);
        engine::Log::Error(std::string(kNotFound) + std::string(ViewIndexName(currentViewIndex)));
        return;
    }
    nextView_ = view;
    MoveViewToStandByViewsArea(*view);
    // The view gets a raw pointer. The manager's shared pointer keeps the parameters alive until
    // the next switch replaces them, so a view needing them longer must copy what it uses.
    view->Setup(paramSwitchView.get());
    walkIn_ = StartSequence(ExecuteWalkIn());
}

engine::Sequence ViewManager::ExecuteWalkIn() {
    View* view = nextView_.Get();
    if (!view) co_return;
    // The view becomes the current one before its animation starts, so a switch during the walk-in
    // finds it and walks it out.
    currentView_ = view;
    view->viewID = currentViewIndex;
    nextView_.Reset();
    view->PreWalkIn();
    MoveViewToCamera(*view);
    co_await engine::WaitSeconds(view->WalkIn());
    // Read again through the handle, because the view may have been destroyed during the wait.
    if (View* shown = currentView_.Get()) shown->WalkedIn();
    if (switchAction) {
        // The callback may switch again, which replaces switchAction: run it from a local.
        const std::function<void()> action = std::exchange(switchAction, nullptr);
        action();
    }
}

engine::Sequence ViewManager::ExecuteWalkOut() {
    if (View* leaving = currentView_.Get()) {
        leaving->PreWalkOut();
        co_await engine::WaitSeconds(leaving->WalkOut());
    }
    // The view stays current throughout the wait, so a switch that cancels this sequence can still
    // find it and walk it out anew.
    if (View* leaving = currentView_.Get()) leaving->WalkedOut();
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    if (View* leaving = currentView_.Get()) ReturnToPool(*leaving);
    // Cleared even if the view was already gone, leaving the screen empty before the next view is
    // loaded.
    currentView_.Reset();
    co_await engine::NextFrame{};
    LoadNextView();
    co_await engine::NextFrame{};
}

void ViewManager::MoveViewToStandByViewsArea(View& view) {
    engine::Transform& t = view.transform();
    t.SetParent(&transform(), false);
    t.SetLocalScale(glm::vec3(1.0f));
    // The default position, one million units to the left, keeps the view out of sight while Setup
    // fills it.
    t.SetLocalPosition(standByPos);
}

void ViewManager::MoveViewToCamera(View& view) {
    engine::Transform& t = view.transform();
    t.SetParent(&transform(), false);
    t.SetLocalScale(glm::vec3(1.0f));
    t.SetLocalPosition(originPos);
}

void ViewManager::ReturnToPool(View& view) {
    engine::GameObject* object = &view.gameObject();
    // Skips an object the pool manager does not count as spawned, so a view already returned is
    // not despawned twice.
    if (engine::PoolManager::IsSpawned(object)) engine::PoolManager::Despawn(object);
}

void ViewManager::ISGAMESTART() {
    using engine::PlayerPrefs;
    // Only the key's presence matters, which is why storing 0 at the end is enough. It is set
    // after the defaults, so the check cannot pass before they have been written.
    if (PlayerPrefs::HasKey(kFirstRunKey)) return;
    PlayerPrefs::SetInt(LOCK_CHARACTER, 0);
    const char* const ads[kAdvertSlotCount] = {ADS_11, ADS_12, ADS_13, ADS_17, ADS_19, ADS_24};
    for (const char* key : ads) PlayerPrefs::SetInt(key, 0);
    const char* const maxAds[kAdvertSlotCount] = {MAXADS_11, MAXADS_12, MAXADS_13, MAXADS_17, MAXADS_19, MAXADS_24};
    // Keys and values are paired by position: index 3 gives MAXADS_17 the value 15. Reordering one
    // array requires reordering the other.
    for (int i = 0; i < kAdvertSlotCount; ++i) PlayerPrefs::SetInt(maxAds[i], kFirstRunMaxAds[i]);
    const char* const quests[kQuestCount] = {QUESTS_0, QUESTS_1, QUESTS_2, QUESTS_3, QUESTS_4, QUESTS_5, QUESTS_6};
    for (const char* key : quests) PlayerPrefs::SetInt(key, 0);
    PlayerPrefs::SetInt(TRYCHARACTER, 0);
    PlayerPrefs::SetInt(COUNT_ADS, 0);
    PlayerPrefs::SetInt("INDEXDIALYWARD", kNoDailyRewardYet);
    PlayerPrefs::SetString("LASTDAY", kNoLastDay);
    PlayerPrefs::SetInt(kFirstRunKey, 0);
}

int ViewManager::LoginLadderIndex(int whenNone) {
    // The fallback is clamped too. A stored 50000 reads as 10000 and a stored -7 as -1; the
    // preference itself is not rewritten.
    return std::clamp(engine::PlayerPrefs::GetInt("INDEXDIALYWARD", whenNone), kNoDailyRewardYet, kMaxLoginLadderIndex);
}

// These setters take no value and add one per call: a stored 3 becomes 4.
void ViewManager::SetQUESTS_0() { Increment(QUESTS_0); }
void ViewManager::SetQUESTS_1() { Increment(QUESTS_1); }
void ViewManager::SetQUESTS_2() { Increment(QUESTS_2); }
void ViewManager::SetQUESTS_3() { Increment(QUESTS_3); }
void ViewManager::SetQUESTS_4() { Increment(QUESTS_4); }
void ViewManager::SetQUESTS_5() { Increment(QUESTS_5); }
void ViewManager::SetQUESTS_6() { Increment(QUESTS_6); }
// Overwrites the same counter SetQUESTS_4 increments: with num 50 it holds 50, and a following
// SetQUESTS_4 makes it 51.
void ViewManager::SetQUESTS_4_Price(int num) { engine::PlayerPrefs::SetInt(QUESTS_4, num); }
int ViewManager::getQUESTS_0() { return Read(QUESTS_0); }
int ViewManager::getQUESTS_1() { return Read(QUESTS_1); }
int ViewManager::getQUESTS_2() { return Read(QUESTS_2); }
int ViewManager::getQUESTS_3() { return Read(QUESTS_3); }
int ViewManager::getQUESTS_4() { return Read(QUESTS_4); }
int ViewManager::getQUESTS_5() { return Read(QUESTS_5); }
int ViewManager::getQUESTS_6() { return Read(QUESTS_6); }
// The suffix is the roster slot, not the number in the key: slot 17 counts under "ADS_3".
void ViewManager::SetAds_11() { Increment(ADS_11); }
void ViewManager::SetAds_12() { Increment(ADS_12); }
void ViewManager::SetAds_13() { Increment(ADS_13); }
void ViewManager::SetAds_17() { Increment(ADS_17); }
void ViewManager::SetAds_19() { Increment(ADS_19); }
void ViewManager::SetAds_24() { Increment(ADS_24); }
int ViewManager::getAds_11() { return Read(ADS_11); }
int ViewManager::getAds_12() { return Read(ADS_12); }
int ViewManager::getAds_13() { return Read(ADS_13); }
int ViewManager::getAds_17() { return Read(ADS_17); }
int ViewManager::getAds_19() { return Read(ADS_19); }
int ViewManager::getAds_24() { return Read(ADS_24); }
// Within this class only ISGAMESTART writes these targets; before that they read as 0.
int ViewManager::getMaxAds_11() { return Read(MAXADS_11); }
int ViewManager::getMaxAds_12() { return Read(MAXADS_12); }
int ViewManager::getMaxAds_13() { return Read(MAXADS_13); }
int ViewManager::getMaxAds_17() { return Read(MAXADS_17); }
int ViewManager::getMaxAds_19() { return Read(MAXADS_19); }
int ViewManager::getMaxAds_24() { return Read(MAXADS_24); }
void ViewManager::SetTRYCHARACTER(int NUM) { engine::PlayerPrefs::SetInt(TRYCHARACTER, NUM); }
void ViewManager::SetTRYCHARACTER1(int NUM) { engine::PlayerPrefs::SetInt(TRYCHARACTER1, NUM); }
int ViewManager::getTRYCHARACTER() { return Read(TRYCHARACTER); }
int ViewManager::getTRYCHARACTER1() { return Read(TRYCHARACTER1); }
// Stores NUM as given, replacing the old value, with no range check.
void ViewManager::Setlockchar(int NUM) { engine::PlayerPrefs::SetInt(LOCK_CHARACTER, NUM); }
int ViewManager::getlockchar() { return Read(LOCK_CHARACTER); }
void ViewManager::SetCOUNT_ADS() { Increment(COUNT_ADS); }
int ViewManager::getCOUNT_ADS() { return Read(COUNT_ADS); }
