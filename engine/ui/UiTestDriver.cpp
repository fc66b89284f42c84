/*
 * Turns an object path into a tap at the centre of that object's rectangle and tells whether the
 * tap got there. A path is resolved to an active object, then to a screen point, then handed to
 * the event system. Tappable only raycasts at that point, while ClickPath really clicks and so
 * sets off whatever the click does. Both judge success by comparing pointer handlers, not objects,
 * so a hit on another object that resolves to the same handler still counts.
 */
#include "engine/ui/UiTestDriver.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"

namespace engine {

GameObject* UiTestDriver::FindByPath(std::string_view path) {
    World* world = World::Current();
    if (!world || path.empty()) return nullptr;
    const size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    // "Canvas/Menu/Play" splits into root "Canvas" and rest "Menu/Play"; with no slash, or nothing
    // after it, the root itself is the answer.
    const std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    GameObject* found = nullptr;
    auto search = [&](const Scene& scene) {
        for (const auto& root : scene.roots()) {
            if (found) return;
            // Roots may share a name: when one lacks the child path or has it inactive, the search
            // goes on to the next.
            if (root->name() != rootName || !root->activeInHierarchy() || root->destroyPending()) continue;
            if (rest.empty()) {
                found = root.get();
            } else if (Transform* t = root->transform().Find(rest); t && t->gameObject().activeInHierarchy()) {
                found = &t->gameObject();
            }
        }
    };
    // The active scene wins over the persistent one when both hold the path.
    search(world->scenes().GetActiveScene());
    if (!found) search(world->persistentScene());
    return found;
}

// On false, `screen` keeps the value it had.
bool UiTestDriver::CenterOnScreen(const GameObject& element, glm::vec2& screen) {
    const auto* rt = dynamic_cast<const RectTransform*>(&element.transform());
    if (!rt) return false;
    screen = Canvas::CanvasToScreen(glm::vec2(rt->worldCenter()));
    return true;
}

bool UiTestDriver::Tappable(std::string_view path, std::string& why) {
    GameObject* target = FindByPath(path);
    glm::vec2 screen{0.f};
    if (!target) {
        why = fmt::format("no active object at \"{}\"", path);
        return false;
    }
    if (!CenterOnScreen(*target, screen)) {
        why = fmt::format("\"{}\" is not a UI element (it has no RectTransform)", path);
        return false;
    }
    // Asked before the raycast, so a disabled button is reported as such even when something also
    // covers it.
    if (const Button* button = target->GetComponent<Button>(); button && !button->IsInteractable()) {
        why = fmt::format("the button \"{}\" takes no presses", path);
        return false;
    }
    const UiRaycastResult hit = EventSystem::Raycast(screen);
    PointerHandler* own = EventSystem::HandlerFor(target);
    PointerHandler* top = hit.hit() ? EventSystem::HandlerFor(hit.object) : nullptr;
    // The null test matters: with no handler on either side the two pointers would compare equal.
    if (!own || top != own) {
        why = fmt::format("\"{}\" is covered by \"{}\"", path, hit.hit() ? hit.object->name() : std::string("nothing"));
        return false;
    }
    return true;
}

UiPathClick UiTestDriver::ClickPath(std::string_view path) {
    UiPathClick result;
    result.target = FindByPath(path);
    if (!result.target) {
        result.error = fmt::format("no active object at \"{}\"", path);
        return result;
    }
    if (!CenterOnScreen(*result.target, result.screenPoint)) {
        result.error = fmt::format("\"{}\" is not a UI element (it has no RectTransform)", path);
        return result;
    }
    const UiClickResult click = EventSystem::ClickAt(result.screenPoint);
    result.receiver = click.receiver ? &click.receiver->gameObject() : nullptr;
    PointerHandler* own = EventSystem::HandlerFor(result.target);
    // The order of these tests keeps the messages valid: the hit object is named only after a hit
    // is certain, the receiver only once it is known not to be null.
    if (!click.raycast.hit()) {
        result.error = fmt::format("nothing the pointer can hit lies at the centre of \"{}\"", path);
    } else if (!click.receiver) {
        result.error = fmt::format("the tap on \"{}\" hit \"{}\", which takes no clicks", path,
                                   click.raycast.object->name());
    } else if (click.receiver != own) {
        result.error = fmt::format("the tap on \"{}\" went to \"{}\", which lies on top of it", path,
                                   click.receiver->gameObject().name());
    } else {
        result.ok = true;
    }
    return result;
}

}  // namespace engine
