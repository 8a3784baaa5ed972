// The facts of the text kinds: plotter type, size and pictures of HP-GL and HP-GL/2, the bounding
// box of PostScript, the extents of DXF and the size of SVG; and the DXF comment scan.

#include "toolkit/core/error_codes.h"
#include "toolkit/core/error_report.h"
#include "toolkit/core/number_text.h"
#include "toolkit/core/truncation.h"
#include "toolkit/pictures/file_info.h"
#include "toolkit/pictures/picture_scans.h"

#include <algorithm>
#include <cctype>
#include <functional>

namespace orva {

namespace {

constexpr std::size_t kTextLineWidth = 128;
constexpr std::size_t kDxfLineWidth = 20;
constexpr std::size_t kPageLineWidth = 10;
constexpr int kPictureRecordType = -13;  // SC -13 type ...: the plotter or printer type
constexpr int kPageEndRecord = -3;       // SC -3 ...: the end of a picture
constexpr int kCommentType = 13;         // CO"13 type ...": the HP-GL/2 printer type
constexpr int kCommentPageEnd = 3;       // CO"3 ...": the end of an HP-GL/2 picture

// Plotter types 1..10: plotter units an inch and pens.
constexpr std::array<int, 10> kPlotterUnits{1016, 1021, 1021, 1016, 1016, 1016, 1016, 1016, 1016, 1016};
// Both plotter tables are read at type - 1, so their order must stay that of the types. The range
// test in hpglFacts keeps the index inside them.
constexpr std::array<int, 10> kPlotterPens{4, 6, 6, 4, 6, 8, 8, 8, 6, 6};
// HP-GL/2 printer types 1..5: colours.
constexpr std::array<int, 5> kHpgl2Colours{2, 256, 2, 256, 256};

// An instruction code with the character behind it. letters holds one character instead of two
// when the line ends there, and then matches none of the codes compared below.
struct HpglMnemonic {
  std::string letters;  // empty: the line is blank
  char after = ' ';     // the character right after it
};

// The two characters at the first non-blank position of line; the line is blanked up to and
// including them.
HpglMnemonic takeHpglMnemonic(std::string& line) {
  const std::size_t at = line.find_first_not_of(' ');
  if (at == std::string::npos) return {};
  HpglMnemonic m{line.substr(at, 2), at + 2 < line.size() ? line[at + 2] : ' '};
  // Blanking instead of erasing keeps the rest of the line at its positions. The min covers a line
  // that ends after one letter, where at + 2 lies past its end.
  std::fill_n(line.begin(), std::min(at + 2, line.size()), ' ');
  return m;
}

// Callers use this repeatedly on one text and count on getting its numbers in turn. A call that
// stores nothing returns the starting 0.
std::int32_t nextTextInteger(std::string& text) {
  std::int32_t value = 0;
  INextInteger(text, value);
  return value;
}

// The first two numbers between the line's first pair of double quotes.
std::array<std::int32_t, 2> quotedNumberPair(const std::string& line) {
  // CO"13 2" gives {13, 2}. Without an opening quote inside is empty; without a closing one it
  // runs to the end of the line.
  const std::size_t open = line.find('"');
  const std::size_t close = open == std::string::npos ? open : line.find('"', open + 1);
  std::string inside = open == std::string::npos ? std::string() : line.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
  const std::int32_t first = nextTextInteger(inside);
  return {first, nextTextInteger(inside)};
}

// Parses lines instruction by instruction: handled(mnemonic, line) takes an instruction and ends
// the line; any other is skipped to its semicolon (or ends the line). Stops when done() or at the
// end of the file.
void scanHpglInstructions(TextLines& lines, std::string line, const std::function<bool(const HpglMnemonic&, std::string&)>& handled,
                      const std::function<bool()>& done) {
  while (true) {
    while (true) {
      // For PU;SC -13 3; the first pass takes PU, finds it unhandled and blanks through its
      // semicolon. The second pass then finds SC as the first non-blank text and leaves its
      // numbers for handled to read.
      const HpglMnemonic m = takeHpglMnemonic(line);
      if (m.letters.empty() || handled(m, line)) break;
      const std::size_t semicolon = line.find(';');
      if (semicolon == std::string::npos) break;
      std::fill_n(line.begin(), semicolon + 1, ' ');
    }
    // done() is asked before another line is read, so reading stops at the line that supplied the
    // last fact sought.
    if (done() || !lines.next(line)) return;
  }
}

std::int32_t clampedFact(std::int64_t v) { return clampToInt(v); }

void hpglFacts(const std::string& name, TextLines& lines, const std::string& first, PictureFacts& f, int n) {
  // 64 bits hold the difference of two 32-bit coordinates and its product with 72; the result is
  // clamped only when it is stored. Zero sizes and type -1 mean not found yet.
  std::int64_t w = 0, h = 0;
  std::int32_t type = -1;
  scanHpglInstructions(
      lines, first,
      [&](const HpglMnemonic& m, std::string& line) {
        if (m.letters == "SC") {
          const std::int32_t record = nextTextInteger(line);
          const std::int32_t value = nextTextInteger(line);
          if (record == kPictureRecordType) type = value;
          return true;
        }
        if (m.letters == "IP") {
          std::array<std::int64_t, 4> p{};
          for (auto& v : p) v = nextTextInteger(line);
          // Both corners count, hence the + 1: from 0 to 1015 are 1016 units, which for plotter
          // type 1 make 1016 * 72 / 1016 = 72.
          w = p[2] - p[0] + 1;
          h = p[3] - p[1] + 1;
          return true;
        }
        return false;
      },
      [&] { return w != 0 && h != 0 && type != -1 && type != 0; });
  // Size and pens need the type's table entries. For a type outside 1..10, f[1] to f[3] keep the
  // caller's values, while f[4] still gets the type as read, or -1 when none was.
  if (type >= 1 && type <= 10) {
    const auto k = static_cast<std::size_t>(type - 1);
    f[1] = clampedFact(w * 72 / kPlotterUnits[k]);
    f[2] = clampedFact(h * 72 / kPlotterUnits[k]);
    f[3] = kPlotterPens[k];
  }
  f[4] = type;
  // The scan above may stop early, so the pages are counted in a second pass from the start of the
  // file, and just when the caller's n reaches f[5].
  if (n >= 6) YYHpglPages(name, f[5]);
}

// This equals (extent + 1) * 72 / unitsPerInch: extent 1015 at 1016 units gives 9144 * 8 / 1016 =
// 72. The integer division drops any fraction.
std::int32_t hpgl2Points(std::int64_t extent, std::int64_t unitsPerInch) { return clampedFact(((extent * 9 + 9) * 8) / unitsPerInch); }

void hpgl2Facts(const std::string& name, TextLines& lines, const std::string& first, PictureFacts& f, int n) {
  std::int32_t w = -1, h = -1, type = -1;
  scanHpglInstructions(
      lines, first,
      [&](const HpglMnemonic& m, std::string& line) {
        if (m.letters == "CO") {
          // CO followed by a colon also ends the line, but its text is not read.
          if (m.after != ':') {
            const auto [code, value] = quotedNumberPair(line);
            if (code == kCommentType) type = value;
          }
          return true;
        }
        if (m.letters == "SC") {
          const std::int32_t record = nextTextInteger(line);
          const std::int32_t value = nextTextInteger(line);
          // The SC record counts the types from 11, the CO comment from 1: SC -13 12 and CO"13 2"
          // both give type 2, with 256 colours.
          if (record == kPictureRecordType) type = value - 10;
          return true;
        }
        if (m.letters == "IP") {
          std::array<std::int64_t, 4> p{};
          for (auto& v : p) v = nextTextInteger(line);
          w = hpgl2Points(p[2] - p[0], 1016);
          h = hpgl2Points(p[3] - p[1], 1016);
          return true;
        }
        return false;
      },
      [&] { return w != -1 && h != -1 && type != -1; });
  // Unlike in hpglFacts the size does not depend on the type, so it is stored in any case, as -1
  // when no IP was found. A type outside 1..5 is stored as -1 and leaves f[3] alone.
  f[1] = w;
  f[2] = h;
  if (type >= 1 && type <= 5) f[3] = kHpgl2Colours[static_cast<std::size_t>(type - 1)];
  f[4] = type >= 1 && type <= 5 ? type : -1;
  if (n >= 6) YYHpglPages(name, f[5]);
}

void postScriptFacts(TextLines& lines, PictureFacts& f) {
  std::string line;
  // YYTextFacts has already read the first line, so this is the second line of the file and the
  // one place where the keyword is looked for. Without it f[3] is 0 and the size facts stay as
  // they were.
  if (!lines.next(line)) return;
  constexpr std::string_view kKeyword = "%%BoundingBox:";
  const std::size_t at = line.find_first_not_of(' ');
  if (at == std::string::npos || line.compare(at, kKeyword.size(), kKeyword) != 0) {
    f[3] = 0;
    return;
  }
  f[3] = 1;
  std::fill_n(line.begin(), at + kKeyword.size(), ' ');
  std::array<std::int32_t, 4> box{};
  for (auto& v : box) v = nextTextInteger(line);
  // The third and fourth numbers are the upper right corner: 0 0 612 792 gives 612 and 792.
  f[1] = box[2];
  f[2] = box[3];
}

void dxfFacts(TextLines& lines, PictureFacts& f) {
  std::string line;
  for (int k = 2; k <= 16 && lines.next(line); ++k) {
    if (k != 14 && k != 16) continue;
    float value = 0.0f;
    INextReal(line, value);
    f[k == 14 ? 1 : 2] = truncToInt(double{value} * 72.0);
  }
}

// The number in the attribute name=" ... " of an element's text, -1 without it.
std::int32_t svgLength(const std::string& text, std::string_view attribute) {
  const std::size_t at = text.find(attribute);
  if (at == std::string::npos) return -1;
  // attribute includes the equals sign and the opening quote, so the number starts right behind
  // it.
  const std::size_t from = at + attribute.size();
  const std::size_t to = text.find('"', from);
  float value = 0.0f;
  IStringToReal(std::string_view(text).substr(from, to == std::string::npos ? std::string::npos : to - from), value);
  return truncToInt(value);
}

void svgFacts(TextLines& lines, PictureFacts& f) {
  std::string line;
  while (lines.next(line)) {
    // Lower case lets the tag and its attributes match in any case. tolower is undefined for
    // negative values other than EOF, hence the unsigned char.
    std::transform(line.begin(), line.end(), line.begin(), [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    if (line.find("<svg ") == std::string::npos) continue;
    // Both attributes are looked for on the line of the <svg tag alone; one that is not there
    // gives -1.
    f[1] = svgLength(line, "width=\"");
    f[2] = svgLength(line, "height=\"");
    return;
  }
}

}  // namespace

void YYTextFacts(const std::string& name, PictureFacts& f, int n) {
  const SilentErrorMode silent;
  TextLines lines(name, kTextLineWidth);
  std::string first;
  // A file that cannot be opened or has no line leaves f untouched. The HP-GL scans are handed
  // this first line, while the other readers go on from the second.
  if (!lines.opened() || !lines.next(first)) return;
  switch (f[0]) {
    case kHpglPicture: hpglFacts(name, lines, first, f, n); return;
    case kHpgl2Picture: hpgl2Facts(name, lines, first, f, n); return;
    case kPostScriptPicture: postScriptFacts(lines, f); return;
    case kDxfPicture: dxfFacts(lines, f); return;
    case kSvgPicture: svgFacts(lines, f); return;
    default: return;
  }
}

bool YYDxfAfterComments(const std::string& name) {
  const SilentErrorMode silent;
  TextLines lines(name, kDxfLineWidth);
  std::string code, value;
  while (lines.next(code) && lines.next(value)) {
    const std::int32_t group = nextTextInteger(code);
    // Lines come in pairs of group code and value. The pairs 999/text and 0/SECTION give true: the
    // comment is skipped and the next pair decides. A file of comments alone gives false.
    if (group == 999) continue;
    if (group != 0) return false;
    const std::size_t at = value.find_first_not_of(' ');
    const std::size_t end = value.find_last_not_of(' ');
    return at != std::string::npos && value.substr(at, end - at + 1) == "SECTION";
  }
  return false;
}

void YYHpglPages(const std::string& name, std::int32_t& count) {
  const SilentErrorMode silent;
  TextLines lines(name, kPageLineWidth);
  if (!lines.opened()) {
    // count keeps the caller's value here. Once the file is open it becomes at least 1, even after
    // a failed read.
    WErrorReport(kErrorOpeningFile, kFileInfoName);
    return;
  }
  std::int32_t pages = 0;
  std::string line;
  while (lines.next(line)) {
    const HpglMnemonic m = takeHpglMnemonic(line);
    // Just the first instruction of a line is looked at. The number is taken from the line if the
    // letters are SC, so a CO line reaches the next test intact.
    if (m.letters == "SC" && nextTextInteger(line) == kPageEndRecord) ++pages;
    if (m.letters == "CO" && m.after != ':' && quotedNumberPair(line)[0] == kCommentPageEnd) ++pages;
  }
  if (lines.failed()) WErrorReport(kErrorReadingWritingFile, kFileInfoName);
  lines.close();
  count = std::max(pages, 1);
}

}  // namespace orva
