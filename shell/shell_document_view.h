/*
 * Holds no data of its own: each method overrides one of DocumentView, either acting on a window,
 * menu or map, or asking a question whose answer comes back through reference parameters. The
 * shell passes its view to AddSounding, and also calls it directly to refresh the map after a
 * deletion.
 */
#pragma once
// The document view of the program: the database and file routines reach the program's windows and
// dialogs through it (data/document_view.h).

#include "data/document_view.h"

namespace orva {

class ShellDocumentView : public DocumentView {
 public:
  void redrawSounding(SoundingRecord& sounding, SmoothTwin& twin, std::span<PlotFrame> dataFrames,
                      std::span<PlotFrame> modelFrames, int& status) override;
  void setSoundingMenu(SoundingRecord& sounding) override;
  void setSoundingMenuChecks(SoundingRecord& sounding, SmoothTwin& twin) override;
  void showTitle(SoundingRecord& sounding, SmoothTwin& twin) override;
  void closeSoundingWindow() override;
  void hideSoundingSelectors() override;
  void closeProfileWindow() override;
  void makeRootWindowCurrent() override;
  // Deleting a sounding calls this before redrawMap, so the map is drawn at the new scale.
  void autoScaleMap(SoundingDatabase& database, PlotFrame& mapFrame) override;
  void redrawMap(SoundingDatabase& database, PlotFrame& mapFrame) override;
  void showDatabaseName(SoundingDatabase& database, PlotFrame& mapFrame) override;
  // Two flags keep a plain no distinct from a cancelled question; confirmSaveOverFile has only
  // yes.
  void confirmSaveChanges(std::string_view text, bool& yes, bool& cancel) override;
  void confirmSaveOverFile(std::string_view text, bool& yes) override;
  void chooseSaveOver(std::string_view text, SaveOverChoice& choice) override;
  void askSoundingName(Name24& name, const SoundingDatabase& database, bool& cancel) override;
  bool chooseFile(std::string_view filter, std::string_view title, bool forOpening,
                  FileNameField& fileName) override;
};

}  // namespace orva
