// File > Import > ASCII Data File: DC Resistivity Data (40015), DC Resistivity/IP Data (40066),
// Frequency EM Data (40016), EM Conductivity Data (40090), TEM Data (40086), Magnetic Field TEM
// Data (40231), Circular Loop Hz Data (40168), of MT/CSMT Data the flat (40064), EDI (40040), RES
// (40271), EMI (40063) and Geotools TBL (40065) files, and of the marine menus Marine TEM Data (40177)
// and Marine FEM Data (40178), and of the surface-to-borehole menus ASCII Data File (40218). Each makes one new sounding of the database from a file, with the
// model of the sounding open before as its starting model, and shows it in the sounding window.
// A sounding whose geometry no solver can use is told by its field and not added; so is one whose
// TEM entry dialog (shown after TEM Data for the loop the file does not give) was cancelled. A name
// cut to the field that meets another sounding's is numbered (data/imported_sounding_name.h).

#include "base/logical.h"
#include "data/data_type.h"
#include "data/imported_sounding_name.h"
#include "data/model_record.h"
#include "data/settings_common.h"
#include "data/sounding_store.h"
#include "data/state_common.h"
#include "dialogs/commands/new_sounding.h"
#include "dialogs/dataentry/edit_tem.h"
#include "formats/flat/flat_readers.h"
#include "formats/mt/edi_import.h"
#include "formats/mt/lsg_lsi_import.h"
#include "formats/mt/res_import.h"
#include "formats/mt/tbl_import.h"
#include "formats/tem/tem_file.h"
#include "forward/segment_shifts.h"
#include "inversion/forward_geometry.h"
#include "inversion/new_model.h"
#include "plots/child_windows.h"
#include "plots/map/station_map_window.h"
#include "plots/model_arrays.h"
#include "plots/sounding_frames.h"
#include "plots/windows/toolbar_selectors.h"
#include "shell/core/new_sounding_rules.h"
#include "shell/shell.h"
#include "toolkit/window/menus.h"
#include "util/library_messages.h"

#include <string>
#include <vector>

namespace orva {
namespace {

constexpr int kModelOnDataItem = 40042;
constexpr int kImportResCommand = 40271;
constexpr int kImportLsgLsiCommand = 40063;
constexpr int kImportTblCommand = 40065;
constexpr int kMenuCheckOption = 2;

void setHalfSpaceModel(SoundingRecord& s) {
  ModelRecord model;
  model.NumLayers = 1;
  model.PropsPerLayer = 1;
  model.NumParams = 1;
  if (!model.PAR.allocate(1, 1, 1, 10.0f) || !model.PARU.allocate(1) || !model.PARD.allocate(1) ||
      !model.LFIX.allocate(1, 1, 1, kFalse) || !model.LMTP.allocate(1, 1, 1, kFalse)) {
    return;
  }
  PutModel(s, model);
}

}  // namespace

void Shell::ImportTemData() { importSingleSounding(SingleImportKind::Tem); }
void Shell::ImportHFieldTemData() { importSingleSounding(SingleImportKind::HFieldTem); }
void Shell::ImportMtData() { importSingleSounding(SingleImportKind::Mt); }
void Shell::ImportLoopData() { importSingleSounding(SingleImportKind::Loop); }
void Shell::ImportMarineTemData() { importSingleSounding(SingleImportKind::MarineTem); }
void Shell::ImportMarineFemData() { importSingleSounding(SingleImportKind::MarineFem); }
void Shell::ImportBoreholeTemData() { importSingleSounding(SingleImportKind::BoreholeTem); }
void Shell::ImportDcData() { importSingleSounding(SingleImportKind::Dc); }
void Shell::ImportDcIpData() { importSingleSounding(SingleImportKind::DcIp); }
void Shell::ImportFemData() { importSingleSounding(SingleImportKind::Fem); }
void Shell::ImportEmsData() { importSingleSounding(SingleImportKind::Ems); }
void Shell::ImportMtFileData() {
  switch (CurrentEvent.Value1) {
    case kImportResCommand: return importSingleSounding(SingleImportKind::Res);
    case kImportLsgLsiCommand: return importSingleSounding(SingleImportKind::LsgLsi);
    case kImportTblCommand: return importSingleSounding(SingleImportKind::Tbl);
    default: return importSingleSounding(SingleImportKind::Edi);
  }
}

void Shell::importSingleSounding(SingleImportKind kind, const FileNameField& named) {
  StateCommon& common = stateCommon();
  SettingsCommon& settings = settingsCommon();
  if (!storeAndCloseShownSounding()) return EndHandler();
  const DataTypeName previousType = WorkSounding.DataType;
  bool ipData = false;
  switch (kind) {
    case SingleImportKind::Dc: NewSoundingDC(WorkSounding, false, Cancelled); break;
    case SingleImportKind::DcIp: NewSoundingIP(WorkSounding, ipData, Cancelled); break;
    case SingleImportKind::Fem: NewSoundingFEM(WorkSounding, true, Cancelled); break;
    case SingleImportKind::Ems:
      WorkSounding.DataType.assign(kEmConductivityData);
      Cancelled = false;
      break;
    case SingleImportKind::Edi:
    case SingleImportKind::Res:
    case SingleImportKind::Tbl:
    case SingleImportKind::LsgLsi:
    case SingleImportKind::TemFile: Cancelled = false; break;
    case SingleImportKind::Tem: NewSoundingTEM(WorkSounding, false, Cancelled); break;
    case SingleImportKind::HFieldTem: NewSoundingHField(WorkSounding, Cancelled); break;
    case SingleImportKind::Mt: NewSoundingMT(WorkSounding, Cancelled); break;
    case SingleImportKind::Loop:
      NewSoundingLoop(WorkSounding, Cancelled);
      if (!Cancelled) WorkSounding.DataType.assign(kCircularLoopHz);
      break;
    case SingleImportKind::MarineTem: NewSoundingMarineTEM(WorkSounding, Cancelled); break;
    case SingleImportKind::MarineFem: NewSoundingMarineFEM(WorkSounding, Cancelled); break;
    case SingleImportKind::BoreholeTem: NewSoundingSBTEM(WorkSounding, Cancelled); break;
  }
  if (Cancelled) return EndHandler();
  if (kind == SingleImportKind::DcIp && !ipData && WorkSounding.PropsPerLayer > 1 && WorkSounding.NumLayers > 0) {
    keepResistivitiesOnly(WorkSounding);
    SetModelFrames(WorkSounding, WorkTwin, DataFrames, ModelFrames);
  }
  switch (kind) {
    case SingleImportKind::Dc: ReadFlatRes(WorkSounding, Cancelled); break;
    case SingleImportKind::DcIp:
      if (ipData) {
        ReadFlatResIP(WorkSounding, Cancelled);
      } else {
        ReadFlatRes(WorkSounding, Cancelled);
      }
      break;
    case SingleImportKind::Fem: ReadFlatFEM(WorkSounding, Cancelled); break;
    case SingleImportKind::Ems: ReadFlatEMS(WorkSounding, Cancelled); break;
    case SingleImportKind::Edi:
    case SingleImportKind::Res:
    case SingleImportKind::Tbl:
    case SingleImportKind::LsgLsi: {
      FileNameField fileName = named;
      if (kind == SingleImportKind::Edi) ReadEDI(WorkSounding, WorkTwin, fileName, Cancelled);
      if (kind == SingleImportKind::Res) ReadRES(WorkSounding, WorkTwin, fileName, Cancelled);
      if (kind == SingleImportKind::Tbl) ReadTBL(WorkSounding, WorkTwin, fileName, Cancelled);
      if (kind == SingleImportKind::LsgLsi) ReadEMIMT(WorkSounding, WorkTwin, fileName, Cancelled);
      // The preview was drawn over the map: the map again, without the closed sounding's mark.
      if (Cancelled) {
        MapMarkWindow = common.SoundingWindow;
        RedrawMapWindow(Database, MapFrame);
      }
      break;
    }
    case SingleImportKind::Tem: ReadFlatTEM(WorkSounding, Cancelled); break;
    case SingleImportKind::TemFile: AscioTEM(WorkSounding, named.trimmed(), false, Cancelled); break;
    // The magnetic-field parameters were asked above: the reader does not ask them again.
    case SingleImportKind::HFieldTem: ReadFlatHTEMParametersAsked(WorkSounding, Cancelled); break;
    case SingleImportKind::MarineTem:
    case SingleImportKind::BoreholeTem: ReadFlatHTEM(WorkSounding, Cancelled); break;
    case SingleImportKind::Mt:
    case SingleImportKind::Loop:
    case SingleImportKind::MarineFem: ReadFlatMT(WorkSounding, Cancelled); break;
  }
  if (Cancelled) return EndHandler();
  // No sounding came before (an import at start-up): a half-space of 10 ohm-m to start from.
  if (WorkSounding.NumLayers < 1) setHalfSpaceModel(WorkSounding);
  SetModelArrays(WorkSounding, WorkTwin, DataFrames, ModelFrames);
  if (carriedModelChangesUnits(previousType, WorkSounding.DataType)) convertLayerValues(WorkSounding);
  // The model plot is scaled for the new sounding: the frames were the sounding's before it, whose
  // depths (an MT sounding's kilometres beside a coil sounding's metres) say nothing of these data.
  SetModelFrames(WorkSounding, WorkTwin, DataFrames, ModelFrames);
  // The TEM data shown for checking with the source the file does not give (its loop size): Cancel
  // there adds nothing.
  if (kind == SingleImportKind::Tem) EditTEM(WorkSounding, Cancelled);
  if (Cancelled) return EndHandler();
  // A sounding no solver can compute (a loop of size 0, a spacing of 0 in the file) is not added.
  const std::string unusable = unusableGeometry(WorkSounding);
  if (!unusable.empty()) {
    LibMessage(unusable);
    Cancelled = true;
    return EndHandler();
  }
  const bool coils = kind == SingleImportKind::Fem || kind == SingleImportKind::Ems;
  const bool dc = kind == SingleImportKind::Dc || kind == SingleImportKind::DcIp;
  if (!dc && kind != SingleImportKind::Tem && kind != SingleImportKind::TemFile) {
    common.LMODONDAT = false;
    common.RawDataPlot = false;
    common.LinearTimeScale = kind == SingleImportKind::MarineFem;
  }
  NewModel(Database, WorkSounding, WorkTwin);
  if (dc || coils || kind == SingleImportKind::Tem || kind == SingleImportKind::TemFile) {
    for (int c = 1; c <= WorkSounding.NumComponents; ++c) WorkSounding.LOGDAT(c) = toLogical(!coils);
  }
  if (dc) SHIFTP(WorkSounding, Calculation.messages);
  if (kind == SingleImportKind::DcIp) {
    if (ipData && WorkSounding.NumComponents > 1) WorkSounding.LOGDAT(WorkSounding.NumComponents) = kFalse;
    WorkTwin.PropsPerLayer = ipData ? 2 : 1;
  }
  SetDataFrames(WorkSounding, WorkTwin, DataFrames, ModelFrames);
  OpenInversionWindow(common.SoundingWindow, SoundingDescription, settings.SoundingX, settings.SoundingY,
                      settings.SoundingW, settings.SoundingH, settings.SoundingState);
  MapMarkWindow = common.SoundingWindow;
  if (kind == SingleImportKind::DcIp) WMenuSetState(kModelOnDataItem, kMenuCheckOption, 1);
  // The masks count from now on, in the database's copy as in the shown one.
  WorkSounding.UseMask = kTrue;
  numberCutSoundingName(WorkSounding.SoundingName, Database);
  WorkTwin.SoundingName = WorkSounding.SoundingName;
  int status = 0;
  AddSounding(View, Database, WorkSounding, WorkTwin, DataFrames, ModelFrames, MapFrame, status);
  if (status != 0) {
    Cancelled = true;
    return EndHandler();
  }
  RedrawMapWindow(Database, MapFrame);
  common.OpenSounding = Database.NumSoundings;
  FillSoundingSelector(Database, SoundingSelectorId);
  DataFramesHome = DataFrames;
  ModelFramesHome = ModelFrames;
  EndHandler();
}

}  // namespace orva
