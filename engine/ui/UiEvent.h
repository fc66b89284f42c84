#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

/// Listeners of a UI event (a button's click, a scroll bar's new value). Listeners may be added
/// or removed while the event is being raised: a removed one is not called by that raise, an
/// added one is called from the next raise on.
template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;
    using ListenerId = std::uint64_t;

    /// Adds a listener and returns the id that removes it (0 for an empty listener, not added).
    ListenerId AddListener(Listener listener) {
        if (!listener) return 0;
        const ListenerId id = nextId_++;
        entries_.push_back({id, std::make_shared<Entry>(Entry{std::move(listener), true})});
        return id;
    }
    /// Removes one listener; false when the id is not listening.
    bool RemoveListener(ListenerId id) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (it->first == id) {
                it->second->live = false;
                entries_.erase(it);
                return true;
            }
        }
        return false;
    }
    /// Removes every listener.
    void RemoveAllListeners() {
        for (auto& e : entries_) e.second->live = false;
        entries_.clear();
    }
    /// Calls every listener added before this call, in the order they were added.
    void Invoke(Args... args) {
        const auto snapshot = entries_;
        for (const auto& e : snapshot) {
            if (e.second->live) e.second->fn(args...);
        }
    }
    size_t listenerCount() const { return entries_.size(); }

private:
    struct Entry {
        Listener fn;
        bool live;
    };
    std::vector<std::pair<ListenerId, std::shared_ptr<Entry>>> entries_;
    ListenerId nextId_ = 1;
};

}  // namespace engine
