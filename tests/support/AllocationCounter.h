// Counts the heap allocations that one thread makes while a counting scope is open.
#pragma once

#include <cstdint>

namespace tally::testing {

/// Opens a count of the allocations of the thread that opens it; counts do not nest.
class AllocationCounter {
public:
    AllocationCounter();
    ~AllocationCounter();
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

    [[nodiscard]] std::uint64_t allocations() const;
};

} // namespace tally::testing
