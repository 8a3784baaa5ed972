// The joint marine E/H sounding on an X server (tests/support/x_server.h): the program in its
// marine menus reads an inline E and a crossline H data set (errors of 3 to 5 %, one point of each
// masked) and joins them by File > New > Sounding > Merge E and H Soundings, as time series and as
// offset series. Photographed: the sounding window of each joint sounding, its points with their
// error bars and, for the offset series, the offsets along its axis. Skipped where Xvfb is not
// installed; ORVA_X11_KEEP names a folder that keeps the screenshots.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "data/state_common.h"
#include "shell/core/menu_mode_option.h"
#include "tests/shell/merged_eh_sets.h"
#include "tests/shell/scripted_session.h"
#include "tests/support/x_server.h"

namespace orva {
namespace {

constexpr const char* kMergedEHVariable = "ORVA_X11_MERGED_EH";
constexpr const char* kTimeSeriesScreenshot = "merged_eh_time_series.png";
constexpr const char* kOffsetSeriesScreenshot = "merged_eh_offset_series.png";

TEST(MergedEHOnX11, TheJointSoundingsArePhotographedWithTheirErrorBars) {
  testing_support::expectScreenshotsFromXServer("MergedEHOnX11.TheJointSoundingsArePhotographedWithTheirErrorBars",
                                                kMergedEHVariable, {kTimeSeriesScreenshot, kOffsetSeriesScreenshot});
}

// The child half: 0 when both joint soundings were made and photographed, else the step that
// failed.
int photographTheJointSoundings(const std::filesystem::path& folder) {
  using namespace testing_support::merged_eh;
  const Series series[] = {{"TIME", false}, {"OFFSET", true}};
  const char* screenshots[] = {kTimeSeriesScreenshot, kOffsetSeriesScreenshot};
  for (int k = 0; k < 2; ++k) {
    testing_support::ScriptedSession session{{std::string(menuModeOption(MenuMode::Marine))}};
    if (!session.start()) return 10 * k + 1;
    const Series& s = series[k];
    if (!importSet(session, s, false, writeSet(session, s, false, std::string("E") + s.name))) return 10 * k + 2;
    if (!importSet(session, s, true, writeSet(session, s, true, std::string("H") + s.name))) return 10 * k + 3;
    if (!merge(session, 1, 2, std::string("JOINT ") + s.name)) return 10 * k + 4;
    if (!session.boxTexts().empty()) return 10 * k + 5;
    testing_support::letTheServerPaint();
    if (!testing_support::photograph(folder / screenshots[k])) return 10 * k + 6;
  }
  return 0;
}

[[maybe_unused]] ::testing::Environment* const kMergedEHChildHalf = ::testing::AddGlobalTestEnvironment(
    new testing_support::ChildHalfOnXServer(kMergedEHVariable, photographTheJointSoundings));

}  // namespace
}  // namespace orva
