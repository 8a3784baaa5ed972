// Proportional text (the plots' text) in the exported files, read back by the files' own readers
// (Ghostscript, librsvg, then pdftotext): each row one text, drawn by the reader at
// its font's own spacing and standing at its anchor. LibreOffice's reading of a CGM's text
// alignment is its own (it centres every text), so the CGM and HP-GL/2 files are read by the
// tests' decoders: one text a row, with the alignment that stands it at its anchor.

#include "tests/support/cgm_walker.h"
#include "tests/support/hpgl_decoder.h"
#include "tests/toolkit/hardcopy/page_rows.h"
#include "tests/toolkit/hardcopy/vector_driver_fixture.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace orva {
namespace {

using namespace testing_support;
using namespace testing_support::justified_rows;
namespace fs = std::filesystem;

class ProportionalWords : public VectorDriverTest {
 protected:
  // The rows written by the driver of device code into the folder's file name, at quality 1 in a
  // plot's narrow, tall cell.
  fs::path writeRows(int code, const std::string& name, const std::vector<std::pair<int, int>>& options = {}) {
    start(code, name, options);
    drawRows();
    IGrHardCopy("S");
    return output;
  }
};

TEST_F(ProportionalWords, PostScriptAndSvgPagesShowWholeWordsAtTheirAnchor) {
  const fs::path ps = writeRows(kPostScriptDevice, "words.ps");
  const fs::path psPdf = folder.path() / "ps.pdf";
  const std::string toPdf = ghostscript("pdfwrite") + " -sOutputFile=" + quoted(psPdf) + " " + quoted(ps);
  ASSERT_EQ(runTool(toPdf, folder.path()).status, 0);
  expectRowsAtTheirAnchor(psPdf);

  const fs::path svg = writeRows(kSvgDevice, "words.svg");
  const fs::path svgPdf = folder.path() / "svg.pdf";
  ASSERT_EQ(runTool("rsvg-convert -f pdf -o " + quoted(svgPdf) + " " + quoted(svg), folder.path()).status, 0);
  expectRowsAtTheirAnchor(svgPdf);
}

TEST_F(ProportionalWords, CgmAndHpgl2FilesHoldEachRowAsOneTextAlignedAtItsAnchor) {
  const CgmWalk cgm = walkCgm(fileContent(writeRows(kCgmDevice, "words.cgm")));
  ASSERT_THAT(cgm.error, testing::IsEmpty());
  int alignment = 0;
  std::vector<std::string> texts;
  std::vector<int> across;
  for (const CgmElement& e : cgm.elements) {
    if (e.is(5, 18)) alignment = e.word(0);
    if (!e.is(4, 4)) continue;
    EXPECT_EQ(alignment, static_cast<int>(texts.size() % 3) + 1) << "left, centre, right";
    texts.push_back(e.string(6));
    across.push_back(e.word(0));
  }
  EXPECT_THAT(texts, testing::ElementsAreArray(kRows));
  // The anchor is the middle of the page; the bearings at the texts' ends stay within a hundredth.
  for (const int x : across) EXPECT_NEAR(x, across.front(), 0.02 * across.front()) << "at the anchor";

  const std::string plt = fileContent(writeRows(kHpgl2Device, "words.plt"));
  const HpglPicture hpgl = decodeHpgl(plt);
  ASSERT_THAT(hpgl.error, testing::IsEmpty());
  texts.clear();
  for (const HpglText& label : hpgl.labels) texts.push_back(label.text);
  EXPECT_THAT(texts, testing::ElementsAreArray(kRows));
  for (const HpglText& label : hpgl.labels) {
    EXPECT_NEAR(label.at.x, hpgl.labels.front().at.x, 0.02 * hpgl.labels.front().at.x) << "at the anchor";
  }
  EXPECT_THAT(plt, testing::ContainsRegex("LO1;?\\s*PU[^;]*;?\\s*LBApparent Resistivity"));
  EXPECT_THAT(plt, testing::ContainsRegex("LO4;?\\s*PU[^;]*;?\\s*LB\\(Ohm-m\\)"));
  EXPECT_THAT(plt, testing::ContainsRegex("LO7;?\\s*PU[^;]*;?\\s*LBEXAMPLES"));
}

}  // namespace
}  // namespace orva
