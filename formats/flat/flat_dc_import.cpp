// The flat DC resistivity readers, with and without IP (see flat_readers.h).

#include "base/logical.h"
#include "base/no_value.h"
#include "data/settings_common.h"
#include "data/sounding_pair.h"
#include "data/state_common.h"
#include "dialogs/dataentry/geom_factor.h"
#include "formats/flat/flat_column_dialogs.h"
#include "formats/flat/flat_readers.h"
#include "formats/flat/flat_sounding_steps.h"

#include <array>
#include <string>

namespace orva {
namespace {

constexpr int kIpWord = 2;  // ModelInt2 of a sounding that carries IP
constexpr std::string_view kDcResistivityUnit = "(ohm-m)";

// The quantities in matching order.
enum DcQuantity { kSpacing, kResistivity, kMn, kCurrent, kIp, kDcQuantities };

// What one DC import reads, as the dialog left it.
struct DcImport {
  // Tells which reader was called, while ipRead below also needs an IP column. An IP import
  // without that column still marks the model with kIpWord but stores one component.
  bool withIp = false;
  bool voltCurrent = false;
  bool mnRead = false;
  bool ipRead = false;
  bool spacingIsFactor = false;  // the dipole arrays' separation factor n, not a length
  float dipoleLength = 0.0f;
  SoundingData geometry;  // the array and the dipole length in metres, for the geometric factor

  int components() const { return ipRead ? 2 : 1; }
  // The components come first, then voltage and current. With IP and voltages there are 4 columns:
  // resistivity, IP, voltage, current.
  int dataColumns() const { return components() + (voltCurrent ? 2 : 0); }
  FlatErrorMasks errorMasks() const { return {components()}; }
};

// The columns stand in DcQuantity order because storeDc picks its values by those indices. A
// quantity not read keeps its place as column 0, so the ones after it do not shift. The error and
// mask columns are appended last, which is why their values start at index kDcQuantities.
FlatLayout dcLayout(const DcImport& d) {
  const SettingsCommon& s = settingsCommon();
  const StateCommon& state = stateCommon();
  FlatLayout layout;
  layout.columns = {s.SpacingColumn, s.ResistivityColumn, d.mnRead ? s.MNColumn : 0,
                    d.voltCurrent ? s.CurrentColumn : 0, d.ipRead ? s.IPDataColumn : 0};
  layout.firstRow = state.FirstRow;
  layout.lastRow = state.LastRow;
  d.errorMasks().addColumns(layout);
  return layout;
}

// Shapes the record for the accepted rows before storeDc fills it. The dipole length is stored as
// the dialog gave it, in the sounding's own unit; only d.geometry holds it in metres.
bool prepareDc(const DcImport& d, SoundingRecord& s, int rows) {
  s.VoltCurrent = toLogical(d.voltCurrent);
  s.DipoleLength = d.dipoleLength;
  s.NumPoints = rows;
  s.NumComponents = d.components();
  s.NumAbscissae = d.mnRead ? 2 : 1;
  s.NumSweeps = 1;
  s.NumGraphs = d.components();
  s.RhoUnit.assign(kDcResistivityUnit);
  if (!allocateFlatArrays(s, s.NumAbscissae, d.dataColumns())) return false;
  s.LOGDAT(1) = kTrue;
  if (d.ipRead) s.LOGDAT(2) = kFalse;
  if (d.withIp) s.ModelInt2 = kIpWord;
  d.errorMasks().markRead(s);
  return true;
}

// Checks one row and stores it as point k; false ends the import with the reason told. The
// resistivity value is a voltage when voltCurrent is set, so it must pass through the geometric
// factor before it can become VOLTS(k, 1).
bool storeDc(const DcImport& d, const FlatFile& file, SoundingRecord& s, int k, int line,
             std::span<const float> v) {
  const float spacing = v[kSpacing];
  // Written as a negated comparison so that a NaN is refused along with 0 and negative values.
  if (!(spacing > 0.0f)) return refuseFlatLine(file, line, "the spacing is not above 0");
  if (!d.errorMasks().errorsUsable(file, line, v, kDcQuantities)) return false;
  s.TIME(k, 1) = spacing;
  if (d.mnRead) {
    if (v[kMn] < 0.0f) return refuseFlatLine(file, line, "MN is below 0");
    s.TIME(k, 2) = v[kMn];
  }
  float rhoA = v[kResistivity];
  if (d.voltCurrent) {
    // GeomFactor works on these copies, because the values as read are needed again below for the
    // stored voltage and the errors.
    float volts = v[kResistivity];
    float amps = v[kCurrent];
    float ratio = 0.0f;
    bool valid = false;
    // The separation factor n is a plain number and must not be converted. For the other arrays
    // the spacing is a length and goes to metres, like MN and the dipole length in d.geometry.
    const float a = d.spacingIsFactor ? spacing : dcLengthInMetres(s, spacing);
    const float mn = d.mnRead ? dcLengthInMetres(s, v[kMn]) : 0.0f;
    // Tested before the current and the resistivity, so that an impossible geometry is reported as
    // such and not as a bad reading.
    if (!(dcGeometricFactor(d.geometry, a, mn) > 0.0f)) {
      return refuseFlatLine(file, line, "the array has no geometric factor there");
    }
    if (!(amps > 0.0f)) return refuseFlatLine(file, line, "the current is not above 0");
    GeomFactor(d.geometry, a, mn, volts, amps, ratio, rhoA, kReadingFromVoltage, valid);
    if (!valid) return refuseFlatLine(file, line, "the apparent resistivity is not above 0");
    // Voltage and current go behind the components: columns 2 and 3 without IP, 3 and 4 with it.
    // They are kept as read, beside the resistivity computed from them.
    s.VOLTS(k, d.components() + 1) = v[kResistivity];
    s.VOLTS(k, d.components() + 2) = v[kCurrent];
  }
  // This covers a resistivity read straight from the file, which has not passed through
  // GeomFactor.
  if (!(rhoA > 0.0f)) return refuseFlatLine(file, line, "the apparent resistivity is not above 0");
  s.VOLTS(k, 1) = rhoA;
  if (d.ipRead) s.VOLTS(k, 2) = v[kIp];
  // The errors are stored against the values as read. With voltages that is the voltage and not
  // the computed resistivity, matching the unit the dialog offered.
  d.errorMasks().store(s, k, v, kDcQuantities, std::array<float, 2>{v[kResistivity], v[kIp]});
  return true;
}

// Cancel starts true, so a return before the dialog counts as cancelled. The flags in d and the
// layout are taken from the common settings only after the dialog, since they depend on the
// columns chosen there.
void readFlatDc(SoundingRecord& sounding, bool withIp, bool& cancel) {
  cancel = true;
  FlatFile file;
  if (!chooseFlatFile(withIp ? kFlatResIpTitle : kFlatResTitle, file)) return;
  SettingsCommon& settings = settingsCommon();
  StateCommon& state = stateCommon();
  DcColumns columns{settings.SpacingColumn, settings.ResistivityColumn, settings.MNColumn,
                    settings.CurrentColumn, state.FirstRow, state.LastRow};
  DcImport d;
  d.withIp = withIp;
  d.dipoleLength = sounding.DipoleLength;
  Logical voltCurrent = sounding.VoltCurrent;
  // An error in the data's unit is one of the reading: of the voltage when the file gives voltages.
  std::string unit = isTrue(voltCurrent) ? "the voltage's unit" : flatDataUnit(kDcResistivityUnit);
  // One unit answer covers the errors of both components, so the label names both, as in "the
  // voltage's unit and the IP data's".
  if (withIp) unit += " and " + std::string(sounding.IpUnit.isBlank() ? "the IP data's" : sounding.IpUnit.trimmed());
  if (withIp) {
    GTCOLSRESIP(columns, settings.IPDataColumn, d.dipoleLength, sounding.DataType, file, voltCurrent, unit, cancel);
  } else {
    GTCOLSRES(columns, d.dipoleLength, sounding.DataType, file, isTrue(voltCurrent), unit, cancel);
  }
  if (cancel) return;
  d.voltCurrent = isTrue(voltCurrent);
  // Column 0 means not given, so MN is read, and a second abscissa stored, only for a column above
  // 0.
  d.mnRead = settings.MNColumn > 0;
  d.ipRead = withIp && settings.IPDataColumn > 0;
  d.spacingIsFactor = sameDataType(sounding.DataType, kDipoleDipoleArray) ||
                      sameDataType(sounding.DataType, kPoleDipoleArray) ||
                      sameDataType(sounding.DataType, kSeaBedDipoleDipole);
  d.geometry.DataType = sounding.DataType;
  d.geometry.LengthUnit = sounding.LengthUnit;
  d.geometry.DipoleLength = dcLengthInMetres(sounding, d.dipoleLength);
  readFlatSounding(
      file, dcLayout(d), withIp ? "ReadFlatResIP" : "ReadFlatRes", sounding, cancel,
      [&](SoundingRecord& s, int rows) { return prepareDc(d, s, rows); },
      [&](SoundingRecord& s, int k, int line, std::span<const float> v) { return storeDc(d, file, s, k, line, v); });
}

}  // namespace

void ReadFlatRes(SoundingRecord& sounding, bool& cancel) { readFlatDc(sounding, false, cancel); }

void ReadFlatResIP(SoundingRecord& sounding, bool& cancel) { readFlatDc(sounding, true, cancel); }

}  // namespace orva
