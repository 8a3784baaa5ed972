// The column dialog 245 and the mesh dialog 256 of the surface file reader (see surface_file.h).

#include "formats/flat/flat_dialog_steps.h"
#include "formats/flat/flat_progress.h"
#include "formats/xyz/surface_file.h"

#include "dialogs/commands/dialog_loop.h"
#include "toolkit/dialog/dialog_fields.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/dialog/field_numbers.h"
#include "util/library_messages.h"

#include <algorithm>
#include <vector>

namespace orva {
namespace {

// Lets the user edit the column layout and the regular mesh used to read a surface file. Both
// functions put the caller's values into the fields and give runDialogLoop an accept step. That
// step reads into a local copy, checks it and assigns it to the caller's record only when
// everything passed, so a refused entry or a cancel never leaves the record half changed. The mesh
// dialog is needed only for files whose columns give no node indices.
constexpr int kSurfaceColumnsDialog = 245;
constexpr int kSurfaceXField = 1275;
constexpr int kSurfaceYField = 1277;
constexpr int kSurfaceZField = 1281;
constexpr int kSurfaceIField = 1284;
constexpr int kSurfaceJField = 1457;
constexpr int kSurfaceNxField = 1458;
constexpr int kSurfaceNyField = 1459;
constexpr int kPreviewCutLabel = 1374;
constexpr int kPreviewLinesField = 1375;

constexpr int kGridParamsDialog = 256;
constexpr int kMeshX0Field = 1460;
constexpr int kMeshY0Field = 1461;
constexpr int kMeshDxField = 1463;
constexpr int kMeshDyField = 1464;
constexpr std::string_view kMeshFormat = "(F13.1)";

// The mesh size of dialog 245; false after the message when it cannot be a mesh.
bool meshSizeAccepted(int nX, int nY) {
  if (nX < 1 || nY < 1) {
    LibMessage("The numbers of X and Y values must be 1 or more");
    return false;
  }
  // Multiplied in 64 bits, since two counts that each fit an int can have a product that does not.
  if (std::int64_t{nX} * nY > kMaxSurfaceNodes) {
    LibMessage("A mesh of " + std::to_string(nX) + " x " + std::to_string(nY) + " nodes is too large: at most " +
               std::to_string(kMaxSurfaceNodes) + " nodes");
    return false;
  }
  return true;
}

}  // namespace

void GetColsSurf(SurfaceColumns& columns, const FlatFile& file, bool& cancel) {
  // Set before the dialog runs, so it holds the line count of this file even after a cancel.
  // SurfFileIn scales its progress bar with it.
  columns.lineCount = lineEndsOf(file);
  // Counts line ends, so a last preview line without one is not counted.
  const int previewLines = static_cast<int>(std::count(file.preview.begin(), file.preview.end(), '\n'));
  flat_dialog::loadColumnDialog(kSurfaceColumnsDialog, file, columns.firstRow, columns.lastRow);
  // The number of preview lines is shown only when the file has more: 200 lines shown of 1500 puts
  // 200 in the field.
  const bool cut = previewLines < columns.lineCount;
  flat_dialog::showField(kPreviewLinesField, kPreviewCutLabel, cut);
  if (cut) WDialogPutInteger(kPreviewLinesField, previewLines);
  WDialogPutInteger(kSurfaceXField, columns.x);
  WDialogPutInteger(kSurfaceYField, columns.y);
  WDialogPutInteger(kSurfaceZField, columns.z);
  WDialogPutInteger(kSurfaceIField, columns.i);
  WDialogPutInteger(kSurfaceJField, columns.j);
  WDialogPutInteger(kSurfaceNxField, columns.nX);
  WDialogPutInteger(kSurfaceNyField, columns.nY);
  runDialogLoop(
      kSurfaceColumnsDialog, [] {},
      [&] {
        // An empty column field is no column (0).
        SurfaceColumns typed = columns;
        FieldNumbers numbers;
        // The mesh counts have no substitute for an empty field, unlike the column numbers below.
        numbers.integer(kSurfaceNxField, typed.nX).integer(kSurfaceNyField, typed.nY);
        numbers.integerOrEmpty(kSurfaceXField, typed.x, 0).integerOrEmpty(kSurfaceYField, typed.y, 0);
        numbers.integerOrEmpty(kSurfaceZField, typed.z, 0).integerOrEmpty(kSurfaceIField, typed.i, 0);
        numbers.integerOrEmpty(kSurfaceJField, typed.j, 0);
        // The order matters: store fills typed, and only then can the mesh size be judged. After a
        // refused number the size check is skipped, so it adds no message of its own.
        if (!numbers.store() || !meshSizeAccepted(typed.nX, typed.nY)) return false;
        if (!flat_dialog::readRowRange(typed.firstRow, typed.lastRow)) return false;
        // The whole record is replaced. The line count set above survives because typed began as a
        // copy of columns.
        columns = typed;
        return true;
      },
      cancel);
  WDialogUnload();
}

void GridParamsDialog(SurfaceMesh& mesh, bool& cancel) {
  WDialogLoad(kGridParamsDialog);
  WDialogPutReal(kMeshX0Field, mesh.x0, kMeshFormat);
  WDialogPutReal(kMeshY0Field, mesh.y0, kMeshFormat);
  WDialogPutReal(kMeshDxField, mesh.dx, kMeshFormat);
  WDialogPutReal(kMeshDyField, mesh.dy, kMeshFormat);
  runDialogLoop(
      kGridParamsDialog, [] {},
      [&] {
        SurfaceMesh typed = mesh;
        FieldNumbers numbers;
        numbers.real(kMeshX0Field, typed.x0).real(kMeshDxField, typed.dx).real(kMeshY0Field, typed.y0).real(kMeshDyField, typed.dy);
        if (!numbers.store()) return false;
        const float dx = typed.dx;
        const float dy = typed.dy;
        // A step of 0 would put every node at one index, a negative one mirror the mesh.
        if (!(dx > 0.0f)) {
          LibMessage("DX cannot be less than or equal to 0");
          return false;
        }
        // Written as "not above 0" so that a NaN is refused along with 0 and negative steps.
        if (!(dy > 0.0f)) {
          LibMessage("DY cannot be less than or equal to 0");
          return false;
        }
        mesh = typed;
        return true;
      },
      cancel);
  // Reached after OK and after a cancel; the fields are filled again from the mesh at the next
  // call.
  WDialogUnload();
}

}  // namespace orva
