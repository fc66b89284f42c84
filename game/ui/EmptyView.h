#pragma once

#include "game/ui/View.h"

// The blank screen shown under fights and story scenes.
class EmptyView : public View {};
