/*
 * Reads one AI level from JSON. The field names must match the data letter for letter, including
 * spellings such as counter_tate and transorm_rate, and the column list of ConfigAI repeats them
 * for key lookups.
 */
#include "game/data/ConfigAIRecord.h"

#include "engine/resources/JsonReader.h"
#include "game/data/GameDifficult.h"

void from_json(const nlohmann::json& json, ConfigAIRecord& record) {
    engine::JsonReader reader = engine::JsonReader::Record(json, "ConfigAIRecord");
    record.id = reader.Int("id");
    // Both bounds are inclusive: with four difficulties the upper one is 3, so a row with 4 is
    // refused on loading instead of never matching in GetAiLevel.
    record.diffcult = reader.IntInRange("diffcult", 0, kGameDifficultCount - 1);
    record.melee_range = reader.Float("melee_range");
    record.defend_move_range = reader.Float("defend_move_range");
    record.strong_atk_range = reader.Float("strong_atk_range");
    // The chances are read as plain integers, with no range passed as there is for diffcult.
    record.defend_rate = reader.Int("defend_rate");
    record.counter_atk_rate = reader.Int("counter_atk_rate");
    record.counter_strong_atk_rate = reader.Int("counter_strong_atk_rate");
    record.counter_counter_rate = reader.Int("counter_counter_rate");
    record.counter_block_rate = reader.Int("counter_block_rate");
    record.block_counter_rate = reader.Int("block_counter_rate");
    record.melee_rate = reader.Int("melee_rate");
    record.atk_combo_rate = reader.Int("atk_combo_rate");
    record.atk_strong_rate = reader.Int("atk_strong_rate");
    record.counter_tate = reader.Int("counter_tate");
    record.stop_atk_rate = reader.Int("stop_atk_rate");
    record.dash_counter_rate = reader.Int("dash_counter_rate");
    record.dash_atk_combo_rate = reader.Int("dash_atk_combo_rate");
    record.dash_atk_strong_rate = reader.Int("dash_atk_strong_rate");
    record.dash_atk_counter_rate = reader.Int("dash_atk_counter_rate");
    record.normal_skill_rate = reader.Int("normal_skill_rate");
    record.super_skill_rate = reader.Int("super_skill_rate");
    record.charge_rate = reader.Int("charge_rate");
    record.transorm_rate = reader.Int("transorm_rate");
    record.action_delay = reader.Float("action_delay");
    reader.RejectUnknownFields();
}
