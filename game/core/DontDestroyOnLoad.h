#pragma once

#include "engine/core/Component.h"

namespace AFramework {

// Makes its (root) object survive scene loads once it starts.
class DontDestroyOnLoad : public engine::Component {
public:
    void Start() override;
};

}  // namespace AFramework
