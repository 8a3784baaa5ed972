/*
 * Fills one of three column dialogs from the stored settings, shows it over a preview of the
 * survey file and writes the edited fields back to the same settings. GTCOLSXYZ runs the sequence:
 * read the head of the file, load the dialog, put the values, ask for the EM-conductivity
 * components where the kind needs them, then hand readColumns to the prompt. The put and read
 * helpers work as pairs over the same field numbers, so a field added to one side needs its
 * partner on the other. The TEM values live in the shared import buffer instead of the settings,
 * and the component choices are stored apart from both.
 */
#include "formats/xyz/xyz_columns_dialog.h"

#include "data/data_type.h"
#include "data/settings_common.h"
#include "data/state_common.h"
#include "dialogs/commands/choice_fields.h"
#include "dialogs/commands/prompt_steps.h"
#include "formats/flat/flat_dialog_steps.h"
#include "formats/flat/flat_import.h"
#include "formats/xyz/xyz_emcond_import.h"
#include "formats/xyz/xyz_import_buffer.h"
#include "toolkit/dialog/dialog_fields.h"
#include "toolkit/dialog/dialog_record.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/dialog/field_numbers.h"
#include "util/library_messages.h"
#include "util/text_line_reader.h"

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>

namespace orva {
namespace {

constexpr int kKindFem = 1;
constexpr int kKindEmCond = 2;
constexpr int kKindTem = 4;
constexpr int kKindFloating = 5;

constexpr int kEastingField = 1275;
constexpr int kNorthingField = 1277;
constexpr int kElevationField = 1281;
constexpr int kDistanceField = 1280;
constexpr int kDataField = 1283;
constexpr int kSkipField = 1284;
constexpr int kStopField = 1049;
// A starting value for the stop field, not a field number, although it stands among them.
constexpr int kStopFieldStart = 1000;
constexpr int kPercentButton = 1335;
constexpr int kPpmButton = 1098;
constexpr int kSplitBox = 1570;

constexpr int kRampField = 1573;
constexpr int kCurrentField = 1574;
constexpr int kAreaField = 1575;
constexpr int kTurnsField = 1577;
constexpr int kLoopXField = 1227;
constexpr int kLoopYField = 1228;
constexpr int kLoopLabel = 1129;
constexpr int kCoilXField = 1229;
constexpr int kCoilYField = 1230;
constexpr int kCoilLabel = 1236;
constexpr int kFrequencyField = 1578;
constexpr int kFrequencyLabel = 1125;

constexpr int kWaterResistivityField = 1582;
constexpr int kWaterDepthField = 1583;

constexpr int kFirstComponentButton = 1238;  // 1238..1240: HMD + VMD, HMD only, VMD only
constexpr int kFirstOrderButton = 1333;      // 1333, 1334: HMD first, VMD first

// The file's first preview bytes (NULs as blanks) and its line feeds; false when it cannot be read.
bool readXyzFileHead(const std::string& path, std::string& preview, long long& lineFeeds) {
  std::ifstream in(path, std::ios::binary);
  if (!in.is_open()) return false;
  preview.clear();
  // The count needs every block, but the preview takes only what still fits: with 100 bytes free,
  // a longer block adds its first 100 and later blocks add nothing.
  const TextLineEndCount count = countTextLineEnds(in, [&preview](std::string_view block) {
    if (preview.size() < kFlatPreviewBytes) preview.append(block.substr(0, kFlatPreviewBytes - preview.size()));
  });
  if (count.readError) return false;
  lineFeeds = count.lineEnds;
  // Only the preview is altered; the file and the line count taken from it stay as they are.
  std::replace(preview.begin(), preview.end(), '\0', ' ');
  if (count.lineEnd == '\r') std::replace(preview.begin(), preview.end(), '\r', '\n');  // an old Mac file
  return true;
}

// A value below the limit leaves the field untouched, so the -1 stored for "no column" does not
// appear as a number.
void putWhenAtLeast(int field, int value, int least) {
  if (value >= least) WDialogPutInteger(field, value);
}

// A NaN is not put either, since its comparison with 0 is false.
void putWhenAbove0(int field, float value) {
  if (value > 0.0f) WDialogPutReal(field, value);
}

bool isTemType(std::string_view type, std::string_view name) { return sameDataType(type, name); }

// The TEM values the file does not carry, set by the data type of the import.
void putTemValues(const XyzImportBuffer& b, std::string_view type) {
  const bool coincident = isTemType(type, kCentralLoopTEM) || isTemType(type, kCoincidentLoopTEM);
  const bool wire = isTemType(type, kGroundedWireTEM);
  // With the receiver at the loop centre, or the loop itself receiving, the offset is zero and not
  // open to change. readTemValues does not read these two fields for such types, so the zeros
  // shown here do not overwrite receiverX and receiverY in the buffer.
  if (coincident) {
    for (int field : {kCoilXField, kCoilYField}) {
      WDialogPutReal(field, 0.0f);
      WDialogFieldState(field, kFieldDisabled);
    }
    WDialogFieldState(kCoilLabel, kFieldDisabled);
  } else if (isTemType(type, kFixedLoopTEM) || wire) {
    WDialogFieldState(kCoilXField, kFieldEnabled);
    WDialogFieldState(kCoilYField, kFieldEnabled);
    WDialogPutReal(kCoilXField, b.receiverX);
    WDialogPutReal(kCoilYField, b.receiverY);
  }
  // A grounded wire has one length, so the X field is relabelled and the Y field hidden. Both are
  // still filled below, because readTemValues reads the two loop fields for every type.
  if (wire) {
    WDialogFieldState(kFrequencyLabel, kFieldHidden);
    WDialogFieldState(kLoopYField, kFieldHidden);
    WDialogPutString(kLoopLabel, "Wire Length:");
  } else {
    WDialogFieldState(kLoopYField, kFieldEnabled);
    WDialogPutString(kLoopLabel, "Loop Size:");
  }
  WDialogPutReal(kLoopXField, b.loopX);
  WDialogPutReal(kLoopYField, b.loopY);
  putWhenAbove0(kRampField, b.ramp);
  putWhenAbove0(kAreaField, b.coilArea);
  putWhenAbove0(kCurrentField, b.current);
  if (b.turns > 0) WDialogPutInteger(kTurnsField, b.turns);
  putWhenAbove0(kFrequencyField, b.baseFrequency);
}

// Left empty (as a value of 0 is shown), the ramp, area, current, turns and base frequency are 0,
// none given: a base frequency of 0 models no repetition.
void readTemValues(XyzImportBuffer& b, std::string_view type, FieldNumbers& numbers) {
  // The same types for which putTemValues enables and fills the receiver fields. The calls here
  // only gather fields and targets; the values are stored when readColumns calls store().
  if (isTemType(type, kFixedLoopTEM) || isTemType(type, kGroundedWireTEM)) {
    numbers.real(kCoilXField, b.receiverX).real(kCoilYField, b.receiverY);
  }
  numbers.real(kLoopXField, b.loopX).real(kLoopYField, b.loopY);
  numbers.realOrEmpty(kRampField, b.ramp, 0.0f).realOrEmpty(kAreaField, b.coilArea, 0.0f);
  numbers.realOrEmpty(kCurrentField, b.current, 0.0f).integerOrEmpty(kTurnsField, b.turns, 0);
  numbers.realOrEmpty(kFrequencyField, b.baseFrequency, 0.0f);
}

// Dialog 200 over the shown columns dialog; the choices are read back however it closes. False
// when it was cancelled.
bool askEmCondComponents(int columnsDialog) {
  // Shown semi-modeless, the columns dialog stays in view while dialog 200 takes the input.
  WDialogShow(-1, -1, 0, kDialogSemiModeless);
  XyzEmCondChoices& choices = xyzEmCondChoices();
  WDialogLoad(kXyzEmCondComponentsDialog);
  // The clamp keeps the sum inside the radio group: kind 3 gives 1238 + 3 - 1 = 1240, its last
  // button, while an unclamped 4 would address a field outside the group.
  WDialogPutRadioButton(kFirstComponentButton + std::clamp(choices.kind, 1, 3) - 1);
  WDialogPutRadioButton(kFirstOrderButton + std::clamp(choices.order, 1, 2) - 1);
  bool cancel = true;
  const PromptExit exit = showPrompt();
  // The buttons must be read before unloadPrompt, while dialog 200 is still loaded and current.
  WDialogGetRadioButton(kFirstComponentButton, choices.kind);
  WDialogGetRadioButton(kFirstOrderButton, choices.order);
  acceptPromptExit(exit, cancel);
  unloadPrompt(kXyzEmCondComponentsDialog);
  // Loading dialog 200 made it the current one, so the columns dialog has to be selected again
  // before its fields are used. It is then hidden, to be shown afresh as the main prompt.
  WDialogSelect(columnsDialog);
  WDialogHide();
  return !cancel;
}

// What an empty column field gives: no column, as the dialog shows one.
constexpr int kNoColumn = -1;

// The dialog read back: kPromptFirstField, or the field refused (told, nothing stored).
int readColumns(int kind, int waterResistivityBefore, int waterDepthBefore) {
  SettingsCommon& settings = settingsCommon();
  StateCommon& state = stateCommon();
  FieldNumbers numbers;
  numbers.integerOrEmpty(kEastingField, settings.EastingColumn, kNoColumn);
  numbers.integerOrEmpty(kNorthingField, settings.NorthingColumn, kNoColumn);
  numbers.integerOrEmpty(kElevationField, settings.ElevationColumn, kNoColumn);
  numbers.integerOrEmpty(kDistanceField, settings.PDistColumn, kNoColumn);
  numbers.integerOrEmpty(kDataField, settings.DataColumn, kNoColumn);
  // An empty increment is stored as -1, which the DC reader raises to 0 before it counts columns.
  numbers.integerOrEmpty(kSkipField, state.ColumnIncrement, kNoColumn);
  if (kind == kKindTem) readTemValues(xyzImportBuffer(), XyzImportTemplate().DataType.view(), numbers);
  if (kind == kKindFloating) {
    if (waterResistivityBefore >= 0) numbers.integerOrEmpty(kWaterResistivityField, settings.WellResistColumn, kNoColumn);
    if (waterDepthBefore >= 0) numbers.integerOrEmpty(kWaterDepthField, settings.WellDepthColumn, kNoColumn);
  }
  // The gathered numbers are checked and written here. A refusal hands back the number of the
  // field, which tells the prompt where to return.
  if (!numbers.store()) return numbers.refusedField();
  int refused = kPromptFirstField;
  if (!flat_dialog::readRowRange(state.FirstRow, state.LastRow, &refused)) return refused;
  // The place is counted from the percent button: place 2 is ppm and gives unit 2, any other place
  // gives unit 1. Other kinds leave the unit alone, as their dialogs offer no such choice.
  if (kind == kKindFem) settings.IPctPpmUnit = radioPlace(kPercentButton) == 2 ? 2 : 1;
  settings.LSplit = checkBoxTicked(kSplitBox);
  return kPromptFirstField;
}

}  // namespace

void GTCOLSXYZ(const FileNameField& file, int kind, int& lineFeeds, bool& cancel) {
  // Set first so that the early returns below report a cancel without further care.
  cancel = true;
  const std::string name(file.trimmed());
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(name, error);
  // This only tells the user and goes on: an empty file can still be opened and shown, while a
  // missing one ends at the failed open below.
  if (error || size == 0) LibMessage("FILE HAS NO LENGTH:" + name);
  FlatFile head;
  head.path = file;
  head.bareName = name;
  long long feeds = 0;
  if (!readXyzFileHead(name, head.preview, feeds)) {
    LibMessage("CANNOT OPEN FILE: " + name);
    return;
  }
  // The readers take an int, so a larger count is held at the limit: 3,000,000,000 line feeds
  // become 2,147,483,647.
  lineFeeds = static_cast<int>(std::min<long long>(feeds, INT_MAX));

  const SettingsCommon& settings = settingsCommon();
  const StateCommon& state = stateCommon();
  const int dialog = kind == kKindTem ? kXyzTemColumnsDialog
                     : kind == kKindFloating ? kXyzFloatingColumnsDialog
                                             : kXyzColumnsDialog;
  flat_dialog::loadColumnDialog(dialog, head, state.FirstRow, state.LastRow);
  // A stored last row of 0 means none was set, so the field offers 1000 instead.
  if (state.LastRow == 0) WDialogPutInteger(kStopField, kStopFieldStart);
  putWhenAtLeast(kEastingField, settings.EastingColumn, 0);
  putWhenAtLeast(kNorthingField, settings.NorthingColumn, 0);
  putWhenAtLeast(kElevationField, settings.ElevationColumn, 0);
  putWhenAtLeast(kDistanceField, settings.PDistColumn, 0);
  putWhenAtLeast(kSkipField, state.ColumnIncrement, 0);
  // The data column starts at 1, unlike the position columns above, for which a stored 0 is also
  // shown.
  putWhenAtLeast(kDataField, settings.DataColumn, 1);
  if (kind == kKindFem) {
    WDialogFieldState(kPercentButton, kFieldEnabled);
    WDialogFieldState(kPpmButton, kFieldEnabled);
    // Any unit other than 2 selects percent, including the 3 that a DC import leaves in this
    // setting.
    WDialogPutRadioButton(settings.IPctPpmUnit == 2 ? kPpmButton : kPercentButton);
  } else if (kind != kKindFloating) {
    WDialogFieldState(kPercentButton, kFieldHidden);
    WDialogFieldState(kPpmButton, kFieldHidden);
  }
  putCheckBox(kSplitBox, settings.LSplit);
  if (kind == kKindTem) putTemValues(xyzImportBuffer(), XyzImportTemplate().DataType.view());
  // Copied by value, so that each run of readColumns tests what the settings held when the dialog
  // opened and not what an earlier run stored.
  const int waterResistivityBefore = settings.WellResistColumn;
  const int waterDepthBefore = settings.WellDepthColumn;
  if (kind == kKindFloating) {
    putWhenAtLeast(kWaterResistivityField, waterResistivityBefore, 0);
    putWhenAtLeast(kWaterDepthField, waterDepthBefore, 0);
  }
  // Asked after the fields are filled, because the columns dialog is visible beside the question.
  // On a cancel here, the column settings have not been written yet and cancel is still set.
  if (kind == kKindEmCond && !askEmCondComponents(dialog)) {
    unloadPrompt(dialog);
    return;
  }
  // readColumns reads the live fields, so the dialog may be unloaded only after this call returns.
  showPromptUntilRead(dialog, cancel, [&] { return readColumns(kind, waterResistivityBefore, waterDepthBefore); });
  unloadPrompt(dialog);
}

}  // namespace orva
