#pragma once

#include <functional>
#include <string>
#include <utility>

#include "game/ui/DialogParams.h"

// A message with an option button: its text, the two buttons' actions (either may be empty),
// the option's caption, and the closing button's caption (empty keeps the layout's own).
class MessageWithOptionDialogParams : public DialogParams {
public:
    MessageWithOptionDialogParams(std::string msg_, std::function<void()> onOption, std::function<void()> onBack,
                                  std::string option_, std::string defaultOption_ = {})
        : msg(std::move(msg_)),
          OnOptionButton(std::move(onOption)),
          OnBackButton(std::move(onBack)),
          option(std::move(option_)),
          defaultOption(std::move(defaultOption_)) {}

    std::string msg;
    std::function<void()> OnOptionButton;
    std::function<void()> OnBackButton;
    std::string option;
    std::string defaultOption;
};
