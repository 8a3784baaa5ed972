#include "shell/core/batch_file_names.h"

#include "data/safe_file_name.h"

namespace orva {
namespace {
constexpr char kBatchNameReplacement = '-';
}  // namespace

std::string BatchFileNames::next(std::string_view name, int number) {
  std::string stem;
  if (!safeFileStem(name, stem, kBatchNameReplacement)) stem = "Sounding-" + std::to_string(number);
  std::string file = stem + extension_;
  for (int suffix = 2; taken_.count(file) != 0; ++suffix) file = stem + "-" + std::to_string(suffix) + extension_;
  taken_.insert(file);
  return file;
}

}  // namespace orva
