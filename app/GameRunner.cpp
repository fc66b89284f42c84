#include "app/GameRunner.h"

#include <cstdio>
#include <filesystem>
#include <memory>

#include "app/PlatformFactory.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/files/DataDirectory.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/EngineSystems.h"
#include "engine/services/Services.h"
#include "game/content/GameContent.h"
#include "game/content/battle/BattleContent.h"
#include "game/content/battle/QuickFight.h"

namespace {

std::filesystem::path ContentRoot(const AppOptions& options) {
    if (!options.contentDir.empty()) return options.contentDir;
    return AURA_DEFAULT_CONTENT_DIR;
}

}  // namespace

int RunGame(const AppOptions& options) {
    const std::filesystem::path dataRoot = options.dataDir.empty() ? engine::DataDirectory::DefaultRoot()
                                                                   : std::filesystem::path(options.dataDir);
    if (const auto r = engine::DataDirectory::SetRoot(dataRoot); !r.ok) {
        std::fprintf(stderr, "auraduel: cannot use the data directory: %s\n", r.error.c_str());
        return 1;
    }
    engine::Log::SetFile(engine::DataDirectory::Root() / "auraduel.log");
    engine::Resources::SetContentRoot(ContentRoot(options));
    engine::PlayerPrefs::Load();
    engine::Random::InitState(*options.seed);

    engine::PlatformOptions platformOptions;
    platformOptions.fullscreen = options.fullscreen;
    platformOptions.screenshots = options.screenshots;
    std::unique_ptr<engine::Platform> platform = CreatePlatform(options.headless);
    if (!platform->Open(platformOptions)) {
        std::fprintf(stderr, "auraduel: %s\n", platform->error().c_str());
        return 1;
    }

    int status = 0;
    {
        // A window plays through the speakers; a headless run mixes into OpenAL's loopback device so
        // the same sources run the same way. Without a sound card the game runs silent.
        engine::AudioDevice audio(options.headless ? engine::AudioOutput::Loopback : engine::AudioOutput::Speakers);
        engine::World world;
        engine::InstallEngineSystems(world);
        engine::AudioDevice::InstallFrameHook(world);
        platform->Install(world);

        engine::ScriptedInputSource script;
        if (!options.scriptFile.empty()) {
            const auto text = engine::DataDirectory::ReadAll(std::filesystem::absolute(options.scriptFile));
            if (!text.ok) {
                std::fprintf(stderr, "auraduel: %s\n", text.error.c_str());
                return 2;
            }
            const engine::InputScriptParse parsed = engine::ScriptedInputSource::Parse(text.data, options.scriptFile);
            if (!parsed.ok) {
                std::fprintf(stderr, "auraduel: %s\n", parsed.error.c_str());
                return 2;
            }
            script.Append(parsed.steps);
            content::RegisterScriptCommands(script);
            script.Install(world);
        }

        if (!options.headless) content::BattleContent::InstallDesktopAdverts();
        content::InstallGame(world);
        if (!options.quickFight.empty()) content::QuickFight::Start(world, content::QuickFight::Parse(options.quickFight).match);
        world.Run(options.frames ? *options.frames : -1);
        if (!script.error().empty()) status = 3;
    }
    if (const auto r = engine::PlayerPrefs::Shutdown(); !r.ok) {
        engine::Log::Errorf("preferences could not be saved: {}", r.error);
        status = status ? status : 1;
    }
    platform->Close();
    engine::Services::ResetToDefaults();  // no service thread may outlive the game
    return status;
}
