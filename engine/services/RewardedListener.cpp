/*
 * Holds one subscription id, with zero meaning none.
 */
#include "engine/services/RewardedListener.h"

#include <utility>

#include "engine/services/IAdvertService.h"
#include "engine/services/Services.h"

namespace engine {

void RewardedListener::Listen(std::function<void()> handler) {
    // Overwriting a live id would leave its handler subscribed with nothing to remove it by.
    Stop();
    id_ = Services::Adverts().SubscribeRewardedCompleted(std::move(handler));
}

void RewardedListener::Stop() {
    if (id_ != 0) Services::Adverts().UnsubscribeRewardedCompleted(id_);
    id_ = 0;
}

}  // namespace engine
