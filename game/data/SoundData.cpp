/*
 * Fills one sound entry, turning the sound's name into its enumeration value and rejecting
 * leftovers at the end.
 */
#include "game/data/SoundData.h"

#include "engine/resources/JsonReader.h"
#include "game/data/SoundIndex.h"

void from_json(const nlohmann::json& json, SoundData& record) {
    engine::JsonReader reader = engine::JsonReader::Record(json, "SoundData");
    record.soundIndex = reader.EnumByName("soundIndex", "SoundIndex", SoundIndexFromName);
    reader.Read("clip", record.clip);
    // Set before the optional reads, so a reused record does not keep its previous volume or
    // pitch.
    record.volume = SoundData::kDefaultVolume;
    record.pitch = SoundData::kDefaultPitch;
    reader.ReadOptional("volume", record.volume);
    reader.ReadOptional("pitch", record.pitch);
    reader.Read("isLoop", record.isLoop);
    reader.RejectUnknownFields();
}
