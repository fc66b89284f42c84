#pragma once

#include "game/ui/BaseDialog.h"

// "Quit the game?" with OK and Cancel.
class ExitGameDialog : public BaseDialog {
public:
    // Quits the application.
    void OnOK();
    // Hides the dialog.
    void OnCancel();
};
