/*
 * Fills the help page's rows with the controls as they are bound now. Setup loads the bindings,
 * matches each row's control name against them and prints the keys through Join, with controller
 * buttons renamed by ControllerName. A row that matches no binding keeps the text it already
 * shows.
 */
#include "game/match/HelpView.h"

#include <map>

#include "engine/core/Time.h"
#include "engine/files/DataDirectory.h"
#include "engine/input/KeyBindings.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioManager.h"
#include "game/ui/DialogManager.h"

namespace {

constexpr const char* kSeparator = " / ";
constexpr const char* kUnbound = "-";

// Prints each name through the given function: "a" and "leftshoulder" become "A / LB" with
// ControllerName. An empty list gives "-", so an unbound control still shows something.
std::string Join(const std::vector<std::string>& names, std::string (*print)(const std::string&)) {
    std::string joined;
    for (const std::string& name : names) {
        if (!joined.empty()) joined += kSeparator;
        joined += print(name);
    }
    return joined.empty() ? kUnbound : joined;
}

std::string AsIs(const std::string& name) { return name; }

}  // namespace

std::string HelpView::ControllerName(const std::string& button) {
    static const std::map<std::string, std::string> kNames = {
        {"a", "A"},           {"b", "B"},           {"x", "X"},           {"y", "Y"},
        {"leftshoulder", "LB"}, {"rightshoulder", "RB"}, {"lefttrigger", "LT"}, {"righttrigger", "RT"},
        {"leftstick", "L3"},  {"rightstick", "R3"}, {"start", "START"},   {"back", "BACK"},
        {"dpup", "D-PAD UP"}, {"dpdown", "D-PAD DOWN"}, {"dpleft", "D-PAD LEFT"}, {"dpright", "D-PAD RIGHT"},
    };
    const auto it = kNames.find(button);
    // A button missing from the table is shown under its own name.
    return it == kNames.end() ? button : it->second;
}

void HelpView::Setup(const DialogParams*) {
    const engine::InputBindingsLoad load =
        engine::KeyBindings::Load(engine::Resources::contentRoot(), engine::DataDirectory::Root());
    if (!load.ok) return;  // the loader has reported the file; the page keeps its printed defaults
    for (Row& row : rows) {
        // Either text of a row may be missing, and then only the other is filled.
        if (engine::Text* keyboard = row.keyboard.Get()) {
            for (const engine::ButtonBinding& binding : load.bindings.keyboardButtons) {
                if (binding.button == row.control) keyboard->SetText(Join(binding.keys, AsIs));
            }
            // Axes are searched after buttons, so if a control name is in both lists the axis keys
            // are what stays on the page.
            for (const engine::AxisBinding& binding : load.bindings.keyboardAxes) {
                if (binding.axis == row.control) {
                    std::vector<std::string> keys = binding.negative;
                    // Keys of the negative direction are listed first, then those of the positive
                    // one.
                    keys.insert(keys.end(), binding.positive.begin(), binding.positive.end());
                    keyboard->SetText(Join(keys, AsIs));
                }
            }
        }
        if (engine::Text* controller = row.controller.Get()) {
            for (const engine::ButtonBinding& binding : load.bindings.controllerButtons) {
                if (binding.button == row.control) controller->SetText(Join(binding.keys, ControllerName));
            }
        }
    }
}

// Puts game time back to normal speed, whatever the scale was before.
void HelpView::WalkOut() { engine::Time::SetTimeScale(1.0f); }

void HelpView::OnClose() {
    AudioManager::I()->PlaySound(MenuSoundIndex::BACK);
    DialogManager::Hide();
}
