/*
 * Stores the training room's options in the preferences and gives the panel its wording for them.
 * Load and Save share the same five integer keys, so what one session saves the next reads back,
 * with flags kept as 0 or 1 and the behaviour as its enum number.
 */
#include "game/match/TrainingSettings.h"

#include "engine/prefs/PlayerPrefs.h"

namespace {

// A flag is on at exactly 1; a missing key or another number reads as off.
bool ReadFlag(const char* key) { return engine::PlayerPrefs::GetInt(key, 0) == 1; }

}  // namespace

TrainingSettings TrainingSettings::Load() {
    TrainingSettings s;
    const int dummy = engine::PlayerPrefs::GetInt(kDummyKey, 0);
    // Checked before the cast, so 0 to 4 are taken and a stored 7 leaves Stand.
    if (dummy >= 0 && dummy < kBehaviours) s.dummy = static_cast<DummyBehaviour>(dummy);
    const int row = engine::PlayerPrefs::GetInt(kAiRowKey, 0);
    if (row >= 0 && row < kAiRows) s.aiRow = row;
    s.playerInfiniteKi = ReadFlag(kPlayerKiKey);
    s.dummyInfiniteKi = ReadFlag(kDummyKiKey);
    s.showBoxes = ReadFlag(kBoxesKey);
    return s;
}

void TrainingSettings::Save() const {
    engine::PlayerPrefs::SetInt(kDummyKey, static_cast<int>(dummy));
    engine::PlayerPrefs::SetInt(kAiRowKey, aiRow);
    engine::PlayerPrefs::SetInt(kPlayerKiKey, playerInfiniteKi ? 1 : 0);
    engine::PlayerPrefs::SetInt(kDummyKiKey, dummyInfiniteKi ? 1 : 0);
    engine::PlayerPrefs::SetInt(kBoxesKey, showBoxes ? 1 : 0);
    engine::PlayerPrefs::Save();
}

std::string_view TrainingSettings::BehaviourName(DummyBehaviour behaviour) {
    switch (behaviour) {
        case DummyBehaviour::Stand: return "STAND";
        case DummyBehaviour::BlockAll: return "BLOCK ALL";
        case DummyBehaviour::BlockAfterFirstHit: return "BLOCK AFTER FIRST HIT";
        case DummyBehaviour::Counter: return "COUNTER";
        case DummyBehaviour::Computer: return "COMPUTER";
    }
    return "STAND";
}

DummyBehaviour TrainingSettings::Next(DummyBehaviour behaviour) {
    // Wraps by remainder: Computer is 4, and (4 + 1) % 5 gives 0, Stand. This needs the enum to
    // run from 0 without gaps and kBehaviours to match it.
    return static_cast<DummyBehaviour>((static_cast<int>(behaviour) + 1) % kBehaviours);
}

std::string TrainingSettings::DummyCaption() const {
    std::string caption = "DUMMY: " + std::string(BehaviourName(dummy));
    if (dummy == DummyBehaviour::Computer) caption += ", AI ROW " + std::to_string(aiRow);
    return caption;
}
