// The flat MT and amplitude/phase reader (see flat_readers.h).

#include "base/logical.h"
#include "base/no_value.h"
#include "data/data_type.h"
#include "data/settings_common.h"
#include "data/state_common.h"
#include "formats/flat/flat_column_dialogs.h"
#include "formats/flat/flat_readers.h"
#include "formats/flat/flat_sounding_steps.h"
#include "plots/plot_data_types.h"

namespace orva {
namespace {

constexpr int kMtAbscissae = 3;  // TIME's columns; the frequency is the only one in use
constexpr int kMtComponents = 2;
constexpr std::string_view kMtPatterns = "*.ASC;*.DAT;*.TXT";
constexpr std::string_view kMtNoData =
    "No data found. Be sure all columns are specified correctly. Specify \"0\" for nonexistent error columns";

MtAbscissa abscissaOf(const DataTypeName& type) {
  if (isMarineFem(type.view())) return MtAbscissa::Offset;
  return sameDataType(type, kCircularLoopHz) ? MtAbscissa::Frequency : MtAbscissa::FrequencyOrPeriod;
}

// The one frequency of a marine CSEM sounding: that of its points (TIME column 1; the marine New
// Sounding Parameters dialog gives it to them), else the frequency last typed there.
float marineFrequencyOf(const SoundingRecord& s) {
  if (s.NumPoints >= 1 && s.TIME.extent(1) >= 1 && s.TIME(1, 1) > 0.0f) return s.TIME(1, 1);
  return stateCommon().LastFemFrequency;
}

// A frequency (period, offset) must be given and above 0, and an apparent resistivity above 0 (a
// log10 column read as ohm-m gives values of 0 and below); false after the message naming the line.
bool rowUsable(const FlatFile& file, int line, std::span<const float> v, MtAbscissa kind, bool periods) {
  const bool amplitudePhase = kind != MtAbscissa::FrequencyOrPeriod;
  const std::string_view abscissa =
      kind == MtAbscissa::Offset ? "the offset" : (periods ? "the period" : "the frequency");
  if (v[0] == kMissingValue) return refuseFlatLine(file, line, std::string(abscissa) + " is missing");
  if (!(v[0] > 0.0f)) return refuseFlatLine(file, line, std::string(abscissa) + " is not above 0");
  if (!amplitudePhase && !(v[1] > 0.0f)) return refuseFlatLine(file, line, "the apparent resistivity is not above 0");
  return true;
}

}  // namespace

void ReadFlatMT(SoundingRecord& sounding, bool& cancel) {
  cancel = true;
  const MtAbscissa kind = abscissaOf(sounding.DataType);
  const bool amplitudePhase = kind != MtAbscissa::FrequencyOrPeriod;
  const bool offsets = kind == MtAbscissa::Offset;
  FlatFile file;
  if (!chooseFlatFile(amplitudePhase ? kFlatFemTitle : kFlatMtTitle, file, kMtPatterns)) return;
  SettingsCommon& settings = settingsCommon();
  StateCommon& state = stateCommon();
  // The resistivity is kept under "Model Resist Column=" and the phase under "Resistivity Column=".
  GTCOLSMT({settings.FrequencyColumn, settings.ModelResistColumn, settings.ResistivityColumn, settings.RhoErrorColumn,
            settings.PhaseErrorColumn, state.FirstRow, state.LastRow},
           state.FlatMtPeriods, kind, sounding.LengthUnit.view(), file, cancel);
  if (cancel) return;
  cancel = true;
  const bool periods = !amplitudePhase && state.FlatMtPeriods;
  FlatLayout layout;
  layout.columns = {settings.FrequencyColumn, settings.ModelResistColumn, settings.ResistivityColumn,
                    settings.RhoErrorColumn, settings.PhaseErrorColumn};
  layout.firstRow = state.FirstRow;
  layout.lastRow = state.LastRow;
  layout.starIsNoValue = true;
  const std::size_t mtQuantities = layout.columns.size();
  const FlatErrorMasks masks{kMtComponents, false};
  masks.addColumns(layout);
  const bool errorBars = settings.RhoErrorColumn > 0 || settings.PhaseErrorColumn > 0;
  const auto errorOf = [](float value, int column) { return column > 0 ? value : 0.0f; };
  FlatRows rows;
  if (!readFlatRows(file, layout, kMtNoData, rows)) return;
  for (int k = 1; k <= rows.size(); ++k) {
    if (!rowUsable(file, rows.line(k), rows.row(k), kind, periods)) return;
  }
  SoundingRecord copy = sounding;
  copy.NumPoints = rows.size();
  copy.NumComponents = kMtComponents;
  copy.NumAbscissae = offsets ? 2 : 1;
  copy.NumSweeps = 1;
  copy.NumGraphs = kMtComponents;
  copy.VoltCurrent = kFalse;
  if (!allocateFlatArrays(copy, kMtAbscissae, kMtComponents)) {
    flat_detail::allocationFailed("ReadFlatMT");
    return;
  }
  copy.LOGDAT(1) = kTrue;
  copy.LOGDAT(2) = kFalse;
  const float frequency = offsets ? marineFrequencyOf(sounding) : 0.0f;
  for (int k = 1; k <= rows.size(); ++k) {
    const std::span<const float> v = rows.row(k);
    if (offsets) {
      copy.TIME(k, 1) = frequency;
      copy.TIME(k, 2) = v[0];
    } else {
      copy.TIME(k, 1) = periods ? 1.0f / v[0] : v[0];
    }
    copy.VOLTS(k, 1) = v[1];
    copy.VOLTS(k, 2) = v[2];
    copy.UVOLTS(k, 1) = errorOf(v[3], settings.RhoErrorColumn);
    copy.UVOLTS(k, 2) = errorOf(v[4], settings.PhaseErrorColumn);
    masks.store(copy, k, v, mtQuantities, v.subspan(1, kMtComponents));
  }
  copy.WeightMisfit = toLogical(errorBars);
  masks.markRead(copy);
  acceptFlatSounding(file, copy, sounding);
  cancel = false;
}

}  // namespace orva
