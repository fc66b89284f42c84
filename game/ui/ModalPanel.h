#pragma once

#include "engine/core/Component.h"

// Marks a pop-up panel that lives inside a view (not a dialog of the dialog manager): while it is
// shown it is the screen in front, so the keyboard and controller focus, Enter and the back key
// stay inside it until it closes.
class ModalPanel : public engine::Component {};
