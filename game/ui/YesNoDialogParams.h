#pragma once

#include <functional>
#include <string>
#include <utility>

#include "game/ui/DialogParams.h"

// The question of a yes/no dialog and what each answer does (either may be empty).
class YesNoDialogParams : public DialogParams {
public:
    YesNoDialogParams(std::string msg_, std::function<void()> onYes, std::function<void()> onNo)
        : msg(std::move(msg_)), OnYesOption(std::move(onYes)), OnNoOption(std::move(onNo)) {}

    std::string msg;
    std::function<void()> OnYesOption;
    std::function<void()> OnNoOption;
};
