#pragma once
// The records of Windows metafiles, written by ourselves (Qt has no metafile writer): a plain WMF
// (16-bit little-endian words, coordinates limited to -32768..32767) or an enhanced metafile (EMF,
// 32-bit), only the records the metafile driver uses. Created objects (pens, brushes, fonts) take
// the lowest free place of the object table, as the system's metafiles number them; the header
// counts the places used at once. Colours are r + 256 g + 65536 b, as the files keep them.

#include "platform/qt/canvas_drawing.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orva {

using MetafileBytes = std::vector<std::uint8_t>;

// The 22-byte header before the records of a placeable WMF: the page of width x height points
// as a box in 1/1000 inch, and its checksum.
MetafileBytes placeableHeader(int widthPoints, int heightPoints);

// What an enhanced metafile's header tells about its picture.
struct EnhancedFrame {
  int frameWidth = 0;   // 0.01 mm
  int frameHeight = 0;
  int deviceWidth = 0;  // reference-device pixels of the page
  int deviceHeight = 0;
  std::u16string description;  // its NULs included
};

struct MetafileFont {
  int height = 0;  // character height (the cell less its internal leading)
  int width = 0;
  int escapement = 0;  // tenths of a degree
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool symbolSet = false;  // the symbol character set
  std::string face;        // ASCII
};

// Stock pen styles, and the style bits of an enhanced metafile's geometric pens.
inline constexpr int kSolidPenStyle = 0;
inline constexpr int kNullPenStyle = 5;
inline constexpr int kUserPenStyle = 7;

class MetafileRecords {
 public:
  explicit MetafileRecords(bool enhanced);
  bool enhanced() const { return enhanced_; }

  // Objects: each create returns the object's place; select and remove take it.
  int createPen(int style, int width, int rgb);
  // Enhanced only: a geometric pen of square ends and mitre joins, dashed by the user pattern
  // (style kUserPenStyle) or a stock style.
  int createGeometricPen(int style, int width, int rgb, std::span<const std::uint32_t> dashes);
  int createBrush(bool solid, int rgb);
  int createFont(const MetafileFont& font);
  void select(int object);
  void remove(int object);

  // WMF only (an enhanced metafile keeps its reference pixels).
  void setMapModeAnisotropic();
  void setWindowExtent(int width, int height);
  void setBackgroundMode(bool opaque);
  void setTextColour(int rgb);
  void setBackgroundColour(int rgb);
  void setTextAlign(int align);  // 24 baseline, with 6 centre or 2 right
  void setAlternateFill();

  void moveTo(platform::Pixel p);
  void lineTo(platform::Pixel p);
  void polyline(std::span<const platform::Pixel> points);  // a WMF takes at most 65535 points
  void polygon(std::span<const platform::Pixel> points);
  void ellipse(const platform::PixelBox& box);
  void rectangle(const platform::PixelBox& box);
  void arc(const platform::PixelBox& box, platform::Pixel start, platform::Pixel end, bool pie);
  void setPixel(platform::Pixel p, int rgb);
  // A WMF's text is Windows-1252 bytes, an enhanced metafile's UTF-16 with each character's
  // advance.
  void textOut(platform::Pixel at, std::string_view bytes, std::u16string_view text, std::span<const int> advances);
  // Enhanced only: the clip region, a box with edges included; nullptr: none.
  void clip(const platform::PixelBox* box);
  // A 24-bit picture of width x height (rows of blue, green, red from the top) at the point.
  void bitmap(platform::Pixel at, int width, int height, std::span<const std::uint8_t> bgr);

  // The whole metafile: header, records and the end record. frame: an enhanced metafile's.
  MetafileBytes finish(const EnhancedFrame& frame) const;

 private:
  void begin(int type);  // a record of the type; end() completes it with its size
  void end();
  void word(int value);                              // 16-bit
  void dword(std::int64_t value);                    // 32-bit
  void coordinate(int value);                        // WMF: 16-bit, EMF: 32-bit
  void point(platform::Pixel p);                     // x then y (WMF records give y first)
  void box(const platform::PixelBox& b);             // a WMF's bottom, right, top, left
  void bounds(std::span<const platform::Pixel> points);
  void pointRecord(int wmfType, int emfType, platform::Pixel p);
  void boxRecord(int wmfType, int emfType, const platform::PixelBox& b);
  void valueRecord(int wmfType, int emfType, std::int64_t value);
  void colourRecord(int wmfType, int emfType, int rgb);
  void pointsRecord(int wmfType, int emfType, std::span<const platform::Pixel> points);
  void bitmapInfo(int width, int height, std::span<const std::uint8_t> bgr);
  int place();

  bool enhanced_;
  MetafileBytes body_;
  std::size_t recordStart_ = 0;
  std::int64_t records_ = 0;
  std::size_t longestRecord_ = 0;  // bytes
  std::vector<bool> places_;
  std::size_t placesUsed_ = 0;
};

}  // namespace orva
