// The column dialog 245 and the mesh dialog 256 of the surface file reader (see surface_file.h).

#include "formats/flat/flat_dialog_steps.h"
#include "formats/flat/flat_progress.h"
#include "formats/xyz/dialog_field_values.h"
#include "formats/xyz/surface_file.h"

#include "dialogs/commands/dialog_loop.h"
#include "toolkit/dialog/dialog_fields.h"
#include "toolkit/dialog/dialogs.h"
#include "util/library_messages.h"

#include <algorithm>
#include <vector>

namespace orva {
namespace {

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
  if (std::int64_t{nX} * nY > kMaxSurfaceNodes) {
    LibMessage("A mesh of " + std::to_string(nX) + " x " + std::to_string(nY) + " nodes is too large: at most " +
               std::to_string(kMaxSurfaceNodes) + " nodes");
    return false;
  }
  return true;
}

}  // namespace

void GetColsSurf(SurfaceColumns& columns, const FlatFile& file, bool& cancel) {
  columns.lineCount = lineEndsOf(file);
  const int previewLines = static_cast<int>(std::count(file.preview.begin(), file.preview.end(), '\n'));
  flat_dialog::loadColumnDialog(kSurfaceColumnsDialog, file, columns.firstRow, columns.lastRow);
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
        const int nX = dialogIntegerOf(kSurfaceNxField);
        const int nY = dialogIntegerOf(kSurfaceNyField);
        if (!meshSizeAccepted(nX, nY)) return false;
        columns.x = dialogIntegerOf(kSurfaceXField);
        columns.y = dialogIntegerOf(kSurfaceYField);
        columns.z = dialogIntegerOf(kSurfaceZField);
        columns.i = dialogIntegerOf(kSurfaceIField);
        columns.j = dialogIntegerOf(kSurfaceJField);
        columns.nX = nX;
        columns.nY = nY;
        flat_dialog::readRowRange(columns.firstRow, columns.lastRow);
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
        const float dx = dialogRealOf(kMeshDxField);
        const float dy = dialogRealOf(kMeshDyField);
        // A step of 0 would put every node at one index, a negative one mirror the mesh.
        if (!(dx > 0.0f)) {
          LibMessage("DX cannot be less than or equal to 0");
          return false;
        }
        if (!(dy > 0.0f)) {
          LibMessage("DY cannot be less than or equal to 0");
          return false;
        }
        mesh = {dialogRealOf(kMeshX0Field), dx, dialogRealOf(kMeshY0Field), dy};
        return true;
      },
      cancel);
  WDialogUnload();
}

}  // namespace orva
