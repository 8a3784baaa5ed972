/*
 * Builds an export file's name; the "Sounding-<number>" fallback goes through stems_ as well, so
 * it too is kept apart from names already taken.
 */
#include "shell/core/batch_file_names.h"

namespace orva {

std::string BatchFileNames::next(std::string_view name, int number) {
  std::string stem;
  bool numbered = false;
  if (!stems_.next(name, stem, numbered)) stems_.next("Sounding-" + std::to_string(number), stem, numbered);
  return stem + extension_;
}

}  // namespace orva
