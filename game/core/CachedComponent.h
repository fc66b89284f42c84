#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

// A component that keeps its own transform at hand: the first use of transform_() fetches it
// and later uses return the kept one, fetching again once that has been destroyed (a transform
// replaced by a rectangle transform, say).
class CachedComponent : public engine::Component {
public:
    // This component's transform.
    engine::Transform& transform_();

private:
    engine::Ref<engine::Transform> _cachedTransform;
};
