/*
 * Builds and maintains the 256-colour palette with its smaller companion tables, and translates
 * between RGB values, palette indices and device colour numbers. The main table is the source; the
 * small tables and the HSV coordinates are copies derived from it, so changes must go through
 * YYPaletteStore to keep them in step. The device's colour count selects the reduced table and the
 * numbering, and must be set before YYPaletteInit runs.
 */
#include "toolkit/graphics/palette.h"

#include "toolkit/graphics/colour_helpers.h"
#include "toolkit/graphics/graphics_state.h"

#include <cmath>
#include <cstddef>

namespace orva {

namespace {

// Palette indices, one per slot of the small table, whose default colours YYPaletteInit copies
// there.
constexpr std::array<int, 8> kPalette8Entries = {0, 159, 95, 127, 31, 191, 63, 223};
constexpr std::array<int, 16> kPalette16Entries = {0, 175, 111, 143, 47, 207, 79, 239, 240, 159, 95, 127, 31, 191, 63, 223};
constexpr float kFarthest = 9999999.0f;  // start of the nearest-colour search

int rgbOf(int r, int g, int b) { return r + 256 * g + 65536 * b; }

// Entry 16 r + k of the default palette: which components a ramp lights and from what level.
int defaultEntry(int ramp, int k) {
  struct Ramp {
    int start;  // level at k = 0
    int step;   // added per k
    bool red, green, blue;
  };
  constexpr std::array<Ramp, 16> kRamps = {{
      {255, -4, true, true, true},  {195, 4, true, false, false}, {131, 4, true, false, false},
      {195, 4, true, true, false},  {131, 4, true, true, false},  {195, 4, false, true, false},
      {131, 4, false, true, false}, {195, 4, false, true, true},  {131, 4, false, true, true},
      {195, 4, false, false, true}, {131, 4, false, false, true}, {195, 4, true, false, true},
      {131, 4, true, false, true},  {60, -4, true, true, true},   {124, -4, true, true, true},
      {191, -4, true, true, true},
  }};
  const Ramp& r = kRamps[static_cast<std::size_t>(ramp)];
  // Entry 18 is ramp 1, k = 2: 195 + 4 * 2 = 203, in red only. Over k = 0..15 the ramps stay
  // within 0..255, which rgbOf needs because it adds the components without masking.
  const int level = r.start + r.step * k;
  return rgbOf(r.red ? level : 0, r.green ? level : 0, r.blue ? level : 0);
}

bool hasReducedTable(int colours) { return colours >= 32 && colours <= 128; }

// The shift by 16 puts two neighbouring ramps into one family: 16..47 give 1. The remainder joins
// the last ramp to the first, as 240..255 give 8 % 8 = 0.
int family(int index) { return ((index + 16) / 32) % 8; }

int palette16Slot(int index) { return YYFamilySlot(family(index) + ((index / 16) % 2 != 0 ? 8 : 0)); }

// Turns hue and saturation into flat coordinates, so hues just either side of the angle's
// wrap-around lie close together. For a grey, saturation 0 makes both coordinates 0 and its hue
// irrelevant.
void storeHsv(PaletteTables& tables, std::size_t n) {
  float hue = 0.0f, saturation = 0.0f, value = 0.0f;
  YYRgbToHsv(tables.Palette[n], hue, saturation, value);
  tables.HsvV[n] = value;
  tables.HsvX[n] = saturation * value * std::cos(hue);
  tables.HsvY[n] = saturation * value * std::sin(hue);
}

template <std::size_t N>
void readEntry(const std::array<std::int32_t, N>& table, int n, int& rgb) {
  if (n >= 0 && static_cast<std::size_t>(n) < N) rgb = table[static_cast<std::size_t>(n)];
}

}  // namespace

PaletteTables& paletteTables() {
  static PaletteTables tables;
  return tables;
}

void YYPaletteInit() {
  PaletteTables& tables = paletteTables();
  for (int n = 0; n < 256; ++n) tables.Palette[static_cast<std::size_t>(n)] = defaultEntry(n / 16, n % 16);
  for (std::size_t i = 0; i < kPalette8Entries.size(); ++i) tables.Palette8[i] = tables.Palette[static_cast<std::size_t>(kPalette8Entries[i])];
  for (std::size_t i = 0; i < kPalette16Entries.size(); ++i) tables.Palette16[i] = tables.Palette[static_cast<std::size_t>(kPalette16Entries[i])];
  const int colours = graphicsState().deviceColours;
  if (hasReducedTable(colours)) {
    const int step = 256 / colours;
    for (int i = 0; i < colours; ++i) {
      int j = i * step;
      // Between 16 and 239 the last entry of each group is taken, elsewhere the first. With 64
      // colours the step is 4: i = 10 gives 40 and then 43, while i = 0 stays at entry 0.
      if (j >= 16 && j <= 239) j += step - 1;
      tables.PaletteReduced[static_cast<std::size_t>(i)] = tables.Palette[static_cast<std::size_t>(j)];
    }
  }
  // Runs last, because it reads the finished main table.
  for (std::size_t n = 0; n < tables.Palette.size(); ++n) storeHsv(tables, n);
}

void YYPaletteStore(int n, int rgb) {
  if (n < 0 || n > 255) return;
  PaletteTables& tables = paletteTables();
  const auto entry = static_cast<std::size_t>(n);
  tables.Palette[entry] = rgb;
  // Many indices share a small slot, so the latest store wins: entries 17 and 18 both write the
  // same slot here.
  tables.Palette8[static_cast<std::size_t>(YYFamilySlot(family(n)))] = rgb;
  tables.Palette16[static_cast<std::size_t>(palette16Slot(n))] = rgb;
  const int colours = graphicsState().deviceColours;
  // The inverse of the grouping in YYPaletteInit: with 64 colours entry 43 goes to 64 * 43 / 256 =
  // 10.
  if (hasReducedTable(colours)) tables.PaletteReduced[static_cast<std::size_t>(colours * n / 256)] = rgb;
  storeHsv(tables, entry);
}

void YYNearestColour(int rgb, int& index) {
  const PaletteTables& tables = paletteTables();
  for (std::size_t i = 0; i < tables.Palette.size(); ++i) {
    if (tables.Palette[i] == rgb) {
      index = static_cast<int>(i);
      return;
    }
  }
  float hue = 0.0f, saturation = 0.0f, value = 0.0f;
  YYRgbToHsv(rgb, hue, saturation, value);
  // The same mapping as in storeHsv; the two must stay alike or the distances lose their meaning.
  // Factoring in value makes hue count for less between dark colours.
  const float x = saturation * value * std::cos(hue);
  const float y = saturation * value * std::sin(hue);
  float best = kFarthest;
  index = 0;
  for (std::size_t i = 0; i < tables.Palette.size(); ++i) {
    const float dv = value - tables.HsvV[i];
    const float dy = y - tables.HsvY[i];
    const float dx = x - tables.HsvX[i];
    const float distance = dv * dv + dy * dy + dx * dx;
    if (distance < best) {
      best = distance;
      index = static_cast<int>(i);
    }
  }
}

int YYDeviceColourIndex(int index) {
  if (index == -1) return -1;
  // Handled before the switch, so on a 1- or 2-colour device index 0 gives 0 and the other indices
  // give 1.
  if (index == 0) return 0;
  const int colours = graphicsState().deviceColours;
  switch (colours) {
    case 1:
    case 2: return 1;
    case 4:
    case 8: return YYFamilySlot(family(index));
    case 16: return palette16Slot(index);
    case 32:
    case 64:
    // With 128 colours index 200 becomes 200 * 128 / 256 = 100, the slot that YYPaletteStore fills
    // for it.
    case 128: return static_cast<int>(static_cast<long long>(index) * colours / 256);
    case 256: return index % 256;
    default: return 0;
  }
}

void YYColourComponents(int colour, int& red, int& green, int& blue) {
  int rgb = colour;
  if (graphicsState().colourModel != kRgbModel) {
    // Outputs stay untouched here, so a caller should give them values beforehand.
    if (colour < 0 || colour > 255) return;
    rgb = paletteTables().Palette[static_cast<std::size_t>(colour)];
  }
  YYRgbUnpack(rgb, &red, &green, &blue);
}

void YYPaletteEntry(int n, int& rgb) { readEntry(paletteTables().Palette, n, rgb); }
void YYPalette16(int n, int& rgb) { readEntry(paletteTables().Palette16, n, rgb); }
void YYPalette8(int n, int& rgb) { readEntry(paletteTables().Palette8, n, rgb); }
void YYPaletteReduced(int n, int& rgb) { readEntry(paletteTables().PaletteReduced, n, rgb); }

}  // namespace orva
