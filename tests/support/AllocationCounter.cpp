// The program's operator new, replaced so that every allocation through it can be counted.
#include "support/AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace {

// Per thread, so that work that other threads happen to do meanwhile is not counted.
thread_local bool counting = false;
thread_local std::uint64_t counted = 0;

// Counts before asking for memory, so an attempt that fails is counted too.
void* allocate(std::size_t size) {
    if (counting) {
        ++counted;
    }
    // malloc(0) may return null without having failed, but operator new must return a real
    // pointer, so a size of 0 asks for one byte.
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}

void* allocateAligned(std::size_t size, std::align_val_t alignment) {
    if (counting) {
        ++counted;
    }
    const auto step = static_cast<std::size_t>(alignment);
    // The size is rounded up to a multiple of the alignment, as aligned_alloc requires: 40 bytes
    // at alignment 32 become 71 / 32 * 32 = 64.
    if (void* memory = std::aligned_alloc(step, (size + step - 1) / step * step)) {
        return memory;
    }
    throw std::bad_alloc();
}

} // namespace

void* operator new(std::size_t size) {
    return allocate(size);
}
void* operator new[](std::size_t size) {
    return allocate(size);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return allocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return allocateAligned(size, alignment);
}
// Memory from malloc and from aligned_alloc is both released by free, so all the forms of delete
// can do the same.
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}

namespace tally::testing {

// Restarts the thread's one shared count, so opening a second counter loses the first one's total.
AllocationCounter::AllocationCounter() {
    counted = 0;
    counting = true;
}

// Only stops the counting; the total stays until the next counter opens.
AllocationCounter::~AllocationCounter() {
    counting = false;
}

std::uint64_t AllocationCounter::allocations() const {
    return counted;
}

} // namespace tally::testing
