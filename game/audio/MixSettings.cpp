#include "game/audio/MixSettings.h"

#include <string>

#include "engine/resources/JsonReader.h"

void from_json(const nlohmann::json& json, MixSettings& settings) {
    engine::JsonReader reader = engine::JsonReader::Record(json, "MixSettings");
    engine::JsonReader list = reader.Field("announcer");
    list.AsArray();
    settings.announcer.clear();
    for (const engine::JsonReader& entry : list.Elements()) {
        const std::string name = entry.AsString();
        const auto index = MenuSoundIndexFromName(name);
        if (!index || *index == MenuSoundIndex::None) entry.Fail("\"" + name + "\" is not a menu sound");
        settings.announcer.push_back(*index);
    }
    settings.musicUnderAnnouncer = reader.Field("musicUnderAnnouncer").AsFloat();
    settings.duckFall = reader.Field("duckFall").AsFloat();
    settings.duckRise = reader.Field("duckRise").AsFloat();
    if (!(settings.musicUnderAnnouncer >= 0.f && settings.musicUnderAnnouncer <= 1.f)) {
        reader.FailAt("musicUnderAnnouncer", "a share of the music's volume, 0 to 1");
    }
    if (!(settings.duckFall >= 0.f)) reader.FailAt("duckFall", "seconds, 0 or more");
    if (!(settings.duckRise >= 0.f)) reader.FailAt("duckRise", "seconds, 0 or more");
    reader.RejectUnknownFields();
}
