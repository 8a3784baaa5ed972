#pragma once
// The document's one way to the windows and to the person at them. The database, profile and file
// routines of this folder never open, title, redraw or close a window and never ask a question
// themselves: they call the view the caller hands them. The shell implements it with the program's
// windows and dialogs (shell/shell_document_view.h); programs without windows pass a
// WindowlessView; tests pass a view that records its calls and answers by script.

#include "data/sounding_database.h"
#include "data/sounding_file_types.h"
#include "data/sounding_record.h"
#include "util/plot_frame.h"

#include <span>
#include <string_view>

namespace orva {

// The answers to the question about a file a save would replace that is not the database's own
// file as it was (another program replaced, cut or wrote it since; it holds another database).
enum class SaveOverChoice {
  kOverwrite,        // save over it, what it holds kept as a backup first
  kAnotherName,      // save under another name, chosen in the file dialog
  kCancel,           // save nothing
};

class DocumentView {
 public:
  virtual ~DocumentView() = default;

  // --- The sounding window (drawn only while it is open).
  // Redraws the pair's data, responses and models with its status bar and title; status: the data
  // curves' allocation status, 0 when nothing was drawn.
  virtual void redrawSounding(SoundingRecord& sounding, SmoothTwin& twin, std::span<PlotFrame> dataFrames,
                              std::span<PlotFrame> modelFrames, int& status) = 0;
  // The menu and toolbar of the sounding's data type, with the items that do not apply removed.
  virtual void setSoundingMenu(SoundingRecord& sounding) = 0;
  // The check marks of the sounding window's view commands.
  virtual void setSoundingMenuChecks(SoundingRecord& sounding, SmoothTwin& twin) = 0;
  // The sounding's name in the caption and its counts and fits in the status bar.
  virtual void showTitle(SoundingRecord& sounding, SmoothTwin& twin) = 0;
  // Closes the sounding window (and the model-suite window), keeping its geometry.
  virtual void closeSoundingWindow() = 0;
  // Hides the toolbar selectors shown beside the sounding window.
  virtual void hideSoundingSelectors() = 0;

  // --- The profile window.
  virtual void closeProfileWindow() = 0;

  // --- The root window and its station map.
  virtual void makeRootWindowCurrent() = 0;
  // Fits the map frame to the database's soundings.
  virtual void autoScaleMap(SoundingDatabase& database, PlotFrame& mapFrame) = 0;
  virtual void redrawMap(SoundingDatabase& database, PlotFrame& mapFrame) = 0;
  // The database's name in the station map's title and the root window's caption (after the
  // database was named after a file): the map redrawn; the current window stays current.
  virtual void showDatabaseName(SoundingDatabase& database, PlotFrame& mapFrame) = 0;

  // --- Questions.
  // "Save Changes To" and the text: Yes gives yes true and cancel false; No both false; Cancel yes
  // false and cancel true; a prompt that could not be shown leaves both as they were.
  virtual void confirmSaveChanges(std::string_view text, bool& yes, bool& cancel) = 0;
  // Whether to save over a file the database may not simply replace (one not read whole, another
  // database's): the text names the file and what saving over it loses. yes true only for Yes; a
  // prompt that could not be shown leaves yes as it was.
  virtual void confirmSaveOverFile(std::string_view text, bool& yes) = 0;
  // The question about a file that is not the database's own as it was (the text names the file,
  // what became of it and the three answers: Yes overwrites, No saves under another name, Cancel);
  // a prompt that could not be shown leaves choice as it was.
  virtual void chooseSaveOver(std::string_view text, SaveOverChoice& choice) = 0;
  // A sounding name that no sounding of the database bears, into name; cancel true when the person
  // cancelled, false when a name was given, as it was when the prompt could not be shown.
  virtual void askSoundingName(Name24& name, const SoundingDatabase& database, bool& cancel) = 0;
  // A file chosen in the file dialog (filter "Description|*.EXT|", the open dialog when
  // forOpening, else the save dialog, which confirms overwriting) into fileName, its folder made
  // current; false when the dialog was cancelled.
  virtual bool chooseFile(std::string_view filter, std::string_view title, bool forOpening,
                          FileNameField& fileName) = 0;
};

// The view of a run without windows (tools, benchmarks): nothing is drawn, a prompt is never shown
// (so its answers stay as they were: no name is given) and no file is chosen.
class WindowlessView : public DocumentView {
 public:
  void redrawSounding(SoundingRecord&, SmoothTwin&, std::span<PlotFrame>, std::span<PlotFrame>,
                      int& status) override {
    status = 0;
  }
  void setSoundingMenu(SoundingRecord&) override {}
  void setSoundingMenuChecks(SoundingRecord&, SmoothTwin&) override {}
  void showTitle(SoundingRecord&, SmoothTwin&) override {}
  void closeSoundingWindow() override {}
  void hideSoundingSelectors() override {}
  void closeProfileWindow() override {}
  void makeRootWindowCurrent() override {}
  void autoScaleMap(SoundingDatabase&, PlotFrame&) override {}
  void redrawMap(SoundingDatabase&, PlotFrame&) override {}
  void showDatabaseName(SoundingDatabase&, PlotFrame&) override {}
  void confirmSaveChanges(std::string_view, bool&, bool&) override {}
  void confirmSaveOverFile(std::string_view, bool&) override {}
  void chooseSaveOver(std::string_view, SaveOverChoice&) override {}
  void askSoundingName(Name24&, const SoundingDatabase&, bool&) override {}
  bool chooseFile(std::string_view, std::string_view, bool, FileNameField&) override { return false; }
};

}  // namespace orva
