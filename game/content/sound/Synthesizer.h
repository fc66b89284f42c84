#pragma once

#include <string>
#include <vector>

#include "game/content/sound/SoundDef.h"

namespace content::sound {

/// A clip's samples as the synthesizer made them.
struct RenderedSound {
    std::string name;
    std::vector<float> samples;  // interleaved, -1..1
    int channels = 1;
    int sampleRate = 44100;
    bool loop = false;
};

/// Turns a sound description into samples, deterministically: the same description gives the
/// same samples on every run. Each distinct note of an instrument is rendered once and reused
/// wherever it is played again. Loops are mixed around a circle, so their ends join without a
/// seam and their average is taken out; one-shots start from silence and end in silence. The
/// result is scaled so that its loudest sample sits at the description's peak.
class Synthesizer {
public:
    static RenderedSound Render(const SoundDef& def);
};

}  // namespace content::sound
