#pragma once
// A document view for tests of the database and file routines: each call is recorded by the name
// of the window routine it stands for ("CloseSoundingWindow", "AskSoundingName", ...); the prompts
// are the program's own dialogs (answered by a DialogScript), the redraws draw nothing and report
// the status the test chooses.

#include "data/document_view.h"
#include "dialogs/commands/prompts.h"
#include "dialogs/file_choice.h"
#include "dialogs/save_changes_prompt.h"
#include "dialogs/save_over_prompt.h"
#include "util/library_messages.h"

#include <algorithm>
#include <string>
#include <vector>

namespace orva::testing_support {

class RecordingView : public DocumentView {
 public:
  void redrawSounding(SoundingRecord&, SmoothTwin&, std::span<PlotFrame>, std::span<PlotFrame>,
                      int& status) override {
    record("RedrawSounding");
    status = redrawStatus;
  }
  void setSoundingMenu(SoundingRecord&) override { record("SetSoundingMenu"); }
  void setSoundingMenuChecks(SoundingRecord&, SmoothTwin&) override { record("SetSoundingMenuChecks"); }
  void showTitle(SoundingRecord&, SmoothTwin&) override { record("ShowTitle"); }
  void closeSoundingWindow() override { record("CloseSoundingWindow"); }
  void hideSoundingSelectors() override { record("HideSoundingSelectors"); }
  void closeProfileWindow() override { record("CloseProfileWindow"); }
  void makeRootWindowCurrent() override { record("ChooseRootWindow"); }
  void autoScaleMap(SoundingDatabase& database, PlotFrame&) override {
    record("AutoScaleMap");
    mapSoundingCounts.push_back(database.NumSoundings);
  }
  void redrawMap(SoundingDatabase& database, PlotFrame&) override {
    record("RedrawMapWindow");
    mapSoundingCounts.push_back(database.NumSoundings);
  }
  void showDatabaseName(SoundingDatabase&, PlotFrame&) override { record("ShowDatabaseName"); }
  void confirmSaveChanges(std::string_view text, bool& yes, bool& cancel) override {
    record("ConfirmSaveChanges");
    ConfirmSaveChanges(text, yes, cancel);
  }
  void confirmSaveOverFile(std::string_view text, bool& yes) override {  // a box: MessageBoxScript
    record("ConfirmSaveOverFile");
    LibAsk(text, yes);
  }
  void chooseSaveOver(std::string_view text, SaveOverChoice& choice) override {  // a box: MessageBoxScript
    record("ChooseSaveOver");
    AskSaveOver(text, choice);
  }
  void askSoundingName(Name24& name, const SoundingDatabase& database, bool& cancel) override {
    record("AskSoundingName");
    AskSoundingName(name, database, cancel);
  }
  bool chooseFile(std::string_view filter, std::string_view title, bool forOpening,
                  FileNameField& fileName) override {
    record("ChooseFile");
    return chooseFileInDialog(filter, title, forOpening, fileName);
  }

  // The calls made so far, by name, in order; and how many of them bear the name.
  const std::vector<std::string>& calls() const { return calls_; }
  int count(std::string_view name) const {
    return static_cast<int>(std::count(calls_.begin(), calls_.end(), name));
  }
  // The calls that are windows' (every call but the prompts).
  std::vector<std::string> windowCalls() const {
    std::vector<std::string> windows;
    for (const std::string& call : calls_) {
      if (call != "ConfirmSaveChanges" && call != "ConfirmSaveOverFile" && call != "ChooseSaveOver" &&
          call != "AskSoundingName" && call != "ChooseFile") {
        windows.push_back(call);
      }
    }
    return windows;
  }
  void clear() {
    calls_.clear();
    mapSoundingCounts.clear();
  }

  int redrawStatus = 0;                 // what redrawSounding reports
  std::vector<int> mapSoundingCounts;   // the database's sounding count at each map call

 private:
  void record(std::string_view name) { calls_.emplace_back(name); }
  std::vector<std::string> calls_;
};

}  // namespace orva::testing_support
