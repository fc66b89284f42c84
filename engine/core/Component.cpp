/*
 * Passes a component's enabling and its sequences on to the world its object belongs to. Without
 * an object or a world, SetEnabled just stores the flag, StartSequence returns an empty handle,
 * and StopSequence does no more than clear the handle.
 */
#include "engine/core/Component.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Sequence.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const { return gameObject_->transform(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    // Stored before the world is told, so isActiveAndEnabled already gives the new answer during
    // that call.
    enabled_ = enabled;
    if (World* w = gameObject_ ? gameObject_->world() : nullptr) w->OnComponentEnabledChanged(this);
}

bool Component::isActiveAndEnabled() const { return enabled_ && gameObject_ && gameObject_->activeInHierarchy(); }

SequenceHandle Component::StartSequence(Sequence sequence) {
    World* w = gameObject_ ? gameObject_->world() : nullptr;
    // enabled_ is not tested: a disabled component on an active object can still start one.
    if (!w || !gameObject_->activeInHierarchy() || destroyPending_) {
        Log::Warningf("a sequence cannot start on \"{}\": the object is not active",
                      gameObject_ ? gameObject_->name() : std::string("?"));
        return {};
    }
    return w->sequences().Start(this, std::move(sequence));
}

void Component::StopSequence(SequenceHandle& handle) {
    if (handle) {
        if (World* w = gameObject_ ? gameObject_->world() : nullptr) w->sequences().Stop(handle);
    }
    handle = {};
}

void Component::StopAllSequences() {
    if (World* w = gameObject_ ? gameObject_->world() : nullptr) w->sequences().StopAllOf(this);
}

}  // namespace engine
