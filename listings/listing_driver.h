#pragma once
// The printer listing as a text file: the file is asked for and opened, the listing of each
// sounding pair is appended as the ListingSelection settings choose (heading, voltage and current
// table, data table, layered model with its equivalence bounds and resolution, smooth model with
// its own), and the file is closed. Nothing stands between the listings of two soundings.
//
// The file is written as a work file that replaces the named file only once it is complete
// (toolkit/core/file_replacement.h): a listing that could not be written whole leaves the old file
// as it was and is reported once, at CloseListing. Listing reads the soundings only.

#include <cstdint>
#include <string>
#include <string_view>

#include "base/function_ref.h"
#include "data/sounding_file_types.h"
#include "data/sounding_record.h"
#include "listings/listing_text.h"
#include "toolkit/core/file_replacement.h"

namespace orva {

// The open listing file.
struct ListingFile {
  FileNameField name;
  FileReplacement replacement;
  std::int32_t handle = -1;
  bool writeFailed = false;  // a write fell short: the listing is abandoned at CloseListing
  ListingText text;          // the lines of the sounding being listed
};

inline constexpr std::string_view kListingFilter = "Printer Listing Text File|*.TXT|";
inline constexpr std::string_view kListingTitle = "Printer Listing Text File";

// Asks for the file (a save dialog that asks before an existing file is replaced) and opens it.
// The cancel flag ends false only when the file is open. A cancelled dialog or a blank name:
// nothing shown; a file that cannot be made: "Cannot open file: " CR LF CR LF and the name.
void OpenListing(ListingFile& file, bool& cancel);

// Appends the listing of the pair to the open file; nothing when anySelected is false.
void PrintListing(ListingFile& file, const SoundingRecord& sounding, const SmoothTwin& twin, bool anySelected);

// The same into a text: the lines of one sounding pair's listing.
void PrintListing(ListingText& listing, const SoundingRecord& sounding, const SmoothTwin& twin, bool anySelected);

// Closes the file and puts it in the old file's place; false, after "Cannot write file: " and the
// name, when a write failed (the old file then stays), or after the replacement's message.
bool CloseListing(ListingFile& file);

// The sections of a listing, in their order.
enum class ListingSection {
  VoltageTable,       // LPWORK, when the data carry voltage and current
  DataTable,          // LPDATA
  LayeredModel,       // LPMODEL
  LayeredBounds,      // LPBOUND, when the equivalence bounds are present
  LayeredResolution,  // LPRESOLV, when the resolution matrix is present
  SmoothModel,        // LPMODELS, when the twin holds a smooth model
  SmoothBounds,       // LPBOUNDS, the twin's bounds when present
  SmoothResolution    // LPRESOLVS, the twin's matrix when present
};

// Hands each section the ListingSelection settings choose for the pair to `section`, in order.
void forEachListingSection(const SoundingRecord& sounding, const SmoothTwin& twin,
                           FunctionRef<void(ListingSection)> section);

// The titles over the two model tables.
inline constexpr std::string_view kLayeredModelTitle = "Layered Model:";
std::string_view smoothModelTitle(const SmoothTwin& twin);

// The heading block of a sounding: its name, its data type, "Northing: ... Easting: ...
// Elevation: ..." and for the dipole arrays the dipole length, for the coil types the FEM geometry
// last entered; each line centred on column 44.
void printListingHeading(const SoundingRecord& sounding, ListingText& listing);

}  // namespace orva
