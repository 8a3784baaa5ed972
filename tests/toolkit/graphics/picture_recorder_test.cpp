// The picture recorder: opcodes sent while a recording picture slot is the destination become
// binary CGM elements in the slot's store. Byte goldens of single elements, the header, long forms
// and pieces, the attribute cache, a store that is full; the test's own CGM reader walks every
// recorded picture to its end.

#include "tests/support/cgm_walker.h"
#include "tests/toolkit/window_fixture.h"
#include "toolkit/graphics/colours.h"
#include "toolkit/graphics/destination.h"
#include "toolkit/graphics/device.h"
#include "toolkit/graphics/device_params.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/graphics/picture_recorder.h"
#include "toolkit/graphics/picture_slots.h"

#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

namespace orva {
namespace {

using namespace testing_support;
using testing::ElementsAre;
using testing::ElementsAreArray;

// Each test begins with slot 1 recording a 612 x 792 point picture whose header is already in the
// store. Tests then send opcodes and look either at the exact bytes added or at the elements the
// walker reads back.
class PictureRecorder : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    openRoot();
    IGrTrueColour(24);
    recordInto(612, 792);
  }
  // The window becomes the destination again before the slots are emptied, so the selected slot is
  // not wiped while it is still being recorded into.
  void TearDown() override {
    IGrSelect(kDestWindow);
    IGrTrueColour(0);
    pictureSlots() = {};
    WindowTest::TearDown();
  }

  // Slot 1 records a picture of the size in points, its header written.
  static void recordInto(int sizeX, int sizeY, int capacity = 1 << 20) {
    // The slot is replaced as a whole, so a second call within one test starts from an empty
    // store. Type and presence must be set before IGrSelect, which refuses a slot lacking either.
    PictureSlot& slot = pictureSlots()[0];
    slot = PictureSlot{};
    slot.type = kRecordedPicture;
    slot.present = 1;
    slot.sizeX = sizeX;
    slot.sizeY = sizeY;
    // Only a starting value: writing the header replaces it with the extent worked out from the
    // size in points.
    slot.drawingWidth = 1000;
    slot.drawingHeight = 1000;
    slot.storeCapacity = capacity;
    IGrSelect(kDestPicture, 1);
    slot.store.clear();  // the selection's attributes; the picture starts with its header
    YYCgmRecord(kOpBeginPicture);
  }

  static PictureSlot& slot() { return pictureSlots()[0]; }
  static std::vector<std::uint8_t>& store() { return slot().store; }

  // The bytes the opcode adds to the store.
  static std::vector<std::uint8_t> added(int opcode) {
    // The old end is kept as an index, not an iterator, because recording may make the vector
    // reallocate.
    const std::size_t before = store().size();
    YYCgmRecord(opcode);
    return {store().begin() + static_cast<std::ptrdiff_t>(before), store().end()};
  }

  static void points(std::initializer_list<std::pair<int, int>> xy) {
    DeviceParams& p = deviceParams();
    std::size_t k = 0;
    for (const auto& [x, y] : xy) {
      p.ix[k] = x;
      p.iy[k] = y;
      ++k;
    }
  }

  // Vertex k, counted from 0, lies at (k % 1000, k / 1000), so its position tells its number: k =
  // 8190 gives (190, 8).
  static void vertices(int n) {
    VertexBuffers& v = vertexBuffers();
    v.VertexX.clear();
    v.VertexY.clear();
    for (int k = 0; k < n; ++k) {
      v.VertexX.push_back(static_cast<float>(k % 1000));
      v.VertexY.push_back(static_cast<float>(k / 1000));
    }
    deviceParams().count = n;
  }
};

TEST_F(PictureRecorder, ALineIsAPolylineOfTwoPointsAndAnUnchangedColourWritesNothing) {
  points({{10, 20}, {300, -5}});
  IGrColourN(0x00FF00);
  YYCgmRecord(kOpColour);
  // The first word packs class, element and length: 0x5084 is class 5, element 4, 4 bytes, and
  // 0x4028 is class 4, element 1, 8 bytes. Coordinates are signed 16-bit words, high byte first,
  // so 0x012C is 300 and 0xFFFB is -5.
  EXPECT_THAT(added(kOpLine), ElementsAre(0x50, 0x84, 0x00, 0xFF, 0x00, 0x00,  // LINE COLOUR
                                          0x40, 0x28, 0x00, 0x0A, 0x00, 0x14, 0x01, 0x2C, 0xFF, 0xFB));
  EXPECT_THAT(added(kOpLine), ElementsAre(0x40, 0x28, 0x00, 0x0A, 0x00, 0x14, 0x01, 0x2C, 0xFF, 0xFB));
  // Opcode 18 forgets the cache: the colour comes again.
  YYCgmRecord(kOpBegin);
  // 6 bytes of colour and 10 of line.
  EXPECT_EQ(added(kOpLine).size(), 16u);
}

TEST_F(PictureRecorder, TheHeaderNamesTheMetafileItsFontsAndTheVdcExtent) {
  const CgmWalk walk = walkCgmElements(store());
  ASSERT_TRUE(walk.error.empty()) << walk.error;
  ASSERT_EQ(walk.elements.size(), 18u);
  std::vector<std::pair<int, int>> kinds;
  for (const CgmElement& e : walk.elements) kinds.emplace_back(e.elementClass, e.id);
  EXPECT_THAT(kinds, ElementsAreArray(std::vector<std::pair<int, int>>{
                         {0, 1}, {1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}, {1, 13}, {1, 7}, {1, 10}, {0, 3},
                         {2, 3}, {2, 5}, {2, 2}, {3, 1}, {2, 6}, {0, 4}, {5, 18}}));
  EXPECT_EQ(walk.elements[0].string(0), "JQZ CGM File");
  EXPECT_EQ(walk.elements[2].string(0), "JQZ CGM driver v4");
  EXPECT_EQ(walk.elements[10].string(0), "JQZ CGM Data");
  // The first bytes: BEGIN METAFILE with 13 bytes of parameters and a pad.
  EXPECT_THAT(std::vector<std::uint8_t>(store().begin(), store().begin() + 16),
              ElementsAre(0x00, 0x2D, 12, 'J', 'Q', 'Z', ' ', 'C', 'G', 'M', ' ', 'F', 'i', 'l', 'e', 0x00));
  const CgmElement& fonts = walk.elements[7];
  // A short header has five bits for the length, and 31 in them announces the long form, so 260
  // bytes need a separate length word.
  EXPECT_TRUE(fonts.longForm);
  EXPECT_EQ(fonts.parameters.size(), 260u);
  EXPECT_EQ(fonts.string(0), "Courier New");
  EXPECT_EQ(walk.elements[5].parameters, (std::vector<std::uint8_t>{0, 1, 0, 16, 0, 16}));
  const CgmElement& extent = walk.elements[15];
  // The argument of word is a byte offset: 4 and 6 are the second corner. Both sides are scaled by
  // 25/3, so 612 points give 5100 and 792 give 6600.
  EXPECT_EQ(extent.word(4), 5100);
  EXPECT_EQ(extent.word(6), 6600);
  EXPECT_EQ(slot().drawingWidth, 5100);
  EXPECT_EQ(slot().drawingHeight, 6600);

  // At 25/3 the height would be 33333, beyond a signed 16-bit coordinate. The longer side is held
  // at 32767 and the other keeps the proportion: 3000 / 4000 * 32767 is 24575 after truncation.
  recordInto(3000, 4000);
  EXPECT_EQ(slot().drawingWidth, 24575);
  EXPECT_EQ(slot().drawingHeight, 32767);
}

TEST_F(PictureRecorder, TextsTakeTheLongFormFrom31BytesAndLongTextsAreCutAt254) {
  // Quality 2 gives restricted text, element 5, which carries the width to fit; quality 1 below
  // gives plain text, element 4.
  graphicsState().textQuality = 2;
  DeviceParams& p = deviceParams();
  p.text.assign(std::string(20, 'a'));
  p.ix[0] = 20;
  // The text runs from x 100 to x 300 at one height, hence the width of 200 expected below.
  p.x = {100.0f, 0.0f, 300.0f, 0.0f};
  p.y = {50.0f, 0.0f, 50.0f, 0.0f};
  CgmWalk walk = walkCgmElements(added(kOpText));
  ASSERT_TRUE(walk.error.empty()) << walk.error;
  const CgmElement& restricted = walk.elements.back();
  EXPECT_EQ(restricted.elementClass, 4);
  EXPECT_EQ(restricted.id, 5);
  EXPECT_TRUE(restricted.longForm);
  // Width and height take 4 bytes, the position 4, the final flag 2, the length byte 1 and the
  // characters 20. That is 31, the first size a short header cannot express, and it puts the
  // string at offset 10.
  EXPECT_EQ(restricted.parameters.size(), 31u);
  EXPECT_EQ(restricted.word(0), 200);  // the text's width
  EXPECT_EQ(restricted.string(10), std::string(20, 'a'));

  // A text of 260 characters keeps its length byte below 255.
  graphicsState().textQuality = 1;
  p.text.assign(std::string(260, 'b'));
  p.ix[0] = 300;
  walk = walkCgmElements(added(kOpText));
  ASSERT_TRUE(walk.error.empty()) << walk.error;
  const CgmElement& text = walk.elements.back();
  EXPECT_EQ(text.elementClass, 4);
  EXPECT_EQ(text.id, 4);
  // Offset 6 follows the position (4 bytes) and the final flag (2). A length byte of 255 would
  // instead announce a longer string with its own length word.
  EXPECT_EQ(text.parameters[6], 254);
  EXPECT_EQ(text.string(6), std::string(254, 'b'));
}

TEST_F(PictureRecorder, ALongPolylineGoesInPiecesSharingTheirEnds) {
  vertices(20000);
  const CgmWalk walk = walkCgmElements(added(kOpPolyline));
  ASSERT_TRUE(walk.error.empty()) << walk.error;
  std::vector<std::size_t> counts;
  std::vector<std::pair<int, int>> ends;
  for (const CgmElement& e : walk.elements) {
    // Attribute elements may stand among the pieces, so only polylines are counted.
    if (e.elementClass != 4 || e.id != 1) continue;
    counts.push_back(e.parameters.size() / 4);
    ends.emplace_back(e.word(0), e.word(2));
    ends.emplace_back(e.word(e.parameters.size() - 4), e.word(e.parameters.size() - 2));
  }
  // A length word has 15 bits for the size, and 8191 points of 4 bytes make 32764, the most whole
  // points that fit. The counts add up to 20002 because two vertices are written twice.
  EXPECT_THAT(counts, ElementsAre(8191u, 8191u, 3620u));
  // Vertex 8191 (x 190, y 8) ends the first piece and starts the second.
  EXPECT_EQ(ends[1], ends[2]);
  EXPECT_EQ(ends[1], (std::pair<int, int>{190, 8}));
  // The list holds start and end of each piece in turn, so entries 3 and 4 are the second joint
  // and entry 5 is the last vertex, k = 19999.
  EXPECT_EQ(ends[3], ends[4]);
  EXPECT_EQ(ends[5], (std::pair<int, int>{999, 19}));
}

TEST_F(PictureRecorder, AnElementThatDoesNotFitIsLeftOutWholeAndReportedOnce) {
  points({{1, 2}, {3, 4}});
  YYCgmRecord(kOpLine);  // the colour is cached
  slot().storeCapacity = static_cast<int>(store().size()) + 9;  // one byte short of a line
  const std::size_t before = store().size();
  const std::vector<std::string> reports = reportsOf([] {
    YYCgmRecord(kOpLine);
    YYCgmRecord(kOpLine);
  });
  EXPECT_THAT(reports, ElementsAre("Internal routine:YYGCGM1 Error=1062:CGM memory metafile full"));
  EXPECT_EQ(store().size(), before);
  EXPECT_TRUE(slot().truncated);
  // Being marked truncated does not close the store: a later element is still taken if it fits
  // into the 9 bytes left.
  YYCgmRecord(kOpLineType);  // 4 bytes still fit
  EXPECT_EQ(store().size(), before + 4);
  EXPECT_TRUE(walkCgmElements(store()).error.empty());
}

TEST_F(PictureRecorder, EveryDrawingOpcodeGivesWholeElementsToTheEnd) {
  // Two calls are needed so that the previous and the current colour differ; the half-tone fills
  // mix them, and 255 / 2 gives the 127 looked for below.
  IGrColourN(0x0000FF);
  IGrColourN(0xFF0000);
  YYCgmRecord(kOpColour);
  points({{10, 10}, {50, 20}, {60, 70}, {5, 40}});
  DeviceParams& p = deviceParams();
  p.x = {30.0f, 20.0f, 0.0f, 0.0f};
  p.y = {30.0f, 10.0f, 3.0f, 0.0f};
  // The loop relies on the drawing opcodes being numbered consecutively. Vertices are supplied
  // just before the two-colour polygon is sent.
  for (int opcode = kOpEllipseOutline; opcode <= kOpPolygonSolid; ++opcode) {
    if (opcode == kOpPolygonTwoColour) vertices(5);
    YYCgmRecord(opcode);
  }
  for (const int opcode : {kOpClip, kOpPixel, kOpLineType, kOpPenWidth, kOpFont, kOpTextAngle}) YYCgmRecord(opcode);
  // This sets the count to 4; the coordinates it fills in are replaced below by a square of side
  // 100.
  vertices(4);
  VertexBuffers& v = vertexBuffers();
  v.VertexColour = {0x0000FF, 0x00FF00, 0xFF0000, 0x00FF00};
  v.VertexX = {0.0f, 100.0f, 100.0f, 0.0f};
  v.VertexY = {0.0f, 0.0f, 100.0f, 100.0f};
  YYCgmRecord(kOpShadedPolygon);
  YYCgmRecord(kOpEndHardcopy);
  const CgmWalk walk = walkCgmElements(store());
  ASSERT_TRUE(walk.error.empty()) << walk.error;
  int interpolated = 0;
  int halftoneFills = 0;
  for (const CgmElement& e : walk.elements) {
    if (e.elementClass == 5 && e.id == 43) ++interpolated;
    if (e.elementClass == 5 && e.id == 23 && e.parameters == std::vector<std::uint8_t>{127, 0, 127, 0}) ++halftoneFills;
  }
  EXPECT_EQ(interpolated, 2);  // the square in two triangles
  EXPECT_EQ(halftoneFills, 6);  // red then blue: every half-tone fill halfway between them
  const CgmElement& last = walk.elements.back();
  EXPECT_EQ(std::pair(last.elementClass, last.id), std::pair(0, 2));
  const CgmElement& endPicture = walk.elements[walk.elements.size() - 2];
  EXPECT_EQ(std::pair(endPicture.elementClass, endPicture.id), std::pair(0, 5));

  // Reading a pixel of a picture answers -1.
  p.ix[0] = 5;
  YYCgmRecord(kOpReadPixel);
  EXPECT_EQ(p.ix[0], -1);
}

}  // namespace
}  // namespace orva
