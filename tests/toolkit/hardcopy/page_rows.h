#pragma once
// Rows of proportional text (the plots' text) drawn left, centred and right at one anchor, and
// the rows of a PDF page as pdftotext reads them: each row one line with its words whole, standing
// at the anchor. Placed a character at a time by the width table, words read letter-spaced
// ("A pparent R esistivity", "O hm-m", "E X A M P L E S"). In a namespace of their own: the
// editor's tests have a pdfText of their own in the same test program.

#include "tests/support/vector_readers.h"
#include "toolkit/graphics/text_fonts.h"
#include "toolkit/graphics/text_output.h"

#include <gmock/gmock.h>

#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

namespace orva::testing_support::justified_rows {

// The rows of a plot, each drawn at one anchor: left, centred, right, left, centred.
inline const std::vector<std::string> kRows = {"Apparent Resistivity", "(Ohm-m)", "EXAMPLES", "iWi", "Mawlamyine"};
inline constexpr float kAnchorX = 200.0f;

// A row of text as pdftotext -bbox-layout finds it: its words joined by blanks, its box across.
struct PageLine {
  std::string text;
  double left = 0.0;
  double right = 0.0;
};

struct PageText {
  double width = 0.0;
  std::vector<PageLine> lines;
};

// The value of attribute name in the element text starts at.
inline double pageAttribute(const std::string& text, std::size_t at, const std::string& name) {
  const std::size_t value = text.find(name + "=\"", at);
  return value == std::string::npos ? 0.0 : std::atof(text.c_str() + value + name.size() + 2);
}

inline PageText pdfText(const std::filesystem::path& pdf) {
  const ToolRun run = runTool("pdftotext -bbox-layout " + quoted(pdf) + " -", pdf.parent_path());
  EXPECT_EQ(run.status, 0) << run.err;
  const std::string& out = run.out;
  PageText page;
  const std::size_t pageAt = out.find("<page ");
  if (pageAt != std::string::npos) page.width = pageAttribute(out, pageAt, "width");
  for (std::size_t at = out.find("<line "); at != std::string::npos; at = out.find("<line ", at + 1)) {
    PageLine line{"", pageAttribute(out, at, "xMin"), pageAttribute(out, at, "xMax")};
    const std::size_t end = out.find("</line>", at);
    for (std::size_t w = out.find("<word ", at); w < end; w = out.find("<word ", w + 1)) {
      const std::size_t from = out.find('>', w) + 1;
      if (!line.text.empty()) line.text += ' ';
      line.text += out.substr(from, out.find("</word>", from) - from);
    }
    // Ghostscript names the hyphen of a Latin-1 font "minus" and pdftotext reads it as such.
    line.text = std::regex_replace(line.text, std::regex("\xE2\x88\x92"), "-");
    page.lines.push_back(line);
  }
  return page;
}

// Draws the rows at quality 1 in a plot's narrow, tall cell, in units of a 400 x 300 window.
inline void drawRows() {
  IGrTextQuality("P");
  YYTextSize(0.02f, 0.08f);
  for (std::size_t k = 0; k < kRows.size(); ++k) {
    IGrTextJustify(static_cast<int>(k % 3), 0.0f);
    IGrTextOut(kAnchorX, 270.0f - 50.0f * static_cast<float>(k), kRows[k]);
  }
  IGrTextQuality("F");
  IGrTextJustify(0, 0.0f);
}

// Every row is one line of the page with its words whole, and left, centred and right rows share
// their anchor (within a hundredth of the page: the bearings at the text's ends).
inline void expectRowsAtTheirAnchor(const std::filesystem::path& pdf) {
  SCOPED_TRACE(pdf.filename().string());
  const PageText page = pdfText(pdf);
  std::vector<std::string> texts;
  for (const PageLine& line : page.lines) texts.push_back(line.text);
  ASSERT_THAT(texts, testing::ElementsAreArray(kRows));
  ASSERT_GT(page.width, 0.0);
  const double anchor = page.lines[0].left;
  for (std::size_t k = 0; k < kRows.size(); ++k) {
    const PageLine& line = page.lines[k];
    const double placed = k % 3 == 0 ? line.left : (k % 3 == 1 ? (line.left + line.right) / 2 : line.right);
    EXPECT_NEAR(placed, anchor, 0.01 * page.width) << line.text;
  }
}

}  // namespace orva::testing_support::justified_rows
