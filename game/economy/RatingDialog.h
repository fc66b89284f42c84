#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "game/ui/BaseDialog.h"

namespace engine {
class Text;
}

// Asks the player to rate the game: yes opens the store page and thanks them with 3 diamonds.
class RatingDialog : public BaseDialog {
public:
    static constexpr int kThanksDiamonds = 3;
    static constexpr int kRated = 12;  // the profile's ratingCounter once rated

    engine::Ref<engine::Text> msg;
    std::function<void()> OnYesButton;
    std::function<void()> OnNoButton;

    void Setup(const DialogParams* dialogParams) override;
    // The back key closes the dialog when it is on top.
    void OnYes();
    void OnNo();
};
