#pragma once

namespace engine {

/// Progress of an asynchronous scene load. Progress climbs to 0.9 and holds there while
/// allowSceneActivation is false; the scene replaces the old one once it is allowed.
class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation = true;

private:
    friend class SceneManager;
    float progress_ = 0.f;
    bool done_ = false;
};

}  // namespace engine
