/*
 * Reads the mix record from JSON, checking each value right after it is read. The announcer's
 * lines come as names and become indices through MenuSoundIndexFromName. Fields are written
 * straight into the given settings, so a failure partway leaves the earlier ones already changed.
 */
#include "game/audio/MixSettings.h"

#include <string>

#include "engine/resources/JsonReader.h"

void from_json(const nlohmann::json& json, MixSettings& settings) {
    engine::JsonReader reader = engine::JsonReader::Record(json, "MixSettings");
    const engine::JsonReader list = reader.Field("announcer");
    if (!list.value().is_array()) list.Fail("expected a list of menu sound names, found " + engine::JsonKind(list.value()));
    settings.announcer.clear();
    for (const engine::JsonReader& entry : list.Elements()) {
        if (!entry.value().is_string()) entry.Fail("expected the name of a menu sound, found " + engine::JsonKind(entry.value()));
        const std::string name = entry.AsString();
        const auto index = MenuSoundIndexFromName(name);
        // "None" is a known spelling, so the lookup alone would let it through.
        if (!index || *index == MenuSoundIndex::None) entry.Fail("\"" + name + "\" is not a menu sound");
        settings.announcer.push_back(*index);
    }
    const engine::JsonReader under = reader.Field("musicUnderAnnouncer");
    settings.musicUnderAnnouncer = under.AsFloat();
    // Written as a negated range so that NaN fails too, since its comparisons are false.
    if (!(settings.musicUnderAnnouncer >= 0.f && settings.musicUnderAnnouncer <= 1.f)) {
        under.Fail("a share of the music's volume, 0 to 1");
    }
    const engine::JsonReader fall = reader.Field("duckFall");
    settings.duckFall = fall.AsFloat();
    // 0 is allowed: the manager then jumps to the lower volume in one frame.
    if (!(settings.duckFall >= 0.f)) fall.Fail("seconds, 0 or more");
    const engine::JsonReader rise = reader.Field("duckRise");
    settings.duckRise = rise.AsFloat();
    if (!(settings.duckRise >= 0.f)) rise.Fail("seconds, 0 or more");
    reader.Done();
}
