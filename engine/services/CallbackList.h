#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

/// Identifies one subscription; 0 is never handed out.
using CallbackId = std::uint64_t;

/// The subscribers of one event. Handlers may subscribe and unsubscribe while the event is
/// being raised: a handler removed during a raise is not called by it, one added is called from
/// the next raise on. Single-threaded.
class CallbackList {
public:
    /// Adds a handler; returns the id that removes it, or 0 for an empty handler (not added).
    CallbackId Add(std::function<void()> handler);
    /// Removes a handler; false when the id is not subscribed.
    bool Remove(CallbackId id);
    /// Calls every handler subscribed now, in subscription order.
    void Invoke();
    /// How many handlers are subscribed.
    std::size_t Count() const { return entries_.size(); }

private:
    struct Entry {
        CallbackId id;
        std::shared_ptr<std::function<void()>> handler;  // shared so a raise can outlive a removal
    };
    bool Contains(CallbackId id) const;

    std::vector<Entry> entries_;
    CallbackId nextId_ = 1;
};

}  // namespace engine
