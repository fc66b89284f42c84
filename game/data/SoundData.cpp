#include "game/data/SoundData.h"

#include "engine/resources/JsonRead.h"
#include "game/data/RecordJson.h"

void from_json(const nlohmann::json& json, SoundData& record) {
    RejectUnknownFields(json, {"soundIndex", "clip", "volume", "pitch", "isLoop"}, "SoundData");
    record.soundIndex = ReadSoundIndexField(json, "soundIndex");
    engine::ReadField(json, "clip", record.clip);
    record.volume = SoundData::kDefaultVolume;
    record.pitch = SoundData::kDefaultPitch;
    engine::ReadOptionalField(json, "volume", record.volume);
    engine::ReadOptionalField(json, "pitch", record.pitch);
    engine::ReadField(json, "isLoop", record.isLoop);
}
