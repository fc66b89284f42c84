#pragma once

#include <functional>
#include <string>

// Why the game could not start (a data table missing or damaged, a content folder that holds no
// game): the first reason reported is kept for the rest of the boot. The runner ends the process
// with it (a non-zero status and the line on stderr); in a window it is shown on screen first.
class StartFailure {
public:
    // Keeps the reason unless one is kept already, and tells the listener once. The caller has
    // logged the problem itself, with its details.
    static void Report(std::string line);
    static bool failed() { return !Line().empty(); }
    static const std::string& message() { return Line(); }
    // Called with the reason when it is first reported (the screen that shows it); nullptr removes it.
    static void SetListener(std::function<void(const std::string&)> listener);
    // A new boot starts with no failure and no listener.
    static void Reset();

private:
    static std::string& Line();
    static std::function<void(const std::string&)>& Listener();
};
