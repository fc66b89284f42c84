#pragma once

#include "app/AppOptions.h"

/// Sets up the data directory, log, preferences, content and back-end, runs the frames and
/// saves on the way out. Returns the process exit status.
int RunGame(const AppOptions& options);
