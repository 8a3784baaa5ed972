#pragma once
// Readers of printer jobs for the tests, written from the printers' command sets (HP PCL raster
// graphics, Epson ESC/P and IBM Proprinter bit-image bands, Epson ESC/P2 raster graphics), not
// from our writer: each rebuilds the dots a printer would put on the page.
//
// A decoded page is a set of dots (ink, x, y). PCL: ink = the plane (0 for one plane), x the dot
// of the row, y the row. Dot matrix: ink = the colour selected by ESC "r" (0 black, 1 magenta,
// 2 cyan, 4 yellow), x the column from the left edge, y the rank of the dot row's height among
// all the heights that graphics commands put pins at (so interleaved passes fall into place).
// ESC/P2: ink as for the dot matrix, x the dot from the left edge, y the row in the vertical unit.

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orva::testing_support {

using Dot = std::array<int, 3>;  // ink, x, y
// Dots in order, each once: a sorted vector rather than a std::set, since a page has hundreds of
// thousands of them (a tree node each made the decoding and its comparisons slow).
using Dots = std::vector<Dot>;

// The widest span of values counted one by one (more than any page's dots or rows).
inline constexpr std::int64_t kMostCountedValues = std::int64_t{1} << 24;

// Orders the dots by one of their numbers, keeping the order of dots that share it: a counting
// sort, one step per dot.
inline void stableSortBy(Dots& dots, std::size_t number) {
  const std::size_t n = dots.size();
  if (n == 0) return;
  const Dot* from = dots.data();
  int low = from[0][number], high = low;
  for (std::size_t k = 0; k < n; ++k) {
    low = std::min(low, from[k][number]);
    high = std::max(high, from[k][number]);
  }
  if (std::int64_t{high} - low > kMostCountedValues) {  // not a page's: sort by comparing
    std::stable_sort(dots.begin(), dots.end(), [number](const Dot& a, const Dot& b) { return a[number] < b[number]; });
    return;
  }
  // starts[v - low]: where the dots whose number is v go.
  std::vector<std::size_t> starts(static_cast<std::size_t>(high - low) + 2, 0);
  std::size_t* start = starts.data();
  for (std::size_t k = 0; k < n; ++k) ++start[from[k][number] - low + 1];
  for (std::size_t v = 1; v < starts.size(); ++v) start[v] += start[v - 1];
  Dots sorted(n);
  Dot* to = sorted.data();
  for (std::size_t k = 0; k < n; ++k) to[start[from[k][number] - low]++] = from[k];
  dots.swap(sorted);
}

// The dots in order, repeats dropped. Sorted by y, then x, then ink, each keeping the order of the
// step before: linear in the dots where a comparison sort of a page's hundreds of thousands was
// most of a printer test's time in the unoptimised sanitizer build (raw pointers for the same
// reason: no call per element access there).
inline Dots inOrder(Dots dots) {
  for (std::size_t number = 3; number-- > 0;) stableSortBy(dots, number);
  dots.erase(std::unique(dots.begin(), dots.end()), dots.end());
  return dots;
}

struct DecodedJob {
  Dots dots;
  std::string error;         // empty: the job read through
  int resets = 0;            // PCL ESC E / ESC/P ESC @
  int rasterStarts = 0;      // PCL ESC *r...A
  int rasterEnds = 0;        // PCL ESC *rB
  int planes = 1;            // PCL: from ESC *r#U (3 or -3: three)
  int resolution = 0;        // PCL: ESC *t#R
  int rows = 0;              // PCL: completed rows (ESC *b#W)
  int formFeeds = 0;
  std::vector<int> compressions;  // PCL: every ESC *b#M seen
};

// The job with its dots in order, each once.
inline DecodedJob withDotsInOrder(DecodedJob job) {
  job.dots = inOrder(std::move(job.dots));
  return job;
}

// TIFF-style runs (PCL method 2, ESC/P2): a count c of 0..127 takes c + 1 literal bytes, -1..-127
// (as a signed byte) repeats the next byte 1 - c times, -128 is nothing (PCL); ESC/P2 reads 128
// as 129 repeats.
inline bool unpackBits(std::string_view in, std::string& out, bool escP2 = false) {
  for (std::size_t k = 0; k < in.size();) {
    const int c = static_cast<signed char>(in[k++]);
    if (c >= 0) {
      if (k + static_cast<std::size_t>(c) + 1 > in.size()) return false;
      out.append(in.substr(k, static_cast<std::size_t>(c) + 1));
      k += static_cast<std::size_t>(c) + 1;
    } else if (c != -128 || escP2) {
      if (k >= in.size()) return false;
      out.append(static_cast<std::size_t>(1 - c), in[k++]);
    }
  }
  return true;
}

// HP PCL (methods 0 to 3 of the row data): ESC, a parameterised character ('!'..'/'), a group character ('`'..'~'), then value
// fields each ending in a parameter letter, lower case when another follows; ESC "*b" n "V"/"W"
// are followed by n bytes of row data.
inline DecodedJob decodePcl(const std::string& job) {
  DecodedJob out;
  int mode = 0;
  int y = 0, plane = 0;
  std::map<int, std::string> seed;  // delta rows: each plane's last row
  std::size_t k = 0;
  while (k < job.size()) {
    if (job[k] != '\x1b') {
      ++k;
      continue;
    }
    if (k + 1 < job.size() && job[k + 1] == 'E') {
      ++out.resets;
      k += 2;
      continue;
    }
    if (k + 2 >= job.size()) {
      out.error = "a command is cut";
      return withDotsInOrder(std::move(out));
    }
    const char parameterised = job[k + 1];
    const char group = job[k + 2];
    k += 3;
    while (true) {
      std::size_t start = k;
      if (k < job.size() && (job[k] == '-' || job[k] == '+')) ++k;
      while (k < job.size() && ((job[k] >= '0' && job[k] <= '9') || job[k] == '.')) ++k;
      if (k >= job.size()) {
        out.error = "a value field is cut";
        return withDotsInOrder(std::move(out));
      }
      const int value = k > start ? std::stoi(job.substr(start, k - start)) : 0;
      const char letter = job[k++];
      const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
      const std::string key = std::string(1, parameterised) + group + upper;
      if (key == "*bV" || key == "*bW") {
        if (k + static_cast<std::size_t>(value) > job.size()) {
          out.error = "row data are cut";
          return withDotsInOrder(std::move(out));
        }
        const std::string_view data(job.data() + k, static_cast<std::size_t>(value));
        k += static_cast<std::size_t>(value);
        std::string row;
        if (mode == 0) {
          row = std::string(data);
        } else if (mode == 1) {
          for (std::size_t j = 0; j + 1 < data.size(); j += 2) row.append(static_cast<unsigned char>(data[j]) + 1U, data[j + 1]);
          if (data.size() % 2 != 0) out.error = "a run-length row of odd length";
        } else if (mode == 2) {
          if (!unpackBits(data, row)) out.error = "a TIFF row is cut";
        } else if (mode == 3) {
          // Delta row: the plane's previous row with replaced bytes; a command byte holds the
          // count - 1 (top 3 bits) and the offset from the last replacement (5 bits, 31: more
          // offset bytes follow, each added, until one below 255).
          row = seed[plane];
          std::size_t at = 0;
          for (std::size_t j = 0; j < data.size();) {
            const auto command = static_cast<unsigned char>(data[j++]);
            const std::size_t count = (command >> 5) + 1U;
            std::size_t offset = command & 0x1FU;
            if (offset == 31) {
              unsigned char more = 255;
              while (more == 255 && j < data.size()) {
                more = static_cast<unsigned char>(data[j++]);
                offset += more;
              }
            }
            at += offset;
            for (std::size_t r = 0; r < count && j < data.size(); ++r, ++at, ++j) {
              if (row.size() <= at) row.resize(at + 1, '\0');
              row[at] = data[j];
            }
          }
        } else {
          out.error = "compression " + std::to_string(mode) + " is not ours";
        }
        for (std::size_t b = 0; b < row.size(); ++b) {
          for (int bit = 0; bit < 8; ++bit) {
            if ((static_cast<unsigned char>(row[b]) & (0x80 >> bit)) != 0) out.dots.push_back({plane, static_cast<int>(8 * b) + bit, y});
          }
        }
        seed[plane] = row;
        if (upper == 'W') {
          ++y;
          ++out.rows;
          plane = 0;
        } else {
          ++plane;
        }
      } else if (key == "*bY") {  // rows skipped blank (the seed rows become blank)
        y += value;
        seed.clear();
      } else if (key == "*bM") {
        mode = value;
        out.compressions.push_back(value);
      } else if (key == "*rU") {
        out.planes = value == 3 || value == -3 ? 3 : 1;
      } else if (key == "*rA") {
        ++out.rasterStarts;
      } else if (key == "*rB" || key == "*rC") {
        ++out.rasterEnds;
      } else if (key == "*tR") {
        out.resolution = value;
      }
      if (letter == upper) break;
    }
  }
  return withDotsInOrder(std::move(out));
}

// Epson ESC/P and IBM Proprinter bands. Heights in 1/1080 inch: ESC "3" n and ESC "J" n move n/216
// inch (n/180 on a 24-pin ESC/P printer, escP24), LF the line spacing, ESC "2" sets 1/6 inch. Pins
// are 1/180 inch apart on 24-pin commands and pitch8 (1/72 inch on most printers) on 8-pin ones.
inline DecodedJob decodeDotMatrix(const std::string& job, bool escP24, int pitch8 = 15) {
  DecodedJob out;
  const int unit = escP24 ? 6 : 5;  // 1/1080 inch per spacing unit
  int spacing = 180, x = 0, y = 0, ink = 0;
  std::map<int, std::vector<std::pair<int, int>>> byHeight;  // height -> (ink, x) dots
  std::set<int> heights;
  const auto need = [&](std::size_t k, std::size_t n) { return k + n <= job.size(); };
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(job[k]); };
  // count columns of bytesPerColumn bytes from k.
  const auto graphics = [&](std::size_t k, int columns, int bytesPerColumn) {
    const int pins = 8 * bytesPerColumn;
    const int pitch = bytesPerColumn == 1 ? pitch8 : 6;
    for (int j = 0; j < pins; ++j) heights.insert(y + pitch * j);
    for (int c = 0; c < columns; ++c) {
      for (int b = 0; b < bytesPerColumn; ++b) {
        const unsigned char v = byte(k + static_cast<std::size_t>(c * bytesPerColumn + b));
        for (int bit = 0; bit < 8; ++bit) {
          if ((v & (0x80 >> bit)) != 0) byHeight[y + pitch * (8 * b + bit)].push_back({ink, x + c});
        }
      }
    }
    x += columns;
    return k + static_cast<std::size_t>(columns * bytesPerColumn);
  };
  std::size_t k = 0;
  while (k < job.size()) {
    const unsigned char c = byte(k);
    if (c == '\r') {
      x = 0;
      ++k;
      continue;
    }
    if (c == '\n') {
      y += spacing;
      ++k;
      continue;
    }
    if (c == '\f') {
      ++out.formFeeds;
      ++k;
      continue;
    }
    if (c != 27 || !need(k, 2)) {
      out.error = "a stray byte " + std::to_string(c);
      return withDotsInOrder(std::move(out));
    }
    const char command = job[k + 1];
    k += 2;
    switch (command) {
      case '@': ++out.resets; break;
      case 'U': k += 1; break;
      case '2': spacing = 180; break;
      case '3': spacing = unit * byte(k); k += 1; break;
      case 'J': y += unit * byte(k); k += 1; break;
      case 'r': ink = byte(k); k += 1; break;
      case 'K': case 'L': case 'Y': case 'Z': {
        const int n = byte(k) | (byte(k + 1) << 8);
        if (!need(k + 2, static_cast<std::size_t>(n))) { out.error = "graphics cut"; return withDotsInOrder(std::move(out)); }
        k = graphics(k + 2, n, 1);
        break;
      }
      case '*': {
        const int m = byte(k);
        const int n = byte(k + 1) | (byte(k + 2) << 8);
        const int perColumn = m >= 32 ? 3 : 1;
        if (!need(k + 3, static_cast<std::size_t>(n * perColumn))) { out.error = "graphics cut"; return withDotsInOrder(std::move(out)); }
        k = graphics(k + 3, n, perColumn);
        break;
      }
      case '[': {  // IBM ESC "[g" nL nH m: nL nH counts m and the column bytes (3 a column)
        if (job[k] != 'g') { out.error = "unknown ESC ["; return withDotsInOrder(std::move(out)); }
        const int n = byte(k + 1) | (byte(k + 2) << 8);
        const int bytes = n - 1;
        if (bytes % 3 != 0 || !need(k + 4, static_cast<std::size_t>(bytes))) { out.error = "IBM graphics cut"; return withDotsInOrder(std::move(out)); }
        k = graphics(k + 4, bytes / 3, 3);
        break;
      }
      default: out.error = std::string("unknown ESC ") + command; return withDotsInOrder(std::move(out));
    }
  }
  std::map<int, int> rank;
  for (const int h : heights) rank.emplace(h, static_cast<int>(rank.size()));
  for (const auto& [height, dots] : byHeight) {
    for (const auto& [dotInk, dotX] : dots) out.dots.push_back({dotInk, dotX, rank[height]});
  }
  return withDotsInOrder(std::move(out));
}

// Epson ESC/P2 raster graphics: ESC "(U" sets the unit (d/3600 inch), ESC "(V" the absolute and
// ESC "(v" a relative vertical position in units, ESC "\" a relative horizontal move, ESC "."
// c v h m nL nH a raster band of m rows of n dots (c = 1: TIFF-style runs), CR the left edge.
inline DecodedJob decodeEscP2(const std::string& job) {
  DecodedJob out;
  int x = 0, y = 0, ink = 0;
  const auto byte = [&](std::size_t k) { return k < job.size() ? static_cast<unsigned char>(job[k]) : 0U; };
  const auto word = [&](std::size_t k) { return static_cast<int>(byte(k) | (byte(k + 1) << 8)); };
  std::size_t k = 0;
  while (k < job.size()) {
    const unsigned char c = byte(k);
    if (c == '\r') { x = 0; ++k; continue; }
    if (c == '\f') { ++out.formFeeds; ++k; continue; }
    if (c != 27) { out.error = "a stray byte"; return withDotsInOrder(std::move(out)); }
    const char command = static_cast<char>(byte(k + 1));
    k += 2;
    if (command == '@') { ++out.resets; continue; }
    if (command == 'r') { ink = byte(k); k += 1; continue; }
    if (command == '\\') { x += static_cast<std::int16_t>(word(k)); k += 2; continue; }
    if (command == '(') {
      const char which = static_cast<char>(byte(k));
      const int n = word(k + 1);
      const std::size_t at = k + 3;
      if (which == 'V') y = word(at);
      if (which == 'v') y += static_cast<std::int16_t>(word(at));
      k = at + static_cast<std::size_t>(n);
      continue;
    }
    if (command == '.') {
      const int compressed = byte(k);
      const int rows = byte(k + 3);
      const int dots = word(k + 4);
      const std::size_t bytes = static_cast<std::size_t>((dots + 7) / 8 * rows);
      k += 6;
      std::string data;
      if (compressed == 0) {
        data = job.substr(k, bytes);
        k += bytes;
      } else {
        // Runs until the band's bytes are complete.
        while (data.size() < bytes && k < job.size()) {
          const int count = static_cast<signed char>(job[k++]);
          if (count >= 0) {
            data.append(job.substr(k, static_cast<std::size_t>(count) + 1));
            k += static_cast<std::size_t>(count) + 1;
          } else {
            data.append(static_cast<std::size_t>(1 - count), job[k++]);
          }
        }
      }
      if (data.size() != bytes) { out.error = "a raster band is cut or overlong"; return withDotsInOrder(std::move(out)); }
      for (std::size_t b = 0; b < data.size(); ++b) {
        for (int bit = 0; bit < 8; ++bit) {
          if ((static_cast<unsigned char>(data[b]) & (0x80 >> bit)) != 0) out.dots.push_back({ink, x + static_cast<int>(8 * b) + bit, y});
        }
      }
      continue;
    }
    out.error = std::string("unknown ESC ") + command;
    return withDotsInOrder(std::move(out));
  }
  return withDotsInOrder(std::move(out));
}

}  // namespace orva::testing_support
