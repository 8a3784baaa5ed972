// File > Import > ASCII Data File (40033). In the sounding window the open sounding's data are read
// again from a flat data file by the reader of its data type; the database copy is not touched
// (the new data reach it when the sounding is stored). A joint marine E/H sounding is never left
// with a set the file did not give: the question which set the file holds comes first, naming the
// set each answer loses, and the sounding becomes a sounding of that set alone (Cancel keeps it as
// it is). Elsewhere (the root toolbar's button) the import popup of the root menu set is shown and
// the command chosen there arrives as a new message.

#include "base/logical.h"
#include "data/data_type.h"
#include "data/imported_sounding_name.h"
#include "data/joint_marine_eh.h"
#include "data/segment_shift_codes.h"
#include "data/sounding_pair.h"
#include "data/state_common.h"
#include "dialogs/commands/joint_set_of_file.h"
#include "dialogs/model/sounding_title.h"
#include "formats/flat/flat_readers.h"
#include "forward/segment_shifts.h"
#include "plots/child_windows.h"
#include "plots/sounding_frames.h"
#include "plots/sounding_window.h"
#include "plots/windows/toolbar_selectors.h"
#include "shell/core/data_file_reader_choice.h"
#include "shell/core/new_sounding_rules.h"
#include "shell/shell.h"
#include "toolkit/graphics/destination.h"
#include "toolkit/window/menus.h"
#include "util/library_messages.h"

#include <algorithm>
#include <string>

namespace orva {
namespace {

constexpr int kLandImportPopup = 30002;
constexpr int kMarineImportPopup = 30027;
constexpr int kBoreholeImportPopup = 30035;
constexpr std::string_view kRereadRoutine = "AsciiDataFile";

// Reads the file with the reader chosen; false when there is none for the type or the reading was
// cancelled or failed.
bool readWithChoice(FlatReaderChoice choice, SoundingRecord& sounding, bool& cancel) {
  cancel = true;
  switch (choice) {
    case FlatReaderChoice::Res: ReadFlatRes(sounding, cancel); break;
    case FlatReaderChoice::ResIP: ReadFlatResIP(sounding, cancel); break;
    case FlatReaderChoice::Fem: ReadFlatFEM(sounding, cancel); break;
    case FlatReaderChoice::Ems: ReadFlatEMS(sounding, cancel); break;
    case FlatReaderChoice::Mt: ReadFlatMT(sounding, cancel); break;
    case FlatReaderChoice::Tem: ReadFlatTEM(sounding, cancel); break;
    case FlatReaderChoice::HTem: ReadFlatHTEMAgain(sounding, cancel); break;
    case FlatReaderChoice::None: return false;
  }
  return !cancel;
}

// Reads the file into the joint sounding, which then holds the one set the file holds as that
// set's sounding; false, the joint sounding as it was, when the question was cancelled or nothing
// was read.
bool readJointSet(FlatReaderChoice choice, SoundingRecord& joint, bool& cancel) {
  JointSet set = JointSet::InlineE;
  AskJointSetOfFile(joint.SoundingName.view(), set, cancel);
  if (cancel) return false;
  SoundingRecord read = joint;
  if (!readWithChoice(choice, read, cancel)) return false;
  keepJointSet(joint, set, read);
  joint = std::move(read);
  return true;
}

}  // namespace

void Shell::AsciiDataFile() {
  WindowChoose(CurrentWindow);
  const StateCommon& common = stateCommon();
  if (CurrentWindow <= 0 || CurrentWindow != common.SoundingWindow) {
    // A toolbar button's message carries no pointer position: the menu then shows at the corner.
    WMenuFloating(menuOfSet(MenuSet, kLandImportPopup, kMarineImportPopup, kBoreholeImportPopup), std::max(CurrentEvent.RelativeX, 0), std::max(CurrentEvent.RelativeY, 0));
    return EndHandler();
  }
  if (WorkSounding.ShiftMode < kShiftToMatchLong || WorkSounding.ShiftMode > kDoNotShift) {
    WorkSounding.ShiftMode = kShiftToMatchLong;
  }
  if (WorkSounding.ShiftSwitch < kShiftData || WorkSounding.ShiftSwitch > kShiftSynthetics) {
    WorkSounding.ShiftSwitch = kShiftSynthetics;
  }
  const FlatReaderChoice choice = rereadReaderFor(WorkSounding.DataType, WorkSounding.PropsPerLayer);
  if (choice == FlatReaderChoice::None) {
    LibMessage("No ASCII data file holds data of the type " + std::string(WorkSounding.DataType.trimmed()));
    return EndHandler();
  }
  const bool joint = sameDataType(WorkSounding.DataType, kMarineTEMEHData);
  if (!(joint ? readJointSet(choice, WorkSounding, Cancelled) : readWithChoice(choice, WorkSounding, Cancelled))) {
    return EndHandler();
  }
  if (joint) SetSoundingMenu(WorkSounding, common.SoundingWindow);  // the menus of the set's type
  numberCutSoundingName(WorkSounding.SoundingName, Database, common.OpenSounding);
  WorkTwin.SoundingName = WorkSounding.SoundingName;
  // New data: the model results no longer fit them, the sounding differs from its database copy,
  // and the twin and the synthetic responses follow the new points.
  clearModelResults(WorkSounding);
  clearModelResults(WorkTwin);
  SHIFTP(WorkSounding, Calculation.messages);
  shareSoundingData(WorkTwin, WorkSounding);
  shareErrorBarSwitch(WorkTwin, WorkSounding);  // errors read from the file weigh both fits
  if (!sizeWorkingResponses(kRereadRoutine)) return EndHandler();
  markOpenProfileChanged();
  SetDataFrames(WorkSounding, WorkTwin, DataFrames, ModelFrames);
  WindowChoose(common.SoundingWindow);
  int status = 0;
  RedrawSounding(WorkSounding, WorkTwin, DataFrames, ModelFrames, status, ShowTitle);
  FillSoundingSelector(Database, SoundingSelectorId);
  EndHandler();
}

}  // namespace orva
