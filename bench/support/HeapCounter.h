#pragma once

#include <cstdint>

namespace bench {

// The heap as the benchmark programs see it: they all replace the global allocation functions
// with the counting ones beside this class, so a benchmark reads how many allocations its
// measured work made (the difference of two readings) and how many bytes are held.
class HeapCounter {
public:
    // Allocations made through operator new since the program started.
    static std::int64_t allocations();
    // Bytes held now, each block counted at the size the allocator gave it.
    static std::int64_t liveBytes();
};

}  // namespace bench
