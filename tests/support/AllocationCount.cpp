#include "support/AllocationCount.h"

#include <cstdlib>
#include <new>

namespace {

constinit thread_local size_t allocationsOfThisThread = 0;

}  // namespace

size_t AllocationCount() {
    return allocationsOfThisThread;
}

// The standard library's other forms of these operators all come down to the ones below. They stay out of line, or
// the compiler takes their pairing for a mistake.

[[gnu::noinline]] void* operator new(size_t size, const std::nothrow_t&) noexcept {
    ++allocationsOfThisThread;
    return std::malloc(size > 0 ? size : 1);
}

[[gnu::noinline]] void* operator new(size_t size) {
    if (void* block = operator new(size, std::nothrow)) return block;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* block) noexcept {
    std::free(block);
}

[[gnu::noinline]] void operator delete(void* block, size_t) noexcept {
    std::free(block);
}
