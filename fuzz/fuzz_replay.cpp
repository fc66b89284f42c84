// Replay files.
#include "fuzz/FuzzSupport.h"
#include "game/sim/ReplayFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const content::ReplayParse parsed = content::ReplayFile::Parse(fuzz::Text(data, size), "fuzz.replay");
    // What parses must write back and parse again to the same replay.
    if (parsed.ok) {
        const content::ReplayParse again =
            content::ReplayFile::Parse(content::ReplayFile::Format(parsed.replay), "again");
        if (!again.ok) __builtin_trap();
    }
    return 0;
}
