/*
 * Builds the bytes of a Windows metafile, either the 16-bit WMF form or the 32-bit enhanced form,
 * chosen once at construction. Drawing and state methods open a record with begin(), append its
 * fields and close it with end(), so the records gather in body_ in call order. Pens, brushes and
 * fonts take numbers from one shared table of places, and a number is valid from its create call
 * until remove(). finish() puts the header before the gathered records and the closing record
 * after them, using the counts and the longest size noted on the way. placeableHeader() stands
 * apart and makes the block that goes in front of a plain WMF.
 */
#include "toolkit/hardcopy/metafile_records.h"

#include <algorithm>
#include <climits>

namespace orva {

namespace {

// WMF record functions.
constexpr int kWmfEof = 0x0000;
constexpr int kWmfSetBkColor = 0x0201;
constexpr int kWmfSetBkMode = 0x0102;
constexpr int kWmfSetMapMode = 0x0103;
constexpr int kWmfSetPolyFillMode = 0x0106;
constexpr int kWmfSetTextColor = 0x0209;
constexpr int kWmfSetWindowOrg = 0x020B;
constexpr int kWmfSetWindowExt = 0x020C;
constexpr int kWmfLineTo = 0x0213;
constexpr int kWmfMoveTo = 0x0214;
constexpr int kWmfSetTextAlign = 0x012E;
constexpr int kWmfSelectObject = 0x012D;
constexpr int kWmfDeleteObject = 0x01F0;
constexpr int kWmfEllipse = 0x0418;
constexpr int kWmfRectangle = 0x041B;
constexpr int kWmfSetPixel = 0x041F;
constexpr int kWmfTextOut = 0x0521;
constexpr int kWmfPolygon = 0x0324;
constexpr int kWmfPolyline = 0x0325;
constexpr int kWmfArc = 0x0817;
constexpr int kWmfPie = 0x081A;
constexpr int kWmfStretchDib = 0x0F43;
constexpr int kWmfCreatePen = 0x02FA;
constexpr int kWmfCreateFont = 0x02FB;
constexpr int kWmfCreateBrush = 0x02FC;

// EMF record types.
constexpr int kEmfHeader = 1;
constexpr int kEmfPolygon = 3;
constexpr int kEmfPolyline = 4;
constexpr int kEmfEof = 14;
constexpr int kEmfSetPixel = 15;
constexpr int kEmfSetMapMode = 17;
constexpr int kEmfSetBkMode = 18;
constexpr int kEmfSetPolyFillMode = 19;
constexpr int kEmfSetTextAlign = 22;
constexpr int kEmfSetTextColor = 24;
constexpr int kEmfSetBkColor = 25;
constexpr int kEmfMoveTo = 27;
constexpr int kEmfIntersectClipRect = 30;
constexpr int kEmfSelectObject = 37;
constexpr int kEmfCreatePen = 38;
constexpr int kEmfCreateBrush = 39;
constexpr int kEmfDeleteObject = 40;
constexpr int kEmfEllipse = 42;
constexpr int kEmfRectangle = 43;
constexpr int kEmfArc = 45;
constexpr int kEmfPie = 47;
constexpr int kEmfLineTo = 54;
constexpr int kEmfExtSelectClipRgn = 75;
constexpr int kEmfStretchDiBits = 81;
constexpr int kEmfCreateFont = 82;
constexpr int kEmfExtTextOutW = 84;
constexpr int kEmfExtCreatePen = 95;

// In this mapping mode the window extent is free to scale each axis on its own.
constexpr int kAnisotropicMapping = 8;
constexpr int kAlternateFillMode = 1;
constexpr int kTransparentBackground = 1, kOpaqueBackground = 2;
constexpr int kRegionCopy = 5;
constexpr std::int64_t kSourceCopy = 0x00CC0020;
// Stored low byte first, these four bytes read as a space followed by EMF.
constexpr std::int64_t kEmfSignature = 0x464D4520;
constexpr int kEmfHeaderBytes = 108;
// These flags are combined with the dash style in one pen style value, so they occupy bits above
// it.
constexpr int kGeometricPen = 0x10000, kSquareEnds = 0x100, kMitreJoins = 0x2000;
constexpr int kSolidBrush = 0, kNullBrush = 1;
constexpr int kBoldWeight = 700, kNormalWeight = 400;
constexpr int kSymbolCharset = 2;
constexpr int kVariablePitch = 2;
constexpr std::size_t kFaceLength = 32;  // characters with the closing NUL
constexpr int kGraphicsModeCompatible = 1;
// The WMF polygon and polyline records hold their point count in one 16-bit word, and this is its
// largest value.
constexpr std::size_t kMostWmfPoints = 65535;

// Writes the low 16 bits, low byte first, whatever the byte order of the host. Negative values
// come out in two's complement: -2 gives FE FF.
void putWord(MetafileBytes& out, int value) {
  const auto v = static_cast<std::uint16_t>(value);
  out.push_back(static_cast<std::uint8_t>(v & 0xFF));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}

// Takes 64 bits so that sizes and unsigned values pass without a sign problem, but only the low 32
// bits are written.
void putDword(MetafileBytes& out, std::int64_t value) {
  const auto v = static_cast<std::uint32_t>(value);
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>((v >> shift) & 0xFF));
}

// Overwrites four bytes that are already there; at + 4 must not pass the end of out.
void patchDword(MetafileBytes& out, std::size_t at, std::int64_t value) {
  const auto v = static_cast<std::uint32_t>(value);
  for (std::size_t k = 0; k < 4; ++k) out[at + k] = static_cast<std::uint8_t>((v >> (8 * k)) & 0xFF);
}

// Clamping keeps a far point on its own side of the page. Plain truncation would turn 40000 into
// -25536, while this gives 32767.
int wmfCoordinate(int value) { return std::clamp(value, -32768, 32767); }

// DIB rows are padded to a multiple of four bytes: a width of 5 needs 15 bytes and takes 16. The
// width must not be negative, because it is converted to an unsigned type.
std::size_t dibRowBytes(int width) { return (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4; }

}  // namespace

// The picture size is given in points and converted to 1000 units per inch, rounding down: 612
// points * 1000 / 72 = 8500 units. The 64-bit product avoids overflow before the division. The
// result is 22 bytes, ten words and their checksum.
MetafileBytes placeableHeader(int widthPoints, int heightPoints) {
  constexpr int kKeyLow = 0xCDD7, kKeyHigh = 0x9AC6;
  constexpr int kUnitsPerInch = 1000;
  constexpr int kPlaceablePointsPerInch = 72;
  const int right = static_cast<int>(std::int64_t{widthPoints} * kUnitsPerInch / kPlaceablePointsPerInch);
  const int bottom = static_cast<int>(std::int64_t{heightPoints} * kUnitsPerInch / kPlaceablePointsPerInch);
  const int words[] = {kKeyLow, kKeyHigh, 0, 0, 0, right, bottom, kUnitsPerInch, 0, 0};
  MetafileBytes out;
  int checksum = 0;
  for (const int w : words) {
    putWord(out, w);
    // The checksum is the exclusive or of the ten words before it, so it has to be built from the
    // same 16-bit values that putWord() stores.
    checksum ^= w & 0xFFFF;
  }
  putWord(out, checksum);
  return out;
}

// With place 0 taken from the start, the first object of an enhanced metafile gets number 1; in a
// WMF it gets 0.
MetafileRecords::MetafileRecords(bool enhanced) : enhanced_(enhanced) {
  if (enhanced_) places_.push_back(true);  // place 0 is the metafile's own
}

// Writes the record's head with a zero size that end() fills in. The enhanced form puts the type
// before the size, WMF the size before the function. There is one recordStart_, so records cannot
// be nested: each begin() needs its end() before the next.
void MetafileRecords::begin(int type) {
  recordStart_ = body_.size();
  if (enhanced_) {
    putDword(body_, type);
    putDword(body_, 0);
  } else {
    putDword(body_, 0);
    putWord(body_, type);
  }
}

// Pads the record to whole dwords or words, then patches its size at offset 4 (enhanced, in bytes)
// or 0 (WMF, in words). A WMF line record has 4 + 2 + 2 + 2 = 10 bytes and stores 5.
// longestRecord_ stays in bytes for both forms.
void MetafileRecords::end() {
  const std::size_t unit = enhanced_ ? 4 : 2;
  while ((body_.size() - recordStart_) % unit != 0) body_.push_back(0);
  const std::size_t bytes = body_.size() - recordStart_;
  patchDword(body_, recordStart_ + (enhanced_ ? 4 : 0), enhanced_ ? static_cast<std::int64_t>(bytes)
                                                                  : static_cast<std::int64_t>(bytes / 2));
  longestRecord_ = std::max(longestRecord_, bytes);
  ++records_;
}

void MetafileRecords::word(int value) { putWord(body_, value); }
void MetafileRecords::dword(std::int64_t value) { putDword(body_, value); }

// The width of the field depends on the form: a full dword in an enhanced metafile, a clamped word
// in a WMF.
void MetafileRecords::coordinate(int value) {
  if (enhanced_) {
    dword(value);
  } else {
    word(wmfCoordinate(value));
  }
}

// Writes x before row in both forms, as point arrays need it. Single points in WMF records go the
// other way round and use pointRecord().
void MetafileRecords::point(platform::Pixel p) {
  coordinate(p.x);
  coordinate(p.row);
}

// WMF stores its parameters in reverse order, so the box runs bottom, right, top, left there.
void MetafileRecords::box(const platform::PixelBox& b) {
  if (enhanced_) {
    for (const int v : {b.left, b.top, b.right, b.bottom}) dword(v);
  } else {
    for (const int v : {b.bottom, b.right, b.top, b.left}) word(wmfCoordinate(v));
  }
}

// Writes the enclosing box that enhanced records carry, with the extreme points themselves as its
// edges. The starting limits are inverted so that the first point sets all four sides; with no
// points they would remain, hence the zero box.
void MetafileRecords::bounds(std::span<const platform::Pixel> points) {
  platform::PixelBox b{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
  for (const platform::Pixel& p : points) {
    b = {std::min(b.left, p.x), std::min(b.top, p.row), std::max(b.right, p.x), std::max(b.bottom, p.row)};
  }
  if (points.empty()) b = {0, 0, 0, 0};
  for (const int v : {b.left, b.top, b.right, b.bottom}) dword(v);
}

// Takes the lowest free number, or adds one at the end. A WMF create record carries no number, and
// the player gives the new object its lowest free slot, so this choice must match or later selects
// would pick the wrong object. With 0, 1 and 2 in use, removing 1 makes the next object 1 again.
int MetafileRecords::place() {
  const auto free = std::find(places_.begin(), places_.end(), false);
  const auto at = static_cast<std::size_t>(free - places_.begin());
  if (free == places_.end()) {
    places_.push_back(true);
  } else {
    *free = true;
  }
  // Keeps the largest number of places in use at one time, which the WMF header states so that a
  // player can size its object table.
  placesUsed_ = std::max(placesUsed_, static_cast<std::size_t>(std::count(places_.begin(), places_.end(), true)));
  return static_cast<int>(at);
}

// The width is stored as a point of which only x counts, so a zero follows it.
int MetafileRecords::createPen(int style, int width, int rgb) {
  const int object = place();
  if (enhanced_) {
    begin(kEmfCreatePen);
    dword(object);
    dword(style);
    dword(width);
    dword(0);
    dword(rgb);
  } else {
    begin(kWmfCreatePen);
    word(style);
    word(wmfCoordinate(width));
    word(0);
    dword(rgb);
  }
  end();
  return object;
}

// WMF has no such pen record, so there the call falls back to createPen() and the dash lengths are
// dropped.
int MetafileRecords::createGeometricPen(int style, int width, int rgb, std::span<const std::uint32_t> dashes) {
  if (!enhanced_) return createPen(style, width, rgb);
  const int object = place();
  begin(kEmfExtCreatePen);
  dword(object);
  for (int k = 0; k < 4; ++k) dword(0);  // no brush picture
  dword(kGeometricPen | kSquareEnds | kMitreJoins | style);
  dword(width);
  dword(kSolidBrush);
  dword(rgb);
  dword(0);
  const bool user = style == kUserPenStyle;
  // The dash count and lengths are written only for the user style; with any other style the count
  // is 0 and dashes is ignored.
  dword(user ? static_cast<std::int64_t>(dashes.size()) : 0);
  if (user) {
    for (const std::uint32_t d : dashes) dword(d);
  }
  end();
  return object;
}

int MetafileRecords::createBrush(bool solid, int rgb) {
  const int object = place();
  if (enhanced_) {
    begin(kEmfCreateBrush);
    dword(object);
    dword(solid ? kSolidBrush : kNullBrush);
    dword(rgb);
    dword(0);
  } else {
    begin(kWmfCreateBrush);
    word(solid ? kSolidBrush : kNullBrush);
    dword(rgb);
    word(0);
  }
  end();
  return object;
}

// Both forms share one field order; the enhanced one begins with the object number and has wider
// numbers and face characters.
int MetafileRecords::createFont(const MetafileFont& font) {
  const int object = place();
  begin(enhanced_ ? kEmfCreateFont : kWmfCreateFont);
  if (enhanced_) dword(object);
  // A negative height asks for the character height rather than the cell height, and the minimum
  // of 1 avoids 0, which would mean a default size. The escapement is written twice because the
  // second field is the orientation of the characters, kept equal to the slant of the line.
  for (const int v : {-std::max(font.height, 1), font.width, font.escapement, font.escapement,
                      font.bold ? kBoldWeight : kNormalWeight}) {
    coordinate(v);
  }
  body_.push_back(font.italic ? 1 : 0);
  body_.push_back(font.underline ? 1 : 0);
  body_.push_back(0);                                     // strike-out
  body_.push_back(font.symbolSet ? kSymbolCharset : 0);  // character set
  body_.push_back(0);                                     // output precision: default
  body_.push_back(0);                                     // clip precision: default
  body_.push_back(0);                                     // quality: default
  body_.push_back(kVariablePitch);
  // The name is cut to 31 characters so that the fixed field of 32 always ends in a NUL; the loop
  // fills the rest with zeros.
  const std::string face = font.face.substr(0, kFaceLength - 1);
  for (std::size_t k = 0; k < kFaceLength; ++k) {
    const auto c = static_cast<std::uint8_t>(k < face.size() ? face[k] : '\0');
    if (enhanced_) {
      // Each byte of the name becomes one 16-bit character with the same value; no character set
      // conversion takes place.
      word(c);
    } else {
      body_.push_back(c);
    }
  }
  end();
  return object;
}

void MetafileRecords::select(int object) { valueRecord(kWmfSelectObject, kEmfSelectObject, object); }

// Writes the delete record and then frees the number, which the next create call may hand out
// again. An object still needed must therefore not be removed. A number outside the table leaves
// the table as it is, though the record is still written.
void MetafileRecords::remove(int object) {
  valueRecord(kWmfDeleteObject, kEmfDeleteObject, object);
  if (object >= 0 && static_cast<std::size_t>(object) < places_.size()) places_[static_cast<std::size_t>(object)] = false;
}

// For records with a single number: a dword in the enhanced form, the low 16 bits in a WMF.
void MetafileRecords::valueRecord(int wmfType, int emfType, std::int64_t value) {
  begin(enhanced_ ? emfType : wmfType);
  if (enhanced_) {
    dword(value);
  } else {
    word(static_cast<int>(value));
  }
  end();
}

// A colour takes four bytes in both forms, so it must not go through valueRecord(), which would
// cut it to a word in a WMF.
void MetafileRecords::colourRecord(int wmfType, int emfType, int rgb) {
  begin(enhanced_ ? emfType : wmfType);
  dword(rgb);
  end();
}

// WMF wants the row before x here, the reverse of point().
void MetafileRecords::pointRecord(int wmfType, int emfType, platform::Pixel p) {
  begin(enhanced_ ? emfType : wmfType);
  if (enhanced_) {
    point(p);
  } else {
    word(wmfCoordinate(p.row));
    word(wmfCoordinate(p.x));
  }
  end();
}

void MetafileRecords::boxRecord(int wmfType, int emfType, const platform::PixelBox& b) {
  begin(enhanced_ ? emfType : wmfType);
  box(b);
  end();
}

// Does nothing in an enhanced metafile, whose size is stated in the header that finish() writes.
// In a WMF it must come before setWindowExtent(), because Windows ignores a window extent while a
// fixed mapping mode is set.
void MetafileRecords::setMapModeAnisotropic() {
  if (enhanced_) return;
  valueRecord(kWmfSetMapMode, kEmfSetMapMode, kAnisotropicMapping);
  pointRecord(kWmfSetWindowOrg, kWmfSetWindowOrg, {0, 0});
}

void MetafileRecords::setWindowExtent(int width, int height) {
  if (!enhanced_) pointRecord(kWmfSetWindowExt, kWmfSetWindowExt, {width, height});
}

void MetafileRecords::setBackgroundMode(bool opaque) {
  valueRecord(kWmfSetBkMode, kEmfSetBkMode, opaque ? kOpaqueBackground : kTransparentBackground);
}
void MetafileRecords::setTextColour(int rgb) { colourRecord(kWmfSetTextColor, kEmfSetTextColor, rgb); }
void MetafileRecords::setBackgroundColour(int rgb) { colourRecord(kWmfSetBkColor, kEmfSetBkColor, rgb); }
void MetafileRecords::setTextAlign(int align) { valueRecord(kWmfSetTextAlign, kEmfSetTextAlign, align); }
// Alternate filling is the even-odd rule: areas enclosed an even number of times stay empty.
void MetafileRecords::setAlternateFill() { valueRecord(kWmfSetPolyFillMode, kEmfSetPolyFillMode, kAlternateFillMode); }

void MetafileRecords::moveTo(platform::Pixel p) { pointRecord(kWmfMoveTo, kEmfMoveTo, p); }
void MetafileRecords::lineTo(platform::Pixel p) {
  pointRecord(kWmfLineTo, kEmfLineTo, p);
}

// In a WMF, points beyond the first 65535 are left out so that the count word agrees with the
// points that follow. The enhanced form has a dword count and puts the bounds ahead of it.
void MetafileRecords::pointsRecord(int wmfType, int emfType, std::span<const platform::Pixel> points) {
  if (!enhanced_) points = points.first(std::min(points.size(), kMostWmfPoints));
  begin(enhanced_ ? emfType : wmfType);
  if (enhanced_) {
    bounds(points);
    dword(static_cast<std::int64_t>(points.size()));
  } else {
    word(static_cast<int>(points.size()));
  }
  for (const platform::Pixel& p : points) point(p);
  end();
}

void MetafileRecords::polyline(std::span<const platform::Pixel> points) {
  pointsRecord(kWmfPolyline, kEmfPolyline, points);
}
void MetafileRecords::polygon(std::span<const platform::Pixel> points) { pointsRecord(kWmfPolygon, kEmfPolygon, points); }
void MetafileRecords::ellipse(const platform::PixelBox& b) { boxRecord(kWmfEllipse, kEmfEllipse, b); }
void MetafileRecords::rectangle(const platform::PixelBox& b) { boxRecord(kWmfRectangle, kEmfRectangle, b); }

// The two points give the directions from the centre in which the arc starts and ends. WMF again
// reverses everything: end before start, row before x, and the box last. The parameter is called
// end_ so that it does not hide the method end().
void MetafileRecords::arc(const platform::PixelBox& b, platform::Pixel start, platform::Pixel end_, bool pie) {
  if (enhanced_) {
    begin(pie ? kEmfPie : kEmfArc);
    box(b);
    point(start);
    point(end_);
  } else {
    begin(pie ? kWmfPie : kWmfArc);
    for (const int v : {end_.row, end_.x, start.row, start.x}) word(wmfCoordinate(v));
    box(b);
  }
  end();
}

void MetafileRecords::setPixel(platform::Pixel p, int rgb) {
  if (enhanced_) {
    begin(kEmfSetPixel);
    point(p);
    dword(rgb);
  } else {
    // In a WMF the colour comes first and the position last, again with the row before x.
    begin(kWmfSetPixel);
    dword(rgb);
    word(wmfCoordinate(p.row));
    word(wmfCoordinate(p.x));
  }
  end();
}

// A WMF uses only bytes and leaves text and advances aside; an enhanced metafile uses text and
// advances and leaves bytes aside. The caller has to supply both versions of the string.
void MetafileRecords::textOut(platform::Pixel at, std::string_view bytes, std::u16string_view text,
                              std::span<const int> advances) {
  if (!enhanced_) {
    const std::size_t n = std::min<std::size_t>(bytes.size(), SHRT_MAX);
    begin(kWmfTextOut);
    word(static_cast<int>(n));
    body_.insert(body_.end(), bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n));
    // The pad byte keeps the position on a word boundary but is not counted: 3 characters store
    // the count 3 and take 4 bytes.
    if (n % 2 != 0) body_.push_back(0);
    word(wmfCoordinate(at.row));
    word(wmfCoordinate(at.x));
    end();
    return;
  }
  // The fixed part of the record, counted from its type field, is 76 bytes long, so the string
  // starts at that offset.
  constexpr std::int64_t kTextFixedBytes = 76;
  // The string is rounded up to whole dwords so that the advances after it are aligned: 3
  // characters take 6 bytes, padded to 8, and the advances start at 76 + 8 = 84.
  const std::int64_t stringBytes = (static_cast<std::int64_t>(text.size()) * 2 + 3) / 4 * 4;
  std::int64_t advance = 0;
  for (std::size_t k = 0; k < text.size(); ++k) advance += k < advances.size() ? advances[k] : 0;
  begin(kEmfExtTextOutW);
  // The bounds run along the row of the text from its start to the sum of the advances: a start at
  // 10 with advances 5, 6 and 7 ends at 28.
  const platform::Pixel corners[] = {at, {static_cast<int>(at.x + advance), at.row}};
  bounds(corners);
  dword(kGraphicsModeCompatible);
  dword(0);  // x and y scales: unused in the compatible mode
  dword(0);
  point(at);
  dword(static_cast<std::int64_t>(text.size()));
  dword(kTextFixedBytes);
  dword(0);  // options
  for (int k = 0; k < 4; ++k) dword(0);  // no clipping or opaque box
  dword(kTextFixedBytes + stringBytes);
  for (const char16_t c : text) word(c);
  while (body_.size() - recordStart_ < static_cast<std::size_t>(kTextFixedBytes + stringBytes)) body_.push_back(0);
  // One advance is written per character, since a player reads as many as the character count
  // says. Missing ones become 0 and surplus ones are ignored.
  for (std::size_t k = 0; k < text.size(); ++k) dword(k < advances.size() ? advances[k] : 0);
  end();
}

// Has no effect in a WMF. In the enhanced form a null box just turns clipping off.
void MetafileRecords::clip(const platform::PixelBox* b) {
  if (!enhanced_) return;
  // The old clipping is removed first because the next record can only intersect: without this a
  // new box could never be larger than the one before it.
  begin(kEmfExtSelectClipRgn);
  dword(0);  // no region: clipping off
  dword(kRegionCopy);
  end();
  if (b == nullptr) return;
  begin(kEmfIntersectClipRect);
  // The box includes its last column and row, but the clip rectangle excludes its right and bottom
  // edges, hence the + 1: columns 0 to 9 are written as 0 and 10.
  for (const int v : {b->left, b->top, b->right + 1, b->bottom + 1}) dword(v);
  end();
}

// Appends the 40-byte header and the pixels to a record that is already open. The input has its
// rows from the top with no padding, three bytes a pixel; the loop runs backwards because a
// positive height means the bottom row comes first.
void MetafileRecords::bitmapInfo(int width, int height, std::span<const std::uint8_t> bgr) {
  constexpr int kInfoBytes = 40;
  const std::size_t row = dibRowBytes(width);
  dword(kInfoBytes);
  dword(width);
  dword(height);  // rows from the bottom
  word(1);
  word(24);
  dword(0);  // no compression
  dword(static_cast<std::int64_t>(row * static_cast<std::size_t>(height)));
  for (int k = 0; k < 4; ++k) dword(0);
  for (int y = height - 1; y >= 0; --y) {
    const std::size_t from = static_cast<std::size_t>(y) * static_cast<std::size_t>(width) * 3;
    const std::size_t length = static_cast<std::size_t>(width) * 3;
    if (from + length <= bgr.size()) {
      body_.insert(body_.end(), bgr.begin() + static_cast<std::ptrdiff_t>(from),
                   bgr.begin() + static_cast<std::ptrdiff_t>(from + length));
    } else {
      // A row that the input does not fully cover is written as zeros, which is black, so the size
      // stated in the header still holds.
      body_.insert(body_.end(), length, 0);
    }
    body_.insert(body_.end(), row - length, 0);
  }
}

void MetafileRecords::bitmap(platform::Pixel at, int width, int height, std::span<const std::uint8_t> bgr) {
  // An empty picture writes no record at all. The sizes must be positive before dibRowBytes()
  // turns the width into an unsigned value.
  if (width <= 0 || height <= 0) return;
  constexpr std::int64_t kStretchFixedBytes = 80, kInfoBytes = 40;
  const auto bits = static_cast<std::int64_t>(dibRowBytes(width)) * height;
  if (enhanced_) {
    begin(kEmfStretchDiBits);
    // The bounds name the last pixel covered, hence the - 1: a width of 5 at x 10 ends at 14. The
    // sum is made in 64 bits to avoid overflow on the way.
    const platform::Pixel corners[] = {at, {static_cast<int>(std::int64_t{at.x} + width - 1),
                                            static_cast<int>(std::int64_t{at.row} + height - 1)}};
    bounds(corners);
    point(at);
    dword(0);
    dword(0);
    dword(width);
    dword(height);
    // Offsets count from the start of the record: the bitmap header lies at 80 and the pixels at
    // 80 + 40 = 120. They must change together with the fields written above and below.
    dword(kStretchFixedBytes);
    dword(kInfoBytes);
    dword(kStretchFixedBytes + kInfoBytes);
    dword(bits);
    dword(0);  // colours as RGB
    dword(kSourceCopy);
    dword(width);
    dword(height);
  } else {
    begin(kWmfStretchDib);
    dword(kSourceCopy);
    word(0);
    // Source size and origin come before the target size and position, each with the vertical
    // value first. Both sizes are equal, so the picture is not scaled in the metafile's own units.
    for (const int v : {height, width, 0, 0, height, width, at.row, at.x}) word(wmfCoordinate(v));
  }
  bitmapInfo(width, height, bgr);
  end();
}

// Assembles the finished metafile in a new buffer and leaves the recorder unchanged. Every record
// must have been closed with end(). The frame is used only in the enhanced form.
MetafileBytes MetafileRecords::finish(const EnhancedFrame& frame) const {
  MetafileBytes out;
  if (!enhanced_) {
    constexpr int kHeaderWords = 9;
    constexpr int kEofWords = 3;
    // WMF sizes are in 16-bit words: a metafile without records has 9 + 3 = 12.
    const std::int64_t words = kHeaderWords + static_cast<std::int64_t>(body_.size() / 2) + kEofWords;
    putWord(out, 1);  // in memory
    putWord(out, kHeaderWords);
    putWord(out, 0x0300);
    putDword(out, words);
    putWord(out, static_cast<int>(std::max<std::size_t>(placesUsed_, 1)));
    // The closing record is not written through end(), so its 3 words serve as the minimum for the
    // longest record.
    putDword(out, static_cast<std::int64_t>(std::max<std::size_t>(longestRecord_ / 2, kEofWords)));
    putWord(out, 0);
    out.insert(out.end(), body_.begin(), body_.end());
    putDword(out, kEofWords);
    putWord(out, kWmfEof);
    return out;
  }
  constexpr std::int64_t kEofBytes = 20;
  // The description is padded to whole dwords so that the first record after the header is
  // aligned: 5 characters take 10 bytes, padded to 12, and the header becomes 108 + 12 = 120
  // bytes.
  const std::int64_t descriptionBytes = (static_cast<std::int64_t>(frame.description.size()) * 2 + 3) / 4 * 4;
  const std::int64_t headerBytes = kEmfHeaderBytes + descriptionBytes;
  // The picture is the page (readers show the bounds).
  const platform::PixelBox b{0, 0, frame.deviceWidth - 1, frame.deviceHeight - 1};
  putDword(out, kEmfHeader);
  putDword(out, headerBytes);
  for (const int v : {b.left, b.top, b.right, b.bottom}) putDword(out, v);
  for (const int v : {0, 0, frame.frameWidth, frame.frameHeight}) putDword(out, v);
  putDword(out, kEmfSignature);
  putDword(out, 0x10000);
  putDword(out, headerBytes + static_cast<std::int64_t>(body_.size()) + kEofBytes);
  // The header and the closing record count too, and neither passes through end().
  putDword(out, records_ + 2);
  // The table only grows, so its size covers the highest number handed out, with the reserved
  // place 0 included.
  putWord(out, static_cast<int>(places_.size()));
  putWord(out, 0);
  putDword(out, static_cast<std::int64_t>(frame.description.size()));
  putDword(out, kEmfHeaderBytes);
  putDword(out, 0);  // no palette
  putDword(out, frame.deviceWidth);
  putDword(out, frame.deviceHeight);
  // The frame is in hundredths of a millimetre, while the device size here is in millimetres and
  // the pair further down in micrometres: 21000 becomes 210 and 210000.
  putDword(out, frame.frameWidth / 100);
  putDword(out, frame.frameHeight / 100);
  putDword(out, 0);  // no pixel format
  putDword(out, 0);
  putDword(out, 0);  // no OpenGL
  putDword(out, std::int64_t{frame.frameWidth} * 10);
  putDword(out, std::int64_t{frame.frameHeight} * 10);
  for (const char16_t c : frame.description) putWord(out, c);
  while (static_cast<std::int64_t>(out.size()) < headerBytes) out.push_back(0);
  out.insert(out.end(), body_.begin(), body_.end());
  // The closing record has no palette entries, and its size appears twice: in the usual place and
  // again as its last field, so that a reader can find the record from the end of the data.
  putDword(out, kEmfEof);
  putDword(out, kEofBytes);
  putDword(out, 0);
  putDword(out, 16);
  putDword(out, kEofBytes);
  return out;
}

}  // namespace orva
