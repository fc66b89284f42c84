#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/core/TypeName.h"

// A component that registers itself as the instance when it wakes and none is registered; a
// second one leaves the registration alone and stays alive. Destroying the registered one
// clears the registration.
template <class T>
class ManualSingletonMono : public engine::Component {
public:
    // The registered instance, or nullptr.
    static T* I() { return instance_.Get(); }
    static void SetI(T* instance) { instance_ = instance; }

    // Gives the registered instance's object the plain type name again.
    void Reset() {
        if (T* existing = instance_.Get()) existing->gameObject().SetName(ShortTypeName(typeid(T)));
    }

    void Awake() override {
        if (!instance_) instance_ = static_cast<T*>(this);
    }

    void OnDestroy() override {
        if (instance_.Get() == static_cast<T*>(this)) instance_.Reset();
    }

private:
    static inline engine::Ref<T> instance_;
};
