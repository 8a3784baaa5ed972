// The header of a sounding in a data entry dialog (see entry_header.h).

#include "dialogs/dataentry/entry_header.h"

#include "base/logical.h"
#include "data/data_type.h"
#include "data/sounding_pair.h"
#include "dialogs/dataentry/source_type_buttons.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/dialog/dialog_fields.h"
#include "util/dialog_grid_fields.h"
#include "util/library_messages.h"

#include <algorithm>
#include <string>
#include <utility>

namespace orva {
namespace {

// Moves a sounding's header between its record and the current dialog, and turns the rows of an
// entry grid into new data arrays. entryTypeFields decides for both directions which geometry
// fields take part, so what is put and what is read stay matched. On a store the header is read
// into a copy and the arrays are built in a separate record. takeEntryArrays hands them over as
// the last step, so a refused number or a failed allocation leaves the sounding as it was.
constexpr int kNameField = 1026;
constexpr int kDataTypeField = 1013;
constexpr int kLengthUnitField = 1255;
constexpr int kEastingField = 1030;
constexpr int kNorthingField = 1031;
constexpr int kElevationField = 1032;
constexpr int kAzimuthField = 1034;
constexpr int kUseMaskField = 1041;
constexpr int kDipoleLabel = 1061;
constexpr int kArrayDepthField = 1516;
constexpr int kHeaderFieldShown = 1;
constexpr int kHeaderFieldHidden = 3;

void putReal(int field, float value) { WDialogPutReal(field, value); }

}  // namespace

// The flags can overlap: the sea-bed dipole type sets dipoleLength and water, the submerged type
// sets water and arrayDepth. A type that matches none leaves all three false, and then no geometry
// field is put or read.
EntryTypeFields entryTypeFields(std::string_view type) {
  EntryTypeFields fields;
  const bool seaBed = sameDataType(type, kSeaBedDipoleDipole);
  const bool submerged = sameDataType(type, kSubmergedSchlumberger);
  fields.dipoleLength = seaBed || sameDataType(type, kDipoleDipoleArray) || sameDataType(type, kPoleDipoleArray);
  fields.water = seaBed || submerged || sameDataType(type, kFloatingSchlumberger);
  fields.arrayDepth = submerged;
  return fields;
}

void putEntryHeader(const SoundingData& data, bool dialogHasDipoleField, bool hasAzimuth) {
  WDialogPutString(kLengthUnitField, data.LengthUnit);
  WDialogPutString(kDataTypeField, data.DataType);
  WDialogPutString(kNameField, data.SoundingName.trimmed());
  DialogPutRealAuto(kEastingField, data.Easting);
  DialogPutRealAuto(kNorthingField, data.Northing);
  DialogPutRealAuto(kElevationField, data.Elevation);
  if (hasAzimuth) putReal(kAzimuthField, data.Azimuth);
  DialogPutCheck(kUseMaskField, data.UseMask);
  const EntryTypeFields fields = entryTypeFields(data.DataType);
  // This branch does not ask dialogHasDipoleField, so a dialog that serves a dipole type must hold
  // both the field and its label.
  if (fields.dipoleLength) {
    WDialogFieldState(kDipoleLengthField, kHeaderFieldShown);
    WDialogFieldState(kDipoleLabel, kHeaderFieldShown);
    putReal(kDipoleLengthField, data.DipoleLength);
  } else if (dialogHasDipoleField) {
    WDialogFieldState(kDipoleLengthField, kHeaderFieldHidden);
    WDialogFieldState(kDipoleLabel, kHeaderFieldHidden);
  }
  if (fields.water) {
    putReal(kSeaDepthField, data.SeaDepth);
    putReal(kSeaResistivityField, data.SeaResistivity);
  }
  if (fields.arrayDepth) putReal(kArrayDepthField, data.TxDepth);
}

void readEntryHeader(SoundingDataHead& head, FieldNumbers& numbers, bool hasAzimuth) {
  // The name and the use-mask switch go into head at once, while the numbers wait for
  // numbers.store(). Head must therefore still exist at that call, and it is partly changed even
  // when a number is refused.
  WDialogGetString(kNameField, head.SoundingName.span());
  numbers.realOrNoValue(kEastingField, head.Easting, kUnknownText);
  numbers.realOrNoValue(kNorthingField, head.Northing, kUnknownText);
  numbers.realOrNoValue(kElevationField, head.Elevation, kUnknownText);
  if (hasAzimuth) numbers.real(kAzimuthField, head.Azimuth);
  // The type comes from head, not from the dialog, so the caller must pass a head whose DataType
  // is already set.
  const EntryTypeFields fields = entryTypeFields(head.DataType);
  if (fields.dipoleLength) numbers.real(kDipoleLengthField, head.DipoleLength, NumberNeed::NotNegative);
  if (fields.water) {
    numbers.real(kSeaDepthField, head.SeaDepth, NumberNeed::NotNegative);
    numbers.real(kSeaResistivityField, head.SeaResistivity, NumberNeed::NotNegative);
  }
  if (fields.arrayDepth) numbers.real(kArrayDepthField, head.TxDepth, NumberNeed::NotNegative);
  DialogGetCheck(kUseMaskField, head.UseMask);
}

bool storeEntryPoints(SoundingData& data, const EntryPoints& points, std::string_view routine) {
  SoundingDataHead head = data;
  FieldNumbers numbers;
  // hasAzimuth keeps its default of true here, so a dialog that stores through this function must
  // hold the azimuth field.
  readEntryHeader(head, numbers);
  if (!numbers.store()) return false;
  // The abscissae set the row count. Each VOLTS column and firstMasks need at least that many
  // entries, as do mn and secondMasks when they are not empty, because the loop below indexes them
  // without a check.
  const int n = static_cast<int>(points.abscissae.size());
  const int columns = static_cast<int>(points.volts.size());
  head.NumPoints = n;
  head.NumAbscissae = points.mn.empty() ? 1 : 2;
  head.NumSweeps = 1;
  head.NumGraphs = data.NumComponents;
  SoundingData fresh;
  if (!makeEntryArrays(head, head.NumAbscissae, columns, fresh, routine)) return false;
  fresh.LOGDAT(1) = kTrue;
  if (head.NumComponents >= 2) fresh.LOGDAT(2) = kFalse;
  fresh.NSET(1) = n;
  fresh.NTURNS(1) = 1;
  // The grid edits the points only: the source's current, turns, frequency, area, ramp and time
  // shift stay (a loop or wire sounding entered here is computed with them).
  if (data.AMPS.size() >= 1) fresh.AMPS(1) = data.AMPS(1);
  // A stored turns count of 0 or less does not replace the 1 set above: 20 is carried over as 20,
  // while 0 leaves 1.
  if (data.NTURNS.size() >= 1 && data.NTURNS(1) > 0) fresh.NTURNS(1) = data.NTURNS(1);
  if (data.FREQ.size() >= 1) fresh.FREQ(1) = data.FREQ(1);
  if (data.AREA.size() >= 1) fresh.AREA(1) = data.AREA(1);
  if (data.RAMP.size() >= 1) fresh.RAMP(1) = data.RAMP(1);
  if (data.TSHIFT.size() >= 1) fresh.TSHIFT(1) = data.TSHIFT(1);
  for (int i = 1; i <= n; ++i) {
    // The record's arrays count from 1 and the vectors from 0, so row 1 reads element 0.
    const auto at = static_cast<std::size_t>(i - 1);
    fresh.TIME(i, 1) = points.abscissae[at];
    if (!points.mn.empty()) fresh.TIME(i, 2) = points.mn[at];
    for (int c = 1; c <= columns; ++c) fresh.VOLTS(i, c) = points.volts[static_cast<std::size_t>(c - 1)][at];
    fresh.LMASK(i, 1) = toLogical(points.firstMasks[at] > 0);
    if (!points.secondMasks.empty() && columns >= 2) fresh.LMASK(i, 2) = toLogical(points.secondMasks[at] > 0);
  }
  // Must run before takeEntryArrays, which replaces data.UVOLTS, the source of the old error bars.
  keepErrorBars(data, points.shownPoints, fresh);
  takeEntryArrays(data, fresh);
  return true;
}

// With shownPoints 1, 0, 2 the first row copies the bars of point 1, the second keeps the zeros of
// the new array, and the third copies those of point 2.
void keepErrorBars(const SoundingData& data, std::span<const int> shownPoints, SoundingData& fresh) {
  const int rows = std::min(static_cast<int>(shownPoints.size()), fresh.UVOLTS.extent(1));
  const int columns = std::min(data.UVOLTS.extent(2), fresh.UVOLTS.extent(2));
  for (int i = 1; i <= rows; ++i) {
    const int point = shownPoints[static_cast<std::size_t>(i - 1)];
    // Besides added rows, this skips a point beyond the old error-bar array, which may hold fewer
    // rows than the grid showed.
    if (point < 1 || point > data.UVOLTS.extent(1)) continue;
    for (int c = 1; c <= columns; ++c) fresh.UVOLTS(i, c) = data.UVOLTS(point, c);
  }
}

bool makeEntryArrays(const SoundingDataHead& head, int abscissae, int dataColumns, SoundingData& fresh,
                     std::string_view routine) {
  // Assigns the header part only. It comes before the allocation because the call below is not
  // given the point count, which has to be in fresh by then.
  static_cast<SoundingDataHead&>(fresh) = head;
  int status = 0;
  AllocDataArrays(fresh, abscissae, dataColumns, status);
  if (status == 0) return true;
  LibMessage("Allocation error in " + std::string(routine));
  return false;
}

// The head is taken by value, so the counts set here do not reach the caller's own header.
bool makeOneSweepArrays(SoundingDataHead head, const EntryShape& shape, SoundingData& fresh, std::string_view routine) {
  head.SoundingMode = shape.selector;
  head.NumPoints = shape.points;
  head.NumComponents = shape.components;
  head.NumAbscissae = shape.abscissae;
  head.NumSweeps = 1;
  head.NumGraphs = shape.graphs;
  head.VoltCurrent = kFalse;
  // The stored abscissa count and the TIME columns made are separate: a shape with abscissae 1 and
  // abscissaColumns 3 stores 1 but makes three columns.
  if (!makeEntryArrays(head, shape.abscissaColumns, shape.components, fresh, routine)) return false;
  fresh.NSET(1) = shape.points;
  fresh.NTURNS(1) = 1;
  for (int c = 1; c <= fresh.LOGDAT.size(); ++c) fresh.LOGDAT(c) = kFalse;
  return true;
}

// The header is copied and the arrays are moved, so fresh must not be used for its data
// afterwards. Both go together to keep the counts in step with the array sizes.
void takeEntryArrays(SoundingData& data, SoundingData& fresh) {
  static_cast<SoundingDataHead&>(data) = static_cast<const SoundingDataHead&>(fresh);
  data.TIME = std::move(fresh.TIME);
  data.VOLTS = std::move(fresh.VOLTS);
  data.UVOLTS = std::move(fresh.UVOLTS);
  data.LMASK = std::move(fresh.LMASK);
  data.LOGDAT = std::move(fresh.LOGDAT);
  data.AMPS = std::move(fresh.AMPS);
  data.RAMP = std::move(fresh.RAMP);
  data.FREQ = std::move(fresh.FREQ);
  data.AREA = std::move(fresh.AREA);
  data.TSHIFT = std::move(fresh.TSHIFT);
  data.NSET = std::move(fresh.NSET);
  data.SweepWork1 = std::move(fresh.SweepWork1);
  data.SweepWork2 = std::move(fresh.SweepWork2);
  data.NTURNS = std::move(fresh.NTURNS);
  data.KCALC = std::move(fresh.KCALC);
}

}  // namespace orva
