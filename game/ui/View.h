#pragma once

#include "engine/core/Component.h"
#include "game/data/ViewIndex.h"
#include "game/ui/ViewParams.h"

// Base of every full-screen view. The view manager takes a view from its pool, sets it up
// off-screen, moves it on screen and walks it in, and walks the old one out. Views are pooled, so
// Setup must initialise everything one showing needs.
class View : public engine::Component {
public:
    // The index the view was requested under; set by the manager when it is shown.
    ViewIndex viewID = ViewIndex::None;

    // Called once per showing while still off-screen; viewParams may be null.
    virtual void Setup(const ViewParams* viewParams);
    // Re-reads data and redraws.
    virtual void Refresh();
    // Just before the view moves on screen; the manager ignores the result.
    virtual bool PreWalkIn();
    // Just before the walk-out starts; the manager ignores the result.
    virtual bool PreWalkOut();
    // Once the walk-in time has passed.
    virtual void WalkedIn();
    // Once the walk-out time has passed.
    virtual void WalkedOut();
    // Starts the entry animation; returns its length in seconds of game time.
    virtual float WalkIn();
    // Starts the exit animation; returns its length in seconds of game time.
    virtual float WalkOut();
};
