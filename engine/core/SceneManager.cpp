/*
 * Keeps a table of scene builders and a queue of requested loads, and swaps the active scene when
 * a load comes due. LoadScene and LoadSceneAsync only look up an entry and queue it. ProcessLoads,
 * called once per frame, serves the head of the queue and passes it to LoadNow, which clears the
 * old scene, builds the new one and then tells the listeners.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// A scene builds in one go, but the loading screen must be able to show it filling up.
constexpr float kAsyncProgressPerFrame = 0.3f;
constexpr float kAsyncHeldProgress = 0.9f;

}  // namespace

SceneManager::SceneManager(World& world)
    : world_(world), active_(std::make_unique<Scene>(world, -1, "Untitled")) {}

SceneManager::~SceneManager() = default;

void SceneManager::Register(int buildIndex, std::string name, Builder builder) {
    entries_.push_back({buildIndex, std::move(name), std::move(builder)});
}

bool SceneManager::HasScene(std::string_view name) const { return FindEntry(name) >= 0; }

int SceneManager::FindEntry(int buildIndex) const {
    for (size_t i = 0; i < entries_.size(); ++i) {
        // A negative index matches nothing, even though entries addressed by name only may store
        // one.
        if (buildIndex >= 0 && entries_[i].buildIndex == buildIndex) return static_cast<int>(i);
    }
    return -1;
}

int SceneManager::FindEntry(std::string_view name) const {
    for (size_t i = 0; i < entries_.size(); ++i) {
        // With duplicate names the entry registered first wins.
        if (entries_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

bool SceneManager::LoadScene(int buildIndex) {
    const int e = FindEntry(buildIndex);
    if (e < 0) {
        Log::Errorf("scene {} is not in the build", buildIndex);
        return false;
    }
    pending_.push_back({e, nullptr});
    return true;
}

bool SceneManager::LoadScene(std::string_view name) {
    const int e = FindEntry(name);
    if (e < 0) {
        Log::Errorf("scene \"{}\" is not in the build", name);
        return false;
    }
    pending_.push_back({e, nullptr});
    return true;
}

std::shared_ptr<AsyncOperation> SceneManager::QueueAsync(int entry, std::string_view what) {
    if (entry < 0) {
        Log::Errorf("scene {} is not in the build", what);
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    pending_.push_back({entry, op});
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    return QueueAsync(FindEntry(buildIndex), std::to_string(buildIndex));
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    return QueueAsync(FindEntry(name), fmt::format("\"{}\"", name));
}

void SceneManager::ProcessLoads() {
    if (pending_.empty()) return;
    // Loads are served in the order asked; a later one waits for the one before it.
    Pending& head = pending_.front();
    if (head.op) {
        AsyncOperation& op = *head.op;
        // From a progress of 0, three calls leave 0.3, 0.6 and 0.9, and the fourth goes on to the
        // activation check. The min keeps rounding from passing the held value.
        if (op.progress_ < kAsyncHeldProgress) {
            op.progress_ = std::min(kAsyncHeldProgress, op.progress_ + kAsyncProgressPerFrame);
            return;
        }
        // A held load stays at the head of the queue, so loads queued after it wait too.
        if (!op.allowSceneActivation) return;
    }
    // Copied and removed before LoadNow, because a builder or listener may queue another load,
    // which can reallocate pending_ and leave head dangling.
    Pending done = head;
    pending_.erase(pending_.begin());
    LoadNow(done.entry);
    if (done.op) {
        // Marked done only after the builder and the listeners have run, so whoever sees done
        // finds the new scene active.
        done.op->progress_ = 1.f;
        done.op->done_ = true;
    }
}

void SceneManager::LoadNow(int entryIndex) {
    if (entryIndex < 0 || entryIndex >= static_cast<int>(entries_.size())) return;
    const Entry& entry = entries_[static_cast<size_t>(entryIndex)];
    // The old scene must still exist here, as its objects are destroyed through it; the assignment
    // below then frees it.
    world_.DestroySceneObjects(*active_);
    active_ = std::make_unique<Scene>(world_, entry.buildIndex, entry.name);
    if (entry.builder) entry.builder(*active_);
    // Listeners may add or remove listeners; walk a copy of the ids.
    std::vector<std::uint64_t> ids;
    ids.reserve(listeners_.size());
    for (const auto& l : listeners_) ids.push_back(l.first);
    for (std::uint64_t id : ids) {
        // Looked up again by id each time, so a listener removed during the walk is skipped, and
        // one added during it waits for the next load.
        auto it = std::find_if(listeners_.begin(), listeners_.end(), [id](const auto& l) { return l.first == id; });
        if (it != listeners_.end()) {
            // Called through a copy, so a listener that removes itself does not destroy the
            // function while it runs.
            LoadedListener fn = it->second;
            fn(*active_);
        }
    }
}

std::uint64_t SceneManager::AddSceneLoaded(LoadedListener listener) {
    const std::uint64_t id = nextListener_++;
    listeners_.emplace_back(id, std::move(listener));
    return id;
}

void SceneManager::RemoveSceneLoaded(std::uint64_t id) {
    std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}

}  // namespace engine
