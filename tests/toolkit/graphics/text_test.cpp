// Fonts, quality and size of plotted text, justification and text output on the devices, the stroke
// renderer and the character mapping.

#include "tests/toolkit/graphics/graphics_fixture.h"
#include "toolkit/graphics/attributes.h"
#include "toolkit/graphics/segment_clipping.h"
#include "toolkit/graphics/stroke_font.h"
#include "toolkit/graphics/text_fonts.h"
#include "toolkit/graphics/text_output.h"
#include "toolkit/graphics/text_state.h"
#include "toolkit/graphics/units.h"

#include <gmock/gmock.h>

#include <span>
#include <string>

namespace orva {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing_support::GraphicsTest;
using testing_support::RecordedCommand;
using testing_support::RecordingDevice;

// Follows text from its settings (size, quality, font, justification) to the commands that reach
// the recording devices. SetUp makes one user unit equal one pixel and matches the screen's cell
// to the requested one, so expected positions can be written as multiples of cell(). IGrTextOut
// then leaves commands to read back: 25 asks for an extent, 22 draws text, 2 a line and 16 a
// polygon. Settings and the current stroke font are shared state, which is why tests that alter
// them often end by putting them back.
class Text : public GraphicsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    // An area change also makes the text state follow, so it comes before the cell counts are
    // fixed by hand. Clearing the devices comes last, so that a test sees only the commands it
    // causes itself.
    IGrArea(0, 0, 1, 1);
    IGrUnits(0, 0, kWidth - 0.01F, kHeight - 0.01F);  // one user unit per pixel
    // The screen's font cell equals the requested cell.
    state().cellsAcross = kWidth / cell();
    state().cellsDown = kHeight / (state().charHeight * (kHeight - 0.01F));
    devices.clear();
  }

  // Width of one character in pixels: at the relative width 1/75 it is 399.99 / 75, about 5.33. It
  // equals user units only while the area is the whole surface and the units are those of SetUp.
  static float cell() { return state().charWidth * (kWidth - 0.01F); }
};

TEST_F(Text, SizesFontNumbersAndQualities) {
  IGrTextSizeRel(0, 0);
  EXPECT_FLOAT_EQ(state().charWidth, 1.0F / 75);
  EXPECT_FLOAT_EQ(state().charHeight, 1.0F / 25);
  // Sizes of zero or less select the defaults. IGrTextSizeRel gives a height of 1/25, whereas
  // YYTextSize takes kDefaultCharHeight.
  YYTextSize(0, -1);
  EXPECT_FLOAT_EQ(state().charWidth, 1.0F / 75);
  EXPECT_FLOAT_EQ(state().charHeight, kDefaultCharHeight);
  YYTextSize(0.02F, 0.05F);
  // Width 0.02 over the limit 0.01 gives the factor 0.5, which is applied to both sizes, so 0.05
  // becomes 0.025. A limit of 0 leaves its axis unlimited; otherwise the height would shrink to
  // nothing here.
  YYTextSizeLimit(0.01F, 0);
  EXPECT_FLOAT_EQ(state().charWidth, 0.01F);
  EXPECT_FLOAT_EQ(state().charHeight, 0.025F) << "the height scaled alike";
  YYTextSizeLimit(0.5F, 1);
  YYTextSizeLimit(0, 0);
  EXPECT_FLOAT_EQ(state().charWidth, 0.01F) << "never enlarged";
  EXPECT_FLOAT_EQ(state().charHeight, 0.025F);

  IGrTextQuality("H");
  // One font number sets both family and style: 6 gives family 3 in italic, and 3 further down
  // gives bold. At quality 0 the family part is ignored, but the style still changes.
  IGrTextFontNumber(6);
  EXPECT_EQ(state().fontFamily, 3);
  EXPECT_EQ(state().textStyle, 2) << "italic";
  IGrTextQuality("F");
  EXPECT_EQ(state().textQuality, 0);
  EXPECT_EQ(state().fontFamily, 1);
  IGrTextFontNumber(6);
  EXPECT_EQ(state().fontFamily, 1) << "quality 0 keeps the fixed family";
  IGrTextFontNumber(3);
  EXPECT_EQ(state().textStyle, 1) << "bold";
  // The letter is accepted in lower case too, and leaving quality 0 moves the family off the fixed
  // one.
  IGrTextQuality("p");
  EXPECT_EQ(state().textQuality, 1);
  EXPECT_EQ(state().fontFamily, 2);
}

TEST_F(Text, ANamedFamilyWithoutATypefaceReports1058OnceAndFallsBack) {
  EXPECT_THAT(reportsOf([] { WGrTextFont(100); }),
              ElementsAre("Routine:WGrTextFont Error=1058:No name specified for user-defined font"));
  EXPECT_EQ(state().fontFamily, 0);
  EXPECT_EQ(state().effectiveFamily, 2) << "quality 2 falls back to swiss";
  // The leading nullopt arguments leave out kind and style, so this call only supplies the missing
  // name; with a typeface present there is nothing to report.
  EXPECT_TRUE(reportsOf([] { WGrTextFont(std::nullopt, std::nullopt, 0, 0, "Serif"); }).empty());
  EXPECT_EQ(state().typeface.str(), "Serif");
  WGrTextFont(1, 2);
  EXPECT_EQ(state().strokeMode, 1);
  EXPECT_FLOAT_EQ(state().slant, 0.4663F) << "italic stroke text is slanted";
  WGrTextFont(2);
  EXPECT_EQ(state().strokeMode, 0);
  // Without this the font commands of the calls above would hide whether kind 999 sends anything.
  devices.clear();
  WGrTextFont(999);
  EXPECT_THAT(devices.screen.opcodes(), IsEmpty()) << "an unknown kind is no change";
  // Selecting family 101 resets the quality to 0 and announces the font once, with opcode 21.
  WGrTextFont(101);
  EXPECT_EQ(state().textQuality, 0);
  EXPECT_THAT(devices.screen.opcodes(), ElementsAre(21));
}

TEST_F(Text, TheHardcopysRotationCapabilityDecidesBetweenDeviceAndStrokeText) {
  state().hardcopyInfo.textCapability = 8;
  state().hardcopyInfo.textRotation = 1;
  // A threshold of 1 and the aspect check switched off keep size and aspect out of the choice, so
  // that only the angle and the device's capabilities vary below.
  state().hardcopyInfo.textSizeThreshold = 1.0F;
  state().aspectCheckHardcopy = 0;
  state().totalAngle = 0.5F;
  // True means stroke text. With textRotation 1 the device still takes an angle of 0.5 but not
  // 1.5; with textRotation 360 it takes 1.5 as well.
  EXPECT_FALSE(YYFontChoice(1, 10, 10));
  state().totalAngle = 1.5F;
  EXPECT_TRUE(YYFontChoice(1, 10, 10));
  state().hardcopyInfo.textRotation = 360;
  EXPECT_FALSE(YYFontChoice(1, 10, 10));
  // The rotation is still 360 here, so the missing text capability alone forces the strokes.
  state().hardcopyInfo.textCapability = 0;
  EXPECT_TRUE(YYFontChoice(1, 10, 10)) << "a device without text";
  state().totalAngle = 0;
}

TEST_F(Text, CentredTextStartsHalfItsLengthBeforeThePointAndThePenEndsHalfACellAfterIt) {
  IGrTextJustify(1);
  IGrTextOut(100, 150, "0123456789");
  const std::vector<RecordedCommand> texts = devices.screen.withOpcode(22);
  ASSERT_EQ(texts.size(), 1U);
  const RecordedCommand& text = texts[0];
  // Ten characters centred on 100 reach five cells to either side, so the start lies at 100 less 5
  // cells.
  EXPECT_NEAR(text.params.x[0], 100 - 5 * cell(), 1e-3);
  EXPECT_EQ(text.params.ix[0], 10);
  EXPECT_EQ(text.params.text.str(), "0123456789");
  // The text ends 5 cells after the point, and the pen goes another half cell on: 5 + 0.5 = 5.5
  // cells.
  EXPECT_NEAR(state().penX, 100 + 5.5F * cell(), 1e-3);
  EXPECT_NEAR(state().penY, 150, 1e-3);

  IGrTextJustify(2);
  IGrTextOut(100, 150, "abc");
  EXPECT_NEAR(state().penX, 100 + cell(), 1e-3) << "right-justified text leaves the pen a cell on";
  IGrTextJustify(0);
  // Without coordinates the text starts at the pen, which the right-justified text left at 100
  // plus one cell. Left justification makes that pen position the start itself.
  IGrTextOut(std::nullopt, std::nullopt, "ab ");
  EXPECT_NEAR(devices.screen.withOpcode(22).back().params.x[0], 100 + cell(), 1e-3) << "from the pen position";
  EXPECT_EQ(devices.screen.withOpcode(22).back().params.ix[0], 3) << "trailing blanks count";
}

TEST_F(Text, CharactersCrossingTheClipEdgeAreDroppedWhole) {
  IGrTextJustify(0);
  // In cells, a begins at -2.5, b at -1.5 and c at -0.5. The c covers -0.5 to 0.5 and so straddles
  // the edge, and it is dropped whole rather than cut. The first character kept, d, begins at -2.5
  // + 3 = 0.5.
  IGrTextOut(-2.5F * cell(), 150, "abcdefg");
  const std::vector<RecordedCommand> texts = devices.screen.withOpcode(22);
  ASSERT_EQ(texts.size(), 1U);
  const RecordedCommand& text = texts[0];
  EXPECT_EQ(text.params.text.str(), "defg") << "the first three cross the left edge";
  EXPECT_NEAR(text.params.x[0], 0.5F * cell(), 1e-3) << "moved on by three advances";
  devices.clear();
  IGrTextOut(kWidth + 10.0F, 150, "abc");
  EXPECT_THAT(devices.screen.withOpcode(22), IsEmpty()) << "no character inside";
}

// Proportional text goes to the screen as one string, measured by the screen while it alone is
// drawn to (the recording screen answers no extent: the width table stands in). With a hardcopy
// open the width table measures it and the screen gets it character by character; a hardcopy that
// places proportional text as whole strings gets it whole (piece 3), another character by character.
TEST_F(Text, ProportionalTextIsOneStringOnTheScreenAloneAndOnAHardcopyThatPlacesWholeStrings) {
  IGrTextQuality("P");
  IGrTextJustify(0);
  // A change of quality can send a font command, which would upset the exact opcode list below.
  devices.clear();
  IGrTextOut(10, 150, "iW");
  ASSERT_THAT(devices.screen.opcodes(), ElementsAre(25, 25, 22)) << "the screen measures it, then draws it whole";
  // The string starts a little to the right of the given point: by 0.14 of the width of the i,
  // which the width table puts at 0.46 of a cell.
  const float bearing = 0.14F * 0.46F * cell();
  EXPECT_NEAR(devices.screen.commands[2].params.x[0], 10 + bearing, 1e-3);
  EXPECT_EQ(devices.screen.commands[2].params.text.str(), "iW");
  EXPECT_EQ(devices.screen.commands[2].params.ix[0], 2);

  for (const int whole : {0, 1}) {
    SCOPED_TRACE(whole);
    // The device's report is changed before the hardcopy is opened, so that the opened side works
    // with this round's flag.
    devices.hardcopy.report.wholeProportionalText = whole;
    openHardcopy();
    IGrTextOut(10, 150, "iW");
    const RecordingDevice* byCharacter[] = {&devices.screen, &devices.hardcopy};
    // With the flag at 0 the loop checks both devices; with 1 it stops after the screen, since the
    // hardcopy then gets a single command and is checked separately below.
    for (const RecordingDevice* side : std::span(byCharacter, whole == 0 ? 2 : 1)) {
      ASSERT_THAT(side->opcodes(), ElementsAre(22, 22)) << "the width table measures it, no side is asked";
      // The second character starts one advance after the first, and the advance of i is 0.46 of a
      // cell. The bearing shifts both alike and drops out of the difference.
      EXPECT_NEAR(side->commands[1].params.x[0] - side->commands[0].params.x[0], 0.46F * cell(), 1e-3);
      EXPECT_EQ(side->commands[1].params.text.str(), "W");
    }
    if (whole != 0) {
      ASSERT_THAT(devices.hardcopy.opcodes(), ElementsAre(22));
      const RecordedCommand& text = devices.hardcopy.commands[0];
      EXPECT_EQ(text.params.text.str(), "iW");
      EXPECT_EQ(text.params.ix[0], 2);
      EXPECT_EQ(text.params.ix[1], 3) << "a whole string";
      EXPECT_NEAR(text.params.x[0], 10 + bearing, 1e-3);
    }
    // Ends the hardcopy, so that the next round opens it again with the other flag.
    IGrHardCopy("S");
  }
  IGrTextQuality("F");
}

// A hardcopy driver places a text request by the justification between its start and its end,
// except proportional text on a hardcopy that does not place it as whole strings: the toolkit
// places it a character at a time, each at its start.
TEST_F(Text, AHardcopyDriverJustifiesEveryTextButOnePlacedACharacterAtATime) {
  struct Case {
    int quality;
    int whole;   // the hardcopy's flag of whole proportional strings
    int placed;  // the justification the driver applies to a right-justified text
  };
  // The flag matters at quality 1 alone: there a right-justified text gives 2 with the flag and 0
  // without. At qualities 0 and 2 the result is 2 either way. A driver that justified single
  // characters again would shift each one away from the start already worked out for it.
  for (const Case c : {Case{0, 0, 2}, Case{0, 1, 2}, Case{2, 0, 2}, Case{2, 1, 2}, Case{1, 1, 2}, Case{1, 0, 0}}) {
    state().textQuality = c.quality;
    state().hardcopyInfo.wholeProportionalText = c.whole;
    IGrTextJustify(2);
    EXPECT_EQ(hardcopyTextJustification(), c.placed) << "quality " << c.quality << ", whole " << c.whole;
  }
  state().textQuality = 0;
  state().hardcopyInfo.wholeProportionalText = 0;
  IGrTextJustify(1);
}

TEST_F(Text, AnOpenHardcopyGetsItsOwnPassAndStrokeTextGoesToBothAtOnce) {
  openHardcopy();
  IGrTextOut(50, 50, "ab");
  // Each pass asks its own side for extents (opcode 25) while it clips.
  EXPECT_THAT(devices.screen.opcodes(), ElementsAre(25, 22));
  EXPECT_THAT(devices.hardcopy.opcodes(), ElementsAre(25, 22));
  // Command 0 is the extent question, so the text itself is command 1.
  EXPECT_EQ(devices.hardcopy.commands[1].params.ix[1], 3) << "a whole string";
  // The hardcopy's pass runs with the screen switched off, which keeps it from drawing the same
  // text there a second time.
  EXPECT_EQ(devices.hardcopy.commands[1].screenOn, 0);

  devices.clear();
  // Stroke text is sent as lines and polygons, which go to both sides in one go; there is no pass
  // per side and no extent question.
  WGrTextFont(1);
  IGrTextOut(50, 50, "-");
  EXPECT_THAT(devices.screen.opcodes(), ElementsAre(2)) << "a two-point run is one line";
  EXPECT_THAT(devices.hardcopy.opcodes(), ElementsAre(2));
  WGrTextFont(2);
}

TEST_F(Text, ASmallDeviceFontFallsBackToStrokesOnThatSideOnly) {
  state().screenInfo.textSizeThreshold = 0;  // every cell is above it: strokes on the screen
  state().screenInfo.textCapability = 8;
  openHardcopy();
  IGrTextOut(50, 50, "1");
  EXPECT_THAT(devices.screen.opcodes(), ElementsAre(16)) << "the 1 of the fixed stroke font: one filled outline";
  EXPECT_THAT(devices.hardcopy.opcodes(), ElementsAre(25, 22)) << "device text on the hardcopy";
  // The strokes were meant for one side's pass only. If the mode or the font stayed changed, later
  // text would come out as strokes on the hardcopy too.
  EXPECT_EQ(state().strokeMode, 0);
  EXPECT_EQ(currentStrokeFont().fileName.str(), "standard.chr") << "the stroke font is put back";
}

TEST_F(Text, UnderlinesFollowFlatTextButNotStackedText) {
  WGrTextFont(std::nullopt, 4);
  devices.clear();
  IGrTextOut(50, 50, "ab");
  ASSERT_EQ(devices.screen.withOpcode(22).size(), 1U);
  ASSERT_EQ(devices.screen.withOpcode(2).size(), 1U);
  const RecordedCommand line = devices.screen.withOpcode(2)[0];
  // Two characters give a line two cells long, and a y below 50 puts it under the baseline.
  EXPECT_NEAR(line.params.x[1] - line.params.x[0], 2 * cell(), 1e-3);
  EXPECT_LT(line.params.y[0], 50);
  devices.clear();
  // The third argument stacks the characters; the two left out keep the justification as it was.
  // One text command still arrives, so only the underline is left off.
  IGrTextJustify(std::nullopt, std::nullopt, 1);
  IGrTextOut(50, 200, "ab");
  EXPECT_EQ(devices.screen.withOpcode(22).size(), 1U);
  EXPECT_THAT(devices.screen.withOpcode(2), IsEmpty()) << "no underline on stacked text";
  IGrTextJustify(std::nullopt, std::nullopt, 0);
  WGrTextFont(std::nullopt, 0);
}

TEST_F(Text, ControlAndUnassignedCodesAreBlanksAndTheEuroNeedsItsGlyph) {
  // Besides the control codes, 129 and 141 have no character in Windows-1252, and 160 is the
  // no-break space. Each of them becomes 32, an ordinary blank.
  for (const int code : {0, 9, 31, 127, 129, 141, 160}) EXPECT_EQ(mappedCharacter(code), 32) << code;
  EXPECT_EQ(mappedCharacter(128), 128);
  EXPECT_EQ(mappedCharacter('A'), 'A');
  EXPECT_EQ(mappedCharacter(233), 233);
  // Code 128 depends on this flag of the current stroke font: with 0 it turns into a blank instead
  // of reaching a glyph that is not there. Font number 7 below does the same to 233.
  currentStrokeFont().glyph127 = 0;
  EXPECT_EQ(mappedCharacter(128), 32);
  currentStrokeFont().fontNumber = 7;
  EXPECT_EQ(mappedCharacter(233), 32);
  // Loads the standard font again, which undoes both direct changes to the shared stroke font.
  YYFontStandard();
}

TEST_F(Text, ExtentsCountCharactersOrWidths) {
  EXPECT_FLOAT_EQ(IGrTextExtent("abc", 0, 3), 3);
  EXPECT_FLOAT_EQ(IGrTextExtent("abc", 0, 99), 3) << "the count is cut to the text";
  IGrTextQuality("P");
  // Proportional text adds up widths in cells: 0.46 for i, 1.50 for W, 0.74 for 0x80 and 0.70 for
  // 0x01, together 3.40. Fixed text above counts 1 for each character.
  EXPECT_FLOAT_EQ(IGrTextExtent("iW\x80\x01", 0, 4), 0.46F + 1.50F + 0.74F + 0.70F);
  IGrTextQuality("F");
}

TEST_F(Text, AFilledFontDrawsPolygonsOnly) {
  // With lineFont 0 the runs are filled outlines. Even the two-point run of the minus sign, a line
  // with opcode 2 in a line font, then has to arrive as opcode 16.
  currentStrokeFont().lineFont = 0;
  WGrTextFont(1);
  IGrTextOut(50, 50, "A-");
  for (const RecordedCommand& command : devices.screen.commands) EXPECT_EQ(command.opcode, 16);
  std::size_t runs = 0;
  // The expected number is counted from the font's own glyph data and not written as a constant,
  // so it stays right if the glyphs change.
  for (const int code : {'A', '-'}) forEachGlyphRun(glyphData(currentStrokeFont(), code), [&](auto) { ++runs; });
  EXPECT_EQ(devices.screen.commands.size(), runs) << "one polygon per run";
  EXPECT_EQ(state().hatchStyle, 0) << "the fill style comes back";
  WGrTextFont(2);
  YYFontStandard();
}

TEST_F(Text, TheFontSaveKeepsTheGlyph127Flag) {
  // Argument 1 saves the font and 2 restores it. The file name returns to standard.chr after
  // another font was loaded, while glyph127 still reads 1.
  YYTextStateSave(1);
  YYFontLoad({1, 1, 1, 1, 8, 0, 0}, 0, "other.chr", "", {}, {});
  currentStrokeFont().glyph127 = 1;
  YYTextStateSave(2);
  EXPECT_EQ(currentStrokeFont().fileName.str(), "standard.chr");
  EXPECT_EQ(currentStrokeFont().glyph127, 1);
  // The clip edge itself counts as inside. The clip test allows 0.001 beyond it, so -0.01 is
  // already outside.
  EXPECT_TRUE(YYPointInClip(0, 0));
  EXPECT_FALSE(YYPointInClip(-0.01F, 0));
}

}  // namespace
}  // namespace orva
