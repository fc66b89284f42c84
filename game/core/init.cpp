#include "game/core/init.h"

#include "engine/core/Log.h"
#include "engine/services/Services.h"

void init::Awake() {
    engine::Services::Adverts().Initialize();
    // The check answers on its own thread: the continuation touches only this service and the
    // log. The service waits for its check before it is destroyed, so the pointer stays good.
    engine::IAnalyticsService* analytics = &engine::Services::Analytics();
    analytics->CheckDependencies([analytics](bool available) {
        analytics->SetCollectionEnabled(true);
        if (!available) engine::Log::Error("analytics dependency check: status Unavailable");
    });
}
