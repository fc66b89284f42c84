#pragma once

#include <cstdint>

namespace engine {

/// Identifies a running sequence so it can be stopped; 0 is "none".
struct SequenceHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(SequenceHandle a, SequenceHandle b) { return a.id == b.id; }
};

}  // namespace engine
