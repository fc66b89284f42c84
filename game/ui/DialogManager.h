#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Sequence.h"
#include "game/core/SingletonMono.h"
#include "game/save/ProfileNotice.h"
#include "game/ui/BaseDialog.h"
#include "game/data/DialogIndex.h"
#include "game/ui/DialogParams.h"

namespace engine {
class SpawnPool;
}

// Shows dialogs over the current view: takes each from the pool named "DialogManager", sets it
// up, stacks it above the open ones and starts its entry animation without waiting for it. Hiding
// the top dialog returns it to the pool at once and brings the one below back. Hiding any other
// dialog is refused with three error lines. After the last dialog is hidden the current dialog
// still names it, so a further Hide() acts on that one again.
class DialogManager : public SingletonMono<DialogManager>, public ProfileNotice {
public:
    static constexpr const char* kPoolName = "DialogManager";

    // Shows a dialog with no parameters.
    static void Show(DialogIndex dialogID);
    // Shows a dialog set up from these parameters (read during the call only).
    static void Show(DialogIndex dialogID, const DialogParams& params);
    // Hides the current dialog.
    static void Hide();
    // Hides this dialog, which must be the current one.
    static void Hide(BaseDialog* dialog);
    // Hides this dialog, which must be the current one, then runs callback.
    static void HideAndRun(BaseDialog* dialog, std::function<void()> callback);
    // True when a dialog object is pooled for this index, so showing it shows something.
    static bool HasDialog(DialogIndex dialogID);
    // The open dialog on top, or nullptr when none is open.
    static BaseDialog* TopDialog();
    // The current dialog (the last one hidden when none is open), or nullptr.
    static BaseDialog* CurrentDialog();

    // The open dialogs, the top one last.
    const std::vector<engine::Ref<BaseDialog>>& dialogStack() const { return dialogStack_; }

    // The profile's messages show in a message dialog while this manager lives.
    void Awake() override;
    void OnDestroy() override;
    void ShowProfileMessage(std::string_view message) override;

    void Start() override;
    // Takes the pool and starts with no dialog; runs once (the first Show runs it if need be).
    void Init();

private:
    engine::Sequence InitAtEndOfFrame();
    void ShowDialog(DialogIndex dialogID, const DialogParams* params);
    void HideDialog(BaseDialog* dialog, std::function<void()> callback);
    void ExecuteWalkIn();
    void ExecuteWalkOut();

    std::map<DialogIndex, std::string> dialogDictionary;
    std::vector<engine::Ref<BaseDialog>> dialogStack_;
    engine::Ref<BaseDialog> currentDialog;
    engine::Ref<engine::SpawnPool> dialogPool;
    bool initialized_ = false;
};
