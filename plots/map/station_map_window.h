#pragma once
// The station map in the root window: its page layout, its redraw, and its two exclusive-or
// markers (the crosshair on the open sounding, the highlight of a profile). The map frame is the
// shell's, passed by reference; the map covers the 10 x 8 inch page of the whole client area.

#include "data/profile_record.h"
#include "data/sounding_database.h"
#include "util/plot_frame.h"

#include <string>
#include <string_view>

namespace orva {

inline constexpr std::string_view kMapCaptionStart = "Tavrolen 1-D Sounding Inversion [";
inline constexpr int kCrosshairPen = 13;  // "Gray"
inline constexpr int kMinorMapGridPen = 13;

// True when the database holds soundings: its sounding count, or the count word stored before it
// (HeadSpare3), is positive. Both layout routines do nothing otherwise.
bool mapHasSoundings(const SoundingDatabase& database);

// Lays the map out afresh and fits it to all soundings: annotated bottom and left, origin (1.25,
// 1.25), the data ranges of StationMapExtent, then the page fit to the current window's size.
void AutoScaleMap(SoundingDatabase& database, PlotFrame& mapFrame);

// The page fit: the map's data ranges drawn at one scale on both axes for the current window's
// pixel size (only one axis is ever shortened), within 8.5 x 6 inches, pushed to the right edge
// of a 9.5-inch wide area but starting at least 1.25 inches from the left; its clip window follows.
// Nothing changes while the window has no size or an axis has no divisions or no step.
void fitMapToPage(PlotFrame& mapFrame);

// Makes the root window current and clears it; with soundings in the database, fits the map to
// the window's size again (the data ranges stay, so a zoom stays), draws it (DrawStationMap), its
// grid (StateCommon LGRIDJMP, with minor lines in pen 13 when LGRIDNMP), the crosshair on the
// open sounding and the highlight of the open profile (black on the white page: exclusive-or in
// white), and sets the caption to
// "Tavrolen 1-D Sounding Inversion [" + the database's name + "]".
void RedrawMapWindow(SoundingDatabase& database, PlotFrame& mapFrame);

// "Tavrolen 1-D Sounding Inversion [" + the database's name + "]", the root window's caption.
std::string databaseCaption(const SoundingDatabase& database);

// RedrawMapWindow (the map's title and the root window's caption with it), the current window kept
// current.
void RedrawMapKeepingCurrentWindow(SoundingDatabase& database, PlotFrame& mapFrame);

// The profile's line and ties (DrawProfileLine) in exclusive-or in the pen on the root window:
// drawing it twice removes it.
void MarkMapProfile(const ProfileRecord& profile, PlotFrame& mapFrame, int pen);

// A vertical and a horizontal line across the clip window through the map point, in pen 13 in
// exclusive-or on the root window; a line whose position lies outside the clip window is left out.
void DrawCrosshair(float easting, float northing, PlotFrame& mapFrame);

// Two pointer positions (window units) as map coordinates, kept in mapToUserResults().
void MapToUser(int ix1, int iy1, int ix2, int iy2, const PlotFrame& mapFrame);
struct MapToUserResults {
  float easting1 = 0.0f;
  float northing1 = 0.0f;
  float easting2 = 0.0f;
  float northing2 = 0.0f;
};
MapToUserResults& mapToUserResults();

}  // namespace orva
