#pragma once
// The cores this process may run on, the one measure every pool of worker threads is sized from
// (the ordered runs of base/ordered_run.h, oneTBB's threads in base/all_cores.h, the benches'
// counters). Not the machine's processor count: under `taskset -c 2-7` or in a container with a
// CPU quota the process is granted fewer cores, and more workers than that only take turns.

#include <filesystem>

namespace orva {

// The CPUs of the process's affinity mask, lowered to its cgroup's CPU quota where one is set
// (rounded up: a quota of 1.5 cores grants 2) and lowered again to the environment variable
// ORVA_THREADS when that holds a smaller positive whole number (anything else there is ignored).
// At least 1. Read once, at the first call: the process's own pools keep one size.
int grantedCores();

// The workers of a pool: `asked` (a caller's or a setting's choice; 0 or less: one per granted
// core), never more than the cores granted.
int poolWorkers(int asked);

// The CPU quota of the process's cgroup in cores, rounded up: the smallest over its cgroup and the
// cgroups above it, from cgroup v2's cpu.max or v1's cpu.cfs_quota_us / cpu.cfs_period_us; 0 when
// none is set or none can be read. Every file is read below `root` (a test's made-up tree).
int cgroupCoreQuota(const std::filesystem::path& root = "/");

}  // namespace orva
