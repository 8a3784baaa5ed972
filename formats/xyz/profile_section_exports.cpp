// The profile window's section exports (see profile_section_exports.h).

#include "formats/xyz/profile_section_exports.h"

#include "base/no_value.h"
#include "data/state_common.h"
#include "dialogs/commands/prompts.h"
#include "formats/xyz/xyz_section_export.h"
#include "plots/plot_data_types.h"
#include "plots/profile/depth_section.h"
#include "plots/profile/elevation_section.h"
#include "plots/profile/profile_ranges.h"
#include "plots/profile/pseudosection_grid.h"
#include "plots/profile/section_plot.h"
#include "util/library_messages.h"
#include "util/penplot/frame_transforms.h"

#include <algorithm>
#include <array>
#include <vector>

namespace orva {
namespace {


// The node counts of the kind, asked for; false after a cancel, a count below 2 (with a message)
// or a grid too large to hold (with a message).
bool askNodes(SectionExportKind kind, std::string_view routine, int& nx, int& ny) {
  // A reference to the stored pair, so the counts typed are offered the next time, even ones
  // refused below.
  SectionNodeCounts& kept = sectionNodeCounts(kind);
  bool cancel = false;
  AskGridSize(kept.horizontal, kept.vertical, cancel);
  if (cancel) return false;
  nx = kept.horizontal;
  ny = kept.vertical;
  // The exports divide the extent by nx - 1 and ny - 1, so a count of 1 would divide by zero.
  if (nx < 2 || ny < 2) {
    LibMessage("Number of nodes must be at least 2");
    return false;
  }
  // The product is taken in 64 bits: 50000 x 50000 is 2.5e9, more than a 32-bit int holds.
  if (static_cast<long long>(nx) * ny > kMostSectionExportNodes) {
    LibMessage("Allocation error in " + std::string(routine));
    return false;
  }
  return true;
}

// Every node starts without value, so a node the gridding does not reach is exported as missing.
std::vector<float> noValueGrid(int nx, int ny) {
  return std::vector<float>(static_cast<std::size_t>(nx) * static_cast<std::size_t>(ny), kMissingValue);
}

}  // namespace

SectionNodeCounts& sectionNodeCounts(SectionExportKind kind) {
  // Indexed by the enumerator's position, so the array length has to grow with SectionExportKind.
  static std::array<SectionNodeCounts, 3> kept{};
  return kept[static_cast<std::size_t>(kind)];
}

void ExportPseudosection(ProfileRecord& profile, int component, const PlotFrame& frame) {
  profile.SectionRows = 0;
  // The scales are set on a copy; the caller's frame is const and stays as it was.
  PlotFrame f = frame;
  SetPlotScales(f);
  SectionExtent extent;
  std::vector<float> rows;
  // A trial layout with 2 rows, made because the real row count is not known before the prompt.
  if (!pseudosectionLayout(profile, f, 2, extent, rows)) return;  // nothing to export: no prompt
  int nx = 0;
  int ny = 0;
  // The second layout replaces the extent and the rows of the trial with those for the ny rows
  // chosen. It has to come after askNodes, which sets ny.
  if (askNodes(SectionExportKind::Pseudosection, "ExportPseudosection", nx, ny) &&
      pseudosectionLayout(profile, f, ny, extent, rows)) {
    // nx nodes have nx - 1 steps between them: 0 to 990 with 100 nodes gives a step of 10.
    const float dx = (extent.x1 - extent.x0) / static_cast<float>(nx - 1);
    std::vector<float> values = noValueGrid(nx, ny);
    // The grid only reads the copies (through routines that take writable records): no counted write.
    PseudosectionGridRows(values, profile.SoundingCopies.recordsUncounted(), component, profile.SectionGridX.values(),
                          profile.SectionColumns, extent.x0, dx, rows, nx);
    // Each grid row with the pseudo-depth it was gridded at: the largest first, or for MT and
    // CSMT the lowest frequency first.
    if (!isMtOrCsmt(profile.SoundingCopies(1).DataType.view())) std::reverse(rows.begin(), rows.end());
    // The row origin and step are 0 because the rows list carries each row's position. The model
    // sections do the opposite: an origin and a step, no list.
    WriteXYZSection(profile.ProfileName.view(), XyzSectionGrid{values, extent.x0, dx, nx, 0.0f, 0.0f, ny, rows});
  }
  // Reached after a cancelled prompt as well as after a written file, since the export sits inside
  // the if.
  profile.SectionGridX.release();
}

void ExportPseudosections(ProfileRecord& profile) {
  const int choice = profile.DataPanelChoice;
  // Choice 3 or more runs k from 1 to 2. Otherwise both bounds are the same clamped number, so the
  // loop runs once: choice 2 gives component 2, choice 0 gives component 1. A cancel in the first
  // export does not stop the second.
  for (int k = choice >= 3 ? 1 : std::clamp(choice, 1, 2); k <= (choice >= 3 ? 2 : std::clamp(choice, 1, 2)); ++k) {
    ExportPseudosection(profile, k, profile.PseudosectionFrame[static_cast<std::size_t>(k - 1)]);
  }
}

void ExportDepthSection(ProfileRecord& profile, int panel, const PlotFrame& frame) {
  profile.SectionRows = 0;
  PlotFrame f = frame;
  SetPlotScales(f);
  ModelSection section;
  if (!startModelSection(profile, f, true, false, section)) return;
  const int n = section.n;
  profile.SectionColumns = n;
  const std::vector<float> levels = depthLevels(section);
  // The column and row counts are stored before the prompt, so they stay set after a cancel.
  profile.SectionRows = static_cast<int>(levels.size());
  int nx = 0;
  int ny = 0;
  if (!askNodes(SectionExportKind::Depth, "ExportDepthSection", nx, ny)) return;
  const SectionExtent extent = depthSectionExtent(f, profile.Distance.values(), n, levels);
  const float dx = (extent.x1 - extent.x0) / static_cast<float>(nx - 1);
  const float dy = (extent.yhi - extent.ylo) / static_cast<float>(ny - 1);
  std::vector<float> values = noValueGrid(nx, ny);
  DepthSectionGrid(values, section.models.models, panel, profile.Distance.values(), n, extent.x0, extent.ylo, dx, dy,
                   nx, ny);
  // The rows are described from yhi with a negative step: yhi 200, ylo 0 and 5 rows give 200, 150,
  // 100, 50, 0.
  WriteXYZSection(profile.ProfileName.view(), XyzSectionGrid{values, extent.x0, dx, nx, extent.yhi, -dy, ny});
}

void ExportElevationSection(ProfileRecord& profile, int panel, const PlotFrame& frame) {
  profile.SectionRows = 0;
  PlotFrame f = frame;
  SetPlotScales(f);
  ModelSection section;
  if (!startModelSection(profile, f, false, false, section)) return;
  const int n = section.n;
  profile.SectionColumns = n;
  int nx = 0;
  int ny = 0;
  if (!askNodes(SectionExportKind::Elevation, "ExportElevationSection", nx, ny)) return;
  std::vector<float> elevations(static_cast<std::size_t>(n));
  // SoundingCopies counts from 1, the vector from 0.
  for (int i = 1; i <= n; ++i) elevations[static_cast<std::size_t>(i - 1)] = profile.SoundingCopies(i).Elevation;
  // Cut to n entries, so distances and elevations pair up one to one.
  const std::span<const float> distances = profile.Distance.values().first(static_cast<std::size_t>(n));
  const float unit = profileLengthUnit();
  // The frame's ends are multiplied by the length unit before they are compared with the profile's
  // elevations.
  const float ys = f.YStart * unit;
  const float ye = frameYEnd(f) * unit;
  const float lowest = profile.BottomElevationMin;
  const float highest = profile.ElevationMax;
  SectionExtent extent;
  sectionDistanceExtent(f, distances, extent);
  // The grid starts at the frame's lower end, but no further below the lowest elevation than a
  // fixed share of the profile's relief. Taking min and max of ys and ye makes this work whichever
  // way the axis runs.
  extent.ylo = std::max(std::min(ys, ye), lowest - kElevationBelowLowest * (highest - lowest));
  // An axis reaching 500 over a highest elevation of 320 gives a top of 320.
  extent.yhi = std::min(std::max(ys, ye), highest);
  const float dx = (extent.x1 - extent.x0) / static_cast<float>(nx - 1);
  const float dy = (extent.yhi - extent.ylo) / static_cast<float>(ny - 1);
  std::vector<float> values = noValueGrid(nx, ny);
  ElevationSectionGrid(values, section.models.models, panel, distances, elevations, n, extent.x0, extent.ylo, dx, dy,
                       nx, ny);
  // Rows go upward from ylo with a positive step, unlike those of the depth section.
  WriteXYZSection(profile.ProfileName.view(), XyzSectionGrid{values, extent.x0, dx, nx, extent.ylo, dy, ny});
}

void ExportModelSection(ProfileRecord& profile) {
  const int panel = stateCommon().ProfileIPView && profile.AllHaveIP ? 2 : 1;
  // Panels count from 1, the frame arrays from 0.
  const auto k = static_cast<std::size_t>(panel - 1);
  if (paneModeIs(profile.ModelPaneMode, "ELEV")) {
    ExportElevationSection(profile, panel, profile.ElevationFrame[k]);
  } else {
    ExportDepthSection(profile, panel, profile.ProfileModelFrame[k]);
  }
}

}  // namespace orva
