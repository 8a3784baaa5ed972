/*
 * Holds two stroke font tables and finds the data of single glyphs in them. YYFontLoad copies a
 * header, the data and the offsets into one table, and YYFontStandard feeds it the built-in font.
 * glyphData later turns a character code into a slice of the copied text, checking the offsets at
 * that point and not while loading.
 */
#include "toolkit/graphics/stroke_font.h"

#include "toolkit/graphics/graphics_state.h"
#include "toolkit/graphics/stroke_font_glyphs.h"

#include <algorithm>
#include <cstddef>

namespace orva {

namespace {

constexpr int kFirstTableStart = 33;
constexpr int kFirstTableEnd = 127;
constexpr int kSecondTableStart = 161;
constexpr int kSecondTableEnd = 255;

void copyOffsets(std::span<const int> from, std::array<std::int32_t, kStrokeOffsetCount>& to, std::size_t count) {
  // Entries beyond those copied stay 0, a position that glyphData rejects as a start or end, so a
  // short table gives empty glyphs.
  to.fill(0);
  std::copy_n(from.begin(), std::min({count, from.size(), to.size()}), to.begin());
}

}  // namespace

StrokeFontTable& currentStrokeFont() {
  static StrokeFontTable font;
  return font;
}

StrokeFontTable& secondStrokeFont() {
  static StrokeFontTable font;
  return font;
}

void YYFontLoad(const StrokeFontHeader& header, int selector, std::string_view fileName, std::string_view data,
                std::span<const int> firstOffsets, std::span<const int> secondOffsets) {
  StrokeFontTable& font = selector == 1 ? secondStrokeFont() : currentStrokeFont();
  font.cellWidth = header.cellWidth;
  font.cellHeight = header.cellHeight;
  font.nominalWidth = header.nominalWidth;
  font.nominalHeight = header.nominalHeight;
  font.fontNumber = header.fontNumber;
  font.lineFont = (header.flags & kLineFontFlag) != 0 ? 1 : 0;
  font.glyph127 = (header.flags & kGlyph127Flag) != 0 ? 1 : 0;
  font.defaultQuality = header.defaultQuality;
  font.fileName = fileName;
  // Offsets are not adjusted to the cut; a glyph reaching past it is returned empty by glyphData.
  font.data = data.substr(0, kStrokeFontDataLimit);
  // Needs glyph127 set above. With 95 entries, glyph 126 in slot 93 still finds its end in entry
  // 94; glyph 127 in slot 94 would need entry 95.
  copyOffsets(firstOffsets, font.firstOffsets, font.glyph127 != 0 ? kStrokeOffsetCount : kStrokeOffsetCount - 1);
  copyOffsets(secondOffsets, font.secondOffsets, kStrokeOffsetCount);
  // Happens for either slot, although the field belongs to the shared graphics state.
  graphicsState().loadedBoldness = 0;
}

void YYFontStandard(int selector) {
  YYFontLoad(kStandardFontHeader, selector, "standard.chr", kStandardGlyphs.data, kStandardGlyphs.firstOffsets,
             kStandardGlyphs.secondOffsets);
}

// The view points into font.data, so it must not be used after another font is loaded into the
// same table.
std::string_view glyphData(const StrokeFontTable& font, int code) {
  const std::array<std::int32_t, kStrokeOffsetCount>* offsets = nullptr;
  int slot = 0;
  if (code >= kFirstTableStart && code <= kFirstTableEnd) {
    if (code == kFirstTableEnd && font.glyph127 == 0) return {};
    offsets = &font.firstOffsets;
    slot = code - kFirstTableStart;
  } else if (code >= kSecondTableStart && code <= kSecondTableEnd) {
    offsets = &font.secondOffsets;
    slot = code - kSecondTableStart;
  } else {
    return {};
  }
  const auto index = static_cast<std::size_t>(slot);
  const std::int32_t first = (*offsets)[index];
  // Slots end at 94, so index + 1 is at most 95, the last entry.
  const std::int32_t next = (*offsets)[index + 1];
  const auto size = static_cast<std::int64_t>(font.data.size());
  // Positions count from 1 and next is one past the glyph. With 110 characters, first 101 and next
  // 111 pass and give 10 characters from index 100; next 112 is refused. Equal offsets give an
  // empty glyph.
  if (first < 1 || next < first || next - 1 > size) return {};
  return std::string_view(font.data).substr(static_cast<std::size_t>(first - 1), static_cast<std::size_t>(next - first));
}

}  // namespace orva
