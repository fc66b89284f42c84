/*
 * Keeps the first failure line and its listener in function-local statics; an empty line stands
 * for no failure.
 */
#include "game/core/StartFailure.h"

#include <utility>

std::string& StartFailure::Line() {
    static std::string line;
    return line;
}

std::function<void(const std::string&)>& StartFailure::Listener() {
    static std::function<void(const std::string&)> listener;
    return listener;
}

void StartFailure::Report(std::string line) {
    if (failed() || line.empty()) return;
    // Stored before the listener runs, so failed() and message() already answer inside it.
    Line() = std::move(line);
    if (Listener()) Listener()(Line());
}

void StartFailure::SetListener(std::function<void(const std::string&)> listener) { Listener() = std::move(listener); }

void StartFailure::Reset() {
    Line().clear();
    Listener() = nullptr;
}
