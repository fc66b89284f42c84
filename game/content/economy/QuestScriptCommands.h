#pragma once

namespace engine {
class ScriptedInputSource;
}

namespace content {

// Script commands for driving the reward screens from an input script (tests, demos):
//   now 2024-03-09T10:00:00   fixes the game's clock (DateTimeHelper) from here on
//   menu-visit                what the main menu's set-up asks of the reward systems: the save
//                             store with the seasonal gift, then the day's login offer
//   gift-online               places the online-gift button on the view on screen
class QuestScriptCommands {
public:
    static void Register(engine::ScriptedInputSource& script);
};

}  // namespace content
