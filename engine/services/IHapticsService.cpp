/*
 * Gives the haptics interface's virtual destructor its one out-of-line definition.
 */
#include "engine/services/IHapticsService.h"

namespace engine {

IHapticsService::~IHapticsService() = default;

}  // namespace engine
