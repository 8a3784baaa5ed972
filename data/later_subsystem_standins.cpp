/*
 * Counts a file's line feeds in blocks, without showing a dialog.
 */
#include "data/later_subsystem_standins.h"

#include <algorithm>
#include <fstream>
#include <array>
#include <string>

namespace orva {

void GTCOLSXYZ(const FileNameField& file, int /*kind*/, int& lineFeeds, bool& cancel) {
  cancel = false;
  std::ifstream in(std::string(file.trimmed()), std::ios::binary);
  if (!in) {
    lineFeeds = -1;
    return;
  }
  long long count = 0;
  std::array<char, 65536> block{};
  // The last, partly filled block makes read fail, so gcount decides whether bytes remain to be
  // counted.
  while (in.read(block.data(), block.size()) || in.gcount() > 0)
    count += std::count(block.begin(), block.begin() + in.gcount(), '\n');
  lineFeeds = static_cast<int>(std::min(count, 2147483647LL));
}

}  // namespace orva
