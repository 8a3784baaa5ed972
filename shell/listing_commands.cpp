// File > Export > Printer Listing (40234): the text listing of the working sounding pair (sounding
// window), of the open profile's soundings in position order (profile window) or of every sounding
// of the database (root window), into one file the user names.

#include "data/state_common.h"
#include "dialogs/commands/print_selections.h"
#include "listings/listing_driver.h"
#include "shell/cursor_shapes.h"
#include "shell/shell.h"
#include "toolkit/window/window_table.h"
#include "toolkit/window/windows.h"

namespace orva {

void Shell::ExportPrinterListing() {
  const StateCommon& common = stateCommon();
  const bool soundingWindow = CurrentWindow == -1 || (CurrentWindow > 0 && CurrentWindow == common.SoundingWindow);
  const bool profileWindow = CurrentWindow > 0 && CurrentWindow == common.ProfileWindow && openProfile() != nullptr;
  if (!soundingWindow && !profileWindow && CurrentWindow != kRootWindow) return EndHandler();
  bool anySelected = false;
  SelectListingItems(anySelected, true, Cancelled);
  if (Cancelled || !anySelected) return EndHandler();
  WCursorShape(kBusyCursorShape);
  ListingFile file;
  OpenListing(file, Cancelled);
  if (!Cancelled) {
    if (soundingWindow) {
      PrintListing(file, WorkSounding, WorkTwin, anySelected);
    } else if (profileWindow) {
      const ProfileRecord& profile = *openProfile();
      for (int k = 1; k <= copyCount(profile); ++k) {
        PrintListing(file, profile.SoundingCopies(k), profile.TwinCopies(k), anySelected);
      }
    } else {
      for (int k = 1; k <= Database.NumSoundings; ++k) {
        PrintListing(file, Database.Soundings(k), Database.Twins(k), anySelected);
      }
    }
    CloseListing(file);
  }
  WCursorShape(kArrowCursorShape);
  EndHandler();
}

}  // namespace orva
