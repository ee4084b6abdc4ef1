/*
 * Replaces the executable's global new and delete with malloc and free, with every allocation
 * checked against one limit. Each AllocationLimit keeps the limit it replaced and restores it when
 * destroyed, so nested limits must end in reverse order.
 */
#include "allocation_limit.h"

#include <cstdlib>
#include <limits>
#include <new>

namespace {

std::size_t largestAllocation = std::numeric_limits<std::size_t>::max();

void* allocate(std::size_t size)
{
    if (size > largestAllocation)
        throw std::bad_alloc();
    // A zero-byte request asks malloc for 1 byte, so new never throws just because malloc returned
    // null for size 0.
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}

}  // namespace

AllocationLimit::AllocationLimit(std::size_t bytes) : previous_(largestAllocation)
{
    largestAllocation = bytes;
}

AllocationLimit::~AllocationLimit()
{
    largestAllocation = previous_;
}

void* operator new(std::size_t size)
{
    return allocate(size);
}

void* operator new[](std::size_t size)
{
    return allocate(size);
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory, std::size_t) noexcept
{
    std::free(memory);
}
