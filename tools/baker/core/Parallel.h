#pragma once

#include <cstddef>
#include <functional>

// Calls `work` with every index below `count`, on all cores. A failure does not stop the other calls; afterwards all
// distinct failures are thrown as one error, a line each.
void ForEachInParallel(size_t count, const std::function<void(size_t)>& work);
