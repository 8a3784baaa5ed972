// The pictures and the aspect ratio of a binary CGM, walking its elements: the few that matter
// are read, the others skipped.

#include "toolkit/core/error_codes.h"
#include "toolkit/core/error_report.h"
#include "toolkit/pictures/cgm_element_words.h"
#include "toolkit/pictures/picture_scans.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <optional>

namespace orva {

namespace {

constexpr std::size_t kCgmParameterRoom = 64;  // the elements read need 16 bytes at most

// Settings take effect in file order: each one governs only the elements read after it, so an
// extent is decoded with the type and precision in force at that moment. The optionals keep "no
// such element" apart from a ratio that happens to be 1.
struct CgmWalkState {
  bool realVdc = false;
  int integerPrecision = 16;
  int vdcIntegerPrecision = 16;
  std::optional<float> maximumExtentRatio, vdcExtentRatio;
  std::int32_t pictures = 0;
};

bool readCgmWord(PictureStream& in, std::uint32_t& word) {
  std::array<std::uint8_t, 2> two{};
  if (in.read(two) != 2) return false;
  word = (static_cast<std::uint32_t>(two[0]) << 8) | two[1];
  return true;
}

// The element's parameters: what fits the room is read, the rest skipped; false when the file
// ends first.
bool readCgmParameters(PictureStream& in, int length, std::array<std::uint8_t, kCgmParameterRoom>& room, std::size_t& held) {
  // The pad byte is consumed with the parameters, so the next word starts on an even offset: a
  // length of 5 takes 6 bytes.
  const int padded = cgmPaddedLength(length);
  // Once the room is full this is 0 and the whole partition goes to the skip. With an empty room,
  // 70 bytes are split into 64 read and 6 skipped.
  const auto wanted = std::min<std::size_t>(static_cast<std::size_t>(padded), room.size() - held);
  if (in.read(std::span(room).subspan(held, wanted)) != wanted) return false;
  held += wanted;
  return in.skip(padded - static_cast<int>(wanted));
}

float cgmExtentRatio(const CgmWalkState& s, std::span<const std::uint8_t> p) {
  std::array<double, 4> v{};
  // The step has to match YYCgmReadInteger, which takes four bytes for every precision but 16.
  const std::size_t step = s.realVdc || s.vdcIntegerPrecision != 16 ? 4 : 2;
  for (std::size_t k = 0; k < 4; ++k) {
    v[k] = s.realVdc ? static_cast<double>(YYCgmReadReal(p, k * step)) : static_cast<double>(YYCgmReadInteger(p, k * step, s.vdcIntegerPrecision));
  }
  // Absolute differences let the two corners come in either order: (0, 0) and (400, 200) give 2,
  // and so does the reverse.
  const double width = std::fabs(v[2] - v[0]);
  const double height = std::fabs(v[3] - v[1]);
  // An extent of no width or no height (or not a number) has no shape: taken as square.
  if (!(width > 0.0) || !(height > 0.0) || !std::isfinite(width / height)) return 1.0f;
  return static_cast<float>(width / height);
}

void applyCgmElement(CgmWalkState& s, const CgmElementHead& head, std::span<const std::uint8_t> p) {
  const auto is = [&head](int c, int id) { return head.elementClass == c && head.id == id; };
  if (is(1, 3)) s.realVdc = YYCgmReadInteger(p, 0, 16) != 0;
  // The new precision is itself stored at the old one, so a change from 16 to 32 is read as a
  // 16-bit word.
  if (is(1, 4)) s.integerPrecision = YYCgmReadInteger(p, 0, s.integerPrecision);
  if (is(3, 1)) s.vdcIntegerPrecision = YYCgmReadInteger(p, 0, s.integerPrecision);
  // A repeated extent replaces the earlier one, so the last in the file counts.
  if (is(1, 17)) s.maximumExtentRatio = cgmExtentRatio(s, p);
  if (is(2, 6)) s.vdcExtentRatio = cgmExtentRatio(s, p);
}

// Has to name the same elements as applyCgmElement: one missing here is skipped and its parameters
// never get there.
bool isCgmElementRead(const CgmElementHead& h) {
  return (h.elementClass == 1 && (h.id == 3 || h.id == 4 || h.id == 17)) || (h.elementClass == 2 && h.id == 6) ||
         (h.elementClass == 3 && h.id == 1);
}

// Walks to END METAFILE; false when an element is cut short.
bool walkCgmFile(PictureStream& in, CgmWalkState& s) {
  while (true) {
    std::uint32_t word = 0;
    if (!readCgmWord(in, word)) return false;
    // For example 0x1062 splits into class 1, id 3 and length 2.
    const CgmElementHead head = cgmElementHead(word);
    if (head.elementClass == 0 && head.id == 2) return true;
    if (head.elementClass == 0 && head.id == 5) ++s.pictures;
    // METAFILE DEFAULTS REPLACEMENT: its elements follow as ordinary ones.
    const bool defaults = head.elementClass == 1 && head.id == 12;
    const bool wanted = isCgmElementRead(head);
    std::array<std::uint8_t, kCgmParameterRoom> room{};
    std::size_t held = 0;
    // In the short form this single partition ends the loop after one pass; the long form replaces
    // it with the partition word read at the top of each pass.
    CgmPartition part{head.length, false};
    do {
      if (head.length == kCgmLongForm) {
        std::uint32_t partition = 0;
        if (!readCgmWord(in, partition)) return false;
        part = cgmPartition(partition);
      }
      // Leaves after the length but before the contents, so the next header read is that of the
      // first element inside.
      if (defaults) break;
      if (wanted) {
        if (!readCgmParameters(in, part.length, room, held)) return false;
      } else if (!in.skip(cgmPaddedLength(part.length))) {
        return false;
      }
    } while (part.more);
    // Applied once, after the last partition, because a value may lie in a later partition than
    // the first.
    if (wanted) applyCgmElement(s, head, std::span(room).first(held));
  }
}

}  // namespace

std::int32_t YYCgmReadInteger(std::span<const std::uint8_t> parameters, std::size_t offset, int precision) {
  if (precision == 16) {
    // Bytes past the end count as 0, so an element with too few parameters still gives a value.
    const auto v = static_cast<std::uint16_t>(((offset < parameters.size() ? parameters[offset] : 0U) << 8) |
                                              (offset + 1 < parameters.size() ? parameters[offset + 1] : 0U));
    // The detour through 16 bits restores the sign: FF FE is 65534 unsigned and becomes -2.
    return static_cast<std::int16_t>(v);
  }
  return YYGetBE32(parameters, offset);
}

float YYCgmReadReal(std::span<const std::uint8_t> parameters, std::size_t offset) {
  // The four bytes are taken as an IEEE single, bit for bit: 3F 80 00 00 is 1.0.
  return std::bit_cast<float>(static_cast<std::uint32_t>(YYGetBE32(parameters, offset)));
}

void YYCgmInfo(const std::string& name, std::int32_t& pictures, float& ratio) {
  PictureStream in(name);
  if (!in.opened()) {
    // Both results keep the values the caller put in them.
    WErrorReport(kErrorOpeningFile, kFileInfoName);
    return;
  }
  CgmWalkState s;
  // A walk cut short is reported, yet what it found up to there is still handed out below.
  if (!walkCgmFile(in, s)) WErrorReport(kErrorReadingWritingFile, kFileInfoName);
  in.close();
  pictures = std::max(s.pictures, 1);
  // The extent for the whole metafile goes before that of a picture; with neither the shape is
  // square.
  ratio = s.maximumExtentRatio.value_or(s.vdcExtentRatio.value_or(1.0f));
}

}  // namespace orva
