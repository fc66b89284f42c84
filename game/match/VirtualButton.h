#pragma once

#include <string>
#include <vector>

#include "engine/input/VirtualInput.h"
#include "engine/ui/PointerHandler.h"

// An on-screen button of the battle HUD: holds one virtual control ("ATK", "BLOCK", ...) while
// a finger or the mouse is down on it, as the keyboard's key would. Several fingers may rest on
// it; the control is let go when the last one lifts. Also serves as the screen's tap area.
class VirtualButton : public engine::PointerHandler {
public:
    // How much the button shrinks while held, so a thumb feels the press.
    static constexpr float kPressedScale = 0.9f;

    // The virtual control this button holds.
    void SetControl(std::string name);
    const std::string& control() const { return control_; }
    // True while at least one pointer holds the button.
    bool held() const { return holding_; }

    void OnPointerDown(const engine::PointerEventData& e) override;
    void OnPointerUp(const engine::PointerEventData& e) override;
    void OnDisable() override;

private:
    void Release();

    std::string control_;
    engine::InputId id_;
    std::vector<int> pointers_;
    bool holding_ = false;
};
