#pragma once

#include <string>

namespace engine {

/// Holds back what C libraries write straight to the process's stderr while it lives, so that a
/// probe that is expected to fail (opening a sound card on a server) does not spray their
/// diagnostics over the game's log. Take() ends the capture and returns the text; the owner
/// decides what to pass on. Where the platform cannot redirect stderr it captures nothing.
class StderrCapture {
public:
    StderrCapture();
    ~StderrCapture();
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;

    /// Restores stderr and returns everything written to it meanwhile (once; later calls: "").
    std::string Take();

private:
    int savedFd_ = -1;
    int captureFd_ = -1;
};

}  // namespace engine
