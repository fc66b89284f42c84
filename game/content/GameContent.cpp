#include "game/content/GameContent.h"

#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/ui/UiTestDriver.h"
#include "game/content/battle/BattleContent.h"
#include "game/content/boot/BootScenes.h"
#include "game/content/economy/CasinoViewPrefab.h"
#include "game/content/economy/QuestDialogPrefabs.h"
#include "game/content/economy/QuestScriptCommands.h"
#include "game/content/fighters/FighterPrefabs.h"
#include "game/content/portraits/FighterPortraits.h"
#include "game/content/skills/SkillPrefabs.h"
#include "game/core/SceneIndex.h"

namespace content {

void InstallGame(engine::World& world) {
    BootScenes::Install(world);
    BattleContent::Install(world);
    FighterPrefabs::Register();
    SkillPrefabs::Register();
    FighterPortraits::Install();
    CasinoViewPrefab::Register();
    QuestDialogPrefabs::Register();
    world.scenes().LoadScene(SceneIndex::BootScene);
}

void RegisterScriptCommands(engine::ScriptedInputSource& script) {
    // "click Canvas/Panel/Button": a tap at the centre of that element, exactly as a finger would.
    script.SetCommandHandler("click", [](const std::vector<std::string>& args, std::string& error) {
        if (args.size() != 1) {
            error = "click takes one object path";
            return false;
        }
        const engine::UiPathClick result = engine::UiTestDriver::ClickPath(args[0]);
        if (!result.ok) error = result.error;
        return result.ok;
    });
    QuestScriptCommands::Register(script);
}

}  // namespace content
