#include "parallel.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace korva::cli {

int coresAvailable() {
  // The cores this process may run on (taskset, a container's cpuset), not
  // every core of the machine.
  cpu_set_t set;
  if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
  return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

void forEachInParallel(size_t count, int jobs, const std::function<void(size_t)>& work) {
  if (jobs < 1) jobs = coresAvailable();
  const size_t threads = std::min(static_cast<size_t>(jobs), count);
  std::atomic<size_t> next{0};
  auto worker = [&] {
    for (size_t i = next++; i < count; i = next++) work(i);
  };
  std::vector<std::jthread> pool;
  for (size_t t = 1; t < threads; ++t) pool.emplace_back(worker);
  worker();
}

} // namespace korva::cli
