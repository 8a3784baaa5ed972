// The grids of the survey-wide dialogs through the program's own loop on the example database:
// Batch Submit Flags (180, from the map's batch menu) and Sounding Locations (172, and 285 once the
// survey holds a fixed-loop sounding, from the map's edit menu) have a vertical scroll bar and a
// border and no horizontal scroll bar; the current cell moved by the arrow keys to the last column
// brings it into view where a row is wider than its grid.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "data/data_type.h"
#include "shell/shell.h"
#include "tests/shell/dialog_grid_look.h"
#include "tests/shell/scripted_session.h"
#include "toolkit/window/window_table.h"

// Its own namespace: the unity build joins this file with the other tests of its folder.
namespace orva::survey_grids_session {
namespace {

constexpr int kEditBatchFlags = 40134;
constexpr int kStationLocations = 40106;

struct SurveyGrid {
  const char* name;
  int command;
  std::function<void(Shell&)> survey;  // what the example survey is given first
  bool modal;
  int dialog;
  int grid;
  int columns;
  const char* seen;
};

TEST(SurveyGridsSession, EachGridHasAVerticalBarAndABorderAndBringsItsLastColumnIntoView) {
  const auto asItIs = [](Shell&) {};
  const SurveyGrid grids[] = {
      {"Batch Submit Flags", kEditBatchFlags, asItIs, false, 180, 1273, 14,
       "frame: a vertical bar, a border, no horizontal bar\n"
       "at the start: column 1 current, columns 1 to 14 in view\n"
       "at the last column: column 14 current, columns 1 to 14 in view\n"},
      {"Sounding Locations", kStationLocations, asItIs, true, 172, 1259, 6,
       "frame: a vertical bar, a border, no horizontal bar\n"
       "at the start: column 1 current, columns 1 to 6 in view\n"
       "at the last column: column 6 current, columns 1 to 6 in view\n"},
      {"Sounding and Receiver Locations", kStationLocations,
       [](Shell& shell) { shell.Database.Soundings(1).DataType.assign(kFixedLoopTEM); }, true, 285, 1259, 8,
       "frame: a vertical bar, a border, no horizontal bar\n"
       "at the start: column 1 current, columns 1 to 8 in view\n"
       "at the last column: column 8 current, columns 1 to 8 in view\n"},
  };
  for (const SurveyGrid& g : grids) {
    SCOPED_TRACE(g.name);
    const std::unique_ptr<testing_support::ScriptedSession> session = testing_support::startExampleSession();
    ASSERT_NE(session, nullptr);
    g.survey(session->shell());
    std::string seen;
    DialogScript& answer = g.modal ? session->dialogs.next() : session->dialogs.whileShown(g.dialog);
    testing_support::lookAtTheGridColumns(answer, g.dialog, g.grid, g.columns, seen);
    session->command(g.command, kRootWindow);
    EXPECT_EQ(seen, g.seen);
  }
}

}  // namespace
}  // namespace orva::survey_grids_session
