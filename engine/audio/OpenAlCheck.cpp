/*
 * Turns OpenAL's error flags into a success result and a log line. Reading a flag clears it, so a
 * check placed after several calls answers for all of them and leaves the next check a fresh
 * start.
 */
#include "engine/audio/OpenAlCheck.h"

#include "engine/core/Log.h"

namespace engine {

std::string_view AlErrorName(ALenum error) {
    switch (error) {
        case AL_NO_ERROR: return "no error";
        case AL_INVALID_NAME: return "invalid name";
        case AL_INVALID_ENUM: return "invalid enum";
        case AL_INVALID_VALUE: return "invalid value";
        case AL_INVALID_OPERATION: return "invalid operation";
        case AL_OUT_OF_MEMORY: return "out of memory";
        default: return "unknown error";
    }
}

// Kept apart from AlErrorName because the numbers clash: 0xa004 is an invalid operation in AL but
// an invalid value in ALC.
std::string_view AlcErrorName(ALCenum error) {
    switch (error) {
        case ALC_NO_ERROR: return "no error";
        case ALC_INVALID_DEVICE: return "invalid device";
        case ALC_INVALID_CONTEXT: return "invalid context";
        case ALC_INVALID_ENUM: return "invalid enum";
        case ALC_INVALID_VALUE: return "invalid value";
        case ALC_OUT_OF_MEMORY: return "out of memory";
        default: return "unknown error";
    }
}

bool CheckAl(std::string_view what) {
    const ALenum error = alGetError();
    if (error == AL_NO_ERROR) return true;
    Log::Errorf("OpenAL: {} failed: {} (0x{:x})", what, AlErrorName(error), error);
    return false;
}

// ALC errors are kept per device, so the device passed must be the one the call was made on.
bool CheckAlc(ALCdevice* device, std::string_view what) {
    const ALCenum error = alcGetError(device);
    if (error == ALC_NO_ERROR) return true;
    Log::Errorf("OpenAL: {} failed: {} (0x{:x})", what, AlcErrorName(error), error);
    return false;
}

}  // namespace engine
