#pragma once

#include <string>
#include <string_view>

// What the training dummy does between the player's moves.
enum class DummyBehaviour : int {
    Stand = 0,               // stands still and takes every hit
    BlockAll = 1,            // guards against every strike, blast and beam it can
    BlockAfterFirstHit = 2,  // takes the first hit, then guards until the player lets up
    Counter = 3,             // answers strikes with its counter stance
    Computer = 4,            // fights as the computer would, at the chosen AI row
};

// The training room's options, kept in the preferences so that the next session starts with them.
struct TrainingSettings {
    static constexpr const char* kDummyKey = "TRAINING_DUMMY";
    static constexpr const char* kAiRowKey = "TRAINING_AI_ROW";
    static constexpr const char* kPlayerKiKey = "TRAINING_INFINITE_KI_PLAYER";
    static constexpr const char* kDummyKiKey = "TRAINING_INFINITE_KI_DUMMY";
    static constexpr const char* kBoxesKey = "TRAINING_BOXES";
    static constexpr int kBehaviours = 5;
    static constexpr int kAiRows = 10;  // the AI table's keys 0 ... 9

    DummyBehaviour dummy = DummyBehaviour::Stand;
    int aiRow = 0;
    bool playerInfiniteKi = false;
    bool dummyInfiniteKi = false;
    bool showBoxes = false;

    bool operator==(const TrainingSettings&) const = default;

    // The stored options; a value out of range (an edited file) falls back to its default.
    static TrainingSettings Load();
    // Stores the options and saves the preferences.
    void Save() const;

    // "STAND", "BLOCK ALL", ... as the panel shows them.
    static std::string_view BehaviourName(DummyBehaviour behaviour);
    // The next behaviour in the panel's order, after the last the first.
    static DummyBehaviour Next(DummyBehaviour behaviour);
    // The panel's caption of the dummy's behaviour ("DUMMY: COMPUTER, AI ROW 3").
    std::string DummyCaption() const;
};
