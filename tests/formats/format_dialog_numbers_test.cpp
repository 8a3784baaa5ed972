// The number fields of the file formats' dialogs held to the rule through their real dialogs: the
// SEG-Y parameters, the surface columns and mesh, the grid generation, a Flat File Columns dialog
// and the TEM values of the XYZ File Columns dialog refuse 1E39, 1,5, 1,000, a pasted word and an
// emptied field by the field's name with nothing stored (a negative depth, sample interval or row
// too), and good texts are stored exactly; the hex conversion's real is held to it the same way by
// its own button.

#include "data/data_type.h"
#include "formats/flat/flat_column_dialogs.h"
#include "formats/flat/flat_import.h"
#include "formats/xyz/hex_float_dialog.h"
#include "formats/xyz/segy_params_dialog.h"
#include "formats/xyz/surface_file.h"
#include "formats/xyz/surface_grid.h"
#include "formats/xyz/xyz_columns_dialog.h"
#include "formats/xyz/xyz_import_buffer.h"
#include "tests/support/number_dialog_cases.h"
#include "tests/support/program_resources.h"
#include "toolkit/core/error_report.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/grid/grid_window.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <vector>

namespace orva {
namespace {

using testing_support::kBelowZeroWords;
using testing_support::noSteps;
using testing_support::NumberDialogCase;

// The sample interval is refused at zero as well as below it, so it has its own wording, while the
// water depth beside it uses the below-zero words.
constexpr std::string_view kNotAbove0 = "not above 0, where the field takes only numbers above 0";
// The upper end is the largest 32-bit signed integer. Only the start and stop row fields expect
// this wording; the column fields in the same dialog keep the default.
constexpr std::string_view kRowRange = "outside 1 to 2147483647, the numbers the field takes";

class FormatDialogNumbers : public ::testing::Test {
 protected:
  void SetUp() override {
    WErrorMode(0);
    installGridFieldMaker();
  }
};

TEST_F(FormatDialogNumbers, TheSegyParametersAreHeldToTheRule) {
  // The dialog writes into these locals and the getters read them back, so both capture by
  // reference. The real numbers typed, 1500 and 0.5, are exact in binary, so widening the stored
  // float to double brings in no rounding difference.
  float depth = 850.0f;
  float interval = 0.004f;
  int component = 3;
  int firstStation = 1;
  int firstSource = 1;
  bool cancel = false;
  const NumberDialogCase segy{
      "SEG-Y parameters",
      254,
      true,
      [&] {
        // The starting values differ from every number the case types (850 against 1500, 1 against
        // 101 and 7), so a refused text that was stored anyway cannot pass for an unchanged value.
        depth = 850.0f;
        interval = 0.004f;
        firstStation = firstSource = 1;
      },
      [&] { SegyParamsDialog(depth, interval, component, 512, 40, firstStation, firstSource, cancel); },
      noSteps,
      {{1490, "Number stations starting at", [&] { return static_cast<double>(firstStation); }, true, "101", 101.0},
       {1491, "Number souces starting at", [&] { return static_cast<double>(firstSource); }, true, " 7 ", 7.0},
       {1346, "Water Depth", [&] { return static_cast<double>(depth); }, false, "1.5e3", 1500.0, kBelowZeroWords,
        {}, "-5."},
       {1426, "Sample Interval (S)", [&] { return static_cast<double>(interval); }, false, "0.5", 0.5, kNotAbove0,
        {}, "-5.000"}}};
  testing_support::expectNumberFieldsHeldToTheRule(segy);
}

TEST_F(FormatDialogNumbers, TheSurfaceColumnsAndMeshAreHeldToTheRule) {
  SurfaceColumns columns;
  SurfaceMesh mesh;
  FlatFile file;
  // The dialog gets its file as this in-memory record, so the test writes nothing to disk.
  file.bareName = "SEABED.DAT";
  file.preview = "X Y Z I J\n0 0 50 1 1\n";
  bool cancel = false;
  // Turns a member pointer into a getter. The member pointer is captured by copy because the
  // getter is called after this helper has returned, while columns is captured by reference so
  // that each call sees what the dialog last stored.
  const auto column = [&columns](int SurfaceColumns::*member) {
    return [&columns, member] { return static_cast<double>(columns.*member); };
  };
  const auto step = [&mesh](float SurfaceMesh::*member) {
    return [&mesh, member] { return static_cast<double>(mesh.*member); };
  };
  // The typed column numbers and counts are all different (4, 5 and 7 to 11), so a text stored in
  // the wrong member shows up as a wrong value.
  const NumberDialogCase cases[] = {
      {"surface columns", 245, false,
       [&] {
         columns = SurfaceColumns{};
         // Set after the reset to defaults, which would otherwise overwrite them. Both counts
         // start at 3, apart from the 4 and 5 that are typed.
         columns.nX = columns.nY = 3;
       },
       [&] { GetColsSurf(columns, file, cancel); }, noSteps,
       {{1458, "No. X values", column(&SurfaceColumns::nX), true, " 4 ", 4.0},
        {1459, "No. Y values", column(&SurfaceColumns::nY), true, "5", 5.0},
        {1275, "Column for X", column(&SurfaceColumns::x), true, "7", 7.0},
        {1277, "Column for Y", column(&SurfaceColumns::y), true, " 8 ", 8.0},
        {1281, "Column for Z", column(&SurfaceColumns::z), true, "9", 9.0},
        {1284, "Column for I", column(&SurfaceColumns::i), true, "10", 10.0},
        {1457, "Column for J", column(&SurfaceColumns::j), true, "11", 11.0}}},
      {"surface mesh", 256, false, [&] { mesh = SurfaceMesh{}; }, [&] { GridParamsDialog(mesh, cancel); }, noSteps,
       {{1460, "X", step(&SurfaceMesh::x0), false, "-1.5e3", -1500.0},
        {1463, "DX", step(&SurfaceMesh::dx), false, " 2 ", 2.0},
        {1461, "Y", step(&SurfaceMesh::y0), false, "1.5", 1.5},
        {1464, "DY", step(&SurfaceMesh::dy), false, "12.5", 12.5}}},
  };
  for (const NumberDialogCase& c : cases) testing_support::expectNumberFieldsHeldToTheRule(c);
}

TEST_F(FormatDialogNumbers, TheGridGenerationIsHeldToTheRule) {
  SurfaceRecord surface;
  // A fatal check: without a prepared 3 by 3 surface the test stops here and the dialog is not
  // opened.
  ASSERT_TRUE(prepareSurface(surface, 3, 3));
  surface.conductivity = 0.1f;
  // The vector holds a copy, so the conductivity has to be set before this line; later changes to
  // surface would not reach the dialog.
  std::vector<SurfaceRecord> surfaces{surface};
  GridParameters grid;
  GridMaterials materials;
  bool cancel = false;
  // The member type is deduced, so one helper serves both the real origins and steps and the
  // whole-number cell counts.
  const auto axis = [&grid](auto GridParameters::*member) {
    return [&grid, member] { return static_cast<double>(grid.*member); };
  };
  const auto resistivity = [&materials](float GridMaterials::*member) {
    // The dialog shows a resistivity but the member holds its reciprocal, so the getter inverts
    // it: a member of 0.5 reads as 2, and one of 2 as 0.5. The typed numbers are powers of two,
    // which keeps both divisions exact.
    return [&materials, member] { return static_cast<double>(1.0f / (materials.*member)); };
  };
  const NumberDialogCase gridGeneration{
      "grid generation",
      246,
      false,
      [&] {
        grid = GridParameters{0, 0, 0, 10, 10, 25, 3, 3, 4};
        // The first two values are written as reciprocals, matching the getter that inverts them;
        // the third is given directly.
        materials = GridMaterials{1.0f / 0.3f, 1.0f / 1.5f, 10};
      },
      [&] { GridGenDialog(surfaces, grid, materials, cancel); },
      noSteps,
      {{1460, "X", axis(&GridParameters::x0), false, "-1.5e3", -1500.0},
       {1463, "DX", axis(&GridParameters::dx), false, " 2 ", 2.0},
       {1395, "NX", axis(&GridParameters::nx), true, "5", 5.0},
       {1461, "Y", axis(&GridParameters::y0), false, "1.5", 1.5},
       {1464, "DY", axis(&GridParameters::dy), false, "12.5", 12.5},
       {1062, "NY", axis(&GridParameters::ny), true, " 6 ", 6.0},
       {1462, "Z", axis(&GridParameters::z0), false, "-2", -2.0},
       {1465, "DZ", axis(&GridParameters::dz), false, "0.5", 0.5},
       {1466, "NZ", axis(&GridParameters::nz), true, "7", 7.0},
       {1347, "Sea Water", resistivity(&GridMaterials::seaWater), false, " 2 ", 2.0},
       {1346, "Thickness", [&materials] { return static_cast<double>(materials.seaThickness); }, false, "1.5e3", 1500.0},
       {1467, "Sediments", resistivity(&GridMaterials::sediments), false, "0.5", 0.5}}};
  testing_support::expectNumberFieldsHeldToTheRule(gridGeneration);
}

TEST_F(FormatDialogNumbers, AFlatFileColumnsDialogIsHeldToTheRule) {
  int frequency = 1;
  int inPhase = 3;
  int quadrature = 4;
  int first = 2;
  // Starts negative, and the getters of both rows compare magnitudes with std::abs: this -1 reads
  // as 1, and a typed 9 reads as 9 whichever sign is stored.
  int last = -1;
  FlatFile file;
  file.bareName = "example.xyz";
  file.preview = "FREQ IP Q\n1 2 3\n";
  bool cancel = false;
  // The parameter has to be a reference: the getter then refers to the caller's own int and
  // follows the dialog's changes. Taken by value, it would refer to a copy that is gone once the
  // helper returns.
  const auto stored = [](const int& value) { return [&value] { return static_cast<double>(value); }; };
  const NumberDialogCase fem{
      "frequency EM columns",
      131,
      false,
      [&] {
        frequency = 1;
        inPhase = 3;
        quadrature = 4;
        first = 2;
        last = -1;
      },
      [&] { GTCOLSMM(frequency, inPhase, quadrature, first, last, file, 1, "the data's unit (percent)", cancel); },
      noSteps,
      {{1133, "Column for Freq", stored(frequency), true, " 2 ", 2.0},
       {1134, "Column for In-Phase", stored(inPhase), true, "5", 5.0},
       {1135, "Column for Quad", stored(quadrature), true, "6", 6.0},
       {1047, "Start Reading at Row", [&first] { return static_cast<double>(std::abs(first)); }, true, " 3 ", 3.0, kRowRange},
       {1049, "Stop Reading at Row", [&last] { return static_cast<double>(std::abs(last)); }, true, "9", 9.0, kRowRange}}};
  testing_support::expectNumberFieldsHeldToTheRule(fem);
}

TEST_F(FormatDialogNumbers, TheTemValuesOfTheXyzColumnsAreHeldToTheRule) {
  const std::filesystem::path file = std::filesystem::path(::testing::TempDir()) / "numbers_fixed_loop.xyz";
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before the dialog is given its name.
  std::ofstream(file) << "LINE 1\n1000 2000 15 0 1e-5 3.2\n";
  FileNameField name;
  name.assign(file.string());
  // The dialog call takes no TEM values as arguments; they are set and read through this shared
  // buffer, which must therefore be bound by reference.
  XyzImportBuffer& buffer = xyzImportBuffer();
  const auto kept = [&buffer](float XyzImportBuffer::*member) {
    return [&buffer, member] { return static_cast<double>(buffer.*member); };
  };
  int lineFeeds = 0;
  bool cancel = false;
  const NumberDialogCase temValues{
      "XYZ TEM columns",
      kXyzTemColumnsDialog,
      true,
      [&buffer] {
        // Set again on each reset, together with the four values, so that each showing starts from
        // the fixed-loop data type.
        XyzImportTemplate().DataType.assign(kFixedLoopTEM);
        buffer.loopX = 100.0f;
        buffer.loopY = 50.0f;
        buffer.receiverX = 5.0f;
        buffer.receiverY = 6.0f;
      },
      [&] { GTCOLSXYZ(name, 4, lineFeeds, cancel); },
      noSteps,
      {{1227, "Loop Size", kept(&XyzImportBuffer::loopX), false, "1.5e3", 1500.0},
       {1228, "Loop Size", kept(&XyzImportBuffer::loopY), false, " 2 ", 2.0},
       {1229, "Rx Coil Position (x,y)", kept(&XyzImportBuffer::receiverX), false, "-1.5", -1.5},
       {1230, "Rx Coil Position (x,y)", kept(&XyzImportBuffer::receiverY), false, "12.5", 12.5}}};
  testing_support::expectNumberFieldsHeldToTheRule(temValues);
  std::filesystem::remove(file);
}

// The conversion to hex reads the real by the rule too: its button is no OK, a refused text leaves
// the hex digits as they were, and a good one is converted exactly (read back from the hex digits).
TEST_F(FormatDialogNumbers, TheRealOfTheHexConversionIsHeldToTheRule) {
  constexpr int kHexDialog = 252;
  constexpr int kHexField = 1478;
  constexpr int kHexToFloat = 1480;
  constexpr int kFloatToHex = 1481;
  // Reads the result from the hex field, not from the real field that was typed into, so it proves
  // that the conversion ran. For 1500 the digits are 44BB8000.
  const auto convertedReal = [] {
    WDialogSelect(kHexDialog);
    std::array<char, 16> hex{};
    WDialogGetString(kHexField, hex);
    std::uint32_t bits = 0;
    const std::string_view digits(hex.data(), hex.size());  // filled with blanks, no closing NUL
    // A non-fatal check, since a fatal one cannot be used in a function that returns a value.
    // Unreadable digits leave bits at 0, and the getter returns 0.
    EXPECT_TRUE(readHexWord(digits, bits)) << digits;
    return static_cast<double>(std::bit_cast<float>(bits));
  };
  const NumberDialogCase hexConversion{
      "hex conversion",
      kHexDialog,
      false,
      [] {
        DialogScript script;
        // Converts 3F800000 so that both fields stand at 1.0 before each trial; a refused text
        // must then still read back as 1.0. The script has to exist before the dialog opens,
        // because it supplies the presses that end the dialog's loop.
        script.whileShown(kHexDialog).type(kHexField, "3F800000").press(kHexToFloat).press(kDialogButtonOk);
        HexFloatDialog();
      },
      [] { HexFloatDialog(); },
      noSteps,
      {{1479, "Floating Point Number", convertedReal, false, "1.5e3", 1500.0}},
      kFloatToHex};
  testing_support::expectNumberFieldsHeldToTheRule(hexConversion);
  // The dialog keeps its texts between showings, so it is selected and unloaded to keep them from
  // reaching a later test.
  WDialogSelect(kHexDialog);
  WDialogUnload();
}

}  // namespace
}  // namespace orva
