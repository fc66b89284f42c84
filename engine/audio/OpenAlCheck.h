#pragma once

#include <string_view>

#include <AL/al.h>
#include <AL/alc.h>

namespace engine {

/// Reads and clears OpenAL's error flag after a call; a failure is logged as an error naming
/// `what` (the call and what it was for) and the error. True when the call succeeded.
bool CheckAl(std::string_view what);

/// The same for a device-level (ALC) call on `device` (nullptr for calls made without one).
bool CheckAlc(ALCdevice* device, std::string_view what);

/// A readable name for an AL error code, for messages.
std::string_view AlErrorName(ALenum error);
/// A readable name for an ALC error code (the codes overlap AL's with other meanings).
std::string_view AlcErrorName(ALCenum error);

}  // namespace engine
