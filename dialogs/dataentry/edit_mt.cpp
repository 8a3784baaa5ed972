// EditMT: MT-family pairs in a grid (see edit_mt.h).

#include "dialogs/dataentry/edit_mt.h"

#include "base/logical.h"
#include "data/data_type.h"
#include "data/state_common.h"
#include "data/units.h"
#include "dialogs/dataentry/entry_columns.h"
#include "dialogs/dataentry/entry_header.h"
#include "dialogs/dataentry/entry_loop.h"
#include "dialogs/dataentry/source_type_buttons.h"
#include "toolkit/dialog/dialog_fields.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/grid/grids.h"
#include "toolkit/window/events.h"
#include "util/library_messages.h"

#include <algorithm>
#include <array>

namespace orva {
namespace {

// Edits soundings that carry two values at each abscissa, with one body of code serving five
// dialogs that share a grid number. A small descriptor chosen from the data type decides the grid
// columns, the fields shown and read, and the shape of the stored arrays. The entry function fills
// the dialog and runs the event loop; on OK the grid and fields are checked, a fresh sounding is
// built, and only then does it replace the old one. Tables tie each numeric field to its head
// word, so filling and reading use the same pairs.
constexpr int kMtGrid = 1156;
constexpr int kMtEntryDialog = 134;
constexpr int kLoopHzEntryDialog = 231;
constexpr int kMarineFemEntryDialog = 239;
constexpr int kEhEntryDialog = 279;
constexpr int kCsmtEntryDialog = 260;
constexpr int kAbscissaColumn = 2;
constexpr int kFirstValueColumn = 3;
constexpr int kStaticsField = 1148;
constexpr int kReferenceField = 1153;
constexpr int kMtRotationField = 1155;
constexpr int kOffsetField = 1419;
constexpr int kDiameterField = 1417;
constexpr int kFrequencyLabel = 1123;
constexpr int kFrequencyField = 1125;
constexpr int kEOffsetField = 1545;
constexpr int kHOffsetField = 1544;
constexpr int kNormalizeButton = 1442;
constexpr int kUnNormalizeButton = 1443;
constexpr int kMtLabelDisabled = 0;
// Columns 5 and 8 are left out because they hold the mask boxes, which are never empty in the
// sense of the filled-cell check.
constexpr std::array<int, 5> kPairsValueColumns = {2, 3, 4, 6, 7};
// Without error columns the later columns move left: the first mask is 4, the second value 5 and
// its mask 6.
constexpr std::array<int, 3> kEhValueColumns = {2, 3, 5};
constexpr std::string_view kNormalizeRefused = "Tx-Rx Offset and Tx Diameter must be greater than 0";

std::span<const int> valueColumnsOf(const MtDialog& d) {
  if (d.pairs) return kPairsValueColumns;
  return kEhValueColumns;
}

// The first and second value's mask columns.
int firstMaskColumn(const MtDialog& d) { return d.pairs ? 5 : 4; }
int secondValueColumn(const MtDialog& d) { return d.pairs ? 6 : 5; }
int secondMaskColumn(const MtDialog& d) { return d.pairs ? 8 : 6; }

EntryGridLayout mtLayout(const MtDialog& d) {
  EntryGridLayout layout;
  layout.grid = kMtGrid;
  layout.lastColumn = d.pairs ? 8 : 6;
  const std::span<const int> values = valueColumnsOf(d);
  layout.valueColumns.assign(values.begin(), values.end());
  layout.maskColumns = {firstMaskColumn(d), secondMaskColumn(d)};
  for (int column = kAbscissaColumn; column <= layout.lastColumn; ++column) layout.rowColumns.push_back(column);
  layout.fileFormat = &kMtGeometryFormat;
  return layout;
}

// The text with every character below a blank made a blank.
template <std::size_t N>
FixedText<N> withControlsBlanked(FixedText<N> text) {
  for (std::size_t i = 0; i < N; ++i) {
    // The cast matters where char is signed: a byte from 128 up would be negative there, count as
    // below a blank, and accented letters would be wiped out.
    if (static_cast<unsigned char>(text[i]) < ' ') text[i] = ' ';
  }
  return text;
}

// The real fields of each dialog and the header words they show.
using Head = SoundingDataHead;
constexpr NumberNeed kZeroOrAbove = NumberNeed::NotNegative;
// Zero is accepted here, so a sounding can be stored without an offset or diameter; normalize
// makes its own stricter test.
constexpr RealField kLoopHzFields[] = {{kOffsetField, &Head::RxX, kZeroOrAbove}, {kDiameterField, &Head::LoopSizeX, kZeroOrAbove}};
constexpr RealField kMarineFemFields[] = {{kSeaResistivityField, &Head::SeaResistivity, kZeroOrAbove},
                                          {kSeaDepthField, &Head::SeaDepth, kZeroOrAbove},
                                          {kKbElevationField, &Head::KbElevation}};
// Only the source length and the sea's resistivity and depth must not be negative; the depths of
// source and receiver, the two offsets and the elevation may have either sign.
constexpr RealField kEhFields[] = {{kSourceLengthField, &Head::DipoleLength, kZeroOrAbove},
                                   {kSourceDepthField, &Head::TxDepth},
                                   {kReceiverDepthField, &Head::RxDepth},
                                   {kEOffsetField, &Head::EOffset},
                                   {kHOffsetField, &Head::HOffset},
                                   {kSeaResistivityField, &Head::SeaResistivity, kZeroOrAbove},
                                   {kSeaDepthField, &Head::SeaDepth, kZeroOrAbove},
                                   {kKbElevationField, &Head::KbElevation}};
// The four transmitter end entries are copied by index, so a change in the length of that shared
// table has to be followed here.
constexpr RealField kCsmtFields[] = {kTransmitterEndFields[0], kTransmitterEndFields[1], kTransmitterEndFields[2],
                                     kTransmitterEndFields[3], {kStaticsField, &Head::Statics}};
constexpr RealField kMtFields[] = {{kStaticsField, &Head::Statics}};

// The default belongs to dialog 134. A new dialog number without a case of its own would show and
// read the statics field only.
std::span<const RealField> realFieldsOf(int dialog) {
  switch (dialog) {
    case kLoopHzEntryDialog: return kLoopHzFields;
    case kMarineFemEntryDialog: return kMarineFemFields;
    case kEhEntryDialog: return kEhFields;
    case kCsmtEntryDialog: return kCsmtFields;
    default: return kMtFields;
  }
}

void putMtFields(const SoundingData& data, const MtDialog& d) {
  putRealFields(realFieldsOf(d.dialog), data);
  if (d.dialog == kMarineFemEntryDialog) {
    WDialogPutString(kFrequencyLabel, "Frequency:");
    WDialogPutReal(kFrequencyField, stateCommon().LastFemFrequency);
    WDialogFieldState(kFrequencyLabel, kMtLabelDisabled);
  } else if (d.dialog == kEhEntryDialog) {
    putSourceType(data.SourceMode);
  } else if (d.dialog == kMtEntryDialog) {
    WDialogPutString(kReferenceField, withControlsBlanked(data.Reference).trimmed());
    WDialogPutString(kMtRotationField, withControlsBlanked(data.Rotation).trimmed());
  }
}

// The counterpart of putMtFields, with the same tables and branches; a field added to one has to
// be added to the other. Numbers are gathered for the caller to store together, while the texts
// and the source type go straight into the head, which is the caller's copy.
void readMtFields(SoundingDataHead& head, const MtDialog& d, float& frequency, FieldNumbers& numbers) {
  readRealFields(realFieldsOf(d.dialog), head, numbers);
  if (d.dialog == kMarineFemEntryDialog) {
    numbers.real(kFrequencyField, frequency, NumberNeed::NotNegative);
  } else if (d.dialog == kEhEntryDialog) {
    readSourceType(head.SourceMode);
  } else if (d.dialog == kMtEntryDialog) {
    WDialogGetString(kReferenceField, head.Reference.span());
    WDialogGetString(kMtRotationField, head.Rotation.span());
    head.Reference = withControlsBlanked(head.Reference);
    head.Rotation = withControlsBlanked(head.Rotation);
  }
}

void fillMtDialog(const SoundingData& data, const MtDialog& d) {
  putEntryHeader(data, false, d.dialog != kCsmtEntryDialog);
  const int n = std::min(data.NumPoints, kEntryGridRows);
  // Both value columns and both mask columns must exist before any row is shown. Errors are not
  // part of this test, as they may be absent.
  const bool hasRows = n >= 1 && data.TIME.size() >= n && data.VOLTS.extent(2) >= 2 && data.LMASK.extent(2) >= 2;
  // Has to come before putMtFields, which shows this shared value in the box. A sounding with rows
  // thus shows its own frequency, and an empty one the last frequency of the run.
  if (d.dialog == kMarineFemEntryDialog && hasRows) stateCommon().LastFemFrequency = data.TIME(1, 1);
  putMtFields(data, d);
  putEntryRowNumbers(kMtGrid);
  if (!hasRows) return;
  // Marine frequency data ask for column 2, the offsets; if TIME has a single column the minimum
  // falls back to column 1 instead of reading outside the array.
  const int abscissa = std::min(d.selector, data.TIME.extent(2));
  WGridPutReal(kMtGrid, kAbscissaColumn, soundingColumn(data.TIME, abscissa, n), n);
  WGridPutReal(kMtGrid, kFirstValueColumn, soundingColumn(data.VOLTS, 1, n), n);
  WGridPutCheckBox(kMtGrid, firstMaskColumn(d), soundingMasks(data.LMASK, 1, n), n);
  WGridPutReal(kMtGrid, secondValueColumn(d), soundingColumn(data.VOLTS, 2, n), n);
  WGridPutCheckBox(kMtGrid, secondMaskColumn(d), soundingMasks(data.LMASK, 2, n), n);
  // A sounding without errors leaves columns 4 and 7 blank. They count as value columns in
  // storeMt, so they must be filled in before OK is accepted.
  if (d.pairs && data.UVOLTS.extent(2) >= 2 && data.UVOLTS.size() >= n) {
    WGridPutReal(kMtGrid, 4, soundingColumn(data.UVOLTS, 1, n), n);
    WGridPutReal(kMtGrid, 7, soundingColumn(data.UVOLTS, 2, n), n);
  }
}

bool storeMt(DataEntryFrame& frame, const MtDialog& d, SoundingData& data) {
  // For the pairs layout these include the two error columns, so an empty error cell holds up OK
  // just as an empty value does.
  const std::span<const int> columns = valueColumnsOf(d);
  const int n = frame.rowsToStore(columns);
  if (n == 0 || !frame.allCellsFilled(n, columns)) return false;
  const std::vector<float> abscissae = frame.readColumn(kAbscissaColumn, n);
  const std::vector<float> first = frame.readColumn(kFirstValueColumn, n);
  const std::vector<float> second = frame.readColumn(secondValueColumn(d), n);
  const std::vector<int> firstMasks = frame.readBoxes(firstMaskColumn(d), n);
  const std::vector<int> secondMasks = frame.readBoxes(secondMaskColumn(d), n);
  SoundingDataHead head = data;
  FieldNumbers numbers;
  // The last argument must match the one fillMtDialog gives to putEntryHeader, so that what is
  // read from the header is what was shown.
  readEntryHeader(head, numbers, d.dialog != kCsmtEntryDialog);
  float frequency = stateCommon().LastFemFrequency;
  readMtFields(head, d, frequency, numbers);
  // Up to here only the copy of the head and local columns have changed, so each return above and
  // this one leave the sounding as it was.
  if (!numbers.store()) return false;
  const bool marine = d.dialog == kMarineFemEntryDialog;
  SoundingData fresh;
  // Two components for every type. Marine frequency data get two abscissa columns, for the
  // frequency and the offset, the others one; pairs get two graphs and E/H data one.
  if (!makeOneSweepArrays(head, {n, 2, marine ? 2 : 1, 2, d.pairs ? 2 : 1, d.selector}, fresh, "EditMT")) return false;
  fresh.LOGDAT(1) = toLogical(d.pairs);
  const std::vector<float> firstErrors = d.pairs ? frame.readColumn(4, n) : std::vector<float>();
  const std::vector<float> secondErrors = d.pairs ? frame.readColumn(7, n) : std::vector<float>();
  for (int i = 1; i <= n; ++i) {
    const auto at = static_cast<std::size_t>(i - 1);
    // The single frequency is repeated on every row: offsets 1000 and 2000 at 0.25 Hz give the
    // TIME rows (0.25, 1000) and (0.25, 2000). Selector 2 makes fillMtDialog read the offsets
    // back.
    if (marine) {
      fresh.TIME(i, 1) = frequency;
      fresh.TIME(i, 2) = abscissae[at];
    } else {
      fresh.TIME(i, 1) = abscissae[at];
    }
    fresh.VOLTS(i, 1) = first[at];
    fresh.VOLTS(i, 2) = second[at];
    if (d.pairs) {
      fresh.UVOLTS(i, 1) = firstErrors[at];
      fresh.UVOLTS(i, 2) = secondErrors[at];
    }
    fresh.LMASK(i, 1) = toLogical(firstMasks[at] > 0);
    fresh.LMASK(i, 2) = toLogical(secondMasks[at] > 0);
  }
  // Pairs must not go through this, since the old errors would replace the ones just typed. For
  // E/H it has to run before the old arrays are replaced.
  if (!d.pairs) keepErrorBars(data, frame.shownPoints(n), fresh);  // the E/H grid shows none
  takeEntryArrays(data, fresh);
  // The shared frequency changes only once the sounding has been stored, so a refused OK does not
  // alter it.
  if (marine) stateCommon().LastFemFrequency = frequency;
  return true;
}

// Normalize and UnNormalize of dialog 231: column 3 scaled by 4 r^3 / D^2.
void normalize(DataEntryFrame& frame, bool divide, std::string_view lengthUnit) {
  frame.setCell(kFirstValueColumn, 1);
  const int last = frame.lastFilledRow(kFirstValueColumn);
  if (last == 0) return;
  float r = 0.0f;
  float diameter = 0.0f;
  FieldNumbers numbers;
  numbers.real(kOffsetField, r).real(kDiameterField, diameter);
  if (!numbers.store()) return;
  // A zero offset would make the factor 0, by which UnNormalize divides, and a zero diameter is a
  // divisor in both directions. The negated tests also refuse NaN.
  if (!(r > 0.0f) || !(diameter > 0.0f)) {
    LibMessage(kNormalizeRefused);
    return;
  }
  // r^3 / D^2 has the dimension of a length, so the unit does not cancel: left in feet, the factor
  // would be about 3.28 times too large.
  if (lengthUnitIsFeet(lengthUnit)) {
    r *= kMetresPerFoot;
    diameter *= kMetresPerFoot;
  }
  // With r = 100 m and D = 20 m the factor is 4 * 1000000 / 400 = 10000, so Normalize turns 0.002
  // into 20 and UnNormalize turns 20 back into 0.002.
  const float factor = 4.0f * r * r * r / (diameter * diameter);
  for (int row = 1; row <= last; ++row) {
    if (WInfoGridCell(kMtGrid, kFirstValueColumn, row, 1) <= 0) continue;
    float value = 0.0f;
    WGridGetCellReal(kMtGrid, kFirstValueColumn, row, value);
    WGridPutCellReal(kMtGrid, kFirstValueColumn, row, divide ? value / factor : value * factor);
  }
}

}  // namespace

// Only the marine frequency types get selector 2, because their varying quantity lies in TIME
// column 2. A type that matches no test falls through to the magnetotelluric dialog, so there is
// always a dialog to load.
MtDialog mtDialogFor(const SoundingData& data) {
  const std::string_view type = data.DataType;
  if (sameDataType(type, kCircularLoopHz)) return {kLoopHzEntryDialog, 1, true};
  if (sameDataType(type, kMarineFEMInlineE) || sameDataType(type, kMarineFEMBroadsideE)) return {kMarineFemEntryDialog, 2, true};
  if (sameDataType(type, kMarineTEMEHData)) return {kEhEntryDialog, 1, false};
  if (sameDataType(type, kControlledSourceMT)) return {kCsmtEntryDialog, 1, true};
  return {kMtEntryDialog, 1, true};
}

DataEntryMemory& editMtMemory() {
  static DataEntryMemory memory;
  return memory;
}

void EditMT(SoundingData& data, bool& cancel) {
  cancel = true;
  // Chosen once and passed to filling, layout and storing alike; these must agree on the columns,
  // or values would be read from the wrong ones.
  const MtDialog d = mtDialogFor(data);
  WDialogLoad(d.dialog);
  WDialogSelect(d.dialog);
  fillMtDialog(data, d);
  DataEntryFrame frame(d.dialog, mtLayout(d), editMtMemory());
  frame.show(d.pairs ? 7 : 5, data.NumPoints);
  const auto extra = [&](int kind, const EventRecord& event) {
    // Dialog 231 alone has the two buttons, so in the other dialogs every event is left to the
    // loop.
    if (kind != EvButton || event.Window != d.dialog || d.dialog != kLoopHzEntryDialog) return false;
    if (event.Value1 != kNormalizeButton && event.Value1 != kUnNormalizeButton) return false;
    normalize(frame, event.Value1 == kUnNormalizeButton, data.LengthUnit);
    return true;
  };
  cancel = !runEntryLoop(frame, d.dialog, [&] { return storeMt(frame, d, data); }, extra);
  frame.end();
}

}  // namespace orva
