// The cores granted to the process (see granted_cores.h).

#include "base/granted_cores.h"

#include <sched.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace orva {
namespace {

// A whole positive number that is all of `text`, else nothing.
std::optional<long long> positiveNumber(std::string_view text) {
  long long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < 1) return std::nullopt;
  return value;
}

std::vector<std::string> wordsOf(const std::string& line, char separator) {
  std::vector<std::string> words;
  std::istringstream in(line);
  for (std::string word; std::getline(in, word, separator);) words.push_back(word);
  return words;
}

bool listHas(const std::string& commaList, std::string_view name) {
  const std::vector<std::string> names = wordsOf(commaList, ',');
  return std::find(names.begin(), names.end(), name) != names.end();
}

std::vector<std::string> linesOf(const std::filesystem::path& file) {
  std::vector<std::string> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The words of a small file's first line.
std::vector<std::string> firstLineWords(const std::filesystem::path& file) {
  const std::vector<std::string> lines = linesOf(file);
  if (lines.empty()) return {};
  std::vector<std::string> words;
  std::istringstream in(lines.front());
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// A quota of `quota` per `period` microseconds in cores, rounded up; 0 for none.
int quotaCores(const std::string& quota, const std::string& period) {
  const std::optional<long long> q = positiveNumber(quota);
  const std::optional<long long> p = positiveNumber(period);
  if (!q || !p) return 0;  // "max" (v2) or -1 (v1): no quota
  return static_cast<int>(std::min<long long>((*q + *p - 1) / *p, 1 << 20));
}

// The quota set in one cgroup folder, 0 for none.
int folderQuota(const std::filesystem::path& folder, bool version2) {
  if (version2) {
    const std::vector<std::string> max = firstLineWords(folder / "cpu.max");
    return max.size() == 2 ? quotaCores(max[0], max[1]) : 0;
  }
  const std::vector<std::string> quota = firstLineWords(folder / "cpu.cfs_quota_us");
  const std::vector<std::string> period = firstLineWords(folder / "cpu.cfs_period_us");
  return quota.size() == 1 && period.size() == 1 ? quotaCores(quota[0], period[0]) : 0;
}

// One mounted cgroup hierarchy, from /proc/self/mountinfo.
struct CgroupMount {
  std::string root;         // the hierarchy's folder that is mounted
  std::string mountPoint;
};

// The mount of the cgroup v2 hierarchy (version2) or of v1's cpu controller.
std::optional<CgroupMount> cgroupMount(const std::filesystem::path& root, bool version2) {
  for (const std::string& line : linesOf(root / "proc/self/mountinfo")) {
    const std::size_t dash = line.find(" - ");
    if (dash == std::string::npos) continue;
    std::istringstream before(line.substr(0, dash));
    std::istringstream after(line.substr(dash + 3));
    std::string id, parent, device, mountRoot, mountPoint, type, source, options;
    if (!(before >> id >> parent >> device >> mountRoot >> mountPoint) || !(after >> type >> source >> options)) continue;
    if (version2 ? type == "cgroup2" : type == "cgroup" && listHas(options, "cpu")) {
      return CgroupMount{mountRoot, mountPoint};
    }
  }
  return std::nullopt;
}

// The smallest quota of the process's cgroup in one hierarchy and of the cgroups above it.
int hierarchyQuota(const std::filesystem::path& root, bool version2) {
  std::optional<std::string> path;
  for (const std::string& line : linesOf(root / "proc/self/cgroup")) {
    const std::size_t first = line.find(':');
    const std::size_t second = first == std::string::npos ? first : line.find(':', first + 1);
    if (second == std::string::npos) continue;
    const std::string controllers = line.substr(first + 1, second - first - 1);
    if (version2 ? line.substr(0, first) == "0" && controllers.empty() : listHas(controllers, "cpu")) {
      path = line.substr(second + 1);
    }
  }
  const std::optional<CgroupMount> mount = cgroupMount(root, version2);
  if (!path || !mount) return 0;
  const std::filesystem::path top = root / std::filesystem::path(mount->mountPoint).relative_path();
  // The process's cgroup below the mounted folder; one outside it (another namespace's path) is
  // taken as the mounted folder itself.
  std::filesystem::path folder = top;
  if (path->starts_with(mount->root)) folder /= std::filesystem::path(path->substr(mount->root.size())).relative_path();
  if (!std::filesystem::is_directory(folder)) folder = top;
  int smallest = 0;
  for (;; folder = folder.parent_path()) {
    const int quota = folderQuota(folder, version2);
    if (quota > 0) smallest = smallest == 0 ? quota : std::min(smallest, quota);
    if (folder == top || !folder.has_relative_path() || folder == folder.parent_path()) break;
  }
  return smallest;
}

int affinityCores() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0) return CPU_COUNT(&set);
  return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

int coresOfThisProcess() {
  int cores = affinityCores();
  const int quota = cgroupCoreQuota();
  if (quota > 0) cores = std::min(cores, quota);
  const char* limit = std::getenv("ORVA_THREADS");
  if (limit != nullptr) {
    const std::optional<long long> threads = positiveNumber(limit);
    if (threads && *threads < cores) cores = static_cast<int>(*threads);
  }
  return std::max(1, cores);
}

}  // namespace

int cgroupCoreQuota(const std::filesystem::path& root) {
  const int version2 = hierarchyQuota(root, true);
  const int version1 = hierarchyQuota(root, false);
  if (version2 == 0 || version1 == 0) return std::max(version2, version1);
  return std::min(version2, version1);
}

int grantedCores() {
  static const int cores = coresOfThisProcess();
  return cores;
}

int poolWorkers(int asked) {
  const int granted = grantedCores();
  return asked < 1 ? granted : std::min(asked, granted);
}

}  // namespace orva
