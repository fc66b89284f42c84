#pragma once

#include <memory>

#include "engine/platform/Platform.h"

/// The windowed back-end, or the headless one.
std::unique_ptr<engine::Platform> CreatePlatform(bool headless);
