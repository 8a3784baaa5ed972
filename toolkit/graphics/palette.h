#pragma once
// The toolkit's 256-entry palette, the tables derived from it for devices with fewer colours, and
// the HSV description of every entry for nearest-colour searches. One copy for the whole run,
// built by YYPaletteInit when the main window opens.
//
// The default palette is sixteen ramps of sixteen entries: 0..15 white to light grey, then bright
// and dark red, yellow, green, cyan, blue and magenta, 208..223 dark grey to black, 224..255 two
// grey ramps. Entry 0 is white, entry 223 black.
//
// Colour family of an index n: k = ((n + 16) div 32) mod 8 (YYFamilySlot). Its slot in Palette8
// is YYFamilySlot(k), in Palette16 the same plus 8 when n div 16 is odd.

#include <array>
#include <cstdint>

namespace orva {

struct PaletteTables {
  std::array<std::int32_t, 256> Palette{};
  std::array<std::int32_t, 16> Palette16{};      // 16-colour devices and image writers
  std::array<std::int32_t, 8> Palette8{};        // 4- and 8-colour devices
  std::array<std::int32_t, 128> PaletteReduced{};  // devices with 32, 64 or 128 colours
  // PaletteHsv: each entry's place in the HSV cone: V, S V cos H and S V sin H.
  std::array<float, 256> HsvV{};
  std::array<float, 256> HsvX{};
  std::array<float, 256> HsvY{};
};

PaletteTables& paletteTables();

// Builds all tables (the reduced one only while deviceColours is 32..128).
void YYPaletteInit();

// Stores entry n (0..255) and keeps the derived tables in step: the entry's family slot in
// Palette8 and Palette16, its reduced slot, its HSV values. Other n change nothing.
void YYPaletteStore(int n, int rgb);

// The palette index of an RGB value: the first exact match, else the entry nearest in the HSV
// cone (ties to the lower index).
void YYNearestColour(int rgb, int& index);

// The device colour number of a palette index for the current deviceColours: -1 for -1, 0 for
// 0, 1 on 1- and 2-colour devices, the family slot on 4-, 8- and 16-colour devices, index x
// colours div 256 on 32..128, the index on 256, else 0.
int YYDeviceColourIndex(int index);

// Red, green and blue of a colour: of palette entry `colour` in palette mode, of the RGB value in
// RGB mode. A palette number outside 0..255 leaves the outputs unchanged.
void YYColourComponents(int colour, int& red, int& green, int& blue);

// Table readers: entry n of Palette, Palette16, Palette8 and PaletteReduced; an n outside the
// table leaves rgb unchanged.
void YYPaletteEntry(int n, int& rgb);
void YYPalette16(int n, int& rgb);
void YYPalette8(int n, int& rgb);
void YYPaletteReduced(int n, int& rgb);

}  // namespace orva
