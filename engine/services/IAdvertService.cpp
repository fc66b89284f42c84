/*
 * Defines the advert interface's virtual destructor, through which implementations can be deleted.
 */
#include "engine/services/IAdvertService.h"

namespace engine {

IAdvertService::~IAdvertService() = default;

}  // namespace engine
