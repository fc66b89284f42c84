#include "game/audio/MixSettings.h"

#include <string>

#include "engine/resources/JsonRead.h"
#include "game/data/RecordJson.h"

void from_json(const nlohmann::json& json, MixSettings& settings) {
    RejectUnknownFields(json, {"announcer", "musicUnderAnnouncer", "duckFall", "duckRise"}, "MixSettings");
    const auto list = json.find("announcer");
    if (list == json.end() || !list->is_array()) throw engine::JsonFieldError("announcer: expected a list of menu sound names");
    settings.announcer.clear();
    for (const nlohmann::json& entry : *list) {
        if (!entry.is_string()) throw engine::JsonFieldError("announcer: expected the names of menu sounds");
        const std::string name = entry.get<std::string>();
        const auto index = MenuSoundIndexFromName(name);
        if (!index || *index == MenuSoundIndex::None) {
            throw engine::JsonFieldError("announcer: \"" + name + "\" is not a menu sound");
        }
        settings.announcer.push_back(*index);
    }
    engine::ReadField(json, "musicUnderAnnouncer", settings.musicUnderAnnouncer);
    engine::ReadField(json, "duckFall", settings.duckFall);
    engine::ReadField(json, "duckRise", settings.duckRise);
    if (!(settings.musicUnderAnnouncer >= 0.f && settings.musicUnderAnnouncer <= 1.f)) {
        throw engine::JsonFieldError("musicUnderAnnouncer: a share of the music's volume, 0 to 1");
    }
    if (!(settings.duckFall >= 0.f)) throw engine::JsonFieldError("duckFall: seconds, 0 or more");
    if (!(settings.duckRise >= 0.f)) throw engine::JsonFieldError("duckRise: seconds, 0 or more");
}
