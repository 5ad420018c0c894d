#pragma once

#include <cstddef>

// How many blocks this thread has allocated so far.
size_t AllocationCount();
