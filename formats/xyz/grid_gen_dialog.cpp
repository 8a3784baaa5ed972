// The Grid Generation Parameters dialog 246 (see surface_grid.h).

#include "formats/xyz/surface_grid.h"

#include "dialogs/commands/dialog_loop.h"
#include "toolkit/dialog/dialog_fields.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/dialog/field_numbers.h"
#include "toolkit/grid/grids.h"
#include "util/library_messages.h"

#include <array>
#include <string>

namespace orva {
namespace {

constexpr int kGridGenDialog = 246;
// These numbers identify the fields to the dialog calls and must agree with the dialog's template;
// a changed number would read or fill another field.
constexpr int kGridX0Field = 1460;
constexpr int kGridY0Field = 1461;
constexpr int kGridZ0Field = 1462;
constexpr int kGridDxField = 1463;
constexpr int kGridDyField = 1464;
constexpr int kGridDzField = 1465;
constexpr int kGridNxField = 1395;
constexpr int kGridNyField = 1062;
constexpr int kGridNzField = 1466;
constexpr int kGridXEndField = 1469;
constexpr int kGridYEndField = 1470;
constexpr int kGridZEndField = 1471;
constexpr int kSeaResistivityField = 1347;
constexpr int kSeaThicknessField = 1346;
constexpr int kSedimentResistivityField = 1467;
constexpr int kSurfaceTable = 1468;
constexpr std::string_view kGridFormat = "(F13.1)";
constexpr std::string_view kResistivityFormat = "(F13.3)";
constexpr std::string_view kThicknessFormat = "(F13.0)";
// Shown in place of a material value that is 0 or less, which is how one never given is
// recognised.
constexpr float kFirstSeaResistivity = 0.3f;
constexpr float kFirstSeaThickness = 1000.0f;
constexpr float kFirstSedimentResistivity = 1.5f;

// One axis of the grid: its start, step and count fields and the read-only end field.
struct GridAxis {
  int start;
  int step;
  int count;
  int end;
  const char* name;
};
// The order X, Y, Z is relied on elsewhere: readNumbers and gridAccepted pair these rows by index
// with arrays of grid members in the same order, and GridGenDialog fills the axes by index.
constexpr std::array<GridAxis, 3> kGridAxes = {{{kGridX0Field, kGridDxField, kGridNxField, kGridXEndField, "X"},
                                                {kGridY0Field, kGridDyField, kGridNyField, kGridYEndField, "Y"},
                                                {kGridZ0Field, kGridDzField, kGridNzField, kGridZEndField, "Z"}}};

void putEnd(const GridAxis& axis, float start, float step, int count) {
  // The count is of nodes, so there is one step fewer than nodes: start 100, step 50 and count 5
  // end at 300.
  WDialogPutReal(axis.end, start + static_cast<float>(count - 1) * step, kGridFormat);
}

// The end of every axis whose start, step and count hold numbers (one being typed that is none yet
// leaves its end; OK tells it).
void putEnds() {
  for (const GridAxis& axis : kGridAxes) {
    float start = 0.0f;
    float step = 0.0f;
    int count = 0;
    // The three numbers of an axis are taken together or not at all, and each axis has its own
    // locals, so a half-typed field on one axis does not hold up the ends of the others.
    if (FieldNumbers().real(axis.start, start).real(axis.step, step).integer(axis.count, count).storeWhenTaken()) {
      putEnd(axis, start, step, count);
    }
  }
}

void putAxis(const GridAxis& axis, float start, float step, int count) {
  WDialogPutReal(axis.start, start, kGridFormat);
  WDialogPutReal(axis.step, step, kGridFormat);
  WDialogPutInteger(axis.count, count);
  putEnd(axis, start, step, count);
}

// The resistivity of a field as a conductivity; false after the message when it is 0 or less.
bool conductivityOf(float resistivity, std::string_view what, float& conductivity) {
  // Written as a negated comparison so that NaN is refused as well as 0 and negative numbers. This
  // also keeps the division below from dividing by 0.
  if (!(resistivity > 0.0f)) {
    LibMessage("The resistivity of " + std::string(what) + " must be greater than 0");
    return false;
  }
  conductivity = 1.0f / resistivity;
  return true;
}

// The resistivities and thickness the dialog asks for besides the grid.
struct TypedMaterials {
  float seaResistivity = 0.0f;
  float seaThickness = 0.0f;
  float sedimentResistivity = 0.0f;
};

// Every number field as typed; false after one that holds no number is told.
bool readNumbers(GridParameters& grid, TypedMaterials& typed) {
  // Pointers to the members, in the axis order of kGridAxes, let one loop tie every grid field to
  // its variable.
  float* starts[] = {&grid.x0, &grid.y0, &grid.z0};
  float* steps[] = {&grid.dx, &grid.dy, &grid.dz};
  int* counts[] = {&grid.nx, &grid.ny, &grid.nz};
  // One FieldNumbers collects all the fields and store settles them together at the end, so grid
  // and typed are to be used only when this returns true.
  FieldNumbers numbers;
  for (std::size_t a = 0; a < kGridAxes.size(); ++a) {
    numbers.real(kGridAxes[a].start, *starts[a]).real(kGridAxes[a].step, *steps[a]).integer(kGridAxes[a].count, *counts[a]);
  }
  numbers.real(kSeaResistivityField, typed.seaResistivity).real(kSeaThicknessField, typed.seaThickness);
  numbers.real(kSedimentResistivityField, typed.sedimentResistivity);
  return numbers.store();
}

// The steps, counts and size in the order the user is told of them; false after the message.
bool gridAccepted(const GridParameters& grid) {
  const float steps[] = {grid.dx, grid.dy, grid.dz};
  const int counts[] = {grid.nx, grid.ny, grid.nz};
  for (std::size_t a = 0; a < kGridAxes.size(); ++a) {
    if (!(steps[a] > 0.0f)) {
      LibMessage("D" + std::string(kGridAxes[a].name) + " cannot be less than or equal to 0");
      return false;
    }
  }
  // A second loop, so that all steps are tested before any count: with a Z step of 0 and an X
  // count of 0 the user is told about DZ first.
  for (std::size_t a = 0; a < kGridAxes.size(); ++a) {
    if (counts[a] < 1) {
      LibMessage("N" + std::string(kGridAxes[a].name) + " cannot be less than or equal to 0");
      return false;
    }
  }
  // Tested last, when every count is known to be at least 1, so the number of nodes in the message
  // makes sense.
  if (grid.nodes() > kMaxGridNodes) {
    LibMessage("A grid of " + std::to_string(grid.nodes()) + " nodes is too large: at most " +
               std::to_string(kMaxGridNodes) + " nodes");
    return false;
  }
  return true;
}

// The size of surfaceConductivities says how many surface rows are expected. Results are stored as
// each value passes, so after false the outputs may be partly filled; the caller passes locals for
// that reason.
bool materialsAccepted(const TypedMaterials& typed, GridMaterials& materials, std::vector<float>& surfaceConductivities) {
  if (!conductivityOf(typed.seaResistivity, "sea water", materials.seaWater)) return false;
  materials.seaThickness = typed.seaThickness;
  if (!conductivityOf(typed.sedimentResistivity, "sediments", materials.sediments)) return false;
  std::vector<float> resistivities(surfaceConductivities.size());
  int rows = static_cast<int>(resistivities.size());
  WGridGetReal(kSurfaceTable, 2, resistivities, rows);
  for (std::size_t s = 0; s < resistivities.size(); ++s) {
    // A surface beyond the rows obtained counts as resistivity 0, which conductivityOf refuses
    // with a message naming the surface. It can therefore not slip through with a made-up
    // conductivity.
    const float resistivity = s < static_cast<std::size_t>(rows) ? resistivities[s] : 0.0f;
    if (!conductivityOf(resistivity, "the ground below surface " + std::to_string(s + 1), surfaceConductivities[s])) {
      return false;
    }
  }
  return true;
}

}  // namespace

// Shows the current grid and materials, then lets the user edit them until the input is accepted
// or the dialog is cancelled. The records hold conductivities while the dialog shows
// resistivities, so values are inverted on the way in and again on the way out: a conductivity of
// 4 is shown as 0.25. The caller's grid, materials and surfaces change only after every test has
// passed.
void GridGenDialog(std::span<SurfaceRecord> surfaces, GridParameters& grid, GridMaterials& materials, bool& cancel) {
  WDialogLoad(kGridGenDialog);
  putAxis(kGridAxes[0], grid.x0, grid.dx, grid.nx);
  putAxis(kGridAxes[1], grid.y0, grid.dy, grid.ny);
  putAxis(kGridAxes[2], grid.z0, grid.dz, grid.nz);
  // The dialog stays loaded between runs: values never given show the template's first texts.
  WDialogPutReal(kSeaResistivityField, materials.seaWater > 0.0f ? 1.0f / materials.seaWater : kFirstSeaResistivity,
                 kResistivityFormat);
  WDialogPutReal(kSeaThicknessField, materials.seaThickness > 0.0f ? materials.seaThickness : kFirstSeaThickness,
                 kThicknessFormat);
  WDialogPutReal(kSedimentResistivityField,
                 materials.sediments > 0.0f ? 1.0f / materials.sediments : kFirstSedimentResistivity,
                 kResistivityFormat);
  const int rows = static_cast<int>(surfaces.size());
  std::vector<int> numbers;
  std::vector<float> resistivities;
  for (const SurfaceRecord& s : surfaces) {
    numbers.push_back(static_cast<int>(numbers.size()) + 1);
    // A surface with no conductivity yet shows 0, which is not accepted, so the user has to type a
    // value for it.
    resistivities.push_back(s.conductivity > 0.0f ? 1.0f / s.conductivity : 0.0f);
  }
  // One row per surface, with its number from 1 in column 1 and its resistivity in column 2, the
  // column materialsAccepted reads back.
  WGridRows(kSurfaceTable, rows);
  WGridPutInteger(kSurfaceTable, 1, numbers, rows);
  WGridPutReal(kSurfaceTable, 2, resistivities, rows);
  runDialogLoop(kGridGenDialog, putEnds, [&] {
    // Fresh locals for each attempt, so nothing from a refused one is carried over to the next or
    // reaches the caller.
    GridParameters typed;
    TypedMaterials typedValues;
    GridMaterials typedMaterials;
    std::vector<float> conductivities(surfaces.size());
    // The order matters: the grid and material tests need numbers that were read, and the short
    // circuit stops at the first group that fails, so its message is not followed by those of
    // later groups.
    if (!readNumbers(typed, typedValues) || !gridAccepted(typed) ||
        !materialsAccepted(typedValues, typedMaterials, conductivities)) {
      return false;
    }
    grid = typed;
    materials = typedMaterials;
    // The span refers to the caller's records, so this updates them directly; conductivities was
    // sized from surfaces, so the indexes match.
    for (std::size_t s = 0; s < surfaces.size(); ++s) surfaces[s].conductivity = conductivities[s];
    return true;
  }, cancel);
}

}  // namespace orva
