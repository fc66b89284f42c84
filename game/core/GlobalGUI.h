#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "game/core/LoadMainMenu.h"
#include "game/core/LoadUIView.h"
#include "game/core/SingletonMono.h"

namespace engine {
class Material;
}

// The screens that live across scenes: the main scene's loading screen and the curtain between
// views, and the grey material the selection and shop screens put on locked fighters.
class GlobalGUI : public SingletonMono<GlobalGUI> {
public:
    engine::Ref<LoadMainMenu> loadMainMenu;
    engine::Ref<LoadUIView> loadUIView;
    std::shared_ptr<engine::Material> GrayscaleMaterial;
};
