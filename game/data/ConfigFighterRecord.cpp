/*
 * Reads a roster row from JSON in place and splits its level_data text into the separate form
 * names.
 */
#include "game/data/ConfigFighterRecord.h"

#include "engine/resources/JsonReader.h"

// Each pass takes the text from start up to the next comma; the rest after the last comma ends the
// list. "A,,B" gives "A", "" and "B", and a text without commas gives one entry, so the result has
// at least one element.
std::vector<std::string> ConfigFighterRecord::GetLevelData() const {
    std::vector<std::string> forms;
    std::string::size_type start = 0;
    while (true) {
        const std::string::size_type comma = level_data.find(',', start);
        if (comma == std::string::npos) {
            forms.push_back(level_data.substr(start));
            return forms;
        }
        forms.push_back(level_data.substr(start, comma - start));
        start = comma + 1;
    }
}

void from_json(const nlohmann::json& json, ConfigFighterRecord& record) {
    engine::JsonReader reader = engine::JsonReader::Record(json, "ConfigFighterRecord");
    record.name = reader.String("name");
    // The one field that may be absent; DisplayName then falls back to name.
    record.display_name = reader.OptionalString("display_name").value_or("");
    record.skin_name = reader.String("skin_name");
    record.image = reader.String("image");
    record.level_data = reader.String("level_data");
    record.ai_level = reader.Int("ai_level");
    record.unlock_price = reader.Int("unlock_price");
    record.price_type = reader.EnumByName("price_type", "CurrencyType", CurrencyTypeFromName);
    reader.RejectUnknownFields();
}
