// Counts the heap allocations of this program while a counting scope is open.
#pragma once

#include <cstdint>

namespace tally::bench {

/// Opens a count of allocations; counts do not nest.
class AllocationCounter {
public:
    AllocationCounter();
    ~AllocationCounter();
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

    [[nodiscard]] std::uint64_t allocations() const;
};

} // namespace tally::bench
