/*
 * Maps each part of the mix to its lower-case name, with "?" for a value outside the enum.
 */
#include "engine/audio/AudioPart.h"

namespace engine {

std::string_view AudioPartName(AudioPart part) {
    switch (part) {
        case AudioPart::Effects: return "effects";
        case AudioPart::Impacts: return "impacts";
        case AudioPart::Music: return "music";
        case AudioPart::Voice: return "voice";
    }
    return "?";
}

}  // namespace engine
