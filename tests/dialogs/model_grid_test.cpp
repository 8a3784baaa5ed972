// The layered model in the real grids of the Resistivity Model dialogs (101: one property per
// layer, T = 4; 154: two, T = 6) and back, the geometry columns kept consistent, and the soft
// limits the dialog saved checked after an application of the grid.

#include "dialogs/model/model_grid.h"

#include "base/logical.h"
#include "base/no_value.h"
#include "data/data_type.h"
#include "data/parameter_arrays.h"
#include "dialogs/model/soft_limits_check.h"
#include "platform/qt/input_simulation.h"
#include "platform/qt/native_dialogs.h"
#include "tests/support/program_resources.h"
#include "toolkit/core/error_report.h"
#include "toolkit/core/message_box.h"
#include "toolkit/core/platform_message_box.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/grid/grid_window.h"
#include "toolkit/grid/grids.h"
#include "util/dialog_grid_fields.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace orva {
namespace {

// These tests carry a layered model into a dialog's grid, edit cells as a user would, and read the
// grid back into the model. A dialog has to be loaded first, because the depth switch and the
// surface elevation are fields of the dialog and not cells of the grid. ModelToGrid then fills the
// cells, RecalcLayerColumns makes thickness, depth and elevation agree after an edit, and
// GridToModel takes the result or sets the cancel flag. The soft limits are saved before the edit
// and compared with the new parameters afterwards.
constexpr int kOnePropertyDialog = 101;
constexpr int kOnePropertyGrid = 1006;
constexpr int kTwoPropertyDialog = 154;
constexpr int kTwoPropertyGrid = 1184;

// A model of one or two properties per layer: the properties of layers 1..nl (then the second
// property's), then nl - 1 boundaries (thicknesses, or depths with useDepths).
SoundingRecord layeredModel(int propertiesPerLayer, const std::vector<float>& parameters, bool useDepths = false,
                            float elevation = 100.0f) {
  SoundingRecord s;
  const int np = static_cast<int>(parameters.size());
  ModelRecord model;
  model.PropsPerLayer = propertiesPerLayer;
  model.NumParams = np;
  model.NumLayers = (np + 1) / (propertiesPerLayer + 1);
  model.UseDepths = toLogical(useDepths);
  EXPECT_TRUE(allocateParameterArrays(model, np));
  // PAR counts from 1 and the vector from 0, hence the shift by one.
  for (int i = 1; i <= np; ++i) model.PAR(i) = parameters[static_cast<std::size_t>(i - 1)];
  installParameters(s, model);
  s.Elevation = elevation;
  // All four result flags start set, so a test can see whether taking the grid back cleared them.
  s.ResponseValid = s.ResolutionPresent = s.EquivalencePresent = s.InStep = kTrue;
  return s;
}

// Keeps a stack of loaded dialogs, so a test that stops early at an ASSERT still leaves none open
// for the next one. Tests that loop over rows unload after each row and begin the next with a
// fresh grid.
class ModelGrid : public ::testing::Test {
 protected:
  void SetUp() override {
    WErrorMode(0);
    installGridFieldMaker();  // as the root window's opening does
  }
  void TearDown() override {
    for (const int dialog : loaded_) {
      // Unloading acts on the current dialog, so each one is selected first.
      WDialogSelect(dialog);
      WDialogUnload();
    }
  }
  // Loads the model dialog of the properties per layer with its depth switch and surface
  // elevation as the model dialog sets them; its grid.
  int load(const SoundingRecord& s) {
    // The number of properties picks the dialog, and with it the column layout; a model must be
    // read back through the grid it was loaded for.
    const bool two = s.PropsPerLayer == 2;
    const int dialog = two ? kTwoPropertyDialog : kOnePropertyDialog;
    WDialogLoad(dialog);
    loaded_.push_back(dialog);
    // GridToModel reads these two fields back. If they did not start with the model's own values,
    // an untouched grid would look like an edited one.
    DialogPutCheck(kUseDepthsField, s.UseDepths);
    WDialogPutReal(kSurfaceElevationField, s.Elevation);
    return two ? kTwoPropertyGrid : kOnePropertyGrid;
  }
  // Unloads the dialog load() made last.
  void unloadLast() {
    WDialogSelect(loaded_.back());
    WDialogUnload();
    // Taken off the stack so that TearDown does not unload the same dialog a second time.
    loaded_.pop_back();
  }
  // The one message of an incomplete grid was told, and the cell made current.
  static void expectIncompleteToldAt(const MessageBoxScript& boxes, int grid, int column, int row) {
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, "Not all cells contain valid values");
    EXPECT_EQ(WGridQuery(grid, 4), column);
    EXPECT_EQ(WGridQuery(grid, 5), row);
  }
  // Reads rows 1 to n of a column. An empty cell comes back as kMissingValue, which is how the
  // tests tell an empty cell from a zero.
  static std::vector<float> column(int grid, int c, int n) {
    std::vector<float> values(static_cast<std::size_t>(n), 0.0f);
    GridGetReals(grid, c, values, n);
    return values;
  }
  static void put(int grid, int c, int row, float value) { WGridPutCellReal(grid, c, row, value); }
  static std::vector<float> parameters(const SoundingRecord& s) {
    std::vector<float> values;
    for (int i = 1; i <= s.NumParams; ++i) values.push_back(s.PAR(i));
    return values;
  }
  std::vector<int> loaded_;
};

// Each bottom is listed three ways. Thicknesses 10 and 20 give depths 10 and 10 + 20 = 30, and
// with the surface at 100 elevations of 90 and 70. The model that stores depths 10 and 30 must
// show the same three columns, its second thickness being 30 - 10 = 20.
TEST_F(ModelGrid, TheModelFillsTheGridWithThicknessDepthAndElevationOfEachBottom) {
  struct Row {
    const char* name;
    SoundingRecord model;
    std::vector<float> thickness, depth, elevation;
  };
  Row rows[] = {
      {"two layers, thickness 10, elevation 100", layeredModel(1, {50.0f, 200.0f, 10.0f}), {10.0f}, {10.0f}, {90.0f}},
      {"thicknesses", layeredModel(1, {1.0f, 2.0f, 3.0f, 10.0f, 20.0f}), {10.0f, 20.0f}, {10.0f, 30.0f}, {90.0f, 70.0f}},
      {"depths: the first thickness is the first depth", layeredModel(1, {1.0f, 2.0f, 3.0f, 10.0f, 30.0f}, true),
       {10.0f, 20.0f}, {10.0f, 30.0f}, {90.0f, 70.0f}},
      {"two properties", layeredModel(2, {1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 10.0f, 20.0f}), {10.0f, 20.0f},
       {10.0f, 30.0f}, {90.0f, 70.0f}},
  };
  for (const Row& row : rows) {
    const int grid = load(row.model);
    ASSERT_TRUE(ModelToGrid(grid, row.model)) << row.name;
    const int p = row.model.PropsPerLayer;
    const int t = thicknessColumn(p);
    const int nl = row.model.NumLayers;
    // The first nl parameters are the first property, in layer order, and belong in column 2. With
    // two properties the next nl go to column 4.
    EXPECT_EQ(column(grid, 2, nl), std::vector<float>(row.model.PAR.values().begin(), row.model.PAR.values().begin() + nl))
        << row.name;
    if (p == 2) {
      EXPECT_EQ(column(grid, 4, nl), (std::vector<float>{4.0f, 5.0f, 6.0f})) << row.name;
    }
    std::vector<float> thickness = row.thickness, depth = row.depth, elevation = row.elevation;
    for (auto* c : {&thickness, &depth, &elevation}) c->push_back(kMissingValue);  // the half-space has no bottom
    EXPECT_EQ(column(grid, t, nl), thickness) << row.name;
    EXPECT_EQ(column(grid, t + 1, nl), depth) << row.name;
    EXPECT_EQ(column(grid, t + 2, nl), elevation) << row.name;
    unloadLast();
  }
}

// The starting boundaries are 10 and 30 deep. What stays fixed depends on the column typed in: a
// new thickness pushes the deeper boundaries down, while a new depth or elevation moves one
// boundary and leaves the next where it is, so the thickness below it takes up the difference.
TEST_F(ModelGrid, AnEditedGeometryColumnOrElevationRewritesTheOtherColumns) {
  struct Row {
    const char* name;
    int properties;
    int offset;  // the column edited, from T; -1 a new surface elevation
    float typed;
    std::vector<float> thickness, depth, elevation;
  };
  const Row rows[] = {
      {"depth 25 typed", 1, 1, 25.0f, {25.0f, 5.0f}, {25.0f, 30.0f}, {75.0f, 70.0f}},
      {"thickness 15 typed", 1, 0, 15.0f, {15.0f, 20.0f}, {15.0f, 35.0f}, {85.0f, 65.0f}},
      {"elevation 95 typed in the IP model's column 8", 2, 2, 95.0f, {5.0f, 25.0f}, {5.0f, 30.0f}, {95.0f, 70.0f}},
      {"surface elevation 200", 1, -1, 200.0f, {10.0f, 20.0f}, {10.0f, 30.0f}, {190.0f, 170.0f}},
  };
  for (const Row& row : rows) {
    SoundingRecord s = row.properties == 1 ? layeredModel(1, {1.0f, 2.0f, 3.0f, 10.0f, 20.0f})
                                           : layeredModel(2, {1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 10.0f, 20.0f});
    const int grid = load(s);
    ASSERT_TRUE(ModelToGrid(grid, s));
    const int t = thicknessColumn(row.properties);
    if (row.offset < 0) {
      s.Elevation = row.typed;  // the dialog stores the Surface Elevation field first
      // Column 0 stands for no edited column: thicknesses and depths stay, and the elevations
      // follow from the new surface, 200 - 10 = 190 and 200 - 30 = 170.
      RecalcLayerColumns(grid, s, 0);
    } else {
      put(grid, t + row.offset, 1, row.typed);
      RecalcLayerColumns(grid, s, t + row.offset);
    }
    // Two rows are compared because three layers have two boundaries; the half-space row is left
    // out.
    EXPECT_EQ(column(grid, t, 2), row.thickness) << row.name;
    EXPECT_EQ(column(grid, t + 1, 2), row.depth) << row.name;
    EXPECT_EQ(column(grid, t + 2, 2), row.elevation) << row.name;
    unloadLast();
  }
}

TEST_F(ModelGrid, AnEmptyGeometryCellLeavesEmptyWhatFollowsFromIt) {
  SoundingRecord s = layeredModel(1, {1.0f, 2.0f, 3.0f, 4.0f, 10.0f, 20.0f, 30.0f});
  const int grid = load(s);
  ASSERT_TRUE(ModelToGrid(grid, s));
  // The depths were 10, 30 and 60. A depth is the sum of the thicknesses above it, so the gap in
  // row 2 empties row 3 as well, although its own thickness of 30 is still there.
  WGridClearCell(grid, 4, 2);
  RecalcLayerColumns(grid, s, 4);
  EXPECT_EQ(column(grid, 5, 3), (std::vector<float>{10.0f, kMissingValue, kMissingValue})) << "no depth below a gap";
  WGridClearCell(grid, 5, 2);
  // Going from depth to thickness needs two neighbouring depths, so 60 alone gives row 3 no
  // thickness while row 2 is empty. Its elevation needs just the surface: 100 - 60 = 40.
  put(grid, 5, 3, 60.0f);
  RecalcLayerColumns(grid, s, 5);
  EXPECT_EQ(column(grid, 4, 3), (std::vector<float>{10.0f, kMissingValue, kMissingValue}));
  EXPECT_EQ(column(grid, 6, 3), (std::vector<float>{90.0f, kMissingValue, 40.0f})) << "an elevation needs only its depth";
  RecalcLayerColumns(grid, s, 3);
  EXPECT_EQ(column(grid, 4, 3), (std::vector<float>{10.0f, kMissingValue, kMissingValue})) << "column 3 is no geometry";
}

// The results belong to the exact model they were computed for, so an edit of a value, a fixed
// flag or the depth switch has to clear all four flags together. An application that changes
// nothing must keep them, or opening and confirming the dialog would throw the results away.
TEST_F(ModelGrid, TheGridIsTakenBackAndAnyChangeClearsTheModelsResults) {
  struct Row {
    const char* name;
    void (*edit)(int grid);
    bool changed;
  };
  const Row rows[] = {
      {"untouched", [](int) {}, false},
      {"a value within 1e-6", [](int grid) { WGridPutCellReal(grid, 2, 1, 100.00001f); }, false},
      {"a resistivity", [](int grid) { WGridPutCellReal(grid, 2, 2, 12.0f); }, true},
      {"a thickness", [](int grid) { WGridPutCellReal(grid, 4, 1, 11.0f); }, true},
      {"a fixed flag", [](int grid) { const int on[] = {0, 1}; WGridPutCheckBox(grid, 3, on, 2); }, true},
      {"the depth switch", [](int) { DialogPutCheck(kUseDepthsField, kTrue); }, true},
  };
  for (const Row& row : rows) {
    SoundingRecord s = layeredModel(1, {100.0f, 10.0f, 10.0f});
    const int grid = load(s);
    ASSERT_TRUE(ModelToGrid(grid, s));
    row.edit(grid);
    bool cancel = true;
    GridToModel(grid, s, cancel, false);
    EXPECT_FALSE(cancel) << row.name;
    EXPECT_EQ(isTrue(s.ResponseValid), !row.changed) << row.name;
    EXPECT_EQ(isTrue(s.ResolutionPresent), !row.changed) << row.name;
    EXPECT_EQ(isTrue(s.EquivalencePresent), !row.changed) << row.name;
    EXPECT_EQ(isTrue(s.InStep), !row.changed) << row.name;
    unloadLast();
  }
}

TEST_F(ModelGrid, TheGridBecomesTheModelWithItsLayerCountFlagsAndElevation) {
  SoundingRecord s = layeredModel(1, {100.0f, 10.0f, 10.0f});
  const int grid = load(s);
  ASSERT_TRUE(ModelToGrid(grid, s));
  // The layer count comes from the filled rows, so a value in row 3 turns the old half-space into
  // a layer that needs a bottom of its own. The thickness 40 in row 2 supplies it.
  put(grid, 2, 3, 1000.0f);  // a third layer
  put(grid, 4, 2, 40.0f);
  const int fixed[] = {0, 1, 1};
  WGridPutCheckBox(grid, 3, fixed, 3);
  // The boundaries have their own column of fixed flags. They land behind the layer flags in LFIX,
  // in the order of the parameters: three for the resistivities, then two for the boundaries.
  const int boundaryFixed[] = {1, 0};
  WGridPutCheckBox(grid, 7, boundaryFixed, 2);
  DialogPutCheck(kUseDepthsField, kTrue);
  // The depth is typed by hand, 10 + 40 = 50, because nothing here recalculates the columns. With
  // the switch on, the last parameter must be this 50 and not the thickness 40.
  put(grid, 5, 2, 50.0f);  // the depths the switch takes
  WDialogPutReal(kSurfaceElevationField, 250.0f);
  bool cancel = true;
  GridToModel(grid, s, cancel, false);
  EXPECT_FALSE(cancel);
  EXPECT_EQ(s.NumLayers, 3);
  EXPECT_EQ(s.NumParams, 5);
  EXPECT_TRUE(isTrue(s.UseDepths));
  EXPECT_EQ(s.Elevation, 250.0f);
  EXPECT_EQ(parameters(s), (std::vector<float>{100.0f, 10.0f, 1000.0f, 10.0f, 50.0f}));
  std::vector<bool> flags;
  for (int i = 1; i <= 5; ++i) flags.push_back(isTrue(s.LFIX(i)));
  EXPECT_EQ(flags, (std::vector<bool>{false, true, true, true, false}));
}

TEST_F(ModelGrid, ASecondPropertyCountsAnisotropicLayersForMarineTypesElseIpLayers) {
  for (const bool marine : {true, false}) {
    SoundingRecord s = layeredModel(2, {1.0f, 2.0f, 3.0f, 4.0f, 10.0f});
    s.DataType = DataTypeName(marine ? kMarineFEMInlineE : kSchlumbergerArray);
    const int grid = load(s);
    ASSERT_TRUE(ModelToGrid(grid, s));
    // The grid starts with two layers, and these cells add a third. The new values go in between
    // the old ones: 1, 2, 5 for the first property, 3, 4, 6 for the second, then the thicknesses
    // 10 and 7.
    put(grid, 2, 3, 5.0f);
    put(grid, 4, 3, 6.0f);
    put(grid, 6, 2, 7.0f);
    bool cancel = true;
    GridToModel(grid, s, cancel, true);
    EXPECT_FALSE(cancel);
    EXPECT_EQ(parameters(s), (std::vector<float>{1.0f, 2.0f, 5.0f, 3.0f, 4.0f, 6.0f, 10.0f, 7.0f}));
    // The same three layers are counted in one field or the other depending on the data type, and
    // the field not used must be 0.
    EXPECT_EQ(s.ModelInt1, marine ? 3 : 0) << "anisotropic layers";
    EXPECT_EQ(s.ModelInt2, marine ? 0 : 3) << "IP layers";
    unloadLast();
  }
}

TEST_F(ModelGrid, AnIncompleteGridIsToldOnlyWhenLoudAndLeavesTheModel) {
  for (const bool quiet : {false, true}) {
    SoundingRecord s = layeredModel(1, {100.0f, 10.0f, 1000.0f, 10.0f, 20.0f});
    const int grid = load(s);
    ASSERT_TRUE(ModelToGrid(grid, s));
    WGridClearCell(grid, 2, 2);
    // The current cell is put elsewhere beforehand, so finding it at row 2 afterwards proves that
    // the call moved it to the empty cell.
    WGridSetCell(grid, 2, 3);
    MessageBoxScript boxes;
    bool cancel = false;
    GridToModel(grid, s, cancel, quiet);
    EXPECT_TRUE(cancel);
    // A refused grid must leave the parameters and the results as they were, in both modes. The
    // cells are therefore checked before the model is written.
    EXPECT_EQ(parameters(s), (std::vector<float>{100.0f, 10.0f, 1000.0f, 10.0f, 20.0f}));
    EXPECT_TRUE(isTrue(s.ResponseValid));
    if (quiet) {
      EXPECT_TRUE(boxes.shown().empty());
    } else {
      expectIncompleteToldAt(boxes, grid, 2, 2);  // the empty cell
    }
    unloadLast();
  }
}

// The second layer is the half-space and has no bottom, so a thickness of 30 there has no
// parameter to go to. The loud mode still shows the message but takes the rest, so the resistivity
// becomes 20. The quiet mode says nothing, sets cancel and leaves the model at 10.
TEST_F(ModelGrid, AThicknessInTheHalfSpaceRowIsIgnoredWhenLoudAndStopsAQuietApplication) {
  for (const bool quiet : {false, true}) {
    SoundingRecord s = layeredModel(1, {100.0f, 10.0f, 10.0f});
    const int grid = load(s);
    ASSERT_TRUE(ModelToGrid(grid, s));
    put(grid, 2, 2, 20.0f);
    put(grid, 4, 2, 30.0f);
    MessageBoxScript boxes;
    // Starts as the opposite of the expected result, so the flag has to be written by the call in
    // both modes.
    bool cancel = !quiet;
    GridToModel(grid, s, cancel, quiet);
    EXPECT_EQ(cancel, quiet);
    EXPECT_EQ(parameters(s), (std::vector<float>{100.0f, quiet ? 10.0f : 20.0f, 10.0f}));
    if (quiet) {
      EXPECT_TRUE(boxes.shown().empty());
    } else {
      expectIncompleteToldAt(boxes, grid, 2, 2);  // two columns left of the thickness
    }
    unloadLast();
  }
}

TEST_F(ModelGrid, AnEmptyGridLeavesNoLayersAndTheCancelFlagWithoutAMessage) {
  SoundingRecord s = layeredModel(1, {100.0f, 10.0f, 10.0f});
  // ModelToGrid is left out on purpose: a freshly loaded grid has no filled row. Unlike an
  // incomplete grid, an empty one does change the model, whose layer count becomes 0 although
  // cancel is set, so a caller cannot take cancel to mean an untouched model.
  const int grid = load(s);
  MessageBoxScript boxes;
  bool cancel = false;
  GridToModel(grid, s, cancel, false);
  EXPECT_TRUE(cancel);
  EXPECT_EQ(s.NumLayers, 0);
  EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(ModelGrid, AModelOfMoreThanAThousandLayersIsRefusedAndTheGridLeft) {
  // With one property, n layers take 2n - 1 parameters, so 2001 values make 1001 layers, one above
  // the limit, and 1999 below make exactly 1000.
  std::vector<float> model(2 * 1001 - 1, 10.0f);
  SoundingRecord s = layeredModel(1, model);
  const int grid = load(s);
  // A marker in the grid: if it is still there after the refusal, and row 2 still empty, the size
  // was checked before a cell was written.
  put(grid, 2, 1, 7.0f);
  MessageBoxScript boxes;
  EXPECT_FALSE(ModelToGrid(grid, s));
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.shown()[0].text, "Cannot show model of more than 1000 layers");
  EXPECT_EQ(column(grid, 2, 2), (std::vector<float>{7.0f, kMissingValue}));
  s = layeredModel(1, std::vector<float>(2 * 1000 - 1, 10.0f));
  EXPECT_TRUE(ModelToGrid(grid, s)) << "1000 layers fill the grid";
  EXPECT_EQ(GridFilledRows(grid, 2, kModelGridRows, true), 1000);
}

TEST_F(ModelGrid, SoftLimitsSavedAtOpeningAreLostByANewParameterCount) {
  SoundingRecord s = layeredModel(1, {100.0f, 10.0f, 1000.0f, 10.0f, 20.0f});
  s.LMTP(2) = kTrue;
  s.PARD(2) = 5.0f;
  s.PARU(2) = 15.0f;
  // The limits have to be saved before GridToModel, because they are compared with the parameters
  // that come out of it.
  SavedSoftLimits saved = saveSoftLimits(s);
  ASSERT_TRUE(saved.present);
  const int grid = load(s);
  ASSERT_TRUE(ModelToGrid(grid, s));
  // Four layers have 4 + 3 = 7 parameters where there were 5. Parameter numbers now mean something
  // else, since number 4 was the first thickness and is now a resistivity, so the saved limits
  // cannot be carried over and are all dropped.
  put(grid, 2, 4, 1.0f);  // a fourth layer
  put(grid, 4, 3, 30.0f);
  bool cancel = true;
  GridToModel(grid, s, cancel, false);
  ASSERT_FALSE(cancel);
  MessageBoxScript boxes;
  CheckSoftLimits(s, saved, kOnePropertyDialog);
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.shown()[0].text,
            "Soft parameter limits lost due to change in number of parameters\r\nfrom     5 to     7");
  EXPECT_FALSE(saved.present);
  EXPECT_EQ(s.NumParams, 7);
  for (int i = 1; i <= 7; ++i) EXPECT_FALSE(isTrue(s.LMTP(i))) << i;
  // The first check cleared the present flag, so a repeated application finds nothing to compare
  // and stays silent.
  CheckSoftLimits(s, saved, kOnePropertyDialog);
  EXPECT_EQ(boxes.shown().size(), 1u) << "told once";
}

TEST_F(ModelGrid, AParameterOutsideItsSoftLimitsLosesThatLimitOnly) {
  SoundingRecord s = layeredModel(1, {100.0f, 10.0f, 15.0f, 10.0f, 20.0f});
  // Parameter 1 is 100 within 10 to 200, and parameter 3 is 15 within 10 to 20. Only the third is
  // moved out, to 5, so the first shows that one lost limit does not take the others with it.
  for (const int i : {1, 3}) {
    s.LMTP(i) = kTrue;
    s.PARD(i) = 10.0f;
    s.PARU(i) = i == 1 ? 200.0f : 20.0f;
  }
  SavedSoftLimits saved = saveSoftLimits(s);
  const int grid = load(s);
  ASSERT_TRUE(ModelToGrid(grid, s));
  put(grid, 2, 3, 5.0f);
  bool cancel = true;
  GridToModel(grid, s, cancel, true);
  ASSERT_FALSE(cancel);
  MessageBoxScript boxes;
  CheckSoftLimits(s, saved, kOnePropertyDialog);
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.shown()[0].text,
            "Parameter     3 is   5.00000E+00. Should be between   1.00000E+01 and   2.00000E+01\r\n"
            "Soft parameter limit lost due to parameter out of range");
  EXPECT_TRUE(isTrue(s.LMTP(1)));
  EXPECT_FALSE(isTrue(s.LMTP(3)));
  EXPECT_EQ(s.PARD(3), 10.0f) << "the saved limits are written back";

  put(grid, 2, 3, 15.0f);  // back inside: the limit stays lost
  // The same saved limits are used again. The flag of parameter 3 must not return from them,
  // although 15 lies between 10 and 20 once more.
  GridToModel(grid, s, cancel, true);
  CheckSoftLimits(s, saved, kOnePropertyDialog);
  EXPECT_EQ(boxes.shown().size(), 1u);
  EXPECT_FALSE(isTrue(s.LMTP(3)));
}

TEST_F(ModelGrid, TheLinesOfALimitMessageShowAsLinesInTheRealBox) {
  SoundingRecord s = layeredModel(1, {100.0f, 10.0f, 10.0f});
  SavedSoftLimits saved = saveSoftLimits(layeredModel(1, {100.0f}));
  // A model without limits gives nothing to compare, so the record is filled in by hand as if one
  // parameter had had limits. Against the three parameters of s this brings up the message about
  // the changed count.
  saved.present = true;
  saved.parameterCount = 1;
  MessageBoxScript boxes;  // the box as the library asks for it, then shown by the system
  CheckSoftLimits(s, saved, kOnePropertyDialog);
  ASSERT_EQ(boxes.shown().size(), 1u);
  platform::SeenDialog seen;
  // The answer is set up before the box is shown, because showing it waits for a button. The
  // recorded request holds a carriage return and line feed, and the box must show a single line
  // break with no stray character.
  platform::answerNextMessageBox("OK", &seen);
  platform::showNativeMessageBox(nativeBoxRequest(boxes.shown()[0]));
  EXPECT_EQ(seen.text, "Soft parameter limits lost due to change in number of parameters\nfrom     1 to     3");
}

}  // namespace
}  // namespace orva
