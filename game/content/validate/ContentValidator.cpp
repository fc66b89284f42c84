/*
 * Reads a content folder file by file and gathers a finding for each rule it breaks, carrying on
 * after a failure so that one run reports as much as it can. A single checker object holds the
 * root folder, the growing list of findings, the known sound names and the skeleton. Prefab
 * registration and the sound and skeleton reads come first, because the fighter checks look names
 * up in what they leave behind. A table or form is first parsed strictly into its record type, and
 * its values are checked only if that worked. Lookups in the sounds or the skeleton are skipped
 * when that source is empty or failed to load.
 */
#include "game/content/validate/ContentValidator.h"

#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string_view>

#include <fmt/format.h>

#include "engine/animation/SkeletonData.h"
#include "engine/animation/SkeletonLoader.h"
#include "engine/input/KeyBindings.h"
#include "engine/resources/JsonReader.h"
#include "engine/resources/Resources.h"
#include "game/audio/MixSettings.h"
#include "game/combat/states/AtkComboStateBase.h"
#include "game/content/boot/SoundBankLoader.h"
#include "game/content/fighters/FighterPrefabs.h"
#include "game/content/maps/ArenaPrefabs.h"
#include "game/content/skills/SkillPrefabs.h"
#include "game/content/sound/SoundBank.h"
#include "game/content/sound/SoundDefReader.h"
#include "game/data/CharacterInfo.h"
#include "game/data/ConfigAI.h"
#include "game/data/ConfigBattleMap.h"
#include "game/data/ConfigDailyMission.h"
#include "game/data/ConfigFighter.h"
#include "game/data/ConfigGameMode.h"
#include "game/data/HitDataIndexName.h"
#include "game/economy/CasinoWheel.h"

namespace fs = std::filesystem;

namespace content {
namespace {

constexpr const char* kSkeletonFile = "skeletons/humanoid.json";
constexpr const char* kInputFile = "input.json";
constexpr const char* kSoundFolder = "sound";
constexpr const char* kFormFolder = "CharacterInfo";
// A prefix of prefab names, not a folder on disk: a row whose prefab is "X" is looked up as
// "Map/X".
constexpr const char* kMapFolder = "Map/";
constexpr int kMaxRate = 100;  // AI rates are percentages

// Attacks every form deals, so each needs its hit record.
constexpr HitDataIndexName kDealt[] = {
    HitDataIndexName::ATK_COMBO_1,        HitDataIndexName::ATK_COMBO_2,
    HitDataIndexName::ATK_COMBO_3,        HitDataIndexName::ATK_COMBO_4,
    HitDataIndexName::NORMAL_MOVE,        HitDataIndexName::ULTIMATE_MOVE_0,
    HitDataIndexName::SUPER_ATK_1,        HitDataIndexName::SUPER_ATK_PUSH,
    HitDataIndexName::DASH_ATK,           HitDataIndexName::COUNTER,
    HitDataIndexName::COUNTER_ATK,        HitDataIndexName::ULTIMATE_MOVE_1,
    HitDataIndexName::ULTIMATE_MOVE_LOSE,
};

// Animations the fighter states play by name besides the combo steps.
constexpr const char* kStateAnimations[] = {"Normal_Skill_1", "Skill_Ultimate_1", "Push"};

// Made for a single run: the findings are moved out at the end, and the sets filled on the way are
// not cleared.
class Checker {
public:
    explicit Checker(fs::path root) : root_(std::move(root)) {}

    std::vector<ContentFinding> Run() {
        // This and the registrations below change static state outside the checker, and Run does
        // not restore it afterwards.
        engine::Resources::SetContentRoot(root_);
        // CheckForm and CheckMaps ask the resources for prefabs by name, so all three
        // registrations have to come before them, or good names would be reported.
        SkillPrefabs::Register();
        FighterPrefabs::Register();
        ArenaPrefabs::Register();
        // Has to run before CheckFighters: with the sound set still empty, CheckForm would
        // silently skip its clip check. The same goes for the skeleton and the skin checks.
        ReadSounds();
        ReadSkeleton();
        ReadInput();
        CheckFighters();
        CheckAi();
        CheckMaps();
        CheckModes();
        CheckMissions();
        CheckWheel();
        // A member is not moved implicitly by a return, so without the move the whole list would
        // be copied.
        return std::move(findings_);
    }

private:
    // An empty field stands for the whole file, and ToString then leaves that part out.
    void Add(std::string file, std::string field, std::string problem) {
        findings_.push_back({std::move(file), std::move(field), std::move(problem)});
    }

    // The text of a content file, or a finding.
    std::optional<std::string> Text(const std::string& file) {
        // Binary mode keeps the bytes as stored, without the line ending translation some
        // platforms do in text mode.
        std::ifstream in(root_ / file, std::ios::binary);
        if (!in) {
            Add(file, "", "missing or unreadable");
            // The finding is already added here, so callers just stop or go on to the next file
            // when they get nothing back.
            return std::nullopt;
        }
        std::ostringstream text;
        // An empty file inserts no characters, which sets only the fail bit of the string stream.
        // The result is then an empty string, and the parser decides about it.
        text << in.rdbuf();
        return text.str();
    }

    // A record read strictly, or nothing and a finding naming the field.
    template <class T>
    std::optional<T> Read(const std::string& file) {
        const std::optional<std::string> text = Text(file);
        // Whichever stage fails, text, parsing or conversion, exactly one finding has been added
        // by the time nothing is returned. Callers can therefore return without reporting again.
        if (!text) return std::nullopt;
        engine::JsonDocument doc = engine::ParseJson(*text);
        if (!doc.ok()) {
            Add(file, doc.path, doc.problem);
            return std::nullopt;
        }
        // Conversion reports a bad value by throwing, so the first one ends the read. A second bad
        // field in the same file shows up only once the first has been corrected.
        try {
            T record;
            // Chosen at compile time: a type with a ReadFrom member fills itself, any other goes
            // through the JSON library's conversion, so a record type needs just one of the two.
            if constexpr (requires { record.ReadFrom(doc.value); }) {
                record.ReadFrom(doc.value);
            } else {
                record = doc.value.template get<T>();
            }
            return record;
        } catch (const engine::JsonFieldError& e) {
            Add(file, e.path(), e.problem());
        } catch (const std::exception& e) {
            // These errors carry no field path, so they are filed against the whole file with only
            // their text.
            Add(file, "", e.what());
        }
        return std::nullopt;
    }

    // Errors of the loaders that report "file: where: what" lines keep their own wording.
    void AddLoaderError(const std::string& file, std::string_view error) {
        // ToString puts the file name in front again, so it is cut here to avoid printing it
        // twice. With file "input.json", the error "input.json: keys: bad" is stored as "keys:
        // bad". The place stays inside the problem text and the field stays empty; an error
        // without the prefix is kept as it is.
        const std::string prefix = file + ": ";
        if (error.starts_with(prefix)) error.remove_prefix(prefix.size());
        Add(file, "", std::string(error));
    }

    void ReadSounds() {
        for (const char* name : sound::SoundBank::kFiles) {
            const std::string file = std::string(kSoundFolder) + "/" + name;
            const std::optional<std::string> text = Text(file);
            if (!text) continue;
            // The reader also gets the bare file name without folder or extension, so "a.json" is
            // passed as "a".
            const sound::SoundFileRead read =
                sound::SoundDefReader::ReadText(*text, file, fs::path(name).stem().string());
            // Errors do not discard the file: the sounds that could be read are still added below,
            // so one bad entry does not make the clips of its neighbours look unknown.
            for (const std::string& error : read.errors) AddLoaderError(file, error);
            // Stored with the loader's prefix because CheckForm compares a form's clip against
            // these strings as a whole.
            for (const auto& def : read.sounds) sounds_.insert(SoundBankLoader::kResourcePrefix + def.name);
        }
        // How the music makes room for the announcer.
        (void)Read<MixSettings>(std::string(MixSettings::kResourcePath) + ".json");
    }

    void ReadSkeleton() {
        const std::optional<std::string> text = Text(kSkeletonFile);
        if (!text) return;
        engine::SkeletonLoadResult loaded = engine::SkeletonLoader::LoadString(*text, kSkeletonFile);
        if (!loaded.data) {
            AddLoaderError(kSkeletonFile, loaded.error);
            return;
        }
        // Set only after a successful load, and before the loops below, because RequireAnimation
        // uses the pointer without testing it.
        skeleton_ = loaded.data;
        // Step count and animation names both come from the combo state class, so this check
        // follows a change made there.
        for (int i = 0; i < AtkComboStateBase::kComboSteps; ++i) RequireAnimation(AtkComboStateBase::AnimationOf(i));
        for (const char* name : kStateAnimations) RequireAnimation(name);
    }

    void RequireAnimation(std::string_view name) {
        // A negative index is the answer for a name that was not found; CheckSkin relies on the
        // same convention.
        if (skeleton_->FindAnimation(name) < 0) {
            Add(kSkeletonFile, "animations", fmt::format("no animation \"{}\" (the fighters play it)", name));
        }
    }

    void ReadInput() {
        const std::optional<std::string> text = Text(kInputFile);
        if (!text) return;
        // Only the success flag and the error are used; the parsed bindings are not kept.
        const engine::InputBindingsLoad loaded = engine::KeyBindings::Parse(*text, kInputFile);
        if (!loaded.ok) AddLoaderError(kInputFile, loaded.error);
    }

    void CheckFighters() {
        const std::string file = "DataTable/ConfigFighter.json";
        const std::optional<ConfigFighter> table = Read<ConfigFighter>(file);
        // Holds each form name once, across all fighters. It catches repeats in the loop below and
        // afterwards tells which form files no row mentions.
        std::set<std::string> named;
        if (table) {
            std::set<std::string> names, images;
            for (std::size_t i = 0; i < table->records.size(); ++i) {
                const ConfigFighterRecord& row = table->records[i];
                const std::string at = fmt::format("records[{}]", i);
                // The first row with a name passes and each later one is reported: if rows 0 and 3
                // share a name, the finding is for records[3].name. Images work the same way in
                // their own set.
                if (!names.insert(row.name).second) Add(file, at + ".name", "\"" + row.name + "\" is used twice");
                if (!images.insert(row.image).second) Add(file, at + ".image", "\"" + row.image + "\" is used twice");
                CheckSkin(file, at + ".skin_name", row.skin_name);
                if (row.ai_level < 0) Add(file, at + ".ai_level", "must not be negative");
                if (row.unlock_price < 0) Add(file, at + ".unlock_price", "must not be negative");
                const std::vector<std::string> forms = row.GetLevelData();
                for (std::size_t f = 0; f < forms.size(); ++f) {
                    // An empty entry would otherwise be looked up as "CharacterInfo/.json". The
                    // message counts forms from 1, so index 0 is "form 1".
                    if (forms[f].empty()) {
                        Add(file, at + ".level_data", fmt::format("form {} has no name", f + 1));
                        continue;
                    }
                    // Because the set spans all rows, a form shared by two fighters is reported as
                    // well as one repeated within a row. It also means that each form file is
                    // checked only once.
                    if (!named.insert(forms[f]).second) {
                        Add(file, at + ".level_data", "the form \"" + forms[f] + "\" is named twice");
                        continue;
                    }
                    CheckForm(forms[f]);
                }
            }
        }
        std::error_code ec;
        std::vector<std::string> unnamed;
        // With an error code passed in, a folder that cannot be opened gives an empty walk instead
        // of an exception.
        for (const auto& entry : fs::directory_iterator(root_ / kFormFolder, ec)) {
            if (entry.path().extension() == ".json" && !named.contains(entry.path().stem().string())) {
                unnamed.push_back(entry.path().filename().string());
            }
        }
        // Directory order is unspecified, so the names are sorted to keep the report the same from
        // run to run.
        std::sort(unnamed.begin(), unnamed.end());
        for (const std::string& name : unnamed) {
            Add(std::string(kFormFolder) + "/" + name, "", "no fighter's level_data names this form");
        }
    }

    void CheckSkin(const std::string& file, const std::string& field, const std::string& skin) {
        // Without a skeleton the load failure is already on the list, and reporting every skin as
        // well would only bury it.
        if (skeleton_ && skeleton_->FindSkin(skin) < 0)
            Add(file, field, "no skin \"" + skin + "\" in " + kSkeletonFile);
    }

    void CheckPrefab(const std::string& file, const std::string& field, const std::string& prefab) {
        if (!engine::Resources::HasPrefab(prefab)) Add(file, field, "no prefab \"" + prefab + "\"");
    }

    void CheckOrder(const std::string& file, const std::string& earlierField, float earlier,
                    const std::string& laterField, float later) {
        // Equal times pass, and the finding is filed under the later field. With earlier 0.5 and
        // later 0.4 it says that 0.4 comes before the earlier field (0.5).
        if (earlier > later) {
            Add(file, laterField, fmt::format("{} comes before {} ({})", later, earlierField, earlier));
        }
    }

    void CheckCost(const std::string& file, const std::string& field, float cost, float maxKI) {
        // Both ends are allowed: with a maxKI of 100, costs of 0 and 100 pass while -1 and 101 are
        // reported.
        if (cost < 0.0f || cost > maxKI) Add(file, field, fmt::format("{} is outside 0..maxKI ({})", cost, maxKI));
    }

    void CheckPositive(const std::string& file, const std::string& field, float value) {
        // Written as a negated comparison so that NaN, which compares false with everything, is
        // reported along with zero and negative values.
        if (!(value > 0.0f)) Add(file, field, fmt::format("{} must be greater than 0", value));
    }

    void CheckNotNegative(const std::string& file, const std::string& field, float value) {
        if (value < 0.0f) Add(file, field, fmt::format("{} must not be negative", value));
    }

    void CheckForm(const std::string& name) {
        const std::string file = std::string(kFormFolder) + "/" + name + ".json";
        // Filed against the fighter table, since that is where the name was written. Returning
        // here also keeps Read from reporting the same absent file a second time.
        if (!fs::exists(root_ / file)) {
            Add("DataTable/ConfigFighter.json", "level_data", "the form \"" + name + "\" has no file " + file);
            return;
        }
        const std::optional<CharacterInfo> form = Read<CharacterInfo>(file);
        if (!form) return;
        CheckSkin(file, "animatorController", form->animatorController);
        CheckPositive(file, "maxHP", static_cast<float>(form->maxHP));
        CheckPositive(file, "maxKI", form->maxKI);
        CheckNotNegative(file, "def", static_cast<float>(form->def));

        // Every attack has its hit record, and each record can be played.
        for (HitDataIndexName index : kDealt) {
            // Only the absence of a record is reported; repeated records, or ones for attacks
            // outside kDealt, pass this check.
            bool found = false;
            for (const HitData& hit : form->hitDataList) found = found || hit.index == index;
            if (!found) {
                Add(file, "hitDataList", fmt::format("no hit record for {}", HitDataIndexNameName(index)));
            }
        }
        for (std::size_t i = 0; i < form->hitDataList.size(); ++i) {
            const HitData& hit = form->hitDataList[i];
            const std::string at = fmt::format("hitDataList[{}]", i);
            CheckPositive(file, at + ".dame", static_cast<float>(hit.dame));
            CheckNotNegative(file, at + ".stunTime", hit.stunTime);
            CheckNotNegative(file, at + ".moveTime", hit.moveTime);
            // An empty hitFx is allowed, whereas the move prefabs further down are looked up even
            // when their name is empty.
            if (!hit.hitFx.empty()) CheckPrefab(file, at + ".hitFx", hit.hitFx);
        }

        // What the moves spawn.
        CheckPrefab(file, "normalMoveData.projectile.prefab", form->normalMoveData.projectile.prefab);
        CheckPrefab(file, "normalMoveData.particleFx.prefab", form->normalMoveData.particleFx.prefab);
        CheckPrefab(file, "ultimateMoveData.projectile.prefab", form->ultimateMoveData.projectile.prefab);
        // A generic lambda, so lists of different element types can share it as long as their
        // elements have a prefab name.
        const auto spawnList = [&](const std::string& field, const auto& list) {
            for (std::size_t i = 0; i < list.size(); ++i)
                CheckPrefab(file, fmt::format("{}[{}].prefab", field, i), list[i].prefab);
        };
        spawnList("ultimateMoveData.prepareFx", form->ultimateMoveData.prepareFx);
        spawnList("ultimateMoveData.auraFx", form->ultimateMoveData.auraFx);
        spawnList("counterStateData.projectile", form->counterStateData.projectile);
        spawnList("counterStateData.particleFx", form->counterStateData.particleFx);

        // Sounds.
        std::set<int> indexes;
        for (std::size_t i = 0; i < form->soundData.size(); ++i) {
            const SoundData& sound = form->soundData[i];
            const std::string at = fmt::format("soundData[{}]", i);
            // The cast gives the set a plain integer to order by. Of two entries with the same
            // index, the later one is reported.
            if (!indexes.insert(static_cast<int>(sound.soundIndex)).second) {
                Add(file, at + ".soundIndex", "the form has this sound twice");
            }
            // With no known sounds at all, every clip would fail the lookup, so the check is left
            // out.
            if (!sounds_.empty() && !sounds_.contains(sound.clip)) {
                Add(file, at + ".clip", "no sound \"" + sound.clip + "\" in " + kSoundFolder + "/*.json");
            }
        }

        // Times in order and costs the form can pay.
        if (form->atkData.size() != static_cast<std::size_t>(AtkComboStateBase::kComboSteps)) {
            // A wrong number of steps does not stop the check; the steps that are there still have
            // their times compared below.
            Add(file, "atkData",
                fmt::format("{} combo steps, the fighters play {}", form->atkData.size(),
                            AtkComboStateBase::kComboSteps));
        }
        for (std::size_t i = 0; i < form->atkData.size(); ++i) {
            const AtkStateData& step = form->atkData[i];
            const std::string at = fmt::format("atkData[{}]", i);
            CheckNotNegative(file, at + ".moveTime", step.moveTime);
            // moveTime and changeTime are each held against endTime but not against each other:
            // moveTime 0.3, changeTime 0.2 and endTime 0.5 pass.
            CheckOrder(file, at + ".moveTime", step.moveTime, at + ".endTime", step.endTime);
            CheckOrder(file, at + ".changeTime", step.changeTime, at + ".endTime", step.endTime);
        }
        CheckPositive(file, "normalMoveData.endTime", form->normalMoveData.endTime);
        CheckOrder(file, "normalMoveData.projectile.timeCreate", form->normalMoveData.projectile.timeCreate,
                   "normalMoveData.endTime", form->normalMoveData.endTime);
        CheckOrder(file, "ultimateMoveData.chargeEnergyTime", form->ultimateMoveData.chargeEnergyTime,
                   "ultimateMoveData.endTime", form->ultimateMoveData.endTime);
        CheckOrder(file, "superMoveData.moveTime", form->superMoveData.moveTime, "superMoveData.endMoveTime",
                   form->superMoveData.endMoveTime);
        // Together with the next check this requires waitTime <= changeTime <= endTime.
        CheckOrder(file, "dashStateData.waitTime", form->dashStateData.waitTime, "dashStateData.changeTime",
                   form->dashStateData.changeTime);
        CheckOrder(file, "dashStateData.changeTime", form->dashStateData.changeTime, "dashStateData.endTime",
                   form->dashStateData.endTime);
        CheckPositive(file, "counterStateData.counterTime", form->counterStateData.counterTime);
        CheckNotNegative(file, "chargeEnergyData.recoverySpd", form->chargeEnergyData.recoverySpd);
        // Costs are measured against the form's own maxKI. If that is 0, a cost of 10 is reported
        // here in addition to the finding for maxKI itself.
        CheckCost(file, "normalMoveData.kiCost", form->normalMoveData.kiCost, form->maxKI);
        CheckCost(file, "ultimateMoveData.kiCost", form->ultimateMoveData.kiCost, form->maxKI);
        CheckCost(file, "dashStateData.kiCost", form->dashStateData.kiCost, form->maxKI);
    }

    // Works for any row type with an id. Emplace keeps the first entry for an id, so later repeats
    // all point back to it: with ids 1, 2, 1, 1 both records[2] and records[3] are reported as
    // sharing the id of records[0].
    template <class Row>
    void CheckUniqueIds(const std::string& file, const std::vector<Row>& rows) {
        std::map<int, std::size_t> seen;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const auto [it, fresh] = seen.emplace(rows[i].id, i);
            if (!fresh) {
                Add(file, fmt::format("records[{}].id", i),
                    fmt::format("{} is also the id of records[{}]", rows[i].id, it->second));
            }
        }
    }

    void CheckAi() {
        const std::string file = "DataTable/ConfigAI.json";
        const std::optional<ConfigAI> table = Read<ConfigAI>(file);
        if (!table) return;
        CheckUniqueIds(file, table->records);
        for (std::size_t i = 0; i < table->records.size(); ++i) {
            const ConfigAIRecord& row = table->records[i];
            const std::string at = fmt::format("records[{}].", i);
            CheckPositive(file, at + "action_delay", row.action_delay);
            CheckNotNegative(file, at + "melee_range", row.melee_range);
            CheckNotNegative(file, at + "defend_move_range", row.defend_move_range);
            CheckNotNegative(file, at + "strong_atk_range", row.strong_atk_range);
            // A rate that is not listed here is not range checked, so a new one has to be added by
            // hand. The strings end up in the finding's field path and are spelt exactly like the
            // members.
            const std::pair<const char*, int> rates[] = {
                {"defend_rate", row.defend_rate},
                {"counter_atk_rate", row.counter_atk_rate},
                {"counter_strong_atk_rate", row.counter_strong_atk_rate},
                {"counter_counter_rate", row.counter_counter_rate},
                {"counter_block_rate", row.counter_block_rate},
                {"block_counter_rate", row.block_counter_rate},
                {"melee_rate", row.melee_rate},
                {"atk_combo_rate", row.atk_combo_rate},
                {"atk_strong_rate", row.atk_strong_rate},
                {"counter_tate", row.counter_tate},
                {"stop_atk_rate", row.stop_atk_rate},
                {"dash_counter_rate", row.dash_counter_rate},
                {"dash_atk_combo_rate", row.dash_atk_combo_rate},
                {"dash_atk_strong_rate", row.dash_atk_strong_rate},
                {"dash_atk_counter_rate", row.dash_atk_counter_rate},
                {"normal_skill_rate", row.normal_skill_rate},
                {"super_skill_rate", row.super_skill_rate},
                {"charge_rate", row.charge_rate},
                {"transorm_rate", row.transorm_rate},
            };
            for (const auto& [name, rate] : rates) {
                // Both ends are valid: 0 and 100 pass, -1 and 101 are reported.
                if (rate < 0 || rate > kMaxRate)
                    Add(file, at + name, fmt::format("{} is outside 0..{}", rate, kMaxRate));
            }
        }
    }

    void CheckMaps() {
        const std::string file = "DataTable/ConfigBattleMap.json";
        const std::optional<ConfigBattleMap> table = Read<ConfigBattleMap>(file);
        if (!table) return;
        CheckUniqueIds(file, table->records);
        for (std::size_t i = 0; i < table->records.size(); ++i) {
            const std::string& prefab = table->records[i].prefab;
            // Asked directly instead of through CheckPrefab, so that the message shows the name as
            // the table has it, without the "Map/" prefix.
            if (!engine::Resources::HasPrefab(kMapFolder + prefab)) {
                Add(file, fmt::format("records[{}].prefab", i), "no map \"" + prefab + "\"");
            }
        }
    }

    void CheckModes() {
        const std::string file = "DataTable/ConfigGameMode.json";
        const std::optional<ConfigGameMode> table = Read<ConfigGameMode>(file);
        if (!table) return;
        CheckUniqueIds(file, table->records);
        for (std::size_t i = 0; i < table->records.size(); ++i) {
            const ConfigGameModeRecord& row = table->records[i];
            // Zero is accepted for both the reward and the time limit; only negative values are
            // reported.
            CheckNotNegative(file, fmt::format("records[{}].reward", i), static_cast<float>(row.reward));
            CheckNotNegative(file, fmt::format("records[{}].limit_time", i), static_cast<float>(row.limit_time));
        }
    }

    void CheckMissions() {
        const std::string file = "DataTable/ConfigDailyMission.json";
        const std::optional<ConfigDailyMission> table = Read<ConfigDailyMission>(file);
        if (!table) return;
        CheckUniqueIds(file, table->records);
        for (std::size_t i = 0; i < table->records.size(); ++i) {
            const ConfigDailyMissionRecord& row = table->records[i];
            // Unlike the reward, a target of zero is reported.
            CheckPositive(file, fmt::format("records[{}].target", i), static_cast<float>(row.target));
            CheckNotNegative(file, fmt::format("records[{}].reward", i), static_cast<float>(row.reward));
        }
    }

    void CheckWheel() {
        // The wheel's path constant has no extension, so it is added here to get the name of the
        // file on disk.
        const std::string file = std::string(CasinoWheel::kWeightsPath) + ".json";
        const std::optional<std::string> text = Text(file);
        if (!text) return;
        const CasinoWheel::WeightsRead read = CasinoWheel::ReadWeights(*text, file);
        // Absent weights are the sign of failure; when they are present they are not kept, as only
        // their readability matters here.
        if (!read.weights) AddLoaderError(file, read.error);
    }

    fs::path root_;
    // In the order the checks ran, which is also the order the caller receives.
    std::vector<ContentFinding> findings_;
    std::set<std::string> sounds_;
    // Null until ReadSkeleton succeeds. CheckSkin accepts null, RequireAnimation does not.
    std::shared_ptr<const engine::SkeletonData> skeleton_;
};

}  // namespace

// With a field the result has three parts, as in "DataTable/ConfigFighter.json:
// records[2].ai_level: must not be negative"; without one it has two, as in "input.json: missing
// or unreadable".
std::string ContentFinding::ToString() const {
    if (field.empty()) return file + ": " + problem;
    return file + ": " + field + ": " + problem;
}

// Each call uses a new checker, so no findings carry over from an earlier call, though the static
// resource state it sets does.
std::vector<ContentFinding> ContentValidator::Validate(const std::filesystem::path& contentDir) {
    return Checker(contentDir).Run();
}

}  // namespace content
