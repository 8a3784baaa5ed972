// File > Import > ASCII Data File: DC Resistivity Data (40015), DC Resistivity/IP Data (40066),
// Frequency EM Data (40016) and EM Conductivity Data (40090). Each makes one new sounding of the
// database from a flat column file, with the model of the sounding open before as its starting
// model, and shows it in the sounding window.

#include "base/logical.h"
#include "data/data_type.h"
#include "data/settings_common.h"
#include "data/sounding_store.h"
#include "data/state_common.h"
#include "dialogs/commands/new_sounding.h"
#include "formats/flat/flat_readers.h"
#include "forward/segment_shifts.h"
#include "inversion/new_model.h"
#include "plots/child_windows.h"
#include "plots/map/station_map_window.h"
#include "plots/model_arrays.h"
#include "plots/sounding_frames.h"
#include "plots/windows/toolbar_selectors.h"
#include "shell/shell.h"
#include "toolkit/window/menus.h"

#include <vector>

namespace orva {
namespace {

// Turns a flat column file into a new sounding at the end of the database. The four import
// commands share one path: the open sounding is stored and closed, a dialog settles the data type,
// the file is read into WorkSounding, and the model still there is adapted to the new data before
// AddSounding. WorkSounding is reworked in place, so the order of these steps matters. Each way
// out goes through EndHandler, and a cancel before AddSounding adds no sounding.
constexpr int kModelOnDataItem = 40042;
constexpr int kMenuCheckOption = 2;

// A model of 1 property per layer kept from one of 2: the resistivities, then the boundaries.
void keepResistivitiesOnly(SoundingRecord& s) {
  const int layers = s.NumLayers;
  const int boundaries = layers - 1;
  const int from = layers * s.PropsPerLayer;
  // With 3 layers of 2 properties the boundaries are PAR(7) and PAR(8); they move to PAR(4) and
  // PAR(5), and NumParams becomes 5. A model without layers, or with too few parameters to hold
  // its boundaries, is left unchanged.
  if (boundaries < 0 || from + boundaries > s.NumParams) return;
  std::vector<float> kept(static_cast<std::size_t>(std::max(boundaries, 0)));
  for (int j = 1; j <= boundaries; ++j) kept[static_cast<std::size_t>(j - 1)] = s.PAR(from + j);
  for (int j = 1; j <= boundaries; ++j) s.PAR(layers + j) = kept[static_cast<std::size_t>(j - 1)];
  s.PropsPerLayer = 1;
  s.NumParams = 2 * layers - 1;
}

// Conductivities in mS/m become resistivities in ohm-m, or the other way round.
void invertLayerValues(SoundingRecord& s) {
  for (int j = 1; j <= s.NumLayers && j <= s.NumParams; ++j) {
    // The same division serves both directions: 20 mS/m gives 50 ohm-m, and 50 gives 20 again.
    // Zero and negative values stay as they are, which also avoids dividing by zero, and the
    // boundaries after the layer values are not touched.
    if (s.PAR(j) > 0.0f) s.PAR(j) = 1000.0f / s.PAR(j);
  }
}

}  // namespace

void Shell::ImportDcData() { importFlatSounding(FlatImportKind::Dc); }
void Shell::ImportDcIpData() { importFlatSounding(FlatImportKind::DcIp); }
void Shell::ImportFemData() { importFlatSounding(FlatImportKind::Fem); }
void Shell::ImportEmsData() { importFlatSounding(FlatImportKind::Ems); }

void Shell::importFlatSounding(FlatImportKind kind) {
  StateCommon& common = stateCommon();
  SettingsCommon& settings = settingsCommon();
  if (common.OpenSounding > 0) {
    // Storing comes first because the dialogs and readers below overwrite WorkSounding. A cancel
    // here leaves the sounding open.
    StoreSounding(View, Database, WorkSounding, WorkTwin, DataFrames, ModelFrames, MapFrame, InversionParameters,
                  Cancelled);
    if (Cancelled) return EndHandler();
    CloseSoundingWindow();
    if (isSoundingPosition(Database, common.OpenSounding)) {
      const SoundingRecord& shown = Database.Soundings(common.OpenSounding);
      DrawCrosshair(shown.Easting, shown.Northing, MapFrame);
    }
    // Cleared only now, since the crosshair above still needs the position. A later cancel
    // therefore leaves no sounding open.
    common.OpenSounding = 0;
  }
  // Taken before the switch below can change DataType; it tells later which unit the kept layer
  // values are in.
  const DataTypeName previousType = WorkSounding.DataType;
  bool ipData = false;
  switch (kind) {
    case FlatImportKind::Dc: NewSoundingDC(WorkSounding, false, Cancelled); break;
    case FlatImportKind::DcIp: NewSoundingIP(WorkSounding, ipData, Cancelled); break;
    case FlatImportKind::Fem: NewSoundingFEM(WorkSounding, true, Cancelled); break;
    case FlatImportKind::Ems:
      WorkSounding.DataType.assign(kEmConductivityData);
      // No dialog runs for this kind, so a flag left true by an earlier command would otherwise
      // end the import at the check below.
      Cancelled = false;
      break;
  }
  if (Cancelled) return EndHandler();
  // Data without IP values take one property per layer, so the second property of a kept model is
  // dropped before the file is read.
  if (kind == FlatImportKind::DcIp && !ipData && WorkSounding.PropsPerLayer > 1 && WorkSounding.NumLayers > 0) {
    keepResistivitiesOnly(WorkSounding);
    SetModelFrames(WorkSounding, WorkTwin, DataFrames, ModelFrames);
  }
  switch (kind) {
    case FlatImportKind::Dc: ReadFlatRes(WorkSounding, Cancelled); break;
    case FlatImportKind::DcIp:
      if (ipData) {
        ReadFlatResIP(WorkSounding, Cancelled);
      } else {
        ReadFlatRes(WorkSounding, Cancelled);
      }
      break;
    case FlatImportKind::Fem: ReadFlatFEM(WorkSounding, Cancelled); break;
    case FlatImportKind::Ems: ReadFlatEMS(WorkSounding, Cancelled); break;
  }
  if (Cancelled) return EndHandler();
  SetModelArrays(WorkSounding, WorkTwin, DataFrames, ModelFrames);
  const bool wasConductivity = sameDataType(previousType, kEmConductivityData);
  // Layer values are inverted only when the import crosses between conductivity and the other
  // types. DC to EM conductivity inverts them; frequency EM to DC, or conductivity to
  // conductivity, does not.
  if (wasConductivity != (kind == FlatImportKind::Ems)) {
    invertLayerValues(WorkSounding);
    SetModelFrames(WorkSounding, WorkTwin, DataFrames, ModelFrames);
  }
  const bool coils = kind == FlatImportKind::Fem || kind == FlatImportKind::Ems;
  if (coils) {
    common.LMODONDAT = false;
    common.RawDataPlot = false;
    common.LinearTimeScale = false;
  }
  NewModel(Database, WorkSounding, WorkTwin);
  // DC components start on logarithmic scales, coil data on linear ones.
  for (int c = 1; c <= WorkSounding.NumComponents; ++c) WorkSounding.LOGDAT(c) = toLogical(!coils);
  if (!coils) SHIFTP(WorkSounding, Calculation.messages);
  if (kind == FlatImportKind::DcIp) {
    // The last component of IP data goes back to a linear scale, but a lone component keeps the
    // logarithmic one.
    if (ipData && WorkSounding.NumComponents > 1) WorkSounding.LOGDAT(WorkSounding.NumComponents) = kFalse;
    WorkTwin.PropsPerLayer = ipData ? 2 : 1;
  }
  SetDataFrames(WorkSounding, WorkTwin, DataFrames, ModelFrames);
  OpenInversionWindow(common.SoundingWindow, SoundingDescription, settings.SoundingX, settings.SoundingY,
                      settings.SoundingW, settings.SoundingH, settings.SoundingState);
  MapMarkWindow = common.SoundingWindow;
  if (kind == FlatImportKind::DcIp) WMenuSetState(kModelOnDataItem, kMenuCheckOption, 1);
  int status = 0;
  AddSounding(View, Database, WorkSounding, WorkTwin, DataFrames, ModelFrames, MapFrame, status);
  // OpenSounding is still 0 at this point, so a failed addition leaves no database position marked
  // as open.
  if (status != 0) {
    Cancelled = true;
    return EndHandler();
  }
  RedrawMapWindow(Database, MapFrame);
  // The new sounding is the last in the database, so the count is also its position.
  common.OpenSounding = Database.NumSoundings;
  FillSoundingSelector(Database, SoundingSelectorId);
  DataFramesHome = DataFrames;
  ModelFramesHome = ModelFrames;
  WorkSounding.UseMask = kTrue;
  EndHandler();
}

}  // namespace orva
