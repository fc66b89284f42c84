// input.json, shipped or the player's own.
#include "engine/input/KeyBindings.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    (void)engine::KeyBindings::Parse(fuzz::Text(data, size), "input.json");
    return 0;
}
