/*
 * Looks up the component's transform on demand and keeps a reference.
 */
#include "game/core/CachedComponent.h"

#include "engine/core/GameObject.h"

engine::Transform& CachedComponent::transform_() {
    if (!_cachedTransform) _cachedTransform = &transform();
    return *_cachedTransform;
}
