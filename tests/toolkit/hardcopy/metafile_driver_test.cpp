// The metafile driver (device 11): the placeable header and the WMF around the records, WMF
// polylines in pieces and polygons cut at 65535 points, clip and text width acting in an enhanced
// metafile only, the enhanced metafile's dash patterns, description and frame, texts with control
// characters and bytes above 127, files that cannot be made or written, the clipboard, and the
// freeing of picture slots.

#include "platform/qt/picture_clipboard.h"
#include "tests/support/scoped_file_calls.h"
#include "tests/support/metafile_walker.h"
#include "tests/support/vector_readers.h"
#include "tests/toolkit/hardcopy/hardcopy_fixture.h"
#include "toolkit/graphics/attributes.h"
#include "toolkit/graphics/filled_shapes.h"
#include "toolkit/graphics/device_params.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/graphics/hardcopy_option_words.h"
#include "toolkit/graphics/lines.h"
#include "toolkit/graphics/printer_context.h"
#include "toolkit/graphics/text_output.h"
#include "toolkit/graphics/units.h"
#include "toolkit/hardcopy/metafile_driver.h"
#include "toolkit/hardcopy/metafile_player.h"
#include "toolkit/hardcopy/metafile_state.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace orva {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;
using namespace testing_support;

// WMF record functions and EMF record types the tests look for.
constexpr int kWmfPolyline = 0x0325, kWmfPolygon = 0x0324, kWmfTextOut = 0x0521, kWmfSetWindowExt = 0x020C;
// WMF functions and EMF types are separate sets of numbers, so a test searches a walk with one or
// the other according to the kind it recorded.
constexpr int kWmfSetMapMode = 0x0103, kWmfCreateFont = 0x02FB;
constexpr int kEmfExtCreatePen = 95, kEmfIntersectClipRect = 30, kEmfExtTextOutW = 84, kEmfStretchDiBits = 81;
constexpr int kWmfStretchDib = 0x0F43;

// The tests record a hardcopy to a file or the clipboard and read it back with the metafile
// walker. Option 27 chooses the kind: 0 a bare WMF, 1 a WMF with the placeable header, 2 an
// enhanced metafile.
class MetafileDriver : public HardcopyTest {
 protected:
  void SetUp() override {
    HardcopyTest::SetUp();
    printerIdentity() = PrinterIdentity{};  // no printer known: an EMF's reference is the screen
  }
  void TearDown() override {
    printerIdentity() = PrinterIdentity{};
    // A hardcopy still open after a failed assertion is ended here, before the driver's state is
    // cleared, so the driver has its state while it closes. The clipboard is switched back on
    // because some tests turn it off.
    IGrHardCopy("S");
    platform::setNoClipboardForTests(false);
    metafileDriverState() = MetafileDriverState{};
    HardcopyTest::TearDown();
  }

  // Selects the driver with the options and starts a hardcopy into the file (none: the clipboard).
  void start(const std::vector<std::pair<int, int>>& options, std::optional<std::string> file,
             std::optional<std::string_view> title = std::nullopt) {
    IGrDriverSelect(kOpStart, kMetafileDevice);
    // Options come after the driver is selected and before IGrHardCopy, which begins the file: its
    // kind and page size must be known by then. The area and units then lay kWidth x kHeight user
    // units over the whole window.
    for (const auto& [option, value] : options) IGrHardCopyOption(option, value);
    IGrArea(0.0f, 0.0f, 1.0f, 1.0f);
    IGrUnits(0.0f, 0.0f, static_cast<float>(kWidth), static_cast<float>(kHeight));
    if (file) {
      IGrHardCopy(*file, title);
    } else {
      IGrHardCopy(std::nullopt, title);
    }
  }

  // Sends a polyline (or polygon) of n points straight to the driver.
  static void sendPoints(int opcode, std::size_t n) {
    VertexBuffers& v = vertexBuffers();
    // The points go straight into the shared vertex buffers, resized to n, so a test can send more
    // than 65535. x cycles through 400 values and y through 7, so neighbouring points differ.
    v.VertexX.resize(n);
    v.VertexY.resize(n);
    for (std::size_t k = 0; k < n; ++k) {
      v.VertexX[k] = static_cast<float>(k % 400);
      v.VertexY[k] = static_cast<float>(k % 7);
    }
    deviceParams().count = static_cast<int>(n);
    deviceParams().code = 1;
    YYMetafileDriver(opcode);
  }

  MetafileWalk walked(const std::string& name) { return walkMetafile(fileContent(inFolder(name))); }
};

TEST_F(MetafileDriver, TheDefaultPageGivesThePlaceableHeaderAndAWholeWmfInTheAnisotropicMode) {
  start({}, inFolder("plot.wmf"));
  IGrLineDraw(10.0f, 10.0f, 200.0f, 100.0f);
  IGrHardCopy("S");
  const std::string file = fileContent(inFolder("plot.wmf"));
  const unsigned char header[] = {0xD7, 0xCD, 0xC6, 0x9A, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x04,
                                  0x29, 0x4C, 0x1D, 0xE8, 0x03, 0x00, 0x00, 0x00, 0x00, 0xB1, 0x60};
  ASSERT_GE(file.size(), sizeof header);
  // The expected bytes contain zeros, so the string is built with an explicit length; from a plain
  // character pointer it would end at the first zero.
  EXPECT_EQ(file.substr(0, sizeof header), std::string(reinterpret_cast<const char*>(header), sizeof header));
  const MetafileWalk walk = walkMetafile(file);
  EXPECT_EQ(walk.error, "");
  EXPECT_TRUE(walk.placeable);
  ASSERT_EQ(walk.of(kWmfSetMapMode).size(), 1U);
  // Mode 8 is the anisotropic mapping, in which the window extent checked next scales each axis
  // separately.
  EXPECT_EQ(walk.of(kWmfSetMapMode)[0].word(0), 8);
  ASSERT_EQ(walk.of(kWmfSetWindowExt).size(), 1U);
  EXPECT_EQ(walk.of(kWmfSetWindowExt)[0].word(1), 7561) << "x: 756 points in 1/720 inch, and one";
  // WMF stores these parameters last first, so word 0 is the height: 540 points x 10 + 1 = 5401.
  EXPECT_EQ(walk.of(kWmfSetWindowExt)[0].word(0), 5401);

  start({{27, 0}}, inFolder("plain.wmf"));
  IGrHardCopy("S");
  const MetafileWalk plain = walked("plain.wmf");
  EXPECT_EQ(plain.error, "");
  EXPECT_FALSE(plain.placeable) << "kind 0 has no placeable header";
  EXPECT_EQ(lastError(), 0);
}

// A WMF record counts its points in 16 bits, so 65535 is the limit. A polyline can go on in a
// second record from the same point; a polygon split that way would become two closed shapes, so
// it is cut instead.
TEST_F(MetafileDriver, AWmfPolylineBeyond65535PointsGoesInPiecesAndAPolygonKeepsItsFirst65535) {
  start({{27, 0}}, inFolder("long.wmf"));
  sendPoints(kOpPolyline, 70000);
  graphicsState().hatchStyle = 4;
  sendPoints(kOpPolygonTwoColour, 70000);
  IGrHardCopy("S");
  const MetafileWalk walk = walked("long.wmf");
  ASSERT_EQ(walk.error, "");
  const std::vector<MetafileRecord> pieces = walk.of(kWmfPolyline);
  ASSERT_EQ(pieces.size(), 2U);
  // The count word is compared as an unsigned 16-bit number. Point k follows it with its x in word
  // 1 + 2k and its y in word 2 + 2k.
  EXPECT_EQ(static_cast<std::uint16_t>(pieces[0].word(0)), 65535);
  // This makes 4466 points: the 4465 left over and the shared one. The two counts add up to 70001,
  // and the line has no gap.
  EXPECT_EQ(pieces[1].word(0), 70000 - 65535 + 1) << "points 65535..70000";
  // The second piece starts on the first's last point (point 65535, k = 65534).
  EXPECT_EQ(pieces[1].word(1), pieces[0].word(1 + 2 * 65534));
  EXPECT_EQ(pieces[1].word(2), pieces[0].word(2 + 2 * 65534));
  const std::vector<MetafileRecord> polygons = walk.of(kWmfPolygon);
  ASSERT_EQ(polygons.size(), 1U);
  EXPECT_EQ(static_cast<std::uint16_t>(polygons[0].word(0)), 65535);

  start({{27, 2}}, inFolder("long.emf"));
  sendPoints(kOpPolyline, 70000);
  IGrHardCopy("S");
  const MetafileWalk enhanced = walked("long.emf");
  ASSERT_EQ(enhanced.error, "");
  ASSERT_EQ(enhanced.of(4).size(), 1U) << "an enhanced metafile takes the polyline whole";
  // An EMF polyline has its bounding box in dwords 0 to 3 and a 32-bit count in dword 4, so 70000
  // fits in one record.
  EXPECT_EQ(enhanced.of(4)[0].dword(4), 70000);
}

TEST_F(MetafileDriver, ClipAndTextWidthActInAnEnhancedMetafileOnly) {
  for (const int kind : {1, 2}) {
    SCOPED_TRACE(kind);
    start({{27, kind}}, inFolder("clip.mf"));
    IGrArea(0.125f, 50.0f / 300.0f, 0.375f, 0.4f);  // device units 50..150 across
    DeviceParams& p = deviceParams();
    p.text.assign("Width");
    p.code = 5;
    // The count 0 and the width -1 are set beforehand to show whether the driver answers: it
    // writes both for an enhanced metafile and leaves both untouched for a WMF.
    p.count = 0;
    p.x[0] = -1.0f;
    YYMetafileDriver(kOpTextExtent);
    IGrHardCopy("S");
    const MetafileWalk walk = walked("clip.mf");
    ASSERT_EQ(walk.error, "");
    if (kind == 2) {
      ASSERT_FALSE(walk.of(kEmfIntersectClipRect).empty());
      // The last clip record is the one set by the area above, as earlier ones may precede it.
      // With 1008 pixels across 400 units, left is 50 x 2.52 = 126 and right is 150 x 2.52 = 378.
      const MetafileRecord clip = walk.of(kEmfIntersectClipRect).back();
      // 96 pixels an inch: one device unit of the 400-unit window is 1008 / 400 pixels.
      EXPECT_NEAR(static_cast<double>(clip.dword(0)), 50.0 * 1008 / 400, 2.0);
      EXPECT_NEAR(static_cast<double>(clip.dword(2)), 150.0 * 1008 / 400, 2.0);
      EXPECT_EQ(p.count, 1);
      EXPECT_GT(p.x[0], 5.0f) << "five characters, in device units";
    } else {
      for (const MetafileRecord& r : walk.records) EXPECT_NE(r.type, 0x0416) << "no clip record in a WMF";
      EXPECT_EQ(p.count, 0);
      EXPECT_EQ(p.x[0], -1.0f);
    }
  }
}

TEST_F(MetafileDriver, AnEnhancedMetafilesDashPatternIsScaledAndWidenedForThePen) {
  start({{27, 2}}, inFolder("dash.emf"));
  hardcopyOption(kHardcopyLineWidthOption) = 23;  // 23 x 96 / 720 = 3.07: three pixels
  // The width option was changed after the start, so the driver is sent a pen-width request before
  // the line is drawn.
  YYMetafileDriver(kOpPenWidth);
  YYLineTypeSet(7);
  IGrLineDraw(10.0f, 10.0f, 300.0f, 10.0f);
  IGrHardCopy("S");
  const MetafileWalk walk = walked("dash.emf");
  ASSERT_EQ(walk.error, "");
  const std::vector<MetafileRecord> pens = walk.of(kEmfExtCreatePen);
  ASSERT_EQ(pens.size(), 1U);
  const MetafileRecord& pen = pens[0];
  EXPECT_EQ(pen.dword(5) & 0xF, 7) << "user style";
  EXPECT_EQ(pen.dword(6), 3) << "width";
  // The pen record has its style in dword 5, its width in 6, the number of pattern entries in 10
  // and the entries from 11 on. They alternate dash and gap, here in three pairs: 8 6, 4 6 and 4
  // 6.
  ASSERT_EQ(pen.dword(10), 6);
  std::vector<std::int64_t> pattern;
  for (std::size_t k = 0; k < 6; ++k) pattern.push_back(pen.dword(11 + k));
  EXPECT_THAT(pattern, ElementsAre(8, 6, 4, 6, 4, 6));
}

TEST_F(MetafileDriver, AnEnhancedMetafileNamesItsDriverAndTitleAndHasItsFrameInHundredthsOfAMillimetre) {
  struct Row {
    std::optional<std::string_view> title;
    std::u16string description;
  };
  // The strings hold NULs between and after the two names, so their lengths are given: 19 + 1 + 19
  // + 2 = 41 and 19 + 1 + 10 + 2 = 32. Without a title the driver puts in a default one; the
  // blanks after "Sounding 7" are cut.
  const Row rows[] = {
      {std::nullopt, std::u16string(u"JQZ metafile driver\0Strandoveil graphic\0\0", 41)},
      {"Sounding 7  ", std::u16string(u"JQZ metafile driver\0Sounding 7\0\0", 32)},
  };
  for (const Row& row : rows) {
    start({{27, 2}, {1, 540}, {2, 360}}, inFolder("titled.emf"), row.title);
    IGrLineDraw(10.0f, 10.0f, 300.0f, 10.0f);
    IGrHardCopy("S");
    const MetafileWalk walk = walked("titled.emf");
    ASSERT_EQ(walk.error, "");
    const MetafileRecord header{1, walk.header};
    EXPECT_EQ(header.dword(4), 0);
    // 540 points are 7.5 inches or 190.5 mm, which is 19050 in hundredths of a millimetre; 360
    // points give 12700.
    EXPECT_EQ(header.dword(6), 540 * 10 * 254 / 72);
    EXPECT_EQ(header.dword(7), 360 * 10 * 254 / 72);
    const auto count = static_cast<std::size_t>(header.dword(13));
    // The header's offset counts from the record's start, but the walker's parameters begin after
    // the type and size, hence the 8 taken off. Halved, it is an index into 16-bit words.
    const auto offset = static_cast<std::size_t>(header.dword(14)) - 8;
    std::u16string description;
    for (std::size_t k = 0; k < count; ++k) description.push_back(static_cast<char16_t>(header.word(offset / 2 + k)));
    EXPECT_EQ(description, row.description);
  }
}

// Tab and character 1 each become one blank, so the text keeps its length. Byte 0x80 is the euro
// sign in Windows-1252: an enhanced metafile stores it in UTF-16 as U+20AC, while a WMF keeps the
// single byte.
TEST_F(MetafileDriver, TextsKeepTheirCharactersAboveAsciiAndLoseTheirControlCharacters) {
  for (const int kind : {1, 2}) {
    SCOPED_TRACE(kind);
    start({{27, kind}}, inFolder("text.mf"));
    IGrTextOut(50.0f, 150.0f, "a\tb\x01\x80 5 25\xB0");
    IGrHardCopy("S");
    const MetafileWalk walk = walked("text.mf");
    ASSERT_EQ(walk.error, "");
    const std::vector<MetafileRecord> texts = walk.of(kind == 2 ? kEmfExtTextOutW : kWmfTextOut);
    ASSERT_EQ(texts.size(), 1U);
    const MetafileRecord& text = texts[0];
    if (kind == 2) {
      // UTF-16 at its offset from the record's start (after the 8 bytes of type and size).
      std::u16string characters;
      for (std::size_t k = 0; k < static_cast<std::size_t>(text.dword(9)); ++k) {
        characters.push_back(static_cast<char16_t>(text.word((static_cast<std::size_t>(text.dword(10)) - 8) / 2 + k)));
      }
      EXPECT_EQ(characters, u"a b \u20AC 5 25\u00B0");
    } else {
      // A WMF text record begins with its length word, so the characters start at byte 2. In the
      // font record the face name follows 18 bytes of fixed fields.
      EXPECT_EQ(text.params.substr(2, static_cast<std::size_t>(text.word(0))), "a b \x80 5 25\xB0");
      ASSERT_FALSE(walk.of(kWmfCreateFont).empty());
      EXPECT_THAT(walk.of(kWmfCreateFont)[0].params.substr(18), HasSubstr("DejaVu"));
    }
  }
}

TEST_F(MetafileDriver, AShadedFillIsOnePictureForARectangleAndAPictureARowRunOtherwise) {
  for (const int kind : {0, 2}) {
    SCOPED_TRACE(kind);
    start({{27, kind}, {1, 40}, {2, 30}}, inFolder("shade.mf"));
    VertexBuffers& v = vertexBuffers();
    // The four corners, 100 to 300 across and 100 to 200 up, form an upright rectangle with a
    // colour for each corner. Both kinds must record its blend as a single bitmap.
    v.VertexX = {100.0f, 300.0f, 300.0f, 100.0f};
    v.VertexY = {100.0f, 100.0f, 200.0f, 200.0f};
    v.VertexColour = {0xFF0000, 0x00FF00, 0x0000FF, 0xFF00FF};
    graphicsState().colourModel = kRgbModel;
    deviceParams().count = 4;
    YYMetafileDriver(kOpShadedPolygon);
    IGrHardCopy("S");
    const MetafileWalk walk = walked("shade.mf");
    ASSERT_EQ(walk.error, "");
    EXPECT_EQ(walk.of(kind == 2 ? kEmfStretchDiBits : kWmfStretchDib).size(), 1U);
  }
}

TEST_F(MetafileDriver, AFileThatCannotBeMadeOrWrittenIsReportedOnceAndLeavesNoFile) {
  // The folder does not exist, so opening fails already at the start: the one report comes from
  // IGrHardCopy, and the hardcopy must not stay marked as open.
  const std::vector<std::string> missing = reportsOf([&] { start({}, inFolder("no folder/plot.wmf")); });
  ASSERT_EQ(missing.size(), 1U);
  EXPECT_THAT(missing[0], HasSubstr("Routine:IGrHardCopy Error=   1:Error opening file or device"));
  EXPECT_EQ(graphicsState().hardcopyOpen, 0);

  for (const int kind : {0, 1, 2}) {
    SCOPED_TRACE(kind);
    // With a limit of 0 bytes writing fails as on a full disk. The limit ends with each round of
    // the loop, before the next kind sets its own.
    const testing_support::ScopedWriteLimit fullDisk(0, ENOSPC);
    const std::vector<std::string> full = reportsOf([&] {
      start({{27, kind}}, inFolder("full.wmf"));
      for (int k = 0; k < 20; ++k) IGrLineDraw(10.0f, 10.0f * static_cast<float>(k), 300.0f, 10.0f);
      IGrHardCopy("S");
    });
    // Twenty lines are drawn while nothing can be written, yet ElementsAre with one matcher
    // accepts exactly one report.
    EXPECT_THAT(full, ElementsAre(HasSubstr("Error=   2:Error reading/writing file or device")));
    EXPECT_EQ(graphicsState().hardcopyOpen, 0);
  }
}

TEST_F(MetafileDriver, WithoutAFileNameThePictureGoesToTheClipboardWithAPng) {
  for (const int kind : {1, 2}) {
    SCOPED_TRACE(kind);
    start({{27, kind}}, std::nullopt);
    IGrLineDraw(10.0f, 150.0f, 390.0f, 150.0f);
    IGrHardCopy("S");
    EXPECT_EQ(lastError(), 0);
    // Each kind has its own clipboard type, and a PNG of the same drawing lies beside it. The PNG
    // is written to a file below so that greyPicture can read it by path.
    const std::vector<std::uint8_t> bytes = platform::clipboardBytes(kind == 2 ? "image/x-emf" : "image/x-wmf");
    const MetafileWalk walk = walkMetafile(std::string(bytes.begin(), bytes.end()));
    EXPECT_EQ(walk.error, "");
    EXPECT_EQ(walk.enhanced, kind == 2);
    EXPECT_FALSE(walk.placeable) << "the clipboard's WMF is the records alone";
    const std::vector<std::uint8_t> png = platform::clipboardBytes("image/png");
    ASSERT_GT(png.size(), 8U);
    std::ofstream(inFolder("clip.png"), std::ios::binary).write(reinterpret_cast<const char*>(png.data()),
                                                               static_cast<std::streamsize>(png.size()));
    const GreyPage picture = greyPicture(inFolder("clip.png"));
    // At 96 pixels an inch, 756 x 540 points are 1008 x 720 pixels.
    ASSERT_EQ(picture.width, 756 * 96 / 72);
    EXPECT_EQ(picture.height, 540 * 96 / 72);
    int darkest = 255;
    // The line lies at half height, 150 of 300. The darkest of 13 rows about the middle is taken,
    // so a pixel of rounding does not decide the test. A quarter down the page the picture must be
    // light.
    for (int y = picture.height / 2 - 6; y <= picture.height / 2 + 6; ++y) {
      darkest = std::min(darkest, static_cast<int>(picture.grey(picture.width / 2, y)));
    }
    EXPECT_LT(darkest, 128) << "the line across the middle";
    EXPECT_GT(picture.grey(picture.width / 2, picture.height / 4), 128);
  }
  platform::setNoClipboardForTests(true);
  // The whole run of start, drawing and end is watched, so the missing clipboard must give one
  // report in total.
  const std::vector<std::string> reports = reportsOf([&] {
    start({}, std::nullopt);
    IGrLineDraw(10.0f, 150.0f, 390.0f, 150.0f);
    IGrHardCopy("S");
  });
  EXPECT_THAT(reports, ElementsAre(HasSubstr("Error=1094:Error accessing the clipboard")));
}

TEST_F(MetafileDriver, DestroyingAPictureSlotFreesItAndReportsSlotsThatHoldNone) {
  // The numbers 0 and 21 and the empty slot 4 are refused alike with error 1060. Slots are
  // numbered from 1, so slot 4 is element 3 of the array.
  for (const int slot : {0, 21}) {
    const std::vector<std::string> reports = reportsOf([&] { WMetafileDestroy(slot); });
    EXPECT_THAT(reports, ElementsAre(HasSubstr("WMetafileDestroy Error=1060:Invalid metafile handle")));
  }
  const std::vector<std::string> empty = reportsOf([] { WMetafileDestroy(4); });
  EXPECT_THAT(empty, ElementsAre(HasSubstr("Error=1060")));
  EXPECT_EQ(pictureSlots()[3].type, 0);

  // One slot of each type is filled, slot 2 with bytes in its store as well. Destroying either
  // must reset the type and size, empty the store and drop the picture, without a report.
  putPictureSlot(2, kRecordedPicture, 300, 200);
  pictureSlots()[1].store.assign(100, 7);
  putPictureSlot(3, kDrawnPicture, 300, 200);
  for (const int slot : {2, 3}) {
    EXPECT_THAT(reportsOf([slot] { WMetafileDestroy(slot); }), IsEmpty());
    const PictureSlot& freed = pictureSlots()[static_cast<std::size_t>(slot - 1)];
    EXPECT_EQ(freed.type, 0);
    EXPECT_EQ(freed.drawingWidth, 0);
    EXPECT_TRUE(freed.store.empty());
    EXPECT_EQ(freed.picture, nullptr);
  }
}

// A small metafile is recorded first and then played twice into a second one, upright and turned
// by 90 degrees. Walking the second shows where the records landed; the counts of 2 show that both
// playings drew the text and the rectangle.
TEST_F(MetafileDriver, ThePlayerDrawsAMetafileIntoTheBoxOfTheOneBeingRecorded) {
  for (const int kind : {1, 2}) {
    SCOPED_TRACE(kind);
    const std::string played = inFolder(kind == 2 ? "played.emf" : "played.wmf");
    start({{27, kind}, {1, 300}, {2, 225}}, played);
    IGrLineDraw(0.0f, 299.0f, 399.0f, 299.0f);  // along the top
    IGrHatchStyle(4);
    IGrRectangle(100.0f, 100.0f, 200.0f, 200.0f);
    IGrHatchStyle(0);
    IGrTextOut(50.0f, 50.0f, "Played");
    IGrHardCopy("S");

    start({{27, 0}}, inFolder("player.wmf"));
    MetaPlayRequest request;
    request.kind = kind;
    // The box is left, top, right and bottom in the coordinates of the metafile being recorded.
    // The line runs along the top edge, so played upright it starts at 1000, 500.
    request.box = {1000, 500, 3000, 2000};
    request.file = played;
    EXPECT_EQ(YYMetaPlay(request), 0);
    // Turned, a point x, y goes to y, 5000 - x, so the line's start 1000, 500 lands at 500, 4000.
    // Without the offset of 5000 that y would be negative.
    request.orientation = 90;
    request.offset = {0, 5000};
    EXPECT_EQ(YYMetaPlay(request), 0);
    IGrHardCopy("S");
    const MetafileWalk walk = walked("player.wmf");
    ASSERT_EQ(walk.error, "");
    const std::vector<MetafileRecord> texts = walk.of(kWmfTextOut);
    ASSERT_EQ(texts.size(), 2U);
    EXPECT_EQ(texts[0].params.substr(2, 6), "Played");
    // 0x0214 is the move-to record, which holds y in word 0 and x in word 1.
    const std::vector<MetafileRecord> moves = walk.of(0x0214);
    ASSERT_GE(moves.size(), 2U);
    EXPECT_NEAR(moves[0].word(1), 1000, 2) << "the line starts at the box's left";
    EXPECT_NEAR(moves[0].word(0), 500, 2) << "and top";
    EXPECT_NEAR(moves.back().word(1), 500, 2) << "turned by 90 degrees: x is the unturned y";
    EXPECT_NEAR(moves.back().word(0), 5000 - 1000, 2) << "and y minus the unturned x";
    EXPECT_EQ(walk.of(kWmfPolygon).size(), 2U) << "the filled rectangle, twice";
  }
}

// A Windows metafile without a placeable header holding one bitmap record (StretchDIBits) of a
// width x height bitmap of 24-bit pixels at (0, 0), its bits given as bitsBytes bytes of grey.
std::string metafileWithBitmap(int width, int height, std::size_t bitsBytes) {
  std::string record;
  const auto word = [&record](int value) {
    record.push_back(static_cast<char>(value & 0xFF));
    record.push_back(static_cast<char>((value >> 8) & 0xFF));
  };
  // The words follow the record's reverse order: the copy operation 0x00CC0020 with its low word
  // first, the colour use, then the source's height, width, y and x, and the same four for the
  // destination.
  for (const int value : {0x0020, 0x00CC, 0, height, width, 0, 0, height, width, 0, 0}) word(value);
  record += std::string(40, '\0') + std::string(bitsBytes, '\x80');  // the bitmap's header, then its bits
  // WMF sizes count 16-bit words, so an odd record gets a padding byte. For the 2 x 2 bitmap with
  // 14 bytes of bits the parameters take 22 + 40 + 14 = 76 bytes; with 6 more for size and
  // function the record is 41 words.
  if (record.size() % 2 != 0) record.push_back('\0');
  std::string file;
  const auto put = [&file](std::uint32_t value, int bytes) {
    for (int k = 0; k < bytes; ++k) file.push_back(static_cast<char>((value >> (8 * k)) & 0xFF));
  };
  // The header: type, its size in words, version, file size, objects, largest record, members.
  for (const auto& [value, bytes] : {std::pair{1, 2}, {9, 2}, {0x0300, 2}, {0, 4}, {0, 2}, {0, 4}, {0, 2}}) {
    put(static_cast<std::uint32_t>(value), bytes);
  }
  put(static_cast<std::uint32_t>((6 + record.size()) / 2), 4);
  put(kWmfStretchDib, 2);
  file += record;
  put(3, 4);  // the end record
  put(0, 2);
  return file;
}

TEST_F(MetafileDriver, ThePlayerDrawsABitmapOnlyWhenItsRecordHoldsItsBits) {
  struct Row {
    const char* name;
    int width, height;
    std::size_t bitsBytes;
    std::size_t drawn;  // bitmap records played into the metafile recorded
  };
  // Two 24-bit pixels take 6 bytes, padded to 8 in the first row. The last row may stop at its 6,
  // so 14 bytes are enough; 11 are not, even with the padding byte that makes the record even.
  const Row rows[] = {
      {"a 2 x 2 bitmap, rows padded to four bytes", 2, 2, 8 + 6, 1},
      {"its last row cut short", 2, 2, 8 + 3, 0},
      {"a size the record cannot hold (900 million pixels)", 30000, 30000, 9, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::string played = inFolder("bitmap.wmf");
    writeWholeFile(played, metafileWithBitmap(row.width, row.height, row.bitsBytes));
    start({{27, 0}}, inFolder("player.wmf"));
    MetaPlayRequest request;
    request.kind = 0;
    request.box = {0, 0, 100, 100};
    request.file = played;
    // A bitmap that is left out does not make the play fail: the result is 0 for each row, and the
    // difference shows only in the number of bitmap records.
    EXPECT_EQ(YYMetaPlay(request), 0);
    IGrHardCopy("S");
    const MetafileWalk walk = walked("player.wmf");
    ASSERT_EQ(walk.error, "");
    EXPECT_EQ(walk.of(kWmfStretchDib).size(), row.drawn);
  }
}

// An enhanced metafile of one polyline record (EMR_POLYLINE) that gives the count of points and
// holds the points (x, y), its picture 100 x 100.
std::string enhancedMetafileWithPolyline(std::uint32_t count, const std::vector<std::pair<int, int>>& points) {
  std::string file;
  const auto put = [&file](std::uint32_t value) {
    for (int k = 0; k < 4; ++k) file.push_back(static_cast<char>((value >> (8 * k)) & 0xFF));
  };
  constexpr std::uint32_t kHeaderBytes = 88;
  put(1);  // the header record: its type and size, then its fields, " EMF" at byte 40, the size at 72
  put(kHeaderBytes);
  // The 8 bytes already written count towards the 88, and resize fills the rest of the header with
  // zeros.
  file.resize(kHeaderBytes, '\0');
  file.replace(40, 4, " EMF");
  // The sizes are 4-byte numbers with the low byte first, so setting that byte alone gives 100.
  file[72] = file[76] = 100;
  put(4);  // the polyline: type, size, bounds, count, points
  // The size follows from the points really present, 8 + 16 + 4 + 16 = 44 bytes for two, while the
  // count is written as the caller gives it. The two can therefore disagree.
  put(static_cast<std::uint32_t>(8 + 16 + 4 + 8 * points.size()));
  for (int k = 0; k < 4; ++k) put(0);
  put(count);
  for (const auto& [x, y] : points) {
    put(static_cast<std::uint32_t>(x));
    put(static_cast<std::uint32_t>(y));
  }
  return file;
}

TEST_F(MetafileDriver, ThePlayerTakesNoMorePointsThanARecordHolds) {
  const std::string played = inFolder("lines.emf");
  // The count claims 2147483647 points in a record of 44 bytes. The player has to take its limit
  // from the record's size and still draw the two points that are there.
  writeWholeFile(played, enhancedMetafileWithPolyline(0x7FFFFFFF, {{10, 10}, {90, 90}}));
  start({{27, 0}}, inFolder("player.wmf"));
  MetaPlayRequest request;
  request.kind = 2;
  request.box = {0, 0, 1000, 1000};
  request.file = played;
  EXPECT_EQ(YYMetaPlay(request), 0);
  IGrHardCopy("S");
  const MetafileWalk walk = walked("player.wmf");
  ASSERT_EQ(walk.error, "");
  const std::vector<MetafileRecord> lines = walk.of(kWmfPolyline);
  ASSERT_EQ(lines.size(), 1U);
  EXPECT_EQ(lines[0].word(0), 2) << "the two points the record holds";
}

TEST_F(MetafileDriver, ThePlayerReportsWhatItCannotPlay) {
  // Three inputs are prepared: a file of plain text, a valid WMF without the placeable header, and
  // a name for which no file is made. The target hardcopy is opened last, since the player draws
  // into the one being recorded.
  writeWholeFile(inFolder("text.wmf"), "not a metafile at all, only text");
  start({{27, 0}}, inFolder("plain.wmf"));
  IGrLineDraw(0.0f, 0.0f, 100.0f, 100.0f);
  IGrHardCopy("S");
  start({{27, 0}}, inFolder("target.wmf"));
  MetaPlayRequest request;
  request.box = {0, 0, 100, 100};
  const std::string missing = inFolder("missing.wmf"), text = inFolder("text.wmf"), plain = inFolder("plain.wmf");
  request.file = missing;
  EXPECT_EQ(YYMetaPlay(request), 1);
  request.file = text;
  EXPECT_EQ(YYMetaPlay(request), 2);
  request.file = plain;
  EXPECT_EQ(YYMetaPlay(request), 2) << "kind 1 wants the placeable header";
  // The same file plays once the kind is 0, so the refusal before came from the absent placeable
  // header and not from the records.
  request.kind = 0;
  EXPECT_EQ(YYMetaPlay(request), 0);
  // Only the target differs from the play that just succeeded, so the result 2 is due to the
  // printer.
  request.target = kPlayOnPrinter;
  EXPECT_EQ(YYMetaPlay(request), 2) << "no printer page is being drawn";
  IGrHardCopy("S");

  // An empty hardcopy without a file name puts a WMF on the clipboard, and the name "C" then asks
  // the player for the clipboard. It answers 1095 for that WMF and 1094 once there is no clipboard
  // at all.
  start({{27, 1}}, std::nullopt);
  IGrHardCopy("S");
  request.file = "C";
  request.target = kPlayOnMetafile;
  start({{27, 0}}, inFolder("target.wmf"));
  EXPECT_EQ(YYMetaPlay(request), 1095) << "a WMF on the clipboard";
  platform::setNoClipboardForTests(true);
  EXPECT_EQ(YYMetaPlay(request), 1094);
}

}  // namespace
}  // namespace orva
