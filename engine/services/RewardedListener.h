#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "engine/services/CallbackList.h"

namespace engine {

/// One subscription to the rewarded-completed event of the installed advert service, for a
/// component that hears it while it is enabled: Listen in OnEnable, Stop in OnDisable.
class RewardedListener {
public:
    RewardedListener() = default;
    RewardedListener(const RewardedListener&) = delete;
    RewardedListener& operator=(const RewardedListener&) = delete;

    /// Subscribes the handler, replacing the one subscribed before (which is unsubscribed).
    void Listen(std::function<void()> handler);
    /// Subscribes a member of the owner; it is not called once the owner has been destroyed.
    template <class T>
    void Listen(T& owner, void (T::*handler)()) {
        Listen([self = Ref<T>(&owner), handler] {
            if (T* o = self.Get()) (o->*handler)();
        });
    }
    /// Unsubscribes; does nothing when nothing is subscribed.
    void Stop();
    /// True while a handler is subscribed.
    bool listening() const { return id_ != 0; }

private:
    CallbackId id_ = 0;
};

}  // namespace engine
