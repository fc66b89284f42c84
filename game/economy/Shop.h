#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

// A button that opens a shop panel.
class Shop : public engine::Component {
public:
    // The first one awake.
    static inline engine::Ref<Shop> sh;

    engine::Ref<engine::GameObject> btnShop;  // the panel it opens

    void Awake() override;
    // Click sound, then the panel is shown.
    void OpenShop();
};
