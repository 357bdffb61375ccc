// Independent pieces of work on a number of threads.
#pragma once

#include <cstddef>
#include <functional>

namespace korva::cli {

// The number of cores this process may run on.
int coresAvailable();

// Calls work(i) for every i below count, on at most `jobs` threads; each i
// exactly once. `jobs` below 1 means one thread per core available.
void forEachInParallel(size_t count, int jobs, const std::function<void(size_t)>& work);

} // namespace korva::cli
