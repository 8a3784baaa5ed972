#pragma once
// Picture-file identification: what kind of picture or graphics file a file is, judged by its
// content and never by its name, and its facts (size, colours, pages, ...). Eighteen kinds: the
// raster files the toolkit loads, the files its hardcopy drivers write and three foreign ones.
//
// The result: element 1 the type code (kPictureTypes, -1 when the file cannot be examined, 0 when
// it is not recognised); elements 2..9 the facts, -1 where the kind has none:
//   2 width, 3 height (pixels for raster files, points for most vector files), 4 colours (or a
//   sub-kind or count), 5 a fact of the kind (compression, version, plotter or printer type,
//   interlace, resolution), 6 bits a pixel (HP-GL: pictures), 7 PNG alpha / icon images,
//   8 and 9 a cursor's hot spot plus 1.
// Only elements up to n (and never past 9) are written.

#include <cstdint>
#include <span>
#include <string_view>

namespace orva {

enum PictureType : std::int32_t {
  kBmpPicture = 1,
  kPcxPicture = 2,
  kMetafilePicture = 3,   // standard, placeable or enhanced
  kHpglPicture = 4,
  kHpgl2Picture = 5,      // HP-GL/2 in a PCL job
  kCgmPicture = 6,        // binary CGM
  kLotusPicture = 7,
  kDrawPicture = 8,
  kTerminalPicture = 9,   // ESC "[?38h": a terminal switched to Tektronix graphics
  kPostScriptPicture = 10,
  kPclPicture = 11,
  kEpsonPicture = 12,
  kIbmPicture = 13,
  kDxfPicture = 14,
  kPngPicture = 15,
  kSvgPicture = 16,
  kIconPicture = 17,
  kCursorPicture = 18,
};

inline constexpr int kPictureFacts = 9;

// Identifies the file name (blank padded) into info[0..min(n, 9) - 1]. A blank name, a missing
// file, a folder, one that cannot be opened (reported by IFileOpen) or of fewer than 4 bytes give
// element 1 = -1 and nothing else written. With n below 2 only the type is found. Failures of the
// scans are reported under "IGrFileInfo" (1 open, 2 read, 3 close) and the facts found are kept;
// while text is scanned the error mode is silent, and it is back as it was on every return.
void IGrFileInfo(std::string_view name, std::span<std::int32_t> info, int n);

// Takes the first blank-delimited word out of text (blanking it in place) and converts it
// (IStringToInteger, IStringToReal: a word that is not a number gives 0 and their report). A blank
// text gives 0 and error 10 under "INextInteger" / "INextReal".
void INextInteger(std::span<char> text, std::int32_t& value);
void INextReal(std::span<char> text, float& value);

}  // namespace orva
