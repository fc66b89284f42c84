/*
 * Defines the device interface's virtual destructor outside its header.
 */
#include "engine/services/IDeviceService.h"

namespace engine {

IDeviceService::~IDeviceService() = default;

}  // namespace engine
