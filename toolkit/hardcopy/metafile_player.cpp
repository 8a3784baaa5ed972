/*
 * Reads a metafile from a file or the clipboard and repeats its drawings on a page that is already
 * open. The bytes are first cut into records, and a wrong record size rejects the whole picture
 * before anything is drawn. The player then takes the records in order, keeping the created
 * objects, the selected pen, brush and font, the text settings and the current position, since
 * later records depend on them. Coordinates are scaled from the picture's own size into the
 * requested box, turned and shifted. WMF and enhanced records differ in numbers and layout but end
 * in the same helpers.
 */
#include "toolkit/hardcopy/metafile_player.h"

#include "platform/qt/picture_clipboard.h"
#include "toolkit/hardcopy/metafile_state.h"
#include "toolkit/hardcopy/printer_state.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace orva {

namespace {

// The results of YYMetaPlay, which returns 0 when the records were played.
constexpr int kPlayerNoFile = 1;
constexpr int kPlayerNoMetafile = 2;
constexpr int kPlayerNoClipboard = 1094;
constexpr int kPlayerNoEnhancedMetafile = 1095;
constexpr std::uint32_t kPlayerPlaceableKey = 0x9AC6CDD7U;
constexpr std::uint32_t kPlayerEmfSignature = 0x464D4520U;
constexpr std::size_t kPlayerPlaceableBytes = 22;

struct PlayedPen {
  platform::PagePen pen;
};
struct PlayedBrush {
  platform::PageBrush brush;
};
struct PlayedFont {
  platform::TextFontRequest request;
};
using PlayedObject = std::variant<PlayedPen, PlayedBrush, PlayedFont>;

// One record: its type and the bytes after its size and type.
struct PlayedRecord {
  int type = 0;
  // A view into the bytes of the whole picture, which must stay alive and unmoved while records
  // are in use.
  std::string_view params;

  // Reads an unsigned value of up to four bytes, lowest byte first: 0x34, 0x12 gives 0x1234. Bytes
  // past the end count as zero, so a short record yields zeros rather than a read outside it.
  std::uint32_t unsignedAt(std::size_t at, std::size_t size) const {
    std::uint32_t v = 0;
    for (std::size_t b = 0; b < size && at + b < params.size(); ++b) {
      v |= static_cast<std::uint32_t>(static_cast<unsigned char>(params[at + b])) << (8 * b);
    }
    return v;
  }
  // The index counts 16-bit values, not bytes, and the sign is kept: 0xFFFF gives -1. Counts that
  // may pass 32767 have to be cast back to unsigned by the caller.
  int word(std::size_t k) const { return static_cast<std::int16_t>(unsignedAt(2 * k, 2)); }
  int dword(std::size_t k) const { return static_cast<std::int32_t>(unsignedAt(4 * k, 4)); }
  // Of count values of size bytes each from value first on, how many the record holds: a count
  // read from the record sizes nothing beyond it.
  std::size_t held(std::size_t count, std::size_t first, std::size_t size) const {
    // With 20 bytes of parameters and values of 4 bytes there are 5 values; from value 3 on, a
    // stated count of 10 is cut to 2. A start past the end gives 0.
    const std::size_t values = params.size() / size;
    return std::min(count, values > first ? values - first : 0);
  }
};

// Borrows the record's reading, so a position past the end gives 0. The header tests rely on this:
// input that is too short fails them without a separate test of its length.
std::uint32_t leAt(std::string_view bytes, std::size_t at, std::size_t size) {
  return PlayedRecord{0, bytes}.unsignedAt(at, size);
}

// The records after the header, and the size of the picture's own coordinates.
struct PlayedFile {
  std::vector<PlayedRecord> records;
  int width = 0;
  int height = 0;
};

std::optional<PlayedFile> enhancedRecords(std::string_view bytes) {
  if (leAt(bytes, 0, 4) != 1 || leAt(bytes, 40, 4) != kPlayerEmfSignature) return std::nullopt;
  PlayedFile file;
  file.width = static_cast<int>(leAt(bytes, 72, 4));
  file.height = static_cast<int>(leAt(bytes, 76, 4));
  // The header is itself a record, so its own size leads to the first record after it.
  std::size_t at = leAt(bytes, 4, 4);
  while (at + 8 <= bytes.size()) {
    const std::size_t size = leAt(bytes, at + 4, 4);
    // A size below 8 could not cover the size and type fields, and a size of 0 would keep the loop
    // in place for ever. Fewer than 8 bytes left at the end are ignored.
    if (size < 8 || at + size > bytes.size()) return std::nullopt;
    // The parameters begin 8 bytes into the record, so an offset that a record counts from its own
    // start must be lowered by 8 before it is used on them.
    file.records.push_back({static_cast<int>(leAt(bytes, at, 4)), bytes.substr(at + 8, size - 8)});
    at += size;
  }
  return file;
}

std::optional<PlayedFile> windowsRecords(std::string_view bytes) {
  constexpr std::size_t kHeaderBytes = 18;
  constexpr int kSetWindowExt = 0x020C;
  // The second word of the header gives the header's own length in words: 9 words are the 18 bytes
  // skipped below.
  if (bytes.size() < kHeaderBytes || leAt(bytes, 2, 2) != 9) return std::nullopt;
  PlayedFile file;
  std::size_t at = kHeaderBytes;
  while (at + 6 <= bytes.size()) {
    // Sizes count 16-bit words: a size of 5 means 10 bytes, 6 of them for size and type and 4 for
    // parameters. Anything under 6 bytes is refused, which also keeps the loop moving.
    const std::size_t size = std::size_t{leAt(bytes, at, 4)} * 2;
    if (size < 6 || at + size > bytes.size()) return std::nullopt;
    const PlayedRecord record{static_cast<int>(leAt(bytes, at + 4, 2)), bytes.substr(at + 6, size - 6)};
    // The extent stores the height before the width. If several occur, the last one sets the scale
    // for the whole picture, including records before it.
    if (record.type == kSetWindowExt) {
      file.height = record.word(0);
      file.width = record.word(1);
    }
    file.records.push_back(record);
    at += size;
  }
  return file;
}

class Player {
 public:
  // The request and the page are kept by reference and must outlive the player; of the file only
  // the size is used here.
  Player(platform::PagePainter& page, const MetaPlayRequest& request, const PlayedFile& file, bool enhanced)
      : page_(page), request_(request), enhanced_(enhanced) {
    const auto& b = request.box;
    // A box 500 wide for a picture of 1000 units gives a scale of 0.5. A box whose right edge is
    // less than its left gives a negative scale, which mirrors the picture; a picture without a
    // positive size is played unscaled.
    scaleX_ = file.width > 0 ? static_cast<double>(b[2] - b[0]) / file.width : 1.0;
    scaleY_ = file.height > 0 ? static_cast<double>(b[3] - b[1]) / file.height : 1.0;
  }

  void play(const PlayedRecord& r) {
    if (enhanced_) {
      playEnhanced(r);
    } else {
      playWindows(r);
    }
  }

 private:
  // Scales into the box first, then turns about the origin, and only then rounds and adds the
  // offset. With the box at {10, 20}, a scale of 0.5 and orientation 90, the point (100, 40)
  // becomes (60, 40), then (40, -60); an offset of {0, 100} places it at (40, 40). Orientations
  // other than 90, 180 and 270 do not turn.
  platform::Pixel at(int x, int y) const {
    const double tx = request_.box[0] + x * scaleX_;
    const double ty = request_.box[1] + y * scaleY_;
    double ox = tx, oy = ty;
    switch (request_.orientation) {
      case 90: ox = ty; oy = -tx; break;
      case 180: ox = -tx; oy = -ty; break;
      case 270: ox = -ty; oy = tx; break;
      default: break;
    }
    return {static_cast<int>(std::lround(ox)) + request_.offset[0], static_cast<int>(std::lround(oy)) + request_.offset[1]};
  }
  // Pen widths, dashes and font sizes follow the horizontal scale alone, taken without its sign so
  // that a mirrored picture keeps positive lengths.
  int length(int v) const { return static_cast<int>(std::lround(v * std::fabs(scaleX_))); }

  // Turning or mirroring can exchange the corners, so they are sorted again after the mapping.
  platform::PixelBox boxOf(int left, int top, int right, int bottom) const {
    const platform::Pixel a = at(left, top), b = at(right, bottom);
    return {std::min(a.x, b.x), std::min(a.row, b.row), std::max(a.x, b.x), std::max(a.row, b.row)};
  }

  std::vector<platform::Pixel> points(const PlayedRecord& r, std::size_t count, std::size_t first) const {
    std::vector<platform::Pixel> out;
    // Each point takes two values, so twice the count is asked for and the result halved. A count
    // larger than the record is shortened to the whole points it holds.
    const std::size_t held = r.held(2 * count, first, enhanced_ ? 4 : 2) / 2;
    for (std::size_t k = 0; k < held; ++k) {
      out.push_back(enhanced_ ? at(r.dword(first + 2 * k), r.dword(first + 2 * k + 1))
                              : at(r.word(first + 2 * k), r.word(first + 2 * k + 1)));
    }
    return out;
  }

  // WMF records that create objects carry no number, so a negative place takes the lowest free
  // one: after objects 0, 1 and 2 exist and 1 is deleted, the next goes to 1. Enhanced records
  // name their place, and an object already there is replaced.
  void create(int place, PlayedObject object) {
    if (place < 0) {
      place = 0;
      while (objects_.contains(place)) ++place;
    }
    objects_[place] = std::move(object);
  }

  void select(int place) {
    const auto found = objects_.find(place);
    // A place without an object leaves the current selection as it is.
    if (found == objects_.end()) return;
    // The selection is a copy, so a pen, brush or font stays in use after its object is deleted
    // from the table.
    if (const auto* pen = std::get_if<PlayedPen>(&found->second)) pen_ = pen->pen;
    if (const auto* brush = std::get_if<PlayedBrush>(&found->second)) brush_ = brush->brush;
    if (const auto* font = std::get_if<PlayedFont>(&found->second)) {
      font_ = font->request;
      // The page hears of a font at once, unlike pens and brushes, which go along with each
      // drawing.
      page_.setFont(font_);
    }
  }

  PlayedPen penOf(int style, int width, int rgb) const {
    constexpr int kNullStyle = 5;
    platform::PagePen pen;
    // The line style sits in the low four bits. A visible pen made here has no dashes; the
    // enhanced geometric pen adds its own pattern afterwards.
    pen.visible = (style & 0xF) != kNullStyle;
    pen.width = length(width);
    pen.rgb = rgb & 0xFFFFFF;
    return {pen};
  }

  // The sign of the height is dropped, and the height stays at least 1 after scaling. The angle
  // comes in tenths of a degree, so 450 gives 45. The flags begin at the italic byte, with the
  // underline byte next; a missing byte counts as not set.
  PlayedFont fontOf(int height, int width, int escapement, int weight, std::string_view flags, std::string face) const {
    platform::TextFontRequest request;
    constexpr int kBold = 700;
    request.face = face == "Symbol" ? 5 : 7;
    request.faceName = std::move(face);
    request.height = std::max(length(std::abs(height)), 1);
    request.width = length(width);
    request.angle = escapement / 10;
    request.bold = weight >= kBold;
    request.italic = !flags.empty() && flags[0] != 0;
    request.underline = flags.size() > 1 && flags[1] != 0;
    return {request};
  }

  void text(platform::Pixel anchor, std::string bytes) {
    platform::TextPlacement placement;
    placement.x = anchor.x;
    placement.y = anchor.row;
    // Centring sets both bits of 6, one of which is the right-aligned bit, so it must be tested
    // first. 30 gives 1, 26 gives 2 and 24 gives 0, the reverse of the painter's flags.
    placement.align = (align_ & 6) == 6 ? 1 : (align_ & 2) != 0 ? 2 : 0;
    placement.rgb = textColour_;
    placement.opaque = opaque_;
    placement.background = background_;
    page_.text(bytes, placement);
  }

  // A bitmap of 24-bit pixels, rows bottom up, after its 40-byte header; one whose bits the record
  // does not hold is drawn not at all, and its size from the record sizes nothing.
  void pixels(platform::Pixel to, int width, int height, std::string_view dib) {
    constexpr std::size_t kInfoBytes = 40;
    if (width <= 0 || height <= 0) return;
    // Bitmap rows are padded to a multiple of four bytes: 5 pixels take 15 bytes and occupy 16.
    const std::size_t row = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
    const std::size_t lastRowBytes = static_cast<std::size_t>(width) * 3;
    // The last row may lack its padding. For 5 x 3 pixels the least size is 40 + 2 x 16 + 15 = 87
    // bytes. Dividing what is left by the row size avoids a product that could overflow, and the
    // test comes before the colour array is allocated.
    if (dib.size() < kInfoBytes + lastRowBytes ||
        (dib.size() - kInfoBytes - lastRowBytes) / row < static_cast<std::size_t>(height - 1))
      return;
    platform::GatheredPixels gathered;
    gathered.box = {to.x, to.row, to.x + width - 1, to.row + height - 1};
    gathered.colours.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), -1);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        // The bottom row is stored first, so the picture's top row is read from the last one.
        const std::size_t from = kInfoBytes + static_cast<std::size_t>(height - 1 - y) * row + static_cast<std::size_t>(x) * 3;
        const auto bgr = static_cast<int>(leAt(dib, from, 3));
        // The first stored byte goes to bits 16 to 23: bytes 0x10, 0x20, 0x30 are read as 0x302010
        // and become 0x102030, the order in which MetafilePainter writes them.
        gathered.colours[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] =
            ((bgr & 0xFF) << 16) | (bgr & 0xFF00) | ((bgr >> 16) & 0xFF);
      }
    }
    page_.drawPixels(gathered);
  }

  // Plays one WMF record; types not listed are passed over. Parameters lie in reverse order, so y
  // comes before x and a box runs bottom, right, top, left. Point lists are the exception and keep
  // x before y.
  void playWindows(const PlayedRecord& r) {
    switch (r.type) {
      case 0x02FA: create(-1, penOf(r.word(0), r.word(1), static_cast<int>(r.unsignedAt(6, 4)))); return;
      // Style 0 gives a visible brush; any other style leaves the shape unfilled.
      case 0x02FC: create(-1, PlayedBrush{{r.word(0) == 0, static_cast<int>(r.unsignedAt(2, 4))}}); return;
      case 0x02FB: {
        const std::string_view face = r.params.substr(std::min<std::size_t>(18, r.params.size()));
        create(-1, fontOf(r.word(0), r.word(1), r.word(2), r.word(4), r.params.substr(10),
                          std::string(face.substr(0, face.find('\0')))));
        return;
      }
      case 0x012D: select(r.word(0)); return;
      case 0x01F0: objects_.erase(r.word(0)); return;
      case 0x0209: textColour_ = static_cast<int>(r.unsignedAt(0, 4)); return;
      case 0x0201: background_ = static_cast<int>(r.unsignedAt(0, 4)); return;
      case 0x0102: opaque_ = r.word(0) == 2; return;
      case 0x012E: align_ = r.word(0); return;
      // The position is kept after mapping, in page coordinates, so a following line starts from
      // it without being scaled again.
      case 0x0214: position_ = at(r.word(1), r.word(0)); return;
      case 0x0213: {
        const platform::Pixel to = at(r.word(1), r.word(0));
        page_.line(position_, to, pen_);
        position_ = to;
        return;
      }
      // The count is unsigned: 65535 points would read as -1 without the cast. The points begin at
      // the word after it.
      case 0x0325: page_.polyline(points(r, static_cast<std::uint16_t>(r.word(0)), 1), pen_); return;
      case 0x0324: page_.polygon(points(r, static_cast<std::uint16_t>(r.word(0)), 1), pen_, brush_); return;
      case 0x0418: page_.ellipse(boxOf(r.word(3), r.word(2), r.word(1), r.word(0)), pen_, brush_); return;
      case 0x041B: page_.polygon(corners(boxOf(r.word(3), r.word(2), r.word(1), r.word(0))), pen_, brush_); return;
      case 0x0817:
      case 0x081A:
        // The two types share one layout; the last argument tells the bare arc from the filled
        // sector.
        page_.sector(boxOf(r.word(7), r.word(6), r.word(5), r.word(4)), at(r.word(3), r.word(2)), at(r.word(1), r.word(0)),
                     pen_, brush_, r.type == 0x0817);
        return;
      case 0x041F: page_.setPixel(at(r.word(3), r.word(2)), static_cast<int>(r.unsignedAt(0, 4))); return;
      case 0x0521: {
        const auto n = static_cast<std::size_t>(std::max(r.word(0), 0));
        // The text is padded to whole words and its position follows: 5 characters occupy 6 bytes,
        // words 1 to 3, so y is word 4 and x word 5.
        const std::size_t padded = (n + 1) / 2 * 2;
        text(at(r.word(2 + padded / 2), r.word(1 + padded / 2)), std::string(r.params.substr(2, n)));
        return;
      }
      case 0x0F43:
        // The bitmap follows eleven words of parameters. A record shorter than that gives an empty
        // view, which pixels() refuses.
        pixels(at(r.word(10), r.word(9)), r.word(4), r.word(3), r.params.substr(std::min<std::size_t>(22, r.params.size())));
        return;
      default: return;
    }
  }

  // Plays one enhanced record; types not listed are passed over. Values have 32 bits, x comes
  // before y, and objects carry their own place in the table.
  void playEnhanced(const PlayedRecord& r) {
    switch (r.type) {
      case 38: create(r.dword(0), penOf(r.dword(1), r.dword(2), r.dword(4))); return;
      case 95: {
        PlayedPen played = penOf(r.dword(5), r.dword(6), r.dword(8));
        // A negative dash count becomes 0, and a count larger than the record is cut to the values
        // it holds, so the list below cannot grow past the data.
        const std::size_t dashes = r.held(static_cast<std::size_t>(std::max(r.dword(10), 0)), 11, 4);
        for (std::size_t k = 0; k < dashes; ++k) played.pen.dashes.push_back(length(r.dword(11 + k)));
        // Square caps are set for a dashed pen only; a solid one keeps the default.
        played.pen.squareCaps = !played.pen.dashes.empty();
        create(r.dword(0), played);
        return;
      }
      case 39: create(r.dword(0), PlayedBrush{{r.dword(1) == 0, r.dword(2)}}); return;
      case 82: {
        std::string face;
        for (std::size_t k = 0; k < 32; ++k) {
          const int c = static_cast<int>(r.unsignedAt(28 + 2 * k, 2));
          if (c == 0) break;
          face.push_back(static_cast<char>(c));
        }
        create(r.dword(0), fontOf(r.dword(1), r.dword(2), r.dword(3), r.dword(5), r.params.substr(24), face));
        return;
      }
      case 37: select(r.dword(0)); return;
      case 40: objects_.erase(r.dword(0)); return;
      case 24: textColour_ = r.dword(0); return;
      case 25: background_ = r.dword(0); return;
      case 18: opaque_ = r.dword(0) == 2; return;
      case 22: align_ = r.dword(0); return;
      case 27: position_ = at(r.dword(0), r.dword(1)); return;
      case 54: {
        const platform::Pixel to = at(r.dword(0), r.dword(1));
        page_.line(position_, to, pen_);
        position_ = to;
        return;
      }
      // Four values for the bounds come first and are not used, then the count, then the points
      // from value 5 on.
      case 4: page_.polyline(points(r, static_cast<std::size_t>(std::max(r.dword(4), 0)), 5), pen_); return;
      case 3: page_.polygon(points(r, static_cast<std::size_t>(std::max(r.dword(4), 0)), 5), pen_, brush_); return;
      case 42: page_.ellipse(boxOf(r.dword(0), r.dword(1), r.dword(2), r.dword(3)), pen_, brush_); return;
      case 43: page_.polygon(corners(boxOf(r.dword(0), r.dword(1), r.dword(2), r.dword(3))), pen_, brush_); return;
      case 45:
      case 47:
        page_.sector(boxOf(r.dword(0), r.dword(1), r.dword(2), r.dword(3)), at(r.dword(4), r.dword(5)),
                     at(r.dword(6), r.dword(7)), pen_, brush_, r.type == 45);
        return;
      case 15: page_.setPixel(at(r.dword(0), r.dword(1)), r.dword(2)); return;
      case 84: {
        const auto n = static_cast<std::size_t>(std::max(r.dword(9), 0));
        // The record counts this offset from its own start, 8 bytes before the parameters. Raising
        // it to at least 8 first keeps the subtraction from going below zero.
        const std::size_t from = static_cast<std::size_t>(std::max(r.dword(10), 8)) - 8;
        std::string bytes;
        for (std::size_t k = 0; k < n; ++k) {
          const std::uint32_t c = r.unsignedAt(from + 2 * k, 2);
          bytes.push_back(c < 256 ? static_cast<char>(c) : '?');
        }
        text(at(r.dword(7), r.dword(8)), bytes);
        return;
      }
      case 81: {
        // The same conversion from record start to parameters as for text; an offset past the end
        // is cut to give an empty view, for which nothing is drawn.
        const std::size_t from = static_cast<std::size_t>(std::max(r.dword(10), 8)) - 8;
        pixels(at(r.dword(4), r.dword(5)), r.dword(8), r.dword(9), r.params.substr(std::min(from, r.params.size())));
        return;
      }
      default: return;
    }
  }

  // The box as a polygon through its corners (a rectangle leaves out its right column and bottom row).
  static std::vector<platform::Pixel> corners(const platform::PixelBox& b) {
    return {{b.left, b.top}, {b.right, b.top}, {b.right, b.bottom}, {b.left, b.bottom}};
  }

  platform::PagePainter& page_;
  const MetaPlayRequest& request_;
  bool enhanced_;
  double scaleX_ = 1.0, scaleY_ = 1.0;
  // Ordered by place, so the search for the lowest free one can simply count up from 0.
  std::map<int, PlayedObject> objects_;
  platform::PagePen pen_;
  platform::PageBrush brush_;
  platform::TextFontRequest font_;
  platform::Pixel position_;
  int textColour_ = 0, background_ = 0xFFFFFF, align_ = 0;
  bool opaque_ = false;
};

// Returns null when the target has no open page: no metafile begun, no printer device, or an
// unknown target.
platform::PagePainter* playTarget(int target) {
  if (target == kPlayOnMetafile) return metafilePage();
  PrinterDriverState& printer = printerDriverState();
  if (target == kPlayOnPrinter && printer.device != nullptr) return &printer.device->page();
  return nullptr;
}

}  // namespace

int YYMetaPlay(const MetaPlayRequest& request) {
  std::string bytes;
  // A file name of exactly one character stands for the clipboard; whatever the character is, no
  // file is opened.
  const bool fromClipboard = request.file.size() == 1;
  if (fromClipboard) {
    if (!platform::clipboardReachable()) return kPlayerNoClipboard;
    const std::vector<std::uint8_t> held = platform::clipboardBytes("image/x-emf");
    if (held.empty()) return kPlayerNoEnhancedMetafile;
    bytes.assign(held.begin(), held.end());
  } else {
    // Opening at the end lets tellg give the size before the read starts again from the front.
    std::ifstream in{std::string(request.file), std::ios::binary | std::ios::ate};
    if (!in) return kPlayerNoFile;
    bytes.resize(static_cast<std::size_t>(std::max<std::streamoff>(in.tellg(), 0)));
    in.seekg(0);
    if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return kPlayerNoFile;
  }
  // The clipboard is asked for an enhanced metafile only, so the requested kind counts just for
  // files.
  const bool enhanced = fromClipboard || request.kind == 2;
  std::string_view records = bytes;
  if (!enhanced && request.kind == 1) {
    if (leAt(records, 0, 4) != kPlayerPlaceableKey) return kPlayerNoMetafile;
    // The placeable header is cut off so that the rest reads as a plain WMF. The limit covers a
    // file that has the key but ends inside the header.
    records.remove_prefix(std::min(kPlayerPlaceableBytes, records.size()));
  }
  const std::optional<PlayedFile> file = enhanced ? enhancedRecords(records) : windowsRecords(records);
  platform::PagePainter* page = playTarget(request.target);
  // A damaged picture and a target without a page give the same result, and in both cases nothing
  // has been drawn.
  if (!file || page == nullptr) return kPlayerNoMetafile;
  Player player(*page, request, *file, enhanced);
  for (const PlayedRecord& r : file->records) player.play(r);
  return 0;
}

}  // namespace orva
