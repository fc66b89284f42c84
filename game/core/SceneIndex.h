#pragma once

// Build numbers of the game's scenes. The story panels are loaded by the name kLevelStory.
class SceneIndex {
public:
    static constexpr int BootScene = 0;
    static constexpr int EmptyScene = 1;
    static constexpr int MainScene = 2;
    static constexpr int Battle = 3;
    static constexpr const char* kLevelStory = "LevelStory";
};
