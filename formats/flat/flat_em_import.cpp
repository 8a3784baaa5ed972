// The flat frequency-EM and EM-conductivity readers (see flat_readers.h).

#include "base/logical.h"
#include "base/no_value.h"
#include "data/settings_common.h"
#include "data/state_common.h"
#include "formats/flat/flat_column_dialogs.h"
#include "formats/flat/flat_readers.h"
#include "formats/flat/flat_sounding_steps.h"

#include <array>

namespace orva {
namespace {

// TIME columns of every coil sounding: frequency, coil spacing, instrument height.
constexpr int kFrequencyColumn = 1;
// These numbers are also the values of mode in ReadFlatFEM, where the mode is used directly as the
// TIME column that the file fills.
constexpr int kSpacingColumn = 2;
constexpr int kHeightColumn = 3;
constexpr int kCoilAbscissae = 3;
constexpr int kCoilComponents = 2;
constexpr FlatErrorMasks kCoilErrorMasks{kCoilComponents};

// These values are stored in the sounding's SoundingMode by ReadFlatEMS. They are unrelated to the
// modes of ReadFlatFEM, which name the abscissa that varies.
enum EmsMode { kBothDipoles = 1, kHmdOnly = 2, kVmdOnly = 3 };
constexpr std::string_view kEmsConductivityUnit = "(mS/m)";  // the HMD and VMD readings

// Counts and arrays of a coil sounding of the given rows.
bool prepareCoilSounding(SoundingRecord& s, int rows) {
  s.NumPoints = rows;
  s.NumComponents = kCoilComponents;
  s.NumAbscissae = kCoilAbscissae;
  s.NumSweeps = 1;
  s.NumGraphs = 1;
  if (!allocateFlatArrays(s, kCoilAbscissae, kCoilComponents)) return false;
  s.LOGDAT(1) = kFalse;
  s.LOGDAT(2) = kFalse;
  kCoilErrorMasks.markRead(s);
  return true;
}

// A frequency or spacing must be above 0, a height not below 0.
bool coilAbscissaUsable(int column, float value) { return column == kHeightColumn ? value >= 0.0f : value > 0.0f; }

// In the order of the TIME columns, since checkCoilAbscissa looks the text up by column number
// less 1.
constexpr std::array<std::string_view, 3> kCoilAbscissaFaults = {
    "the frequency is not above 0", "the spacing is not above 0", "the height is below 0"};

// A height of -0.5 is column 3, so the text at index 2, "the height is below 0", is told. A NaN
// fails either comparison and is refused too.
bool checkCoilAbscissa(const FlatFile& file, int line, int column, float value) {
  if (coilAbscissaUsable(column, value)) return true;
  return refuseFlatLine(file, line, kCoilAbscissaFaults[static_cast<std::size_t>(column - 1)]);
}

}  // namespace

// Reads a sounding in which one abscissa varies and the other two are constant. The file gives the
// varying one with the in-phase and quadrature readings; the constants come from the state and are
// filled in for all points before the rows are stored.
void ReadFlatFEM(SoundingRecord& sounding, bool& cancel) {
  cancel = true;
  FlatFile file;
  if (!chooseFlatFile(kFlatFemTitle, file)) return;
  SettingsCommon& settings = settingsCommon();
  StateCommon& state = stateCommon();
  // A mode other than 2 or 3 is read as 1, the frequency varying. This keeps mode within the three
  // TIME columns it indexes later.
  const int mode = sounding.SoundingMode == 2 || sounding.SoundingMode == 3 ? sounding.SoundingMode : 1;
  GTCOLSMM(settings.FrequencyColumn, settings.InPhaseColumn, settings.QuadratureColumn, state.FirstRow,
           state.LastRow, file, mode, flatDataUnit(sounding.DataUnit.view()), cancel);
  if (cancel) return;
  FlatLayout layout;
  // The first column holds whichever abscissa varies, despite the setting's name: in mode 2 it is
  // the spacing.
  layout.columns = {settings.FrequencyColumn, settings.InPhaseColumn, settings.QuadratureColumn};
  layout.firstRow = state.FirstRow;
  layout.lastRow = state.LastRow;
  // Taken before addColumns lengthens the list. It is 3 here, the index at which the error and
  // mask values begin in each row; taken later it would point past them.
  const std::size_t femQuantities = layout.columns.size();
  kCoilErrorMasks.addColumns(layout);
  // In TIME column order, so column - 1 finds the value. Read after the dialog, so that anything
  // entered there for the constants is used.
  const std::array<float, 3> fixed = {state.LastFemFrequency, state.LastFemSpacing, state.LastFemHeight};
  readFlatSounding(
      file, layout, "ReadFlatFEM", sounding, cancel,
      [&](SoundingRecord& s, int rows) {
        if (!prepareCoilSounding(s, rows)) return false;
        for (int column = 1; column <= kCoilAbscissae; ++column) {
          // The varying column is left for the row routine. In mode 2, columns 1 and 3 are filled
          // here and column 2 comes from the file.
          if (column == mode) continue;
          for (int k = 1; k <= rows; ++k) s.TIME(k, column) = fixed[static_cast<std::size_t>(column - 1)];
        }
        return true;
      },
      [&](SoundingRecord& s, int k, int line, std::span<const float> v) {
        if (!checkCoilAbscissa(file, line, mode, v[0])) return false;
        if (!kCoilErrorMasks.errorsUsable(file, line, v, femQuantities)) return false;
        s.TIME(k, mode) = v[0];
        s.VOLTS(k, 1) = v[1];
        s.VOLTS(k, 2) = v[2];
        // Skips the abscissa at index 0, leaving in-phase and quadrature, one value for each
        // component's error.
        kCoilErrorMasks.store(s, k, v, femQuantities, v.subspan(1, kCoilComponents));
        return true;
      });
}

// Unlike ReadFlatFEM, takes all three abscissae from every row, so each of them may vary from
// point to point. Which dipole columns were given decides the sounding's mode.
void ReadFlatEMS(SoundingRecord& sounding, bool& cancel) {
  cancel = true;
  FlatFile file;
  if (!chooseFlatFile(kFlatEmsTitle, file)) return;
  SettingsCommon& settings = settingsCommon();
  StateCommon& state = stateCommon();
  GTCOLSEMS(settings.FrequencyColumn, settings.SpaceColumn, settings.HeightColumn, state.EmsHmdColumn,
            settings.VoltageColumn, state.FirstRow, state.LastRow, file, flatDataUnit(kEmsConductivityUnit), cancel);
  if (cancel) return;
  const bool hmd = state.EmsHmdColumn > 0;
  const bool vmd = settings.VoltageColumn > 0;
  // The dialog has cleared cancel by now, so it must be set again or the caller would take the
  // unchanged sounding as imported.
  if (!hmd && !vmd) {
    cancel = true;  // no reading to read
    return;
  }
  const int mode = hmd && vmd ? kBothDipoles : (hmd ? kHmdOnly : kVmdOnly);
  FlatLayout layout;
  // The three abscissae lead in TIME column order, which lets the row loop use one index for both.
  // An absent dipole column stays as 0, so HMD is value 3 and VMD value 4 in each mode.
  layout.columns = {settings.FrequencyColumn, settings.SpaceColumn, settings.HeightColumn, state.EmsHmdColumn,
                    settings.VoltageColumn};
  layout.firstRow = state.FirstRow;
  layout.lastRow = state.LastRow;
  // The count before the error columns join, 5 here, marks where their values start.
  const std::size_t emsQuantities = layout.columns.size();
  kCoilErrorMasks.addColumns(layout);
  readFlatSounding(
      file, layout, "ReadFlatEMS", sounding, cancel,
      [&](SoundingRecord& s, int rows) {
        // Set on the record being filled, along with its counts and arrays, and not on the
        // caller's sounding when the dialog closes.
        s.SoundingMode = mode;
        return prepareCoilSounding(s, rows);
      },
      [&](SoundingRecord& s, int k, int line, std::span<const float> v) {
        for (int column = 1; column <= kCoilAbscissae; ++column) {
          const float value = v[static_cast<std::size_t>(column - 1)];
          if (!checkCoilAbscissa(file, line, column, value)) return false;
          s.TIME(k, column) = value;
        }
        if (!kCoilErrorMasks.errorsUsable(file, line, v, emsQuantities)) return false;
        s.VOLTS(k, 1) = v[3];  // kMissingValue when the file has no HMD readings
        s.VOLTS(k, 2) = v[4];
        // Values 3 and 4, the HMD and VMD readings, paired with the errors of components 1 and 2.
        kCoilErrorMasks.store(s, k, v, emsQuantities, v.subspan(3, kCoilComponents));
        return true;
      });
}

}  // namespace orva
