#pragma once
// The profile window's section exports: the data pseudosection and the model sections (depth or
// elevation) gridded as their plots grid them, on a grid whose node counts the user chooses in
// "Grid Size for display or export", written as XYZ section files. Nothing is drawn, and the
// profile's models are never changed.

#include "data/profile_record.h"
#include "util/plot_frame.h"

namespace orva {

// The node counts offered next time, one pair per export kind (first 100 x 50).
struct SectionNodeCounts {
  int horizontal = 100;
  int vertical = 50;
};
enum class SectionExportKind { Pseudosection, Depth, Elevation };
SectionNodeCounts& sectionNodeCounts(SectionExportKind kind);

// Grids larger than this many nodes are refused as an allocation failure.
inline constexpr long long kMostSectionExportNodes = 50'000'000;

// Component 1 or 2 of the data as the pseudosection in frame shows it: each node with its distance,
// the true pseudo-depth of its row (largest first; the lowest frequency first for MT and CSMT) and
// its value. An empty pseudo-depth range or a cancelled prompt writes nothing and says nothing;
// "NLY IS 0", "DY IS 0", "Pseudosection axis must start above 0" end it.
void ExportPseudosection(ProfileRecord& profile, int component, const PlotFrame& frame);

// Every component the data pane shows (both with the displayed-components choice 3), each asked
// for its grid size and file in turn.
void ExportPseudosections(ProfileRecord& profile);

// The depth section of panel 1 or 2 in the model frame: rows from the deepest depth (first) to
// the shallowest, each written with the depth it was gridded at.
void ExportDepthSection(ProfileRecord& profile, int panel, const PlotFrame& frame);

// The elevation section of panel 1 or 2 in the elevation frame: rows from the lowest elevation up
// to the top of the frame's axis (at most the highest station), nodes above the ground without value.
void ExportElevationSection(ProfileRecord& profile, int panel, const PlotFrame& frame);

// The model pane's section: the elevation section in "ELEV", else the depth section; panel 2 (the
// IP values) with View > Model > IP Data on a profile whose soundings all carry IP.
void ExportModelSection(ProfileRecord& profile);

}  // namespace orva
