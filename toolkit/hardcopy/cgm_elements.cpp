/*
 * Encodes the parameters of CGM elements and writes finished elements to the plot file. A caller
 * fills a CgmParameters and passes it to YYCgmFileElement, which picks the form from the collected
 * length, adds header and padding and hands the bytes over in one call; the other YYCgmFile
 * functions are short ways into it. Points use ScaleX and ScaleY of the shared hardcopy state at
 * the moment they are added, so the scales must be set first.
 */
#include "toolkit/hardcopy/cgm_elements.h"

#include "toolkit/core/truncation.h"
#include "toolkit/hardcopy/hardcopy_state.h"
#include "toolkit/hardcopy/plot_file.h"

#include <algorithm>
#include <span>

namespace orva {

namespace {

constexpr int kLongFormLength = 31;
constexpr int kLargestPartition = 32766;  // even, so that only the last partition may be odd
constexpr int kMorePartitions = 0x8000;

int vdcValue(float device, float scale) {
  // Clamping puts a far point on the edge of the range: 40000 becomes 32767, where writing its low
  // 16 bits would give -25536.
  return std::clamp(truncToInt(static_cast<double>(device) * static_cast<double>(scale)), -32768, 32767);
}

void writeWord(std::vector<std::byte>& out, int value) {
  out.push_back(static_cast<std::byte>((value >> 8) & 0xFF));
  out.push_back(static_cast<std::byte>(value & 0xFF));
}

}  // namespace

void CgmParameters::word(int value) { writeWord(bytes_, value); }

void CgmParameters::wordPair(int a, int b) {
  word(a);
  word(b);
}

void CgmParameters::point(float x, float y) {
  const HardcopyState& h = hardcopyState();
  wordPair(vdcValue(x, h.ScaleX), vdcValue(y, h.ScaleY));
}

void CgmParameters::colour(int red, int green, int blue) {
  for (const int c : {red, green, blue}) byte(std::clamp(c, 0, 255));
}

void CgmParameters::byte(int value) { bytes_.push_back(static_cast<std::byte>(value & 0xFF)); }

void CgmParameters::zeroReal() { wordPair(0, 0); }

void CgmParameters::string(std::string_view text) {
  const std::string_view kept = text.substr(0, std::min<std::size_t>(text.size(), kLongestCgmString));
  byte(static_cast<int>(kept.size()));
  for (const char c : kept) bytes_.push_back(static_cast<std::byte>(c));
}

void YYCgmFileElement(int elementClass, int id, const CgmParameters& parameters, bool longForm) {
  const int length = parameters.length();
  // Class in the top 4 bits, id in the next 7, length in the low 5: a two-point polyline (class 4,
  // id 1, 8 bytes) gets 16384 + 32 + 8 = 16424.
  const int head = elementClass * 4096 + id * 32;
  std::vector<std::byte> element;
  element.reserve(static_cast<std::size_t>(length) + 8);
  if (length <= 30 && !longForm) {
    writeWord(element, head + length);
    element.insert(element.end(), parameters.bytes().begin(), parameters.bytes().end());
  } else {
    writeWord(element, head + kLongFormLength);
    // Partitions of at most 32766 bytes, each but the last with bit 15 of its length set.
    for (int at = 0; at < length || at == 0; at += kLargestPartition) {
      const int part = std::min(kLargestPartition, length - at);
      // With 40000 bytes the first length word is 32766 + 32768 = 65534 and the second is 7234,
      // without the flag.
      writeWord(element, part + (at + part < length ? kMorePartitions : 0));
      const auto from = parameters.bytes().begin() + at;
      element.insert(element.end(), from, from + part);
      if (length == 0) break;
    }
  }
  // This pad byte is not counted in the length word.
  if (length % 2 != 0) element.push_back(std::byte{0});
  YYPlotBytes(kPlotFileSlot, element, static_cast<int>(element.size()));
}

void YYCgmFileHeader(int elementClass, int id) { YYCgmFileElement(elementClass, id, CgmParameters{}); }

void YYCgmFileColour(int elementClass, int id, int red, int green, int blue) {
  CgmParameters p;
  p.colour(red, green, blue);
  p.byte(0);
  YYCgmFileElement(elementClass, id, p);
}

void YYCgmFileWord(int elementClass, int id, int value) {
  CgmParameters p;
  p.word(value);
  YYCgmFileElement(elementClass, id, p);
}

}  // namespace orva
