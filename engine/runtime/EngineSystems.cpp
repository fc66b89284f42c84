#include "engine/runtime/EngineSystems.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/VirtualInput.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/MainThreadQueue.h"
#include "engine/services/Services.h"
#include "engine/ui/FocusNavigator.h"

namespace engine {

void InstallEngineSystems(World& world) {
    // Work posted by other threads (advert completions) reaches the game before input is read.
    world.AddSystem(FramePhase::PlatformEvents, [] { MainThreadQueue::Main().Drain(); });
    VirtualInput::Install(world);
    // Keyboard and controller focus reads the controls just latched.
    FocusNavigator::Reset();
    FocusNavigator::Install(world);
    world.AddSystem(FramePhase::FrameEnd, [&world] {
        PlayerPrefs::Tick(Time::unscaledDeltaTime());
        if (Services::Device().QuitRequested()) world.RequestQuit();
    });
}

}  // namespace engine
