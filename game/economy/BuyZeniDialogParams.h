#pragma once

#include "game/ui/DialogParams.h"

// The zeni an exchange paid, for its confirmation.
class BuyZeniDialogParams : public DialogParams {
public:
    explicit BuyZeniDialogParams(int zeni_) : zeni(zeni_) {}

    int zeni = 0;
};
