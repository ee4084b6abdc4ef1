#pragma once
// While an AllocationLimit lives, every allocation through operator new beyond the given size
// fails with std::bad_alloc, as it would once the process runs out of memory. The replaced
// operators are those of this test executable only.

#include <cstddef>

class AllocationLimit {
public:
    explicit AllocationLimit(std::size_t bytes);
    ~AllocationLimit();
    AllocationLimit(const AllocationLimit&) = delete;
    AllocationLimit& operator=(const AllocationLimit&) = delete;

private:
    std::size_t previous_;
};
