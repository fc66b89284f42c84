/*
 * Gives each hook a neutral default; zero walk times add no animation wait.
 */
#include "game/ui/View.h"

void View::Setup(const ViewParams* /*viewParams*/) {}
void View::Refresh() {}
bool View::PreWalkIn() { return true; }
bool View::PreWalkOut() { return true; }
void View::WalkedIn() {}
void View::WalkedOut() {}
float View::WalkIn() { return 0.0f; }
float View::WalkOut() { return 0.0f; }
