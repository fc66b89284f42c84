#pragma once

#include <string>
#include <utility>

#include "game/ui/DialogParams.h"

// The text of a message dialog.
class MessageDialogParams : public DialogParams {
public:
    explicit MessageDialogParams(std::string msg_) : msg(std::move(msg_)) {}

    std::string msg;
};
