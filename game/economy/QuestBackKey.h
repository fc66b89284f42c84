#pragma once

#include <cstdint>

#include "engine/core/Time.h"
#include "engine/input/KeyBindings.h"
#include "engine/input/VirtualInput.h"
#include "game/ui/BaseDialog.h"
#include "game/ui/DialogManager.h"

// One press of the back key closes one screen: the frame it was last used in.
inline std::int64_t& BackKeyUsedFrame() {
    static std::int64_t frame = -1;
    return frame;
}

// Takes this frame's press of the back key, when there is one nobody took yet.
inline bool TakeBackPress() {
    if (!engine::VirtualInput::GetButtonDown(engine::KeyBindings::kBackButton)) return false;
    const std::int64_t now = static_cast<std::int64_t>(engine::Time::frameCount());
    if (BackKeyUsedFrame() == now) return false;
    BackKeyUsedFrame() = now;
    return true;
}

// The platform back key (Escape, controller B, Android back) went down this frame and this
// dialog is the one on top, so it is the one the key closes.
inline bool BackPressedOn(const BaseDialog& dialog) {
    const auto& stack = DialogManager::I()->dialogStack();
    return !stack.empty() && stack.back().Get() == &dialog && TakeBackPress();
}

// The back key went down this frame and no dialog is open over the view.
inline bool BackPressedOnView() { return DialogManager::I()->dialogStack().empty() && TakeBackPress(); }
