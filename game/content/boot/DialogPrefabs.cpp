/*
 * Makes four dialogs as detached object trees and registers each as a prefab. The builders start
 * from the same dimmed frame, add a dialog component to the root, put a message and one or two
 * buttons on the content panel, and bind clicks to the component's methods. Widgets that may
 * change between showings are handed to the component as pointers. Registration has to come before
 * MenuCanvasPrefab::Build, which pools what it finds at that moment.
 */
#include "game/content/boot/DialogPrefabs.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/boot/MenuCanvasPrefab.h"
#include "game/content/boot/UiBuild.h"
#include "game/ui/ExitGameDialog.h"
#include "game/ui/MessageDialog.h"
#include "game/ui/MessageWithOptionDialog.h"
#include "game/ui/YesNoDialog.h"

namespace content {
namespace {

constexpr glm::vec2 kPanelSize{720.0f, 380.0f};        // canvas units
constexpr glm::vec2 kMessageSize{640.0f, 200.0f};      // canvas units
// Centred 50 above the panel's middle, the message spans y -50 to 150 and so stays above the
// buttons' centre line at -120.
constexpr glm::vec2 kMessageOffset{0.0f, 50.0f};       // canvas units
constexpr glm::vec2 kSingleButton{0.0f, -120.0f};      // canvas units
constexpr glm::vec2 kLeftButton{-140.0f, -120.0f};     // canvas units
constexpr glm::vec2 kRightButton{140.0f, -120.0f};     // canvas units
constexpr glm::vec2 kVideoIconSize{36.0f, 28.0f};      // canvas units
// The icon spans x -88 to -52 and the caption -53 to 97, so the two sit side by side on the option
// button.
constexpr glm::vec2 kVideoIconOffset{-70.0f, 0.0f};    // canvas units, from the option button's centre
constexpr glm::vec2 kWatchCaptionOffset{22.0f, 0.0f};  // canvas units, from the option button's centre
constexpr glm::vec2 kWatchCaptionSize{150.0f, 60.0f};  // canvas units

// The dimmed root and its framed "Content" panel.
struct DialogFrame {
    // Owns the whole tree. The content pointer leads into it and stays valid when ownership moves
    // on to the caller.
    std::unique_ptr<engine::GameObject> root;
    engine::GameObject* content;
};

DialogFrame Frame(const std::string& name) {
    DialogFrame frame{UiBuild::StretchedRoot(name), nullptr};
    UiBuild::Fill(*frame.root, UiBuild::kDim);
    frame.content = &UiBuild::Panel(*frame.root, "Content", kPanelSize, glm::vec2(0.0f));
    return frame;
}

engine::Text& Message(engine::GameObject& content) {
    return UiBuild::Label(content, "msg", "", UiBuild::kBodySize, kMessageSize, kMessageOffset);
}

// The caption label of a button made by UiBuild.
engine::Text& CaptionOf(engine::Button& button) {
    return *button.gameObject().GetComponentInChildren<engine::Text>(true);
}

template <class Dialog, class Handler>
std::function<void()> Call(Dialog* dialog, Handler handler) {
    // Held as a Ref and tested at click time, so a listener that outlives its dialog does nothing.
    engine::Ref<Dialog> target(dialog);
    return [target, handler] {
        if (target) (target.Get()->*handler)();
    };
}

std::unique_ptr<engine::GameObject> BuildMessageDialog() {
    DialogFrame frame = Frame("MessageDialog");
    MessageDialog* dialog = frame.root->AddComponent<MessageDialog>();
    dialog->msg = &Message(*frame.content);
    UiBuild::ButtonWithCaption(*frame.content, "BtnOK", "OK", kSingleButton, UiBuild::kButton,
                               Call(dialog, &MessageDialog::OnBack));
    // A member of a local is not moved implicitly on return, and a unique_ptr cannot be copied, so
    // the explicit move is needed.
    return std::move(frame.root);
}

std::unique_ptr<engine::GameObject> BuildYesNoDialog() {
    DialogFrame frame = Frame("YesNoDialog");
    YesNoDialog* dialog = frame.root->AddComponent<YesNoDialog>();
    dialog->msg = &Message(*frame.content);
    UiBuild::ButtonWithCaption(*frame.content, "BtnYes", "YES", kLeftButton, UiBuild::kButton,
                               Call(dialog, &YesNoDialog::OnYes));
    UiBuild::ButtonWithCaption(*frame.content, "BtnNo", "NO", kRightButton, UiBuild::kButtonQuiet,
                               Call(dialog, &YesNoDialog::OnNo));
    return std::move(frame.root);
}

std::unique_ptr<engine::GameObject> BuildMessageWithOptionDialog() {
    DialogFrame frame = Frame("MessageWithOptionDialog");
    MessageWithOptionDialog* dialog = frame.root->AddComponent<MessageWithOptionDialog>();
    dialog->msg = &Message(*frame.content);
    // The option's listener is set by each showing.
    engine::Button& option =
        UiBuild::ButtonWithCaption(*frame.content, "BtnOption", "", kLeftButton, UiBuild::kButton, nullptr);
    engine::Button& close =
        UiBuild::ButtonWithCaption(*frame.content, "BtnBack", "CLOSE", kRightButton, UiBuild::kButtonQuiet,
                                   Call(dialog, &MessageWithOptionDialog::OnBack));
    engine::GameObject& icon = UiBuild::Centered(option.gameObject(), "icon_video", kVideoIconSize, kVideoIconOffset);
    UiBuild::Fill(icon, UiBuild::kAccent).SetRaycastTarget(false);
    engine::Text& watch = UiBuild::Label(option.gameObject(), "txt_Watchvideo", "WATCH", UiBuild::kBodySize,
                                         kWatchCaptionSize, kWatchCaptionOffset);
    watch.SetFontStyle(engine::FontStyle::Bold);
    dialog->optionButton = &option;
    // The option button holds two labels by now, so this relies on the lookup meeting the button's
    // own caption before the WATCH label, which was added after it.
    dialog->optionText = &CaptionOf(option);
    dialog->okText = &CaptionOf(close);
    dialog->icon_video = &icon;
    dialog->txt_Watchvideo = &watch.gameObject();
    // Both start hidden, so the button begins with its plain caption, and a showing that wants the
    // icon and label has to turn them on.
    icon.SetActive(false);
    watch.gameObject().SetActive(false);
    return std::move(frame.root);
}

std::unique_ptr<engine::GameObject> BuildExitGameDialog() {
    DialogFrame frame = Frame("ExitGameDialog");
    ExitGameDialog* dialog = frame.root->AddComponent<ExitGameDialog>();
    // The question is fixed, so the text is written here and the dialog gets no pointer to the
    // label.
    Message(*frame.content).SetText("Do you want to quit the game?");
    // QUIT gets the quiet face and CANCEL the standard one, the reverse of YES and NO in the
    // dialog above.
    UiBuild::ButtonWithCaption(*frame.content, "BtnOK", "QUIT", kLeftButton, UiBuild::kButtonQuiet,
                               Call(dialog, &ExitGameDialog::OnOK));
    UiBuild::ButtonWithCaption(*frame.content, "BtnCancel", "CANCEL", kRightButton, UiBuild::kButton,
                               Call(dialog, &ExitGameDialog::OnCancel));
    return std::move(frame.root);
}

// Prefix and name form the path under which MenuCanvasPrefab::Build looks for a dialog, so the
// name must equal the dialog's pool name.
void RegisterDialog(const std::string& name, engine::Prefab::Builder builder) {
    engine::Resources::RegisterPrefab(MenuCanvasPrefab::kDialogPrefix + name, engine::Prefab(name, std::move(builder)));
}

}  // namespace

void DialogPrefabs::Register() {
    RegisterDialog("MessageDialog", BuildMessageDialog);
    RegisterDialog("YesNoDialog", BuildYesNoDialog);
    RegisterDialog("MessageWithOptionDialog", BuildMessageWithOptionDialog);
    RegisterDialog("ExitGameDialog", BuildExitGameDialog);
}

}  // namespace content
