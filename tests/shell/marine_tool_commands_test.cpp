// The marine tools through the command table: File > Import > Convert TEM3DE to SEGY shows the
// SEG-Y Output Parameters dialog, its answer kept for the run, Cancel keeping what was there, and
// nothing else touched; Edit > Hex/Float Conversion runs its dialog until OK; File > Import > Surface
// File reads a surface through its dialogs and writes the 3-D TEM model file of the worked example,
// and refuses a number of surfaces outside 1..10.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "formats/xyz/surface_grid.h"
#include "shell/shell.h"
#include "tests/shell/scripted_session.h"
#include "toolkit/dialog/dialog_fields.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/window/standard_dialogs.h"

namespace orva {
namespace {

namespace fs = std::filesystem;

constexpr int kConvertTem3deToSegy = 40206;
constexpr int kHexFloatConversion = 40205;
constexpr int kSegyDialog = 219;
constexpr int kAsciiHeader = 1178;
constexpr int kLittleEndian = 1174;
constexpr int kThirtyTwoBitInteger = 1170;

TEST(MarineToolCommands, TheSegyOptionsAnswerIsKeptForTheRunAndNothingElseChanges) {
  const fs::path examples = fs::absolute("../examples/EXAMPLES.OVP");  // before the session's own folder
  testing_support::ScriptedSession session{{"EXAMPLES.OVP"}};
  // The session's folder exists as soon as the session is constructed, so the database named on
  // its command line is copied in here, before start() looks for it.
  fs::copy_file(examples, session.folder() / "EXAMPLES.OVP");
  ASSERT_TRUE(session.start());
  Shell& shell = session.shell();
  // The count and the saved flag are taken before either run, so the comparison at the end of the
  // test covers the OK run and the Cancel run together.
  const int soundings = shell.Database.NumSoundings;
  const bool saved = shell.Database.Saved;
  {
    DialogScript script;
    script.whileShown(kSegyDialog).press(kAsciiHeader).press(kLittleEndian).press(kThirtyTwoBitInteger).press(
        kDialogButtonOk);
    session.command(kConvertTem3deToSegy, kRootWindow);
    ASSERT_EQ(script.shown().size(), 1u);
    EXPECT_EQ(script.shown()[0].caption, "SEG-Y Output Parameters");
  }
  EXPECT_FALSE(shell.Cancelled);
  // Format code 2 is SEG-Y's four-byte integer, matching the 32-bit integer button pressed in the
  // dialog.
  EXPECT_EQ(shell.SegyOptionsKept.formatCode, 2);
  EXPECT_FALSE(shell.SegyOptionsKept.bigEndian);
  EXPECT_FALSE(shell.SegyOptionsKept.ebcdicHeader);
  {
    // A second script in its own scope starts with an empty shown() list, so the count below is of
    // this run's dialogs alone.
    DialogScript script;
    script.whileShown(kSegyDialog).press(kAsciiHeader).press(kDialogButtonCancel);
    session.command(kConvertTem3deToSegy, kRootWindow);
    ASSERT_EQ(script.shown().size(), 1u);
  }
  EXPECT_TRUE(shell.Cancelled);
  EXPECT_EQ(shell.SegyOptionsKept.formatCode, 2) << "Cancel keeps the options";
  EXPECT_FALSE(shell.SegyOptionsKept.ebcdicHeader);
  EXPECT_EQ(shell.Database.NumSoundings, soundings);
  EXPECT_EQ(shell.Database.Saved, saved);
  EXPECT_TRUE(session.boxTexts().empty());
}

TEST(MarineToolCommands, HexFloatConversionRunsItsDialogUntilOk) {
  testing_support::ScriptedSession session;
  ASSERT_TRUE(session.start());
  DialogScript script;
  // 3F800000 is the IEEE 754 single with sign 0, biased exponent 127 and fraction 0, that is 1.0 x
  // 2^0. The value is exact, so the test can compare it with plain equality.
  script.whileShown(252).type(1478, "3F800000").press(1480).press(kDialogButtonOk);
  session.command(kHexFloatConversion, kRootWindow);
  ASSERT_EQ(script.shown().size(), 1u);
  EXPECT_EQ(script.shown()[0].caption, "Hex/Float Conversion");
  // The result is read from the dialog's field after the command has returned, so dialog 252 is
  // made current first and unloaded only once the field has been read.
  WDialogSelect(252);
  float real = 0.0f;
  WDialogGetReal(1479, real);
  EXPECT_EQ(real, 1.0f);
  WDialogUnload();
}

constexpr int kSurfaceFile = 40199;
constexpr int kAskIntegerDialog = 136;
constexpr int kAskIntegerField = 1167;

TEST(MarineToolCommands, SurfaceFileWritesTheModelFileOfTheSurfacesAndTheGridTyped) {
  testing_support::ScriptedSession session;
  ASSERT_TRUE(session.start());
  const fs::path surface = session.folder() / "seabed.dat";
  {
    // The inner scope closes the stream, so the whole file is on disk before the command reads it.
    std::ofstream out(surface);
    out << "X Y Z I J\n";
    for (int j = 1; j <= 3; ++j) {
      for (int i = 1; i <= 3; ++i) out << 10 * (i - 1) << ' ' << 10 * (j - 1) << " 50 " << i << ' ' << j << '\n';
    }
  }
  const fs::path model = session.folder() / "MODEL.DAT";
  StandardDialogScript files;
  // The answers are used in the order queued: the surface to read first, then the model file to
  // write.
  files.chooseFiles({surface.string()});
  files.chooseFiles({model.string()});
  session.dialogs.next().type(kAskIntegerField, "1").press(kDialogButtonOk);
  session.dialogs.whileShown(245).type(1458, "3").type(1459, "3").press(kDialogButtonOk);
  session.dialogs.whileShown(246)
      .type(1465, "25")
      .type(1466, "4")
      .type(1346, "10")
      .cell(1468, 2, 1, "10")
      .press(kDialogButtonOk);
  session.command(kSurfaceFile, kRootWindow);
  EXPECT_TRUE(session.boxTexts().empty()) << ::testing::PrintToString(session.boxTexts());
  EXPECT_EQ(session.dialogsShown(), (std::vector<int>{kAskIntegerDialog, 245, 246}));
  ASSERT_EQ(files.shown().size(), 2u);
  EXPECT_EQ(files.shown()[1].filter, "TEM3DE Model File|*.DAT|");
  EXPECT_EQ(files.shown()[1].title, "TEM3DE Model File");
  ASSERT_TRUE(fs::exists(model));
  std::ifstream in(model, std::ios::binary);
  const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // The grid the surface suggests (X0, Y0 0, steps 10, 3 x 3) with the depth typed: the worked example.
  const GridParameters grid{0, 0, 0, 10, 10, 25, 3, 3, 4};
  const std::vector<std::byte> header = modelFileHeader(grid);
  // The first 36 is the header's length in bytes; the other is the number of nodes, 3 x 3 x 4, at
  // four bytes each, which makes 180 bytes in all.
  ASSERT_EQ(bytes.size(), 36u + 4u * 36u);
  for (std::size_t b = 0; b < header.size(); ++b) EXPECT_EQ(static_cast<std::byte>(bytes[b]), header[b]) << b;
  std::vector<float> values(36);
  // Copying the bytes avoids reading floats through a char pointer that may not be aligned for
  // them.
  std::memcpy(values.data(), bytes.data() + 36, 4 * values.size());
  // The file holds conductivities, the reciprocals of resistivities in ohm-m. Each depth level
  // takes 3 x 3 = 9 values and the levels lie 25 apart, so index 9 opens z 25 and index 27 opens z
  // 75.
  EXPECT_FLOAT_EQ(values[0], 1.0f / 0.3f) << "sea water at z 0";
  EXPECT_FLOAT_EQ(values[9], 1.0f / 1.5f) << "sediments at z 25";
  EXPECT_FLOAT_EQ(values[27], 0.1f) << "below the surface at z 75";
  // Index 35 is 27 + 8, the far corner of the z 75 level. It is deeper than the surface's 50 but
  // keeps the sediments' value, because a node on that far edge counts as outside the surface.
  EXPECT_FLOAT_EQ(values[35], 1.0f / 1.5f) << "the last node is outside the surface";
}

TEST(MarineToolCommands, SurfaceFileRefusesNoSurfaceAndMoreThanTen) {
  testing_support::ScriptedSession session;
  ASSERT_TRUE(session.start());
  StandardDialogScript files;
  // These are the nearest counts on either side of the accepted range 1 to 10. Both go through one
  // session, so the second also shows that the command can be run again after a refusal.
  for (const char* count : {"0", "11"}) {
    session.dialogs.next().type(kAskIntegerField, count).press(kDialogButtonOk);
    session.command(kSurfaceFile, kRootWindow);
  }
  EXPECT_TRUE(files.shown().empty()) << "no file asked for";
  // The box texts accumulate over the session, so the same message is expected once for each
  // refused count.
  EXPECT_EQ(session.boxTexts(), (std::vector<std::string>{"The number of surface files must be 1 to 10",
                                                          "The number of surface files must be 1 to 10"}));
}

}  // namespace
}  // namespace orva
