#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "game/ui/BaseDialog.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

// A message with an option button and a closing button. The option can be marked as an advert
// offer (a video icon and "watch" caption in place of its text), which the lucky wheel does.
class MessageWithOptionDialog : public BaseDialog {
public:
    // The first instance that started.
    static inline engine::Ref<MessageWithOptionDialog> messageWithOptionDialog;
    // Asked once when an instance first starts, to decide on the advert marking; the lucky wheel
    // screen installs it. A failure inside it is logged and otherwise ignored.
    static inline std::function<void(MessageWithOptionDialog&)> decideAdvertMarking;

    engine::Ref<engine::Text> msg;
    engine::Ref<engine::Text> optionText;
    engine::Ref<engine::Text> okText;
    engine::Ref<engine::Button> optionButton;
    engine::Ref<engine::GameObject> icon_video;
    engine::Ref<engine::GameObject> txt_Watchvideo;
    std::function<void()> OnOptionButton;
    std::function<void()> OnBackButton;

    // Takes the text, both actions and the captions from MessageWithOptionDialogParams; an empty
    // defaultOption keeps the closing caption the layout has.
    void Setup(const DialogParams* dialogParams) override;
    void Start() override;
    // The closing button: hides the dialog, runs its action, clears the advert marking.
    void OnBack();
    // Marks the option as an advert offer.
    void showVideoicon();

private:
    void OnOption();
    void SetAdvertMarking(bool advert);
};
