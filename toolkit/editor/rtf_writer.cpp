// The RTF writer (rtf_codec.h): a font table of the faces used, a colour table whose first entry
// is the automatic colour, then each paragraph after \pard with its alignment and bullet, each run
// a group of its own, so that a run's format never leaks into the next. Bytes beyond ASCII are
// \'hh escapes of code page 1252.

#include "toolkit/editor/rtf_codec.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace orva {

namespace {

using platform::FaceFamily;
using platform::RichParagraph;
using platform::RichTextRuns;
using platform::RunFormat;
using platform::TextRun;

// The bullet as its text shows it: Windows-1252's bullet.
constexpr std::string_view kBulletText = "\\'95";
constexpr std::string_view kBulletIndent = "360";

std::string_view familyWord(FaceFamily family) {
  switch (family) {
    case FaceFamily::Serif: return "\\froman";
    case FaceFamily::Sans: return "\\fswiss";
    case FaceFamily::Fixed: return "\\fmodern";
    case FaceFamily::Script: return "\\fscript";
    case FaceFamily::Decorative: return "\\fdecor";
    case FaceFamily::Technical: return "\\ftech";
    case FaceFamily::Any: break;
  }
  return "\\fnil";
}

void putEscaped(std::string& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  for (const char c : text) {
    const auto code = static_cast<unsigned char>(c);
    if (c == '\\' || c == '{' || c == '}') {
      out += '\\';
      out += c;
    } else if (c == platform::kRunTab) {
      out += "\\tab ";
    } else if (c == platform::kRunLineBreak) {
      out += "\\line ";
    } else if (code >= 0x80) {
      out += "\\'";
      out += kHex[code >> 4];
      out += kHex[code & 0xF];
    } else if (code >= 0x20) {
      out += c;
    }
  }
}

struct FaceKey {
  std::string name;
  FaceFamily family = FaceFamily::Any;
  bool fixedPitch = false;

  bool operator==(const FaceKey&) const = default;
};

FaceKey faceOf(const RunFormat& format) { return {format.face, format.family, format.fixedPitch}; }

// The faces and colours the runs use, numbered in order of first use.
struct RtfTables {
  std::vector<FaceKey> faces;
  std::vector<int> colours;

  explicit RtfTables(const RichTextRuns& runs) {
    for (const RichParagraph& paragraph : runs.paragraphs) {
      for (const TextRun& run : paragraph.runs) {
        if (!run.format.face.empty()) add(faces, faceOf(run.format));
        if (run.format.colour >= 0) add(colours, run.format.colour);
        if (run.format.background >= 0) add(colours, run.format.background);
      }
    }
  }

  // Font number of a face; colour table index of a colour (0 is the automatic colour).
  std::size_t fontNumber(const RunFormat& format) const {
    return static_cast<std::size_t>(std::ranges::find(faces, faceOf(format)) - faces.begin());
  }
  std::size_t colourIndex(int colour) const {
    return static_cast<std::size_t>(std::ranges::find(colours, colour) - colours.begin()) + 1;
  }

 private:
  template <class T>
  static void add(std::vector<T>& table, const T& value) {
    if (std::ranges::find(table, value) == table.end()) table.push_back(value);
  }
};

void putHeader(std::string& out, const RtfTables& tables) {
  out += "{\\rtf1\\ansi\\ansicpg1252";
  if (!tables.faces.empty()) {
    out += "{\\fonttbl";
    for (std::size_t k = 0; k < tables.faces.size(); ++k) {
      const FaceKey& face = tables.faces[k];
      out += "{\\f" + std::to_string(k);
      out += familyWord(face.family);
      if (face.fixedPitch) out += "\\fprq1";
      out += "\\fcharset0 ";
      putEscaped(out, face.name);
      out += ";}";
    }
    out += "}";
  }
  out += "\r\n{\\colortbl;";
  for (const int colour : tables.colours) {
    out += "\\red" + std::to_string(colour & 0xFF) + "\\green" + std::to_string((colour >> 8) & 0xFF) + "\\blue" +
           std::to_string((colour >> 16) & 0xFF) + ";";
  }
  out += "}\r\n";
}

void putParagraphFormat(std::string& out, const RichParagraph& paragraph) {
  out += "\\pard";
  switch (paragraph.alignment) {
    case platform::ParagraphAlignment::Left: out += "\\ql"; break;
    case platform::ParagraphAlignment::Centre: out += "\\qc"; break;
    case platform::ParagraphAlignment::Right: out += "\\qr"; break;
  }
  if (paragraph.bullet) {
    // The bullet's text for readers without bullets, then the bullet itself.
    out += "{\\pntext";
    out += kBulletText;
    out += "\\tab}{\\*\\pn\\pnlvlblt\\pnindent";
    out += kBulletIndent;
    out += "{\\pntxtb";
    out += kBulletText;
    out += "}}\\fi-";
    out += kBulletIndent;
    out += "\\li";
    out += kBulletIndent;
  }
  out += ' ';
}

void putRun(std::string& out, const TextRun& run, const RtfTables& tables) {
  const RunFormat& format = run.format;
  out += '{';
  const std::size_t start = out.size();
  if (format.bold) out += "\\b";
  if (format.italic) out += "\\i";
  if (format.underline) out += "\\ul";
  if (format.strikeOut) out += "\\strike";
  if (format.protectedText) out += "\\protect";
  if (format.halfPoints > 0) out += "\\fs" + std::to_string(format.halfPoints);
  if (format.colour >= 0) out += "\\cf" + std::to_string(tables.colourIndex(format.colour));
  if (format.background >= 0) {
    // Some readers take the one, some the other.
    const std::string index = std::to_string(tables.colourIndex(format.background));
    out += "\\highlight" + index + "\\chcbpat" + index;
  }
  if (!format.face.empty()) out += "\\f" + std::to_string(tables.fontNumber(format));
  if (out.size() > start) out += ' ';
  putEscaped(out, run.text);
  out += '}';
}

}  // namespace

std::string WriteRtf(const RichTextRuns& runs) {
  const RtfTables tables(runs);
  std::string out;
  putHeader(out, tables);
  for (const RichParagraph& paragraph : runs.paragraphs) {
    putParagraphFormat(out, paragraph);
    for (const TextRun& run : paragraph.runs) putRun(out, run, tables);
    out += "\\par\r\n";
  }
  out += "}\r\n";
  return out;
}

}  // namespace orva
