// The profile window's data pane in a real window on an X server, photographed
// (tests/support/x_server.h): the example database's Metzabok TEM line as small data graphs, as
// profile curves and as a pseudosection of late-time apparent resistivity against time, that
// pseudosection above the line's depth section and above its elevation section, and the cover-crop
// transect's EM conductivity readings as a pseudosection of effective penetration.
// Skipped where Xvfb is not installed.

#include "plots/profile/profile_window.h"
#include "tests/plots/profile/profile_fixture.h"
#include "tests/support/x_server.h"
#include "toolkit/core/error_report.h"
#include "toolkit/graphics/colours.h"
#include "toolkit/resources/resource_bundle.h"
#include "toolkit/session/window_open.h"
#include "toolkit/window/window_table.h"
#include "toolkit/window/windows.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <utility>
#include <string>

namespace orva {
namespace {

constexpr const char* kProfileShotsVariable = "ORVA_X11_PROFILE_SCREENSHOTS";
constexpr const char* kZaboShot = "profile_metzabok_zabo.png";
constexpr const char* kCurvesShot = "profile_metzabok_prof.png";
constexpr const char* kTemSectionShot = "profile_metzabok_secs.png";
constexpr const char* kEmsSectionShot = "profile_cover_crop_secs.png";
constexpr const char* kDepthSectionShot = "profile_metzabok_depth_section.png";
constexpr const char* kElevationSectionShot = "profile_metzabok_elevation_section.png";
constexpr int kProfileShotWidth = 1000;
constexpr int kProfileShotHeight = 800;

TEST(ProfileWindowOnX11, TheDataPanesOfTheMetzabokLineAndOfACoverCropTransectArePhotographed) {
  testing_support::expectScreenshotsFromXServer(
      "ProfileWindowOnX11.TheDataPanesOfTheMetzabokLineAndOfACoverCropTransectArePhotographed", kProfileShotsVariable,
      {kZaboShot, kCurvesShot, kTemSectionShot, kEmsSectionShot, kDepthSectionShot, kElevationSectionShot});
}

// The section colours as the program's start-up defines them.
void defineSectionPalette() {
  for (int entry = 16; entry <= 255; ++entry) IGrPaletteSet(entry, IGrColourFromHLS(entry + 104, 50, 100));
}

bool drawnAndPhotographed(ProfileRecord& profile, const std::filesystem::path& file) {
  DrawProfileWindow(profile, 0);
  testing_support::letTheServerPaint();
  return testing_support::photograph(file);
}

int drawAndPhotographProfiles(const std::filesystem::path& folder) {
  installResources(programResources());
  WErrorMode(0);
  WindowOpen(kDefaultWindowFlags, 0, 0, kProfileShotWidth, kProfileShotHeight, 0, {}, 0, "ORVA profile");
  if (!windowIsOpen(kRootWindow)) return 2;
  defineSectionPalette();
  {
    testing_support::MapDocument doc;
    ProfileRecord& zabo = testing_support::openMetzabok(doc, "ZABO");
    if (!drawnAndPhotographed(zabo, folder / kZaboShot)) return 3;
  }
  {
    testing_support::MapDocument doc;
    ProfileRecord& curves = testing_support::openMetzabok(doc, "PROF");
    curves.CurvePointCount = 27;  // the gates every sounding has
    stateCommon().LINECOLORS = true;
    if (!drawnAndPhotographed(curves, folder / kCurvesShot)) return 4;
  }
  {
    testing_support::MapDocument doc;
    ProfileRecord& section = testing_support::openMetzabok(doc, "SECS");
    section.SectionStyle = 4;
    if (!drawnAndPhotographed(section, folder / kTemSectionShot)) return 5;
  }
  {
    testing_support::MapDocument doc;
    const auto positions = testing_support::addCoverCropTransect(doc.database);
    std::vector<float> along(positions.size(), 0.0f);
    ProfileRecord& transect = testing_support::builtProfile(doc.database, positions, along, 1);
    transect.DataPaneMode.assign("SECS");
    transect.ModelPaneMode.assign("NONE");
    transect.SectionStyle = 4;
    ProfileAxisRanges(transect);
    if (!drawnAndPhotographed(transect, folder / kEmsSectionShot)) return 6;
  }
  for (const auto& [model, shot] : {std::pair{"SECS", kDepthSectionShot}, std::pair{"ELEV", kElevationSectionShot}}) {
    testing_support::MapDocument doc;
    ProfileRecord& line = testing_support::openMetzabok(doc, "SECS");
    line.ModelPaneMode.assign(model);
    line.SectionStyle = 4;
    line.ModelSectionStyle = 4;
    ProfileAxisRanges(line);
    ProfileValueRange(line);  // the colour range over the models' resistivities
    if (!drawnAndPhotographed(line, folder / shot)) return 7;
  }
  WindowShutdown();
  return 0;
}

[[maybe_unused]] ::testing::Environment* const kProfileChildHalf = ::testing::AddGlobalTestEnvironment(
    new testing_support::ChildHalfOnXServer(kProfileShotsVariable, drawAndPhotographProfiles));

}  // namespace
}  // namespace orva
