#pragma once
// A name that is taken gets "-2", "-3", ... after it (the first that is free), the name cut first so
// that the whole keeps within the width (a UTF-8 name before the character the cut would split): the
// files of one export run and imported sounding names.

#include "platform/utf8_text.h"

#include <cstddef>
#include <string>

namespace orva {

// taken(candidate): whether the candidate name is in use.
template <class Taken>
std::string numberedName(const std::string& name, std::size_t width, Taken taken) {
  std::string candidate = name;
  for (int n = 2; taken(candidate); ++n) {
    const std::string suffix = "-" + std::to_string(n);
    const std::size_t room = width > suffix.size() ? width - suffix.size() : 0;
    candidate = std::string(platform::cutToWholeCharacters(name, room)) + suffix;
  }
  return candidate;
}

}  // namespace orva
