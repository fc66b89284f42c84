/*
 * Defines the analytics interface's virtual destructor outside its header.
 */
#include "engine/services/IAnalyticsService.h"

namespace engine {

IAnalyticsService::~IAnalyticsService() = default;

}  // namespace engine
