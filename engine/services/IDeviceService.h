#pragma once

#include <string>

namespace engine {

/// How a request to open the store page ended.
enum class StorePageOutcome {
    Launched,  // handed to the desktop's URL opener
    Logged,    // no display to open it on; the URL was written to the log
    Rejected,  // no URL set, or the URL is not a plain http(s) address
    Failed,    // the URL opener could not be started
};

/// The outcome of IDeviceService::OpenStorePage.
struct StorePageResult {
    StorePageOutcome outcome = StorePageOutcome::Rejected;
    std::string message;  // the line logged about it
};

/// The device the game runs on. Main thread only, except QuitRequested.
class IDeviceService {
public:
    virtual ~IDeviceService();

    /// An identifier of this device that stays the same from run to run.
    virtual std::string UniqueIdentifier() = 0;
    /// Opens this game's page in the store.
    virtual StorePageResult OpenStorePage() = 0;
    /// Asks the game to quit; the frame loop ends the run when it sees QuitRequested.
    virtual void Quit() = 0;
    /// True once Quit has been called. Thread-safe.
    virtual bool QuitRequested() const = 0;
};

}  // namespace engine
