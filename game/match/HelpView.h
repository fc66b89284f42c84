#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/ui/BaseDialog.h"

namespace engine {
class Text;
}

// The help page: what every control does, with the keys and controller buttons that work it.
// Opened by the pause screen and by the first fight, which stops game time while the page is
// up; closing the page always lets time run again.
class HelpView : public BaseDialog {
public:
    // One line of the controls table: the virtual control and the labels showing what works it.
    struct Row {
        std::string control;
        engine::Ref<engine::Text> keyboard;
        engine::Ref<engine::Text> controller;
    };
    std::vector<Row> rows;

    // Fills the keyboard and controller columns from the key bindings in force.
    void Setup(const DialogParams* dialogParams) override;
    // Resumes a fight that the help page stopped.
    void WalkOut() override;
    // The closing button.
    void OnClose();

    // How a controller button of the bindings file is printed ("leftshoulder" -> "LB").
    static std::string ControllerName(const std::string& button);
};
