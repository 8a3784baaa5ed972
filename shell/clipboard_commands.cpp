// The Edit menus' model and graph clipboards: Copy Model, Copy Data Graph and Copy Model Graph
// from the shown sounding (or the station under a map popup), and the pastes into the working
// sounding, into every sounding of the database or of the open profile, and into the profile
// soundings of the selected distance range. The clipboards are the program's own records, not the
// system clipboard (data/model_record.h, data/graph_clipboards.h).

#include "data/graph_clipboards.h"
#include "data/model_record.h"
#include "data/profiles.h"
#include "data/sounding_database.h"
#include "data/state_common.h"
#include "dialogs/commands/prompts.h"
#include "plots/profile/profile_window.h"
#include "plots/sounding_frames.h"
#include "plots/windows/menu_checks.h"
#include "shell/calculation_closing.h"
#include "shell/shell.h"
#include "shell/stored_pair_models.h"
#include "toolkit/graphics/destination.h"
#include "toolkit/window/window_table.h"
#include "util/library_messages.h"

namespace orva {
namespace {

// Menu command numbers, compared with the event's Value1 in ClipboardCommand.
constexpr int kCopyModel = 40118;
constexpr int kPasteModel = 40119;
constexpr int kPasteModelToAll = 40123;
constexpr int kPasteModelToSelection = 40156;
constexpr int kCopyModelGraph = 40252;
constexpr int kCopyDataGraph = 40253;
constexpr int kPasteDataGraph = 40254;
constexpr int kPasteModelGraph = 40255;
constexpr int kPasteModelGraphToAll = 40256;
constexpr int kPasteDataGraphToAll = 40257;
constexpr int kPasteBothGraphs = 40259;

// Told when a paste finds its clipboard empty. The paste into the working sounding and the paste
// into many share the first.
constexpr const char* kNoModel = "No model in Clipboard!";
constexpr const char* kNoDataGraph = "No data graph in Clipboard!";
constexpr const char* kNoModelGraph = "No model graph in Clipboard!";

}  // namespace

// True when the sounding window shows either an open database sounding or a position of the open
// profile. The commands below test it before they read or change the working pair.
bool Shell::soundingShown() const { return stateCommon().OpenSounding > 0 || ProfilePosition > 0; }

// Sets the check marks of the sounding, root and profile windows after a copy, since each of them
// may offer a paste. Each window is chosen before its menu is set, and the last one chosen stays
// current on return.
void Shell::refreshClipboardMenus() {
  const StateCommon& state = stateCommon();
  if (soundingShown() && state.SoundingWindow > 0) {
    WindowChoose(state.SoundingWindow);
    SetSoundingMenuChecks(WorkSounding, WorkTwin);
  }
  WindowChoose(kRootWindow);
  SetMapMenuChecks();
  if (ProfileRecord* profile = openProfile(); state.ProfileWindow > 0 && profile != nullptr) {
    WindowChoose(state.ProfileWindow);
    SetProfileMenuChecks(*profile);
  }
}

// Expects a sounding to be shown and a model in the clipboard; the callers check both. The model
// frames are set after PutModel, so that they fit the new model, and before the redraw that uses
// them.
void Shell::pasteModelIntoWorkingSounding(const ModelRecord& model) {
  WindowChoose(stateCommon().SoundingWindow);
  PutModel(WorkSounding, model);
  SetModelFrames(WorkSounding, WorkTwin, DataFrames, ModelFrames);
  redrawLoggingStatus(WorkSounding, WorkTwin, DataFrames, ModelFrames);
  WorkSounding.InStep = kFalse;
}

// Carries out one Edit menu command, told apart by the event's Value1. Copies take the station
// under the map popup first and the shown sounding otherwise; with neither, the clipboard keeps
// what it held. EndHandler runs on every path, a refused paste included, because the cases leave
// by break.
void Shell::ClipboardCommand() {
  const int command = CurrentEvent.Value1;
  const int popup = Pointer.popupSounding;
  // Positions count from 1: with 12 soundings a popup value of 12 is accepted, while 0 or 13 falls
  // back to the shown sounding.
  const bool fromPopupStation = CurrentWindow == kRootWindow && popup > 0 && popup <= Database.NumSoundings;
  GraphClipboards& graphs = graphClipboards();
  switch (command) {
    case kCopyModel:
      if (fromPopupStation) GetModel(Database.Soundings(popup), modelClipboard());
      else if (soundingShown()) GetModel(WorkSounding, modelClipboard());
      refreshClipboardMenus();
      break;
    case kCopyModelGraph:
    case kCopyDataGraph: {
      // The three references pick the model or the data side once, so both copy commands share the
      // code that follows.
      RecordArray<PlotFrame>& stored = command == kCopyModelGraph ? Database.ModelFrames : Database.DataFrames;
      const WorkingFrames& shown = command == kCopyModelGraph ? ModelFrames : DataFrames;
      GraphFrames& clipboard = command == kCopyModelGraph ? graphs.modelGraph : graphs.dataGraph;
      if (popup > 0 && popup <= Database.NumSoundings) clipboard = storedFrames(stored, popup);
      else if (soundingShown()) clipboard = shown;
      refreshClipboardMenus();
      break;
    }
    case kPasteModel:
      if (!holdsModel(modelClipboard())) {
        LibMessage(kNoModel);
        break;
      }
      // With no sounding shown the paste does nothing and says nothing; only an empty clipboard is
      // told.
      if (soundingShown() && modelClipboard().NumParams > 0) pasteModelIntoWorkingSounding(modelClipboard());
      break;
    case kPasteModelGraph:
    case kPasteDataGraph:
    case kPasteBothGraphs: {
      const bool model = command != kPasteDataGraph;
      if (!soundingShown() || !holdsGraph(model ? graphs.modelGraph : graphs.dataGraph)) break;
      if (command == kPasteBothGraphs) DataFrames = graphs.dataGraph;
      if (model) ModelFrames = graphs.modelGraph;
      else DataFrames = graphs.dataGraph;
      WindowChoose(stateCommon().SoundingWindow);
      redrawLoggingStatus(WorkSounding, WorkTwin, DataFrames, ModelFrames);
      WorkSounding.InStep = kFalse;
      break;
    }
    case kPasteModelToAll:
    case kPasteModelToSelection:
      pasteModelToMany(command == kPasteModelToSelection);
      break;
    case kPasteDataGraphToAll:
    case kPasteModelGraphToAll:
      pasteGraphToAll(command == kPasteModelGraphToAll);
      break;
    default: break;
  }
  EndHandler();
}

// Pastes the clipboard model into many stored soundings, the target following from the current
// window: the root window means the whole database, the profile window the open profile. A
// selection paste applies to the profile alone. Nothing is changed until the clipboard has been
// checked and the question answered.
void Shell::pasteModelToMany(bool selection) {
  const StateCommon& state = stateCommon();
  if (!selection) WindowChoose(CurrentWindow);
  if (!holdsModel(modelClipboard())) {
    LibMessage(kNoModel);
    return;
  }
  ProfileRecord* profile = openProfile();
  const bool fromProfile = state.ProfileWindow > 0 && CurrentWindow == state.ProfileWindow && profile != nullptr;
  if (!selection && CurrentWindow == kRootWindow) {
    AskProceed("This will replace the layered model in EVERY sounding of the database with the model in the clipboard",
               Cancelled);
    if (Cancelled) return;
    for (int k = 1; k <= Database.NumSoundings; ++k) {
      // The record, its twin and both sets of frames are addressed by the same k, so that one
      // sounding's parts stay together.
      putModelIntoStoredPair(modelClipboard(), Database.Soundings(k), Database.Twins(k), Database.DataFrames,
                             Database.ModelFrames, k);
    }
    Database.Saved = false;
    // The working pair is a separate copy of the open sounding. Left alone it would go on showing
    // the old model, and storing it later could bring that model back.
    if (state.OpenSounding > 0) pasteModelIntoWorkingSounding(modelClipboard());
    return;
  }
  if (!fromProfile) return;
  AskProceed(selection ? "This will replace the layered model in EVERY sounding of the profile SELCTION with the "
                         "model in the clipboard"
                       : "This will replace the layered model in EVERY sounding of the profile with the model in "
                         "the clipboard",
             Cancelled);
  if (Cancelled) return;
  // Both ends count: with a selection from 100 to 250, distances 100 and 250 are taken and 250.5
  // is not. If the start exceeds the end nothing matches. Without a selection every distance
  // passes.
  const auto inRange = [&](float d) { return !selection || (SelectionFrom <= d && d <= SelectionTo); };
  for (int i = 1; i <= positionCount(*profile); ++i) {
    if (!inRange(profile->Distance(i))) continue;
    putModelIntoStoredPair(modelClipboard(), profile->SoundingCopies.edit(i), profile->TwinCopies.edit(i),
                           profile->DataFrameCopies, profile->ModelFrameCopies, i);
  }
  WindowChoose(state.ProfileWindow);
  DrawProfileWindow(*profile, ProfilePosition);
  profile->Saved = false;
  // The shown position gets the model only if its stored copy did; outside the range the working
  // sounding stays as it is.
  if (ProfilePosition > 0 && ProfilePosition <= positionCount(*profile) &&
      inRange(profile->Distance(ProfilePosition))) {
    pasteModelIntoWorkingSounding(modelClipboard());
  }
}

// Pastes one graph's frames, model or data, into every sounding of the database or of the open
// profile, by the current window. Only frames are replaced, never a model or data. From any other
// window it ends without a question.
void Shell::pasteGraphToAll(bool model) {
  const StateCommon& state = stateCommon();
  WindowChoose(CurrentWindow);
  const GraphFrames& clipboard = model ? graphClipboards().modelGraph : graphClipboards().dataGraph;
  // Checked before the question, so that the user is not asked to confirm a paste that has nothing
  // to give.
  if (!holdsGraph(clipboard)) {
    LibMessage(model ? kNoModelGraph : kNoDataGraph);
    return;
  }
  const char* what = model ? "model graph" : "data graph";
  ProfileRecord* profile = openProfile();
  if (CurrentWindow == kRootWindow) {
    AskProceed(std::string("This will replace the ") + what +
                   " in EVERY sounding of the database with the " + what + " in the clipboard",
               Cancelled);
    if (Cancelled) return;
    for (int k = 1; k <= Database.NumSoundings; ++k) {
      // The clipboard is stored under each position in turn, so all soundings end with the same
      // frames.
      storeFrames(model ? Database.ModelFrames : Database.DataFrames, k, clipboard);
    }
    Database.Saved = false;
    // The frames on the screen are the working pair's own, and stay.
    if (state.OpenSounding > 0) {
      WindowChoose(state.SoundingWindow);
      redrawLoggingStatus(WorkSounding, WorkTwin, DataFrames, ModelFrames);
    }
  } else if (state.ProfileWindow > 0 && CurrentWindow == state.ProfileWindow && profile != nullptr) {
    AskProceed(std::string("This will replace the ") + (model ? "layered model graph" : "data graph") +
                   " in EVERY sounding of the profile with the " + what + " in the clipboard",
               Cancelled);
    if (Cancelled) return;
    for (int i = 1; i <= positionCount(*profile); ++i) {
      storeFrames(model ? profile->ModelFrameCopies : profile->DataFrameCopies, i, clipboard);
    }
    DrawProfileWindow(*profile, ProfilePosition);
    profile->Saved = false;
    // Unlike the database paste, this one also replaces the working pair's own frames, so the
    // shown position matches its stored copy.
    if (ProfilePosition > 0) {
      WindowChoose(state.SoundingWindow);
      (model ? ModelFrames : DataFrames) = clipboard;
      redrawLoggingStatus(WorkSounding, WorkTwin, DataFrames, ModelFrames);
    }
  }
}

}  // namespace orva
