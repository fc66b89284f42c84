#pragma once

#include "engine/core/Component.h"

// Starts the advert and analytics services when its object wakes. Analytics collection is
// switched on once the dependency check has answered, even when the check failed, which is
// logged as an error.
class init : public engine::Component {
public:
    void Awake() override;
};
