// The stored profile (the JSON text kept in prefs under SAVE_GAME_DATA).
#include "engine/resources/JsonReader.h"
#include "fuzz/FuzzSupport.h"
#include "game/save/GameSaveData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const engine::JsonDocument doc = engine::ParseJson(fuzz::Text(data, size));
    if (!doc.ok()) return 0;
    try {
        const GameSaveData profile = doc.value.get<GameSaveData>();
        // What loads must store and load again.
        const nlohmann::json stored = profile;
        (void)stored.get<GameSaveData>();
    } catch (const engine::JsonFieldError&) {}
    return 0;
}
