// Sound definitions (content/sound/*.json), read only: synthesising is the bank's own work.
#include "fuzz/FuzzSupport.h"
#include "game/content/sound/SoundDefReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    (void)content::sound::SoundDefReader::ReadText(fuzz::Text(data, size), "fuzz.json", "fuzz");
    return 0;
}
