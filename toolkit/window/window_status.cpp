// Status-bar parts and texts of the current window.

#include "toolkit/window/events.h"
#include "toolkit/window/window_table.h"
#include "toolkit/window/windows.h"

#include <algorithm>
#include <string>
#include <vector>

namespace orva {

namespace {

// Style 1 and any unknown style become sunken.
int storedStyle(int style) {
  switch (style) {
    case 0: return kPartNoBorder;
    case 2: return kPartRaised;
    default: return kPartSunken;
  }
}

}  // namespace

void WindowStatusParts(int count, const int* widths, const int* styles, int pixelFlag) {
  const int current = windowTable().current;
  if (count <= 0 || widths == nullptr || !windowIsOpen(current)) return;
  count = std::min(count, kMostStatusParts);
  // Only one part can stretch, so a second -1 rejects the whole call before anything is stored.
  // Widths beyond the 255th are already cut off and do not count.
  if (std::count(widths, widths + count, -1) > 1) return;
  WindowSlot& slot = windowSlot(current);
  const int width = windowTable().currentWidth;
  std::vector<int> pixels(static_cast<std::size_t>(count));
  std::vector<int> kinds(static_cast<std::size_t>(count));
  for (int k = 0; k < count; ++k) {
    const int given = widths[k];
    // -1 is a marker and not a length, so it must skip the conversion from relative units.
    const int converted = (given == -1 || (pixelFlag & 1) != 0) ? given : relativeToPixels(given, width);
    pixels[static_cast<std::size_t>(k)] = converted;
    kinds[static_cast<std::size_t>(k)] = storedStyle(styles == nullptr ? 1 : styles[k]);
    slot.partWidths[static_cast<std::size_t>(k)] = converted;
    slot.partStyles[static_cast<std::size_t>(k)] = kinds[static_cast<std::size_t>(k)];
  }
  // Entries past the count keep older values; partCount says how many are valid.
  slot.partCount = count;
  slot.native->setStatusParts(pixels, kinds);
}

void YYStatusText(int part, std::string_view text) {
  const int current = windowTable().current;
  if (part < 1 || part > kMostStatusParts || !windowIsOpen(current)) return;
  // The text ends at its first NUL character. Without one, find gives npos and substr keeps the
  // whole text.
  windowSlot(current).native->setStatusText(part, text.substr(0, text.find('\0')));
}

// Trims first, whereas YYStatusText by itself keeps trailing blanks.
void WindowStatusText(int part, std::string_view text) { YYStatusText(part, trimmedText(text)); }

}  // namespace orva
