#pragma once

#include <functional>
#include <array>
#include <memory>

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

class OnScreenControls;

namespace content {

// The battle HUD's canvas: a panel per fighter (avatar, name, HP bar with its trailing damage
// bar, KI bar, numbers), the story clock and its warning, the pause and push buttons, the star
// goals panel, the banners of a fight and the on-screen controls over a screen-wide tap area.
// It draws under the menu canvas, so the pause, continue and result views cover it.
class BattleHudPrefab {
public:
    static constexpr int kSortingOrder = -1;

    // The parts of one fighter's panel.
    struct HubParts {
        engine::GameObject* root = nullptr;
        engine::Image* avatar = nullptr;
        engine::Image* hp = nullptr;
        engine::Image* delayHp = nullptr;
        engine::Image* ki = nullptr;
        engine::Text* name = nullptr;
        engine::Text* hpText = nullptr;
        engine::Text* kiText = nullptr;
        engine::Text* kiShort = nullptr;                 // "not enough KI", hidden until a refusal
        std::array<engine::RectTransform*, 3> kiMarks{};  // the KI moves' cost ticks
    };

    // What the HUD's controller is wired to.
    struct Parts {
        std::unique_ptr<engine::GameObject> root;
        HubParts p1;
        HubParts p2;
        engine::Transform* readyImg = nullptr;
        engine::Transform* fightImg = nullptr;
        engine::Transform* koImg = nullptr;
        engine::Transform* winImg = nullptr;
        engine::Transform* loseImg = nullptr;
        engine::GameObject* menuBtn = nullptr;
        engine::Button* pauseButton = nullptr;
        engine::GameObject* pushBtn = nullptr;
        engine::Text* timeOut = nullptr;
        engine::GameObject* warning = nullptr;
        engine::GameObject* startComlile = nullptr;
        engine::GameObject* starBooster = nullptr;
        engine::GameObject* star80hp = nullptr;
        engine::GameObject* star3Minute = nullptr;
        OnScreenControls* controls = nullptr;
    };

    // A detached HUD named "InGameGUI"; its banners, clock, buttons and panels start hidden.
    static Parts Build();
    // The on-screen stick ("Stick") and buttons ("Btn_<control>") under `root`, each an
    // OnScreenControlsPiece at its default place; `live` ones work the virtual controls, the
    // others are pictures (the touch layout editor's). Returns root.
    static engine::GameObject& BuildControlPieces(engine::GameObject& root, bool live);
};

}  // namespace content
