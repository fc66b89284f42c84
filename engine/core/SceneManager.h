#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AsyncOperation.h"

namespace engine {

class Scene;
class World;

/// Registered scene builders, the active scene, and sync or async loading between them.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;
    using LoadedListener = std::function<void(Scene&)>;

    explicit SceneManager(World& world);
    ~SceneManager();

    /// Registers the builder of a scene; buildIndex < 0 means it is addressed by name only.
    void Register(int buildIndex, std::string name, Builder builder);
    bool HasScene(std::string_view name) const;

    /// Replaces the active scene at the start of the next frame. False (and one error) when
    /// no such scene is registered.
    bool LoadScene(int buildIndex);
    bool LoadScene(std::string_view name);
    /// Loads over a few frames; nullptr (and one error) when no such scene is registered.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);

    /// The active scene (an empty untitled scene before the first load).
    Scene& GetActiveScene() const { return *active_; }

    /// Called after a new scene's objects are awake and enabled, before their Start.
    std::uint64_t AddSceneLoaded(LoadedListener listener);
    void RemoveSceneLoaded(std::uint64_t id);

    /// Frame step: advances pending loads and activates the one that is ready.
    void ProcessLoads();
    /// Loads a scene right now (used by the first frame and tests).
    void LoadNow(int entryIndex);

private:
    struct Entry {
        int buildIndex;
        std::string name;
        Builder builder;
    };
    struct Pending {
        int entry;
        std::shared_ptr<AsyncOperation> op;  // null for a synchronous load
    };

    int FindEntry(int buildIndex) const;
    int FindEntry(std::string_view name) const;
    std::shared_ptr<AsyncOperation> QueueAsync(int entry, std::string_view what);

    World& world_;
    std::vector<Entry> entries_;
    std::unique_ptr<Scene> active_;
    std::vector<Pending> pending_;
    std::vector<std::pair<std::uint64_t, LoadedListener>> listeners_;
    std::uint64_t nextListener_ = 1;
};

}  // namespace engine
