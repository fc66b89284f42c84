#pragma once

namespace engine {
class ScriptedInputSource;
}

namespace content {

// Everything of the economy screens a designer would make: their prefabs, and the script words
// that reach them in tests.
class EconomyContent {
public:
    // Registers the shop, exchange and booster prefabs; before the menu canvas is built.
    static void Register();
    // "view NAME" switches to a view by its index name, "dialog NAME" shows a dialog
    // ("dialog BuyACharacterDialog SLOT" for a locked slot).
    static void RegisterScriptCommands(engine::ScriptedInputSource& script);
};

}  // namespace content
