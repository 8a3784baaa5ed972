#pragma once
// A reader of binary CGM files (ISO 8632-3) for the tests: every element is a header word and,
// in the long form, partition words (read by the toolkit's picture identification,
// toolkit/pictures/cgm_element_words.h); the parameters of an odd total length are followed by
// one pad byte. A
// metafile's walk goes from BEGIN METAFILE to END METAFILE and fails on a short element or a byte
// left after it; a walk of elements (a recorded picture's bytes) takes every element to the end.

#include "toolkit/pictures/cgm_element_words.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orva::testing_support {

struct CgmElement {
  int elementClass = 0;
  int id = 0;
  bool longForm = false;
  int partitions = 0;
  std::vector<std::uint8_t> parameters;

  // The 16-bit word at byte offset at, signed.
  int word(std::size_t at) const {
    const int v = (parameters.at(at) << 8) | parameters.at(at + 1);
    return v >= 32768 ? v - 65536 : v;
  }
  // The string (count byte, characters; count 255 the long form) at byte offset at.
  std::string string(std::size_t at) const {
    std::size_t n = parameters.at(at);
    std::size_t from = at + 1;
    if (n == 255) {
      n = static_cast<std::size_t>(((parameters.at(at + 1) & 0x7F) << 8) | parameters.at(at + 2));
      from = at + 3;
    }
    return std::string(parameters.begin() + static_cast<std::ptrdiff_t>(from),
                       parameters.begin() + static_cast<std::ptrdiff_t>(from + n));
  }
  bool is(int c, int i) const { return elementClass == c && id == i; }
};

struct CgmWalk {
  std::vector<CgmElement> elements;
  std::string error;  // empty: the file is whole
};

// The elements of file; metafile: from BEGIN METAFILE to END METAFILE, nothing after it.
inline CgmWalk walkCgmElements(std::string_view file, bool metafile) {
  CgmWalk walk;
  std::size_t at = 0;
  const auto byteAt = [&file](std::size_t k) { return static_cast<std::uint8_t>(file[k]); };
  const auto readWord = [&](int& value) {
    if (at + 2 > file.size()) return false;
    value = (byteAt(at) << 8) | byteAt(at + 1);
    at += 2;
    return true;
  };
  while (metafile || at < file.size()) {
    int head = 0;
    if (!readWord(head)) {
      walk.error = "the file ends before END METAFILE";
      return walk;
    }
    CgmElement e;
    const CgmElementHead framing = cgmElementHead(static_cast<std::uint32_t>(head));
    e.elementClass = framing.elementClass;
    e.id = framing.id;
    const int length = framing.length;
    if (length == kCgmLongForm) {
      e.longForm = true;
      bool more = true;
      while (more) {
        int partition = 0;
        if (!readWord(partition)) {
          walk.error = "a long-form length is cut";
          return walk;
        }
        const CgmPartition part = cgmPartition(static_cast<std::uint32_t>(partition));
        more = part.more;
        const auto n = static_cast<std::size_t>(part.length);
        if (at + n > file.size()) {
          walk.error = "a partition runs beyond the file";
          return walk;
        }
        e.parameters.insert(e.parameters.end(), file.begin() + static_cast<std::ptrdiff_t>(at),
                            file.begin() + static_cast<std::ptrdiff_t>(at + n));
        at += n;
        ++e.partitions;
        if (more && n % 2 != 0) at += 1;
      }
    } else {
      const auto n = static_cast<std::size_t>(length);
      if (at + n > file.size()) {
        walk.error = "an element runs beyond the file";
        return walk;
      }
      e.parameters.assign(file.begin() + static_cast<std::ptrdiff_t>(at), file.begin() + static_cast<std::ptrdiff_t>(at + n));
      at += n;
    }
    if (at % 2 != 0) {
      if (at >= file.size() || file[at] != '\0') {
        walk.error = "a pad byte is missing or not zero";
        return walk;
      }
      at += 1;
    }
    walk.elements.push_back(e);
    if (!metafile) continue;
    if (walk.elements.size() == 1 && !e.is(0, 1)) {
      walk.error = "the file does not start with BEGIN METAFILE";
      return walk;
    }
    if (e.is(0, 2)) break;
  }
  if (at != file.size()) walk.error = std::to_string(file.size() - at) + " bytes after END METAFILE";
  return walk;
}

// A whole metafile.
inline CgmWalk walkCgm(const std::string& file) { return walkCgmElements(file, true); }

// The elements of recorded bytes, to their end.
inline CgmWalk walkCgmElements(std::span<const std::uint8_t> bytes) {
  return walkCgmElements(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), false);
}

// The texts (TEXT, RESTRICTED TEXT) written under a turned CHARACTER ORIENTATION: an up vector off
// the y axis or a base vector off the positive x axis.
inline int cgmTurnedTexts(const std::vector<CgmElement>& elements) {
  bool turned = false;
  int count = 0;
  for (const CgmElement& e : elements) {
    if (e.is(5, 16)) turned = e.word(0) != 0 || e.word(2) <= 0 || e.word(4) <= 0 || e.word(6) != 0;
    if ((e.is(4, 4) || e.is(4, 5)) && turned) ++count;
  }
  return count;
}

// The elements written again (one partition each, the long form above 30 bytes).
inline std::string cgmBytes(const std::vector<CgmElement>& elements) {
  std::string out;
  const auto word = [&out](int v) {
    out += static_cast<char>((v >> 8) & 0xFF);
    out += static_cast<char>(v & 0xFF);
  };
  for (const CgmElement& e : elements) {
    const int n = static_cast<int>(e.parameters.size());
    const int head = e.elementClass * 4096 + e.id * 32;
    if (n <= 30) {
      word(head + n);
    } else {
      word(head + 31);
      word(n);
    }
    out.append(e.parameters.begin(), e.parameters.end());
    if (n % 2 != 0) out += '\0';
  }
  return out;
}

}  // namespace orva::testing_support
