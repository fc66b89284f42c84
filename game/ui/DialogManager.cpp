/*
 * Keeps a stack of pooled dialogs and routes the static calls to the single manager instance.
 * Showing spawns a dialog, resets its transform, fills it, pushes it and walks it in; hiding walks
 * it out, removes it, despawns it and walks in the one beneath. Both directions act through
 * currentDialog, so it must be set before ExecuteWalkIn and left alone until ExecuteWalkOut has
 * run. Init has to come before any stacking, which ShowDialog ensures by calling it first.
 */
#include "game/ui/DialogManager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/pool/PoolManager.h"
#include "engine/pool/SpawnPool.h"
#include "game/ui/MessageDialogParams.h"

namespace {

// ShowDialog refuses an index that is not listed here. Each entry must have a pool name, because
// Init dereferences the result of DialogPoolName without testing it.
constexpr DialogIndex kPooledDialogs[] = {
    DialogIndex::MessageDialog,
    DialogIndex::ExitGameDialog,
    DialogIndex::DailyLoginDialog,
    DialogIndex::BuyZeniDialog,
    DialogIndex::MessageWithOptionDialog,
    DialogIndex::YesNoDialog,
    DialogIndex::BoosterDialog,
    DialogIndex::AchievementDialog,
    DialogIndex::RatingDialog,
    DialogIndex::GiftCodeDialog,
    DialogIndex::NoelGiftDialog,
    DialogIndex::OnSetting,
    DialogIndex::BuyACharacterDialog,
    DialogIndex::Quests,
    DialogIndex::Help,
    DialogIndex::DialyRewardDialog,
    DialogIndex::TrainingPanel,
    DialogIndex::MoveList,
};

std::string_view NameOf(const BaseDialog* dialog) {
    return DialogIndexName(dialog ? dialog->dialogID : DialogIndex::None);
}

}  // namespace

void DialogManager::Show(DialogIndex dialogID) { I()->ShowDialog(dialogID, nullptr); }

void DialogManager::Show(DialogIndex dialogID, const DialogParams& params) { I()->ShowDialog(dialogID, &params); }

void DialogManager::Hide() {
    DialogManager* manager = I();
    manager->HideDialog(manager->currentDialog.Get(), nullptr);
}

void DialogManager::Hide(BaseDialog* dialog) { I()->HideDialog(dialog, nullptr); }

void DialogManager::HideAndRun(BaseDialog* dialog, std::function<void()> callback) {
    I()->HideDialog(dialog, std::move(callback));
}

// Asks the pool directly and not the dictionary, so it gives an answer even before Init has run.
bool DialogManager::HasDialog(DialogIndex dialogID) {
    const std::optional<std::string_view> name = DialogPoolName(dialogID);
    if (!name) return false;
    engine::SpawnPool* pool = engine::PoolManager::Get(kPoolName);
    return pool && pool->HasPrefab(std::string(*name));
}

BaseDialog* DialogManager::TopDialog() {
    DialogManager* manager = I();
    // Searches from the top down and skips references whose dialog no longer exists.
    for (auto it = manager->dialogStack_.rbegin(); it != manager->dialogStack_.rend(); ++it) {
        if (BaseDialog* dialog = it->Get()) return dialog;
    }
    return nullptr;
}

BaseDialog* DialogManager::CurrentDialog() { return I()->currentDialog.Get(); }

void DialogManager::Awake() { ProfileNotice::Install(this); }

void DialogManager::OnDestroy() {
    // Uninstalls only itself, so a notice installed later by another object stays in place.
    if (ProfileNotice::Current() == this) ProfileNotice::Install(nullptr);
}

void DialogManager::ShowProfileMessage(std::string_view message) {
    // The temporary parameters live until the end of this statement, which is long enough because
    // Setup reads them during the call.
    Show(DialogIndex::MessageDialog, MessageDialogParams{std::string(message)});
}

void DialogManager::Start() { StartSequence(InitAtEndOfFrame()); }

// Puts the setup off until the frame ends. If a dialog is shown sooner, ShowDialog runs Init
// itself and the call here does nothing.
engine::Sequence DialogManager::InitAtEndOfFrame() {
    co_await engine::EndOfFrame{};
    Init();
}

void DialogManager::Init() {
    // Without this guard, the delayed call would clear the stack under a dialog that was already
    // shown in the first frame.
    if (initialized_) return;
    initialized_ = true;
    // The pool is looked up once. If it is missing now, later calls to ShowDialog fail with the
    // "Not found" error.
    dialogPool = engine::PoolManager::Get(kPoolName);
    if (!dialogPool)
        engine::Log::Errorf("[DialogManager] the pool \"{}\" was not found; no dialog can be shown", kPoolName);
    dialogDictionary.clear();
    for (const DialogIndex index : kPooledDialogs) dialogDictionary.emplace(index, std::string(*DialogPoolName(index)));
    dialogStack_.clear();
    currentDialog.Reset();
}

void DialogManager::ShowDialog(DialogIndex dialogID, const DialogParams* params) {
    Init();
    engine::GameObject* spawned = nullptr;
    if (const auto entry = dialogDictionary.find(dialogID);
        entry != dialogDictionary.end() && dialogPool && dialogPool->HasPrefab(entry->second)) {
        engine::SpawnParams where;
        where.parent = &transform();
        spawned = dialogPool->Spawn(entry->second, where);
    }
    BaseDialog* dialog = spawned ? spawned->GetComponent<BaseDialog>() : nullptr;
    if (!dialog) {
        // A pooled object without a BaseDialog component goes straight back, so a failed show
        // leaves nothing spawned.
        if (spawned) dialogPool->Despawn(spawned);
        engine::Log::Errorf("[DialogManager] Not found {}", DialogIndexName(dialogID));
        return;
    }
    engine::Transform& t = dialog->transform_();
    t.SetParent(&transform(), false);
    // The newest dialog draws over the ones below it.
    t.SetAsLastSibling();
    // A reused dialog may still carry the scale or position that an earlier animation left on it.
    t.SetLocalScale(glm::vec3(1.0f));
    t.SetLocalPosition(glm::vec3(0.0f));
    // Set before Setup, so a dialog can tell there which index it was shown under.
    dialog->dialogID = dialogID;
    dialog->Setup(params);
    dialogStack_.emplace_back(dialog);
    currentDialog = dialog;
    ExecuteWalkIn();
}

void DialogManager::HideDialog(BaseDialog* dialog, std::function<void()> callback) {
    if (!dialog) return;
    // A refused hide returns early: the stack stays as it is and the callback does not run.
    if (dialog != currentDialog.Get()) {
        engine::Log::Error("[DialogManager] Hide wrong dialog!!!");
        engine::Log::Errorf("Current dialog: {}", NameOf(currentDialog.Get()));
        engine::Log::Errorf("Hide dialog: {}", NameOf(dialog));
        return;
    }
    // Must come before currentDialog changes below, since it walks out whichever dialog is
    // current.
    ExecuteWalkOut();
    // Dead references are swept out along with the hidden dialog, so the back of the stack is a
    // live one. The raw pointer stays usable for the despawn that follows.
    std::erase_if(dialogStack_,
                  [dialog](const engine::Ref<BaseDialog>& open) { return open.Get() == dialog || !open; });
    engine::GameObject* object = &dialog->gameObject();
    if (engine::PoolManager::IsSpawned(object)) engine::PoolManager::Despawn(object);
    // With A below B, hiding B makes A current and plays its entry animation again, but does not
    // repeat its Setup.
    if (!dialogStack_.empty()) {
        currentDialog = dialogStack_.back();
        ExecuteWalkIn();
    }
    // Runs last, so the callback sees the updated stack and can show another dialog itself.
    if (callback) callback();
}

void DialogManager::ExecuteWalkIn() {
    if (BaseDialog* dialog = currentDialog.Get()) dialog->WalkIn();
}

void DialogManager::ExecuteWalkOut() {
    if (BaseDialog* dialog = currentDialog.Get()) dialog->WalkOut();
}
