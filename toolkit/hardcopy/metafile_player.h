#pragma once
// The metafile player: a WMF, placeable WMF or enhanced metafile read back and drawn into a box of
// the printer driver's page or of the metafile being recorded. Nothing in the program calls it.
// It plays the records the metafile driver writes (metafile_records.h); others are passed over.

#include <array>
#include <string_view>

namespace orva {

inline constexpr int kPlayOnPrinter = 10;
inline constexpr int kPlayOnMetafile = 11;

// What to play where: kind 1 a placeable WMF, 2 an enhanced metafile, any other a plain WMF; the
// box (left, top, right, bottom) in the target's pixels; the target (kPlayOnPrinter: the printer
// driver's page, kPlayOnMetafile: the metafile being recorded); the picture turned by 0, 90, 180
// or 270 degrees about the target's origin (the system's world transforms) and then moved by the
// offset; the file, or a name of one character for the clipboard's enhanced metafile.
struct MetaPlayRequest {
  int kind = 1;
  std::array<int, 4> box{};
  int target = kPlayOnMetafile;
  int orientation = 0;
  std::array<int, 2> offset{};
  std::string_view file;
};

// Error 0; 1 the file cannot be read; 2 it holds no metafile of the kind, or the target is not
// drawing; 1094 no clipboard can be had; 1095 the clipboard holds no enhanced metafile.
int YYMetaPlay(const MetaPlayRequest& request);

}  // namespace orva
