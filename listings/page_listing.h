#pragma once
// The page listing of one sounding pair on the selected hardcopy device: with LPGRAPH a page with
// the sounding window's plot, then, when any listing section is chosen, the listing pages in
// portrait (the heading block at full, 0.8 and 0.55 of the [Font] size, then the sections that the
// ListingSelection settings choose, each page with its footer, every continuation page with the
// sounding's name and page number). Every page is a hardcopy of its own, printed when a print
// command is pending; none is left open.
//
// Two rules of this program's own:
// - a caller that has a hardcopy open (a batch graphics export that named the sounding's file)
//   gets the plot page drawn into that hardcopy, which stays open for the caller to close;
// - the orientation and page size (hardcopy options 5, 1 and 2) are put back after the listing
//   pages, so the next plot page keeps the orientation the caller chose.
// A page that cannot be opened (no printer) ends the listing of the pair: the driver has reported
// it, and nothing more is drawn.

#include <span>

#include "data/sounding_record.h"
#include "util/plot_frame.h"

namespace orva {

// dataFrames and modelFrames: the two data and the two model frames of the sounding plot.
// anySelected: whether any of the listing sections LPDATA, LPMODEL, LPBOUND, LPRESOLV and LPMODELS
// is chosen (the Print Selection dialog's answer).
void DrawListing(SoundingRecord& sounding, SmoothTwin& twin, std::span<PlotFrame> dataFrames,
                 std::span<PlotFrame> modelFrames, bool anySelected);

// The listing pages alone, for a caller that has drawn the plot page its own way (the print
// commands, whose plot page follows the window or the batch's chosen parts).
void DrawListingPages(const SoundingRecord& sounding, const SmoothTwin& twin, bool anySelected);

}  // namespace orva
