#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "game/core/TypeName.h"

// A manager component of which the game uses exactly one, reached through T::I(). The instance
// is the first active T in the loaded scenes or, when there is none, a fresh T on a new object
// named "[@T]". The lookup does not make that object survive scene loads: persistence comes from
// GlobalData or AFramework::DontDestroyOnLoad on the object, or from the scene it lives in.
template <class T>
class SingletonMono : public engine::Component {
public:
    // The instance; never empty (it is created when none exists). Needs a running world.
    static T* I() {
        if (T* existing = instance_.Get()) return existing;
        T* found = engine::FindObjectOfType<T>();
        if (!found) {
            engine::GameObject* holder = engine::GameObject::Create("[@" + ShortTypeName(typeid(T)) + "]");
            found = holder->AddComponent<T>();
        }
        // Awake of a fresh component may already have asked for the instance.
        if (!instance_) instance_ = found;
        return instance_.Get();
    }

    // True while a stored instance exists and has not been destroyed.
    static bool IsInstanceValid() { return static_cast<bool>(instance_); }

    // Gives the instance's object the plain type name again.
    void Reset() {
        if (T* existing = instance_.Get()) existing->gameObject().SetName(ShortTypeName(typeid(T)));
    }

private:
    static inline engine::Ref<T> instance_;
};
