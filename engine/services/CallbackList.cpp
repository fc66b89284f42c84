#include "engine/services/CallbackList.h"

#include <algorithm>
#include <utility>

namespace engine {

CallbackId CallbackList::Add(std::function<void()> handler) {
    if (!handler) return 0;
    const CallbackId id = nextId_++;
    entries_.push_back({id, std::make_shared<std::function<void()>>(std::move(handler))});
    return id;
}

bool CallbackList::Remove(CallbackId id) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
    if (it == entries_.end()) return false;
    entries_.erase(it);
    return true;
}

void CallbackList::Invoke() {
    // Handlers change the subscriptions (a view that closes stops listening), so walk a copy
    // and skip anyone who left before their turn.
    const std::vector<Entry> snapshot = entries_;
    for (const Entry& entry : snapshot) {
        if (Contains(entry.id)) (*entry.handler)();
    }
}

bool CallbackList::Contains(CallbackId id) const {
    return std::any_of(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
}

}  // namespace engine
