// The Flat File Columns dialogs (see flat_column_dialogs.h).

#include "formats/flat/flat_column_dialogs.h"

#include "formats/flat/flat_dialog_steps.h"

#include "base/logical.h"
#include "data/state_common.h"
#include "dialogs/commands/choice_fields.h"
#include "dialogs/commands/dialog_loop.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/dialog/field_numbers.h"
#include "util/dialog_grid_fields.h"
#include "util/library_messages.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace orva {
namespace {

constexpr int kResDialog = 102;
constexpr int kResIpDialog = 142;
constexpr int kFemDialog = 131;
constexpr int kEmsDialog = 170;
constexpr int kTemDialog = 161;
constexpr int kHTemDialog = 275;
constexpr int kMtDialog = 141;
constexpr int kAmplitudePhaseDialog = 229;

// The file preview and the row range have the same field numbers in every dialog here, which lets
// loadColumnDialog fill them for all.
constexpr int kPreviewField = 1043;
constexpr int kStartBox = 1046;
constexpr int kStartField = 1047;
constexpr int kStopBox = 1048;
constexpr int kStopField = 1049;

// Dialogs 102 and 142.
constexpr int kSpacingField = 1044;
constexpr int kResistivityField = 1045;
constexpr int kMnField = 1068;
constexpr int kCurrentField = 1070;
constexpr int kIpField = 1172;
constexpr int kDipoleField = 1060;
constexpr int kSpacingLabel = 1065;
constexpr int kResistivityLabel = 1066;
constexpr int kMnLabel = 1067;
constexpr int kCurrentLabel = 1069;
constexpr int kDipoleLabel = 1061;

// Dialogs 131 and 170 (1130 also labels 229's first column).
constexpr int kFrequencyField = 1133;
constexpr int kInPhaseField = 1134;
constexpr int kQuadratureField = 1135;  // the VMD reading in dialog 170
constexpr int kAbscissaLabel = 1130;
constexpr int kHeightField = 1245;
constexpr int kHmdField = 1244;

// Dialogs 161 and 275.
constexpr int kTimeField = 1222;
constexpr int kVoltageField = 1223;
constexpr int kLogSampleBox = 1410;
constexpr int kLogSampleField = 1411;
constexpr int kDifferenceBox = 1539;

// Dialogs 141 and 229 (1133 the frequency, as in dialog 131).
constexpr int kMtResistivityField = 1169;
constexpr int kMtPhaseField = 1168;
constexpr int kMtResistivityErrorField = 1170;
constexpr int kMtPhaseErrorField = 1171;
constexpr int kPeriodBox = 1185;

// Every dialog: the first columns of the components' errors and masks, and the errors' unit.
constexpr int kErrorsField = 1590;
constexpr int kMasksField = 1592;
// The two buttons form one radio group; takeErrorMaskColumns reads it from this first button,
// where place 2 is the data's unit.
constexpr int kErrorsInPercentButton = 1594;
constexpr int kErrorsInDataUnitButton = 1595;

constexpr int kStateShown = 1;
constexpr int kStateHidden = 3;

}  // namespace

namespace flat_dialog {
namespace {

// The dialogs with an error column, in the order of StateCommon's FlatErrorsInDataUnitOfDialog and
// FlatErrorColumnOfDialog; with the MT dialogs after them, that of FlatMaskColumnOfDialog.
constexpr std::array<int, 8> kErrorMaskDialogs = {kResDialog, kResIpDialog, kFemDialog, kEmsDialog,
                                                  kTemDialog, kHTemDialog, kMtDialog,  kAmplitudePhaseDialog};
// A dialog's position in the table is its index in the saved lists. The check stops the build when
// a dialog is added without widening the mask list to match.
static_assert(kErrorMaskDialogs.size() == std::tuple_size_v<decltype(StateCommon::FlatMaskColumnOfDialog)>);
static_assert(std::tuple_size_v<decltype(StateCommon::FlatErrorColumnOfDialog)> ==
              std::tuple_size_v<decltype(StateCommon::FlatErrorsInDataUnitOfDialog)>);

// Gives 2 for dialog 131, for example. A dialog that is not in the table gives the table's size,
// which the at() calls below answer with an exception instead of reading past the list.
std::size_t placeOfDialog(int dialog) {
  return static_cast<std::size_t>(std::find(kErrorMaskDialogs.begin(), kErrorMaskDialogs.end(), dialog) -
                                  kErrorMaskDialogs.begin());
}

// The dialog's own answers: the errors' unit (true: the data's unit), its first error and mask columns.
bool& errorsInDataUnitOfDialog(int dialog) {
  return stateCommon().FlatErrorsInDataUnitOfDialog.at(placeOfDialog(dialog));
}
// The MT dialogs come after the dialogs that have an error column, so GTCOLSMT must not ask for
// their place in this list; it uses putMaskColumn instead of putErrorMaskColumns.
int& errorColumnOfDialog(int dialog) { return stateCommon().FlatErrorColumnOfDialog.at(placeOfDialog(dialog)); }
int& maskColumnOfDialog(int dialog) { return stateCommon().FlatMaskColumnOfDialog.at(placeOfDialog(dialog)); }

// The words of a heading line, separated by blanks and tabs (a CR at its end is a blank).
std::vector<std::string_view> blankSeparatedWords(std::string_view line) {
  // The words are views into the line, so they are valid only as long as the text behind it.
  // "NUMBER  ERROR 2 (%)" gives the four words NUMBER, ERROR, 2 and (%).
  std::vector<std::string_view> words;
  for (std::size_t at = 0; at < line.size();) {
    const std::size_t start = line.find_first_not_of(" \t\r", at);
    if (start == std::string_view::npos) break;
    // When no blank follows, the search gives npos and the minimum turns it into the end of the
    // line.
    const std::size_t end = std::min(line.find_first_of(" \t\r", start), line.size());
    words.push_back(line.substr(start, end - start));
    at = end;
  }
  return words;
}

// The component number after a heading's "ERROR" ("ERROR 2").
bool isComponentNumber(std::string_view word) {
  // An empty word would pass this test, but blankSeparatedWords produces none.
  return std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; });
}

void putPreview(const FlatFile& file) {
  // The edit box takes line feeds; a CR of a CR LF pair would show as a second break.
  const std::string_view preview = file.preview;
  // Copies the text in runs that each end before a CR LF pair. For "a\r\nb" the first run is "a"
  // and the next starts at the line feed, giving "a\nb". A CR without a line feed is kept.
  std::string text;
  text.reserve(preview.size());
  for (std::size_t from = 0; from < preview.size();) {
    const std::size_t pair = preview.find("\r\n", from);
    const std::size_t to = pair == std::string_view::npos ? preview.size() : pair;
    text.append(preview, from, to - from);
    from = to + 1;  // the line feed of the pair starts the next run
  }
  DialogPutText(kPreviewField, text, static_cast<int>(text.size()));
}

// The sign of a row number holds the state of its box: 5 shows 5 ticked, -5 shows 5 unticked, and
// 0 shows 1 unticked. The number therefore survives while the limit is switched off.
void putRowRange(int firstRow, int lastRow) {
  WDialogPutInteger(kStartField, std::max(std::abs(firstRow), 1));
  WDialogPutInteger(kStopField, std::max(std::abs(lastRow), 1));
  putCheckBox(kStartBox, firstRow > 0);
  putCheckBox(kStopBox, lastRow > 0);
}

}  // namespace

// The reverse of putRowRange. Both rows are stored together or not at all; on refusal the caller
// may learn which field was at fault through refused.
bool readRowRange(int& firstRow, int& lastRow, int* refused) {
  int first = 0;
  int last = 0;
  FieldNumbers numbers;
  // Zero and negative entries are refused because the sign is needed for the box.
  numbers.integer(kStartField, first, NumberNeed::Positive).integer(kStopField, last, NumberNeed::Positive);
  if (!numbers.store()) {
    if (refused != nullptr) *refused = numbers.refusedField();
    return false;
  }
  firstRow = checkBoxTicked(kStartBox) ? first : -first;
  lastRow = checkBoxTicked(kStopBox) ? last : -last;
  return true;
}

// Reads all column fields, then checks them in two passes: required columns must be given, and no
// two quantities may overlap. An empty field counts as 0, which means that the file has no such
// column. The user is told of the first problem and the result is false.
bool readColumnFields(std::vector<ColumnField>& fields) {
  FieldNumbers numbers;
  for (ColumnField& f : fields) numbers.integerOrEmpty(f.field, f.value, 0);
  if (!numbers.store()) return false;
  for (const ColumnField& f : fields) {
    if (f.required && f.value <= 0) {
      LibMessage("The column of " + std::string(f.name) + " must be 1 or more");
      return false;
    }
  }
  // Each field covers width columns from its value on. Errors at 4 with width 2 cover 4 and 5;
  // masks at 5 then share column 5, since the larger start, 5, is not beyond the smaller end, also
  // 5.
  for (std::size_t i = 0; i < fields.size(); ++i) {
    for (std::size_t j = i + 1; j < fields.size(); ++j) {
      const ColumnField& a = fields[i];
      const ColumnField& b = fields[j];
      // Columns that are not given occupy nothing, so two zeros do not collide.
      if (a.value <= 0 || b.value <= 0) continue;
      const int shared = std::max(a.value, b.value);
      if (shared <= std::min(a.value + a.width - 1, b.value + b.width - 1)) {
        LibMessage("Column " + std::to_string(shared) + " is given to " + std::string(a.name) + " and to " +
                   std::string(b.name) + ": a column holds one quantity");
        return false;
      }
    }
  }
  return true;
}

// Looks for the errors' unit in the file's own heading. The first line whose first word is NUMBER
// decides, and later lines are not looked at. "NUMBER TIME ERROR 1 (%) ERROR 2 (%)" gives Percent;
// the same line without the (%) marks gives DataUnit.
HeadingErrorUnit headingErrorUnit(std::string_view text) {
  for (std::size_t from = 0; from < text.size();) {
    const std::size_t end = std::min(text.find('\n', from), text.size());
    const std::vector<std::string_view> words = blankSeparatedWords(text.substr(from, end - from));
    from = end + 1;
    if (words.empty() || words.front() != "NUMBER") continue;
    bool percent = false;
    bool dataUnit = false;
    for (std::size_t w = 0; w < words.size(); ++w) {
      if (words[w] != "ERROR") continue;
      std::size_t unit = w + 1;
      // Steps over a component number, so that "ERROR 2 (%)" is recognised as well as "ERROR (%)".
      // Anything else after ERROR, or nothing, counts as the data's unit.
      if (unit < words.size() && isComponentNumber(words[unit])) ++unit;
      (unit < words.size() && words[unit] == "(%)" ? percent : dataUnit) = true;
    }
    // The flags are equal when the line has no ERROR word or when its error columns disagree; in
    // both cases the heading settles nothing.
    if (percent == dataUnit) return HeadingErrorUnit::NotNamed;
    return percent ? HeadingErrorUnit::Percent : HeadingErrorUnit::DataUnit;
  }
  return HeadingErrorUnit::NotNamed;
}

// Fills the error and mask fields from what this dialog last stored. Nothing is saved here; that
// happens in takeErrorMaskColumns once the entries are accepted.
void putErrorMaskColumns(int dialog, const FlatFile& file, std::string_view dataUnit) {
  WDialogPutInteger(kErrorsField, std::max(errorColumnOfDialog(dialog), 0));
  WDialogPutString(kErrorsInDataUnitButton, "Errors in " + std::string(dataUnit));
  bool inDataUnit = errorsInDataUnitOfDialog(dialog);
  const HeadingErrorUnit named = headingErrorUnit(file.preview);
  // A unit named in the file's heading takes precedence over the remembered one, which serves only
  // when the heading is silent or mixed.
  if (named != HeadingErrorUnit::NotNamed) inDataUnit = named == HeadingErrorUnit::DataUnit;
  WDialogPutRadioButton(inDataUnit ? kErrorsInDataUnitButton : kErrorsInPercentButton);
  putMaskColumn(dialog);
}

// Separate from putErrorMaskColumns because the MT dialogs have a mask column but no common error
// column.
void putMaskColumn(int dialog) { WDialogPutInteger(kMasksField, std::max(maskColumnOfDialog(dialog), 0)); }

// Appends the fields with a width of one column per component, so that readColumnFields tests the
// whole block for overlap. They must come last, because the callers address their own fields by
// position from the front.
void addErrorMaskFields(std::vector<ColumnField>& fields, int components, bool withErrors) {
  if (withErrors) fields.push_back({kErrorsField, "the errors", false, 0, components});
  fields.push_back({kMasksField, "the masks", false, 0, components});
}

// Stores the columns twice: as the values in force now and as this dialog's own memory for its
// next opening. Call it after readColumnFields has accepted the fields and before the dialog is
// unloaded, since the unit is read from the radio buttons.
void takeErrorMaskColumns(const std::vector<ColumnField>& fields, int dialog) {
  StateCommon& state = stateCommon();
  for (const ColumnField& f : fields) {
    if (f.field == kErrorsField) {
      state.FlatErrorColumn = f.value;
      errorColumnOfDialog(dialog) = f.value;
      state.FlatErrorsInDataUnit = radioPlace(kErrorsInPercentButton) == 2;
      errorsInDataUnitOfDialog(dialog) = state.FlatErrorsInDataUnit;
    }
    if (f.field == kMasksField) {
      state.FlatMaskColumn = f.value;
      maskColumnOfDialog(dialog) = f.value;
    }
  }
}

// Loads the dialog with the file's head and the row range.
void loadColumnDialog(int dialog, const FlatFile& file, int firstRow, int lastRow) {
  WDialogLoad(dialog);
  putPreview(file);
  putRowRange(firstRow, lastRow);
}

// A field and its label change state together, so no label is left without its field.
void showField(int field, int label, bool shown) {
  WDialogFieldState(field, shown ? kStateShown : kStateHidden);
  WDialogFieldState(label, shown ? kStateShown : kStateHidden);
}

// For columns that must be given: 0 or less means no usable value yet, and the dialog's usual
// place is offered instead.
int templateValueUnlessAbove0(int value, int templateValue) { return value > 0 ? value : templateValue; }

}  // namespace flat_dialog

namespace {

// The sea-bed array counts as a dipole layout only when asked for: dialog 102 asks for it, 142
// does not.
bool isDipoleLayout(const DataTypeName& type, bool withSeaBed) {
  return sameDataType(type, kDipoleDipoleArray) || sameDataType(type, kPoleDipoleArray) ||
         (withSeaBed && sameDataType(type, kSeaBedDipoleDipole));
}

// The DC dialogs 102 and 142 (ip null for 102). The current field is shown with voltages; 102
// needs it, 142 takes a 0 as no voltages.
void runDcColumns(int dialog, DcColumns columns, int* ip, float& dipoleLength, const DataTypeName& type,
                  const FlatFile& file, bool voltCurrent, bool withSeaBed, std::string_view dataUnit, bool& cancel) {
  const bool schlumberger = sameDataType(type, kSchlumbergerArray);
  const bool dipole = isDipoleLayout(type, withSeaBed);
  // Columns whose fields will be hidden are cleared first, because the accept handler neither
  // reads nor sets them.
  if (!schlumberger) columns.mn = 0;
  if (!voltCurrent) columns.current = 0;
  const bool currentShown = voltCurrent;
  flat_dialog::loadColumnDialog(dialog, file, columns.firstRow, columns.lastRow);
  WDialogPutInteger(kSpacingField, columns.spacing);
  WDialogPutInteger(kResistivityField, columns.resistivity);
  if (ip != nullptr) WDialogPutInteger(kIpField, *ip);
  flat_dialog::showField(kMnField, kMnLabel, schlumberger);
  if (schlumberger) WDialogPutInteger(kMnField, columns.mn);
  WDialogPutString(kSpacingLabel, schlumberger ? "Column for AB/2:" : "Column for Spacing:");
  flat_dialog::showField(kDipoleField, kDipoleLabel, dipole);
  if (dipole) WDialogPutReal(kDipoleField, dipoleLength);
  flat_dialog::showField(kCurrentField, kCurrentLabel, currentShown);
  if (currentShown) WDialogPutInteger(kCurrentField, columns.current);
  WDialogPutString(kResistivityLabel, voltCurrent ? "Column for Voltage:" : "Column for Resistivity:");
  flat_dialog::putErrorMaskColumns(dialog, file, dataUnit);
  runDialogLoop(
      dialog, [] {},
      [&] {
        // The order of the list is fixed: spacing, resistivity or voltage, then IP, MN and current
        // where they apply. The lines below find the values by these positions, so a new field has
        // to be fitted into all of them.
        std::vector<flat_dialog::ColumnField> fields = {{kSpacingField, schlumberger ? "AB/2" : "the spacing", true},
                                           {kResistivityField, voltCurrent ? "the voltage" : "the resistivity", true}};
        if (ip != nullptr) fields.push_back({kIpField, "the IP data", false});
        // Dialog 102 needs MN whenever it reads voltages. In 142 that depends on whether a current
        // column is entered, so MN is checked further down, once the values are known.
        if (schlumberger) fields.push_back({kMnField, "MN", voltCurrent && ip == nullptr});
        if (currentShown) fields.push_back({kCurrentField, "the current", ip == nullptr});
        // Marks where the dialog's own columns end and the error and mask fields begin.
        const std::size_t columnFields = fields.size();
        // The IP column is read ahead of the others because it sets the number of components. With
        // an IP column, errors starting at 6 take columns 6 and 7; without one they take only 6.
        int ipColumn = 0;
        // An IP column that is no number yet is told by readColumnFields.
        if (ip != nullptr) FieldNumbers().integerOrEmpty(kIpField, ipColumn, 0).storeWhenTaken();
        flat_dialog::addErrorMaskFields(fields, ipColumn > 0 ? 2 : 1, true);
        if (!flat_dialog::readColumnFields(fields)) return false;
        if (!flat_dialog::readRowRange(columns.firstRow, columns.lastRow)) return false;
        // The error and mask fields are set aside and cut from the list, so that the current, when
        // shown, is again the last entry, as the test for voltages below expects.
        const std::vector<flat_dialog::ColumnField> errorsAndMasks(fields.begin() + static_cast<std::ptrdiff_t>(columnFields), fields.end());
        fields.resize(columnFields);
        float length = dipoleLength;
        if (dipole && !FieldNumbers().real(kDipoleField, length).store()) return false;
        // In 102 the current column is required, so a shown field means voltages. In 142 a 0 is
        // accepted and means that the column holds resistivities.
        const bool voltages = currentShown && fields.back().value > 0;
        // Written as a negation so that a value that is not a number is refused too. The length
        // matters only when voltages are read with a dipole array.
        if (dipole && voltages && !(length > 0.0f)) {
          LibMessage("The dipole length must be greater than 0");
          return false;
        }
        // MN is at place 3 when the IP column comes before it and at place 2 otherwise.
        if (schlumberger && voltages && fields[ip != nullptr ? 3 : 2].value <= 0) {
          LibMessage("The column of MN must be 1 or more");
          return false;
        }
        // The columns, the error settings and the dipole length are assigned only after the last
        // check, so a refused entry leaves them as they were. The row range has already been
        // stored by readRowRange.
        columns.spacing = fields[0].value;
        columns.resistivity = fields[1].value;
        // Walks through the optional fields under the same conditions and in the same order as
        // they were added.
        std::size_t next = 2;
        if (ip != nullptr) *ip = fields[next++].value;
        if (schlumberger) columns.mn = fields[next++].value;
        if (currentShown) columns.current = fields[next].value;
        flat_dialog::takeErrorMaskColumns(errorsAndMasks, dialog);
        dipoleLength = length;
        return true;
      },
      cancel);
  WDialogUnload();
}

// Dialogs 161 and 275 (difference null for 161).
void runTimeSeriesColumns(int dialog, TimeSeriesColumns columns, bool* difference, const FlatFile& file,
                          std::string_view dataUnit, bool& cancel) {
  // Shared by the two transient dialogs; the pointer to difference also decides whether the
  // difference box is filled and read.
  flat_dialog::loadColumnDialog(dialog, file, columns.firstRow, columns.lastRow);
  WDialogPutInteger(kTimeField, flat_dialog::templateValueUnlessAbove0(columns.time, 1));
  WDialogPutInteger(kVoltageField, flat_dialog::templateValueUnlessAbove0(columns.voltage, 2));
  // Points per decade use the sign convention of the row range: -10 shows 10 with the box
  // unticked, and 0 shows 1 unticked.
  WDialogPutInteger(kLogSampleField, std::max(std::abs(columns.pointsPerDecade), 1));
  putCheckBox(kLogSampleBox, columns.pointsPerDecade > 0);
  if (difference != nullptr) putCheckBox(kDifferenceBox, *difference);
  flat_dialog::putErrorMaskColumns(dialog, file, dataUnit);
  runDialogLoop(
      dialog, [] {},
      [&] {
        std::vector<flat_dialog::ColumnField> fields = {{kTimeField, "the time", true}, {kVoltageField, "the voltage", true}};
        // A transient reading has one component, so errors and masks take one column each.
        flat_dialog::addErrorMaskFields(fields, 1, true);
        if (!flat_dialog::readColumnFields(fields)) return false;
        int perDecade = 0;
        if (!FieldNumbers().integer(kLogSampleField, perDecade, NumberNeed::Positive).store()) return false;
        // This is the last check and perDecade is still local, so a refusal anywhere above leaves
        // all results untouched.
        if (!flat_dialog::readRowRange(columns.firstRow, columns.lastRow)) return false;
        flat_dialog::takeErrorMaskColumns(fields, dialog);
        columns.time = fields[0].value;
        columns.voltage = fields[1].value;
        columns.pointsPerDecade = checkBoxTicked(kLogSampleBox) ? perDecade : -perDecade;
        if (difference != nullptr) *difference = checkBoxTicked(kDifferenceBox);
        return true;
      },
      cancel);
  WDialogUnload();
}

// For columns that may be absent: 0 is a valid answer, meaning no column, and is shown again. Only
// a negative value brings up the usual place, unlike in templateValueUnlessAbove0.
int templateValueUnlessBelow0(int value, int templateValue) { return value >= 0 ? value : templateValue; }

}  // namespace

void GTCOLSRES(DcColumns columns, float& dipoleLength, const DataTypeName& dataType, const FlatFile& file,
               bool voltCurrent, std::string_view dataUnit, bool& cancel) {
  runDcColumns(kResDialog, columns, nullptr, dipoleLength, dataType, file, voltCurrent, true, dataUnit, cancel);
}

void GTCOLSRESIP(DcColumns columns, int& ipColumn, float& dipoleLength, const DataTypeName& dataType,
                 const FlatFile& file, Logical& voltCurrent, std::string_view dataUnit, bool& cancel) {
  runDcColumns(kResIpDialog, columns, &ipColumn, dipoleLength, dataType, file, isTrue(voltCurrent), false, dataUnit,
               cancel);
  // After OK the flag says whether a current column was given. A sounding opened with voltages
  // whose current column is set to 0 is from then on taken as resistivities; after Cancel the flag
  // stays as it was.
  if (!cancel) voltCurrent = toLogical(columns.current > 0);
}

void GTCOLSMM(int& abscissa, int& inPhase, int& quadrature, int& firstRow, int& lastRow, const FlatFile& file,
              int soundingType, std::string_view dataUnit, bool& cancel) {
  flat_dialog::loadColumnDialog(kFemDialog, file, firstRow, lastRow);
  WDialogPutInteger(kFrequencyField, flat_dialog::templateValueUnlessAbove0(abscissa, 1));
  WDialogPutInteger(kInPhaseField, flat_dialog::templateValueUnlessAbove0(inPhase, 2));
  WDialogPutInteger(kQuadratureField, flat_dialog::templateValueUnlessAbove0(quadrature, 3));
  // Every sounding type other than 2 and 3 is treated as 1, frequency, which also keeps the index
  // into the two tables in range. Type 3 picks the third entry, "Column for Height:".
  const int kind = soundingType == 2 || soundingType == 3 ? soundingType : 1;
  constexpr std::array<std::string_view, 3> kLabels = {"Column for Freq:", "Column for Space:", "Column for Height:"};
  constexpr std::array<std::string_view, 3> kNames = {"the frequencies", "the spacings", "the heights"};
  WDialogPutString(kAbscissaLabel, kLabels[static_cast<std::size_t>(kind - 1)]);
  flat_dialog::putErrorMaskColumns(kFemDialog, file, dataUnit);
  runDialogLoop(
      kFemDialog, [] {},
      [&] {
        std::vector<flat_dialog::ColumnField> fields = {{kFrequencyField, kNames[static_cast<std::size_t>(kind - 1)], true},
                                           {kInPhaseField, "the in-phase values", true},
                                           {kQuadratureField, "the quadrature values", true}};
        // The in-phase and quadrature values are two components, so errors starting at column 4
        // also claim column 5.
        flat_dialog::addErrorMaskFields(fields, 2, true);
        if (!flat_dialog::readColumnFields(fields)) return false;
        // The row range is read after the columns have been accepted, and the remaining results
        // are set only when it too is good.
        if (!flat_dialog::readRowRange(firstRow, lastRow)) return false;
        flat_dialog::takeErrorMaskColumns(fields, kFemDialog);
        abscissa = fields[0].value;
        inPhase = fields[1].value;
        quadrature = fields[2].value;
        return true;
      },
      cancel);
  WDialogUnload();
}

void GTCOLSEMS(int& frequency, int& spacing, int& height, int& hmd, int& vmd, int& firstRow, int& lastRow,
               const FlatFile& file, std::string_view dataUnit, bool& cancel) {
  flat_dialog::loadColumnDialog(kEmsDialog, file, firstRow, lastRow);
  WDialogPutInteger(kFrequencyField, flat_dialog::templateValueUnlessAbove0(frequency, 1));
  WDialogPutInteger(kSpacingField, flat_dialog::templateValueUnlessAbove0(spacing, 2));
  WDialogPutInteger(kHeightField, flat_dialog::templateValueUnlessAbove0(height, 3));
  WDialogPutInteger(kHmdField, flat_dialog::templateValueUnlessAbove0(hmd, 4));
  // Field 1135 takes the VMD column in this dialog, whereas dialog 131 uses the same number for
  // the quadrature.
  WDialogPutInteger(kQuadratureField, flat_dialog::templateValueUnlessAbove0(vmd, 5));
  flat_dialog::putErrorMaskColumns(kEmsDialog, file, dataUnit);
  runDialogLoop(
      kEmsDialog, [] {},
      [&] {
        // HMD and VMD may each be 0, so a file with only one coil orientation is accepted, while
        // frequency, spacing and height must be given. The results below are taken by position in
        // this list.
        std::vector<flat_dialog::ColumnField> fields = {{kFrequencyField, "the frequency", true},
                                           {kSpacingField, "the spacing", true},
                                           {kHeightField, "the height", true},
                                           {kHmdField, "the HMD readings", false},
                                           {kQuadratureField, "the VMD readings", false}};
        flat_dialog::addErrorMaskFields(fields, 2, true);
        if (!flat_dialog::readColumnFields(fields)) return false;
        if (!flat_dialog::readRowRange(firstRow, lastRow)) return false;
        flat_dialog::takeErrorMaskColumns(fields, kEmsDialog);
        frequency = fields[0].value;
        spacing = fields[1].value;
        height = fields[2].value;
        hmd = fields[3].value;
        vmd = fields[4].value;
        return true;
      },
      cancel);
  WDialogUnload();
}

void GTCOLSTEM(TimeSeriesColumns columns, const FlatFile& file, std::string_view dataUnit, bool& cancel) {
  runTimeSeriesColumns(kTemDialog, columns, nullptr, file, dataUnit, cancel);
}

void GTCOLSHTEM(TimeSeriesColumns columns, bool& difference, const FlatFile& file, std::string_view dataUnit,
                bool& cancel) {
  runTimeSeriesColumns(kHTemDialog, columns, &difference, file, dataUnit, cancel);
}

void GTCOLSMT(MtColumns columns, bool& period, MtAbscissa abscissa, std::string_view lengthUnit, const FlatFile& file,
              bool& cancel) {
  // Frequency or period leads to dialog 141 with its period box. The other abscissas use 229,
  // where the curve is an amplitude, and an offset also changes the label of the first column.
  const bool amplitudePhase = abscissa != MtAbscissa::FrequencyOrPeriod;
  const bool offsets = abscissa == MtAbscissa::Offset;
  const int dialog = amplitudePhase ? kAmplitudePhaseDialog : kMtDialog;
  flat_dialog::loadColumnDialog(dialog, file, columns.firstRow, columns.lastRow);
  const std::string_view unit = trimmedText(lengthUnit);
  // A blank unit leaves no gap in the label: "(m)" gives "Column for Offset (m):" and an empty one
  // "Column for Offset:".
  if (offsets) {
    WDialogPutString(kAbscissaLabel, "Column for Offset" + (unit.empty() ? "" : " " + std::string(unit)) + ":");
  }
  WDialogPutInteger(kFrequencyField, flat_dialog::templateValueUnlessAbove0(columns.frequency, 1));
  WDialogPutInteger(kMtResistivityField, flat_dialog::templateValueUnlessAbove0(columns.resistivity, 2));
  WDialogPutInteger(kMtPhaseField, flat_dialog::templateValueUnlessAbove0(columns.phase, 3));
  // The error columns are optional, so a stored 0 is shown as 0 and only a negative value is
  // replaced by 4 or 6.
  WDialogPutInteger(kMtResistivityErrorField, templateValueUnlessBelow0(columns.resistivityError, 4));
  WDialogPutInteger(kMtPhaseErrorField, templateValueUnlessBelow0(columns.phaseError, 6));
  if (!amplitudePhase) putCheckBox(kPeriodBox, period);
  const std::string_view curve = amplitudePhase ? "the amplitude" : "the resistivity";
  const std::string curveError = std::string(curve) + " error";
  flat_dialog::putMaskColumn(dialog);
  runDialogLoop(
      dialog, [] {},
      [&] {
        const std::string_view first =
            offsets ? "the offset" : (amplitudePhase ? "the frequency" : "the frequency or period");
        std::vector<flat_dialog::ColumnField> fields = {{kFrequencyField, first, true},
                                           {kMtResistivityField, curve, true},
                                           {kMtPhaseField, "the phase", true},
                                           {kMtResistivityErrorField, curveError, false},
                                           {kMtPhaseErrorField, "the phase error", false}};
        // Resistivity and phase errors have fields of their own here, so only the masks are added,
        // two columns wide for the two components.
        flat_dialog::addErrorMaskFields(fields, 2, false);
        if (!flat_dialog::readColumnFields(fields)) return false;
        if (!flat_dialog::readRowRange(columns.firstRow, columns.lastRow)) return false;
        // With no common error field in the list, this call stores only the mask column and does
        // not touch the errors' unit.
        flat_dialog::takeErrorMaskColumns(fields, dialog);
        columns.frequency = fields[0].value;
        columns.resistivity = fields[1].value;
        columns.phase = fields[2].value;
        columns.resistivityError = fields[3].value;
        columns.phaseError = fields[4].value;
        // Dialog 229 has no period box, so period keeps its value there.
        if (!amplitudePhase) period = checkBoxTicked(kPeriodBox);
        return true;
      },
      cancel);
  WDialogUnload();
}

}  // namespace orva
